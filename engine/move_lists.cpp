/*
 * Reserves one memory block for the move lists of all plies and resets the counters that locate
 * each list in it.
 */
#include "engine/move_lists.h"

#include <sys/mman.h>

#include "engine/piece_moves.h"

TCoup* bloc_coups = nullptr;
TListes listes;

namespace {
constexpr size_t TAILLE_BLOC = size_t{CAPACITE_BLOC} * sizeof(TCoup);
}

void init_listes() {
    // The counters are cleared on every call, even when the block already exists; its old records
    // stay.
    listes.nb_coups.fill(0);
    listes.debut_liste.fill(0);
    chemin_prise.fill(0);
    if (bloc_coups != nullptr) return;
    void* bloc = mmap(nullptr, TAILLE_BLOC, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (bloc == MAP_FAILED) erreur_fatale("Allocation mémoire");
    bloc_coups = static_cast<TCoup*>(bloc);
}

void liberer_listes() {
    if (bloc_coups == nullptr) return;
    munmap(bloc_coups, TAILLE_BLOC);
    bloc_coups = nullptr;
}
