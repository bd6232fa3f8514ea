/*
 * Lets the engine reach the game window: messages, clock, search and root lists, openings, errors
 * and the choice of a game. Most calls go straight to a control of the form. The choice of a game
 * instead runs a nested message loop, which ends when one of the two click handlers at the end
 * writes choix_partie_texte.
 */
#include "game_window/window_host.h"

#include "engine/board.h"
#include "engine/game_settings.h"
#include "engine/text_game_reader.h"
#include "game_window/form1.h"
#include "game_window/small_forms.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text_encoding.h"

namespace {

// Side 1 takes the NOIR editor; every other value takes the BLANC one.
const std::vector<std::string>& ouvertures(int side) {
    return editeur(side == 1 ? NOIR : BLANC).liste_en_vigueur();
}

}  // namespace

void WindowHost::pump_messages() {
    application().process_messages();
}

void WindowHost::show_clock(int32_t seconds) {
    afficher_temps(form_, seconds);
}

void WindowHost::clear_search_lines() {
    form_.ui.ListBox2.clear();
}

void WindowHost::add_search_line(const std::string& text) {
    form_.ui.ListBox2.add(text);
}

void WindowHost::clear_root_lines() {
    form_.ui.ListBox5.clear();
}

void WindowHost::replace_root_line(int index, const std::string& text) {
    ListBox& lignes = form_.ui.ListBox5;
    // Removing first keeps the later lines at their indices once the new text is in.
    lignes.remove(index);
    lignes.insert(index, text);
}

int WindowHost::opening_count(int side) {
    return static_cast<int>(ouvertures(side).size());
}

std::string WindowHost::opening_line(int side, int index) {
    // at() throws std::out_of_range for an index outside 0 to opening_count(side) - 1.
    return ouvertures(side).at(static_cast<size_t>(index));
}

void WindowHost::show_error(const std::string& text) {
    message_box(text, "Erreur", MessageIcon::error);
}

int WindowHost::choose_text_game(const std::vector<std::string>& titles) {
    ListBox& parties = form_.ui.ListBox16;
    parties.clear();
    for (const auto& titre : titles) parties.add(cp1252_to_utf8(titre));
    // Reset before the panel shows, or the answer to an earlier call would end the loop at once.
    choix_partie_texte = CHOIX_EN_ATTENTE;
    form_.ui.Panel2.set_visible(true);
    while (choix_partie_texte == CHOIX_EN_ATTENTE) application().wait_message(0.1);
    form_.ui.Panel2.set_visible(false);
    return choix_partie_texte;
}

void TForm1::ListBox16Click(Component&) {
    choix_partie_texte = ui.ListBox16.item_index();
}

void TForm1::ListeCancelClick(Component&) {
    choix_partie_texte = CHOIX_ANNULE;
}
