#include "engine/evaluation_parameters.h"

#include <cstdio>
#include <cstring>

#include "engine/error_box.h"
#include "engine/file_writing.h"

std::array<TTableCases, NB_TABLES_PIONS> tables_pions{};
std::array<int8_t, NB_SEUILS> seuils_phase{};
std::array<int8_t, NB_CASES_STRUCTURE> cases_structure_a{}, cases_structure_b{};
std::array<int8_t, NB_POIDS_TEMPO> poids_tempo{};
std::array<uint8_t, TAILLE_FICHIER_PARAMETRES> tampon_parametres{};

namespace {
static_assert(OFFSET_POIDS_TEMPO + NB_POIDS_TEMPO == OFFSET_QUEUE - 1,
              "the scalars end one byte before the end of table 7");

using TImageParametres = std::array<uint8_t, TAILLE_FICHIER_PARAMETRES>;

template <std::size_t N>
void lire_octets(std::array<int8_t, N>& cible, int offset) {
    std::memcpy(cible.data(), tampon_parametres.data() + offset, N);
}

template <std::size_t N>
uint8_t* ecrire_octets(uint8_t* cible, const std::array<int8_t, N>& source) {
    std::memcpy(cible, source.data(), N);
    return cible + N;
}

// The scalars one after the other, in the file's order, from cible on.
void ecrire_scalaires(uint8_t* cible) {
    cible = ecrire_octets(cible, seuils_phase);
    cible = ecrire_octets(cible, cases_structure_a);
    cible = ecrire_octets(cible, cases_structure_b);
    ecrire_octets(cible, poids_tempo);
}
}  // namespace

void charger_parametres(const std::string& chemin) {
    std::FILE* f = std::fopen(chemin.c_str(), "rb");
    if (!f) {
        message_erreur(TEXTE_OUVERTURE_IMPOSSIBLE);
        return;
    }
    // A short file is accepted as it is: the image keeps its old bytes beyond the end. A read
    // that fails (a folder, a device error) changes nothing, like a file that cannot be opened.
    TImageParametres image = tampon_parametres;
    std::fread(image.data(), 1, image.size(), f);
    const bool lu = !std::ferror(f);
    std::fclose(f);
    if (!lu) {
        message_erreur(TEXTE_OUVERTURE_IMPOSSIBLE);
        return;
    }
    tampon_parametres = image;

    for (int k = 0; k < NB_TABLES_PIONS; ++k)
        std::memcpy(tables_pions[k].data(), tampon_parametres.data() + TAILLE_DAMIER * k,
                    TAILLE_DAMIER);
    lire_octets(seuils_phase, OFFSET_SEUILS);
    lire_octets(cases_structure_a, OFFSET_STRUCTURE_A);
    lire_octets(cases_structure_b, OFFSET_STRUCTURE_B);
    lire_octets(poids_tempo, OFFSET_POIDS_TEMPO);
}

void sauver_parametres(const std::string& chemin) {
    // Packed into a copy: a save that fails leaves the image as the last load made it.
    TImageParametres image = tampon_parametres;
    for (int k = 0; k < NB_TABLES_PIONS; ++k)
        std::memcpy(image.data() + TAILLE_DAMIER * k, tables_pions[k].data(), TAILLE_DAMIER);
    ecrire_scalaires(image.data() + OFFSET_SEUILS);

    if (!ecrire_fichier_entier(chemin, image.data(), image.size())) {
        message_erreur(TEXTE_OUVERTURE_IMPOSSIBLE);
        return;
    }
    tampon_parametres = image;
}

void partager_scalaires() {
    ecrire_scalaires(tables_pions[TABLE_PARTAGEE].data() + PREMIERE_ENTREE_PARTAGEE);
}
