#include "engine/game_phase.h"

#include "engine/board.h"
#include "engine/position.h"

uint8_t phase_jeu = 0;
uint8_t drapeau_structure_a = 0, drapeau_structure_b = 0;
TTableCases table_pions_active{};

namespace {
constexpr int MOITIE_STRUCTURE = NB_CASES_STRUCTURE / 2;
// More than this many of a structure's 14 squares must hold their men.
constexpr int SEUIL_STRUCTURE = 8;

// The list bytes come from a file or the parameter dialog unchecked: a byte that is no square
// number never counts as met.
bool tient(int8_t case_liste, uint8_t code) {
    return case_liste >= 1 && case_liste <= NB_CASES && position.damier[case_liste] == code;
}

int compter_structure(int premiere) {
    int compte = 0;
    for (int i = premiere; i < premiere + MOITIE_STRUCTURE; ++i)
        compte += tient(cases_structure_a[i], PION_BLANC) + tient(cases_structure_b[i], PION_NOIR);
    return compte;
}
}  // namespace

int phase_par_nombre(int nombre) {
    if (nombre > seuils_phase[0]) return 0;
    if (nombre > seuils_phase[1]) return 1;
    if (nombre > seuils_phase[2]) return 2;
    return 3;
}

int indice_table_phase(int phase) {
    if (phase >= 2) return phase;
    if (drapeau_structure_a) return 4 + phase;
    if (drapeau_structure_b) return 6 + phase;
    return phase;
}

void choisir_table_pions() {
    phase_jeu = static_cast<uint8_t>(
        phase_par_nombre(position.nb_pieces[PION_BLANC] + position.nb_pieces[PION_NOIR]));
    if (phase_jeu <= 1) {
        drapeau_structure_a = compter_structure(0) > SEUIL_STRUCTURE;
        drapeau_structure_b =
            !drapeau_structure_a && compter_structure(MOITIE_STRUCTURE) > SEUIL_STRUCTURE;
    }
    table_pions_active = tables_pions[indice_table_phase(phase_jeu)];
}
