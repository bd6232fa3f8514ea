#include "engine/text_game_reader.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/error_box.h"
#include "engine/game_settings.h"
#include "engine/host.h"

std::array<int32_t, MAX_COUPS_TEXTE> coups_texte_depart{}, coups_texte_arrivee{};
int32_t nb_coups_texte = 0;
int32_t choix_partie_texte = 0;

namespace {

constexpr int TAILLE_TEXTE_MAX = 64000;
constexpr size_t NB_PARTIES_MAX = 50;
constexpr char CR = '\r';
constexpr char LF = '\n';

// Dark squares of the 8 x 8 board, row by row from row 8, each row from file A to H.
constexpr std::array<const char*, 33> noms_cases_8x8 = {
    "0",  "B8", "D8", "F8", "H8", "A7", "C7", "E7", "G7", "B6", "D6",
    "F6", "H6", "A5", "C5", "E5", "G5", "B4", "D4", "F4", "H4", "A3",
    "C3", "E3", "G3", "B2", "D2", "F2", "H2", "A1", "C1", "E1", "G1"};

// The text of at most 64000 bytes up to its first zero byte. Every position outside it, before
// its start as well as past its end, reads as a zero byte.
class Texte {
  public:
    explicit Texte(std::string octets) : octets_(std::move(octets)) {}
    char operator[](int p) const {
        return p >= 0 && p < taille() ? octets_[static_cast<size_t>(p)] : 0;
    }
    int taille() const { return static_cast<int>(octets_.size()); }
    bool point_un(int p) const { return (*this)[p] == '1' && (*this)[p + 1] == '.'; }
    bool ligne_vide(int p) const { return (*this)[p] == CR && (*this)[p + 2] == CR; }

  private:
    std::string octets_;
};

bool lire_texte(const std::string& chemin, std::string& octets) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(chemin.c_str(), "rb"),
                                                      std::fclose);
    if (!f) return false;
    octets.assign(TAILLE_TEXTE_MAX, 0);
    const size_t lus = std::fread(octets.data(), 1, octets.size(), f.get());
    if (std::ferror(f.get())) return false;
    octets.resize(lus);
    octets.resize(std::min(octets.size(), octets.find('\0')));
    return true;
}

struct NomCopie {
    TNom nom{};
    int arret = 0;              // where the copy stopped
    bool sur_point_un = false;  // it stopped at "1."
};

// Copies up to 20 characters from p, stopping at "-" or CR, and at "1." when asked; the name
// keeps the 19 characters its field holds.
NomCopie copier_nom_texte(const Texte& t, int p, bool arret_point_un) {
    NomCopie r;
    TNom copie{};
    int i = 0;
    for (; i < TAILLE_NOM; ++i) {
        const char c = t[p + i];
        if (c == '-' || c == CR) break;
        if (arret_point_un && t.point_un(p + i)) {
            r.sur_point_un = true;
            break;
        }
        copie[static_cast<size_t>(i)] = c;
    }
    copier_nom(r.nom, copie);
    r.arret = p + i;
    return r;
}

// A name ends before the blanks that part it from the rest of its line. The Black name stands
// before the score that the game window writes after two blanks ("  2-0"), whose first digit its
// copy takes in on the way to the "-".
TNom nom_du_titre(const Texte& t, const NomCopie& copie, bool noir) {
    std::string nom(copie.nom.data());
    const size_t n = nom.size();
    if (noir && t[copie.arret] == '-' && n >= 2 && nom[n - 1] >= '0' && nom[n - 1] <= '9' &&
        nom[n - 2] == ' ')
        nom.pop_back();
    nom.erase(nom.find_last_not_of(' ') + 1);
    TNom r{};
    std::copy(nom.begin(), nom.end(), r.begin());
    return r;
}

// An empty line ends a game; so does, once past the first character, a line of one character.
int fin_de_partie(const Texte& t, int p) {
    if (t.ligne_vide(p)) return p;
    while (++p < t.taille())
        if (t[p] == CR && (t[p + 2] == CR || t[p + 3] == CR)) return p;
    return std::max(p, t.taille());
}

std::vector<std::string> lister_parties(const Texte& t) {
    std::vector<std::string> titres;
    int p = 0;
    while (titres.size() < NB_PARTIES_MAX) {
        const NomCopie blanc = copier_nom_texte(t, p, false);
        int tiret = blanc.arret;
        while (tiret < t.taille() && t[tiret] != '-') ++tiret;
        const NomCopie noir = copier_nom_texte(t, tiret + 1, false);
        char titre[64];
        std::snprintf(titre, sizeof titre, "%2d:%s - %s", static_cast<int>(titres.size() + 1),
                      nom_du_titre(t, blanc, false).data(), nom_du_titre(t, noir, true).data());
        titres.emplace_back(titre);
        const int suivante = fin_de_partie(t, noir.arret) + 4;
        if (suivante >= t.taille() || (t[suivante] == ' ' && t[suivante + 1] == ' ')) break;
        p = suivante;
    }
    return titres;
}

// Tagged records (starting with "[") are cut before each line that starts "1. ", the others
// after each CR that follows another CR two characters before.
int debut_partie(const Texte& t, int choix) {
    const bool etiquete = t[0] == '[';
    if (!etiquete && choix == 0) return 0;
    int compte = 0;
    for (int p = 4; p < t.taille(); ++p) {
        if (etiquete) {
            if (t[p] == LF && t.point_un(p + 1) && t[p + 3] == ' ' && compte++ == choix)
                return p + 1;
        } else if (t[p - 3] == CR && t[p - 1] == CR && ++compte == choix) {
            return p + 1;
        }
    }
    return t.taille();
}

