#include "engine/learned_positions.h"

#include <bit>
#include <cstdio>

#include "engine/error_box.h"
#include "engine/file_writing.h"
#include "engine/position.h"
#include "engine/position_keys.h"

static_assert(std::endian::native == std::endian::little, "records are stored as they lie");

TTableLecons table_lecons{};

uint32_t case_lecon(uint32_t moitie1) {
    return moitie1 % NB_LECONS;
}

const TLecon* sonder_lecons() {
    const TLecon& l = table_lecons[case_lecon(position.cles_position[0])];
    return l.cle_verif == position.cles_position[1] ? &l : nullptr;
}

void vider_table_lecons() {
    table_lecons.fill(TLecon{});
}

// Only a whole table is taken: a file of any other size is refused and the table stays as it
// was, rather than mixing its leading slots with the records in memory.
void charger_lecons(const std::string& chemin) {
    std::FILE* f = std::fopen(chemin.c_str(), "rb");
    if (!f) {
        message_erreur(TEXTE_OUVERTURE_IMPOSSIBLE);
        return;
    }
    static TTableLecons lue;
    const bool entier = std::fread(lue.data(), 1, sizeof(lue), f) == sizeof(lue) &&
                        std::fgetc(f) == EOF && !std::ferror(f);
    std::fclose(f);
    if (!entier) {
        message_erreur(TEXTE_OUVERTURE_IMPOSSIBLE);
        return;
    }
    table_lecons = lue;
}

void charger_lecons_depart() {
    charger_lecons(FICHIER_LECONS_DEPART);
}

void sauver_lecon(const std::string& chemin, int16_t score) {
    TLecon& l = table_lecons[case_lecon(position.cles_position[0])];
    if (l.score > -SCORE_LECON_DECIDE && l.score < SCORE_LECON_DECIDE) {
        l.cle_verif = position.cles_position[1];
        l.score = score;
    }
    if (!ecrire_fichier_entier(chemin, table_lecons.data(), sizeof(table_lecons)))
        message_erreur(TEXTE_OUVERTURE_IMPOSSIBLE);
}
