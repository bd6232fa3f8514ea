#include "engine/game_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/error_box.h"
#include "engine/file_writing.h"

namespace {

using TFiches = std::array<TFichePartie, NB_FICHES>;

constexpr size_t TAILLE_FICHES = NB_FICHES * sizeof(TFichePartie);

// The records whose clock and square fields hold the settings in a file.
constexpr int FICHE_REGLAGES_A = 508;
constexpr int FICHE_REGLAGES_B = 509;

void copier_reglages_vers_fiches() {
    historique[FICHE_REGLAGES_A].temps_blanc = minutes_autre;
    historique[FICHE_REGLAGES_A].temps_noir = taille_hash;  // sign-extended
    historique[FICHE_REGLAGES_B].depart = langue;
    historique[FICHE_REGLAGES_B].arrivee = code_niveau;
    historique[FICHE_REGLAGES_B].temps_blanc = temps_calcul;
    historique[FICHE_REGLAGES_B].temps_noir = temps_limite;
}

struct FermerFichier {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Fichier = std::unique_ptr<std::FILE, FermerFichier>;

int32_t longueur_stockee(const TFichePartie& fiche_0) {
    return fiche_0.longueur | fiche_0.longueur_haute << 8;
}

bool nom_termine(const TNom& nom) {
    return std::find(nom.begin(), nom.end(), 0) != nom.end();
}

bool horloge_valide(int32_t secondes) {
    return secondes >= 0 && secondes <= HORLOGE_MAX;
}

bool fiche_valide(const TFichePartie& fiche, bool dans_partie) {
    if (std::any_of(fiche.cases.begin(), fiche.cases.end(),
                    [](uint8_t c) { return c > DAME_NOIRE; }))
        return false;
    if (!nom_termine(fiche.nom_blanc) || !nom_termine(fiche.nom_noir)) return false;
    // Records 508 and 509 hold settings where the squares and clocks of a half-move would be.
    return !dans_partie || (fiche.depart <= NB_CASES && fiche.arrivee <= NB_CASES &&
                            horloge_valide(fiche.temps_blanc) && horloge_valide(fiche.temps_noir));
}

// A file written without settings holds 0 in the budget or the limit.
bool reglages_presents(const TFiches& fiches) {
    return fiches[FICHE_REGLAGES_B].temps_blanc != 0 && fiches[FICHE_REGLAGES_B].temps_noir != 0;
}

// A budget and a limit that some level or "Autre" can give.
bool temps_valides(const TFiches& fiches) {
    const int32_t calcul = fiches[FICHE_REGLAGES_B].temps_blanc;
    const int32_t limite = fiches[FICHE_REGLAGES_B].temps_noir;
    return calcul >= 1 && calcul <= TEMPS_CALCUL_MAX && limite >= 1 && limite <= TEMPS_LIMITE_MAX;
}

// A current half-move past the stored length belongs to a game longer than a file without the
// length's high byte can tell: every record up to it then holds a half-move.
bool coup_dans_partie(const TFiches& fiches, int32_t coup) {
    const int32_t longueur = longueur_stockee(fiches[0]);
    return coup <= longueur ||
           std::all_of(fiches.begin() + longueur + 1, fiches.begin() + coup + 1,
                       [](const TFichePartie& f) { return f.depart != 0 && f.arrivee != 0; });
}

// Everything the game reads from a file is checked here, before any of it is used.
bool partie_valide(const TFiches& fiches, int32_t coup, uint8_t cote) {
    if (coup < 0 || coup > DERNIERE_FICHE_PARTIE || cote > NOIR) return false;
    if (longueur_stockee(fiches[0]) > DERNIERE_FICHE_PARTIE) return false;
    if (!coup_dans_partie(fiches, coup)) return false;
    for (int i = 0; i < NB_FICHES; ++i)
        if (!fiche_valide(fiches[i], i <= DERNIERE_FICHE_PARTIE)) return false;
    const auto taille = static_cast<int16_t>(fiches[FICHE_REGLAGES_A].temps_noir);
    if (taille < 0 || taille > TAILLE_HASH_MAX) return false;
    return !reglages_presents(fiches) || temps_valides(fiches);
}

}  // namespace

bool sauver_partie(const std::string& chemin) {
    copier_reglages_vers_fiches();
    std::vector<uint8_t> octets(TAILLE_FICHIER_PARTIE);
    std::memcpy(octets.data(), historique.data(), TAILLE_FICHES);
    std::memcpy(octets.data() + TAILLE_FICHES, &coup_courant, 4);
    octets[TAILLE_FICHES + 4] = trait;
    if (!ecrire_fichier_entier(chemin, octets.data(), octets.size())) {
        message_erreur(TEXTE_OUVERTURE_IMPOSSIBLE);
        return false;
    }
    return true;
}

bool charger_partie(const std::string& chemin) {
    Fichier f(std::fopen(chemin.c_str(), "rb"));
    if (!f) {
        message_erreur(TEXTE_OUVERTURE_IMPOSSIBLE);
        return false;
    }
    auto fiches = std::make_unique<TFiches>();
    int32_t coup = 0;
    uint8_t cote = 0;
    const bool complet = std::fread(fiches->data(), 1, TAILLE_FICHES, f.get()) == TAILLE_FICHES &&
                         std::fread(&coup, 1, 4, f.get()) == 4 &&
                         std::fread(&cote, 1, 1, f.get()) == 1;
    f.reset();
    if (!complet || !partie_valide(*fiches, coup, cote)) {
        message_erreur(TEXTE_OUVERTURE_IMPOSSIBLE);
        return false;
    }

    historique = *fiches;
    coup_courant = coup;
    trait = cote;
    minutes_autre = historique[FICHE_REGLAGES_A].temps_blanc;
    taille_hash = static_cast<int16_t>(historique[FICHE_REGLAGES_A].temps_noir);
    // A language the game does not know reads as French; the game itself is sound.
    langue =
        historique[FICHE_REGLAGES_B].depart < NB_LANGUES ? historique[FICHE_REGLAGES_B].depart : 0;
    code_niveau = historique[FICHE_REGLAGES_B].arrivee;
    temps_calcul = historique[FICHE_REGLAGES_B].temps_blanc;
    temps_limite = historique[FICHE_REGLAGES_B].temps_noir;
    if (!reglages_presents(historique)) {
        temps_calcul = 160;
        temps_limite = 178;
        minutes_autre = 3;
        code_niveau = 5;
        langue = 0;
    }
    return true;
}

void noter_longueur_partie() {
    // A file must pass its own checks when it is read back.
    const int32_t longueur = std::clamp(dernier_coup, 0, DERNIERE_FICHE_PARTIE);
    historique[0].longueur = static_cast<uint8_t>(longueur & 0xFF);
    historique[0].longueur_haute = static_cast<uint8_t>(longueur >> 8);
}

int32_t longueur_partie() {
    return longueur_stockee(historique[0]);
}