// Reads the two names from the game's start and returns the position from which the first move
// number's point is looked for.
int lire_noms(const Texte& t, int debut) {
    const NomCopie blanc = copier_nom_texte(t, debut, true);
    // A move list met before any separator leaves the White name there and looks for the Black
    // name from 20 characters further back.
    const int arret = blanc.sur_point_un ? std::max(blanc.arret - TAILLE_NOM, 0) : blanc.arret;
    int q = std::max(arret - 1, 0);
    while (q < t.taille() && t[q] != '-' && t[q] != ']' && !t.point_un(q)) ++q;
    const NomCopie noir = copier_nom_texte(t, q + 1, true);
    copier_nom(nom_joueur_blanc, nom_du_titre(t, blanc, false));
    copier_nom(nom_joueur_noir, nom_du_titre(t, noir, true));
    return noir.arret;
}

// A two-character square text: "01" to "72", a leading blank reading as "0".
int case_nommee(char a, char b) {
    if (a == ' ') a = '0';
    for (int s = 1; s < TAILLE_DAMIER; ++s)
        if (noms_cases[s][0] == a && noms_cases[s][1] == b) return s;
    return 0;
}

int case_8x8(char a, char b) {
    for (int s = 1; s < static_cast<int>(noms_cases_8x8.size()); ++s)
        if (noms_cases_8x8[s][0] == a && noms_cases_8x8[s][1] == b) return s;
    return 0;
}

struct DemiCoup {
    int depart = 0, arrivee = 0;
};

// One move number anchored on p. Square texts stand at fixed offsets from p; c grows by 3 for
// each further "x" of a capture chain, e for each further "-" of an 8 x 8 chain.
struct LectureCoup {
    DemiCoup blanc, noir;
    int e = 0;
};

LectureCoup lire_coup(const Texte& t, int p) {
    LectureCoup r;
    int c = 0;
    int& e = r.e;
    while (t[p + 6 + c] == 'x') c += 3;
    r.blanc = {case_nommee(t[p + 1], t[p + 2]), case_nommee(t[p + 4 + c], t[p + 5 + c])};
    if (r.blanc.depart == 0 || r.blanc.arrivee == 0) {
        const int depart = case_8x8(t[p + 1 + c], t[p + 2 + c]);
        while (t[p + 6 + e] == '-') e += 3;
        const int arrivee = case_8x8(t[p + 4 + e + c], t[p + 5 + e + c]);
        if (depart != 0) r.blanc.depart = depart;
        if (arrivee != 0) r.blanc.arrivee = arrivee;
    }
    if (t.taille() <= p + e + c + 7) return r;
    const int position_depart = p + 7 + e + c;
    r.noir.depart = case_nommee(t[position_depart], t[position_depart + 1]);
    while (t[p + 12 + c] == 'x') c += 3;
    r.noir.arrivee = case_nommee(t[p + 10 + e + c], t[p + 11 + e + c]);
    if (r.noir.depart == 0 || r.noir.arrivee == 0) {
        const int depart = case_8x8(t[position_depart], t[position_depart + 1]);
        while (t[p + 12 + e] == '-') e += 3;
        const int arrivee = case_8x8(t[p + 10 + e + c], t[p + 11 + e + c]);
        if (depart != 0) r.noir.depart = depart;
        if (arrivee != 0) r.noir.arrivee = arrivee;
    }
    return r;
}

// Steps to the next point from p; returns -1 when an empty line or the end of the text comes
// first.
int point_suivant(const Texte& t, int p) {
    while (t[p] != '.') {
        if (p >= t.taille()) return -1;
        if (t.ligne_vide(++p)) return -1;
    }
    return p;
}

// The moves follow the names: past the end of the header line, each move number is anchored on
// the point that ends it.
void lire_coups(const Texte& t, int p) {
    while (p < t.taille() && t[p] != CR && !t.point_un(p)) ++p;
    while (p < t.taille() && t[p] != '.') ++p;
    int point = p < t.taille() ? p : -1;
    if (t[p + 1] == ' ') ++p;
    int n = 0;
    while (point >= 0 && n < MAX_COUPS_TEXTE) {
        if (t[p + 1] == ' ') ++p;
        if (t[p + 2] == '-' || t[p + 2] == 'x') --p;  // a one-digit from square
        const LectureCoup coup = lire_coup(t, p);
        coups_texte_depart[n] = coup.blanc.depart;
        coups_texte_arrivee[n] = coup.blanc.arrivee;
        coups_texte_depart[n + 1] = coup.noir.depart;
        coups_texte_arrivee[n + 1] = coup.noir.arrivee;
        n += 2;
        // With a one-digit square right after the point, p + e + 1 is that point again.
        point = point_suivant(t, std::max(p + coup.e + 1, point + 1));
        p = point;
    }
    nb_coups_texte = n;
}

}  // namespace

bool lire_fichier_texte(const std::string& chemin) {
    choix_partie_texte = 0;
    std::string octets;
    if (!lire_texte(chemin, octets)) {
        message_erreur(TEXTE_OUVERTURE_IMPOSSIBLE);
        return false;
    }
    const Texte t(std::move(octets));
    const std::vector<std::string> titres = lister_parties(t);
    if (titres.size() > 1) {
        choix_partie_texte = CHOIX_EN_ATTENTE;
        choix_partie_texte = host().choose_text_game(titres);
        if (choix_partie_texte == CHOIX_ANNULE || choix_partie_texte == CHOIX_AUCUN) return false;
    }
    lire_coups(t, lire_noms(t, debut_partie(t, choix_partie_texte)));
    return true;
}
