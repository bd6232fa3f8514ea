/*
 * Shows a capture by drawing the piece, handling messages and waiting at each landing, and gives
 * up once a command run by that message handling has set calcul_abandonne.
 */
#include "game_window/capture_display.h"

#include "engine/board.h"
#include "engine/game_settings.h"
#include "game_window/form1.h"
#include "game_window/move_entry.h"
#include "platform/application.h"
#include "platform/ticks.h"

namespace {

// Waits until `ms` milliseconds have passed since the tick count `debut`.
void attendre_depuis(uint32_t debut, uint32_t ms) {
    const uint32_t ecoule = tick_count() - debut;
    // The test keeps the unsigned difference from wrapping into a huge wait.
    if (ecoule < ms) attendre_ms(ms - ecoule);
}

}  // namespace

bool pomper() {
    application().process_messages();
    return calcul_abandonne == 0;
}

bool montrer_prise(TForm1& form, uint8_t piece, const uint8_t* atterrissages, int nb_prises,
                   uint8_t arrivee) {
    uint32_t debut = tick_count();
    for (int k = 1; k < nb_prises; ++k) {
        form.dessiner_case(atterrissages[k], piece);
        if (!pomper()) return false;
        // Taken before the 500 ms wait, so the final attendre_depuis adds only about 500 ms more.
        debut = tick_count();
        attendre_ms(500);
        form.dessiner_case(atterrissages[k], VIDE);
    }
    form.dessiner_case(arrivee, piece);
    if (!pomper()) return false;
    attendre_depuis(debut, 1000);
    return true;
}
