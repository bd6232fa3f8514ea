#include "engine/text_game_reader.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"
#include "engine/error_box.h"
#include "engine/game_settings.h"
#include "engine/host.h"

std::array<int32_t, MAX_COUPS_TEXTE> coups_texte_depart{}, coups_texte_arrivee{};
int32_t nb_coups_texte = 0;
std::array<std::string, MAX_COUPS_TEXTE> coups_texte_ecrits;
bool noirs_commencent = false;
int32_t choix_partie_texte = 0;

namespace {

constexpr int TAILLE_TEXTE_MAX = 64000;
constexpr size_t NB_PARTIES_MAX = 50;
constexpr char CR = '\r';
constexpr char LF = '\n';
// A Black name and what the export writes after it ("  2-0"), up to the score's "-".
constexpr int COPIE_NOM_NOIR = TAILLE_NOM + 3;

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

// Every line end, CR LF as the game writes it or LF or CR alone as other systems do, becomes
// CR LF, which is what the scans look for.
std::string fins_de_ligne_crlf(const std::string& octets) {
    std::string r;
    r.reserve(octets.size() + octets.size() / 8);
    for (size_t i = 0; i < octets.size(); ++i) {
        if (octets[i] == CR || octets[i] == LF) {
            r += "\r\n";
            if (octets[i] == CR && i + 1 < octets.size() && octets[i + 1] == LF) ++i;
        } else {
            r += octets[i];
        }
    }
    return r;
}

struct NomCopie {
    std::string texte;          // the characters copied, up to the end of the text
    int arret = 0;              // where the copy stopped
    bool sur_point_un = false;  // it stopped at "1."
};

// Copies up to `longueur` characters from p, stopping at "-" or CR, and at "1." when asked.
NomCopie copier_nom_texte(const Texte& t, int p, bool arret_point_un, int longueur = TAILLE_NOM) {
    NomCopie r;
    int i = 0;
    for (; i < longueur; ++i) {
        const char c = t[p + i];
        if (c == '-' || c == CR) break;
        if (arret_point_un && t.point_un(p + i)) {
            r.sur_point_un = true;
            break;
        }
        r.texte += c;
    }
    r.texte.resize(std::min(r.texte.size(), r.texte.find('\0')));
    r.arret = p + i;
    return r;
}

// The White name is the characters copied. The Black name is followed by what the export
// writes after it: one blank at the end of the line, or two blanks and the score ("  2-0"),
// whose first digit the copy takes in on the way to the score's "-"; those go, and the name's
// own blanks stay.
TNom nom_du_titre(const Texte& t, const NomCopie& copie, bool noir) {
    std::string nom = copie.texte;
    const size_t n = nom.size();
    const char arret = t[copie.arret];
    if (noir && arret == '-' && n >= 2 && nom[n - 1] >= '0' && nom[n - 1] <= '9' &&
        nom[n - 2] == ' ') {
        nom.pop_back();
        for (int k = 0; k < 2 && !nom.empty() && nom.back() == ' '; ++k) nom.pop_back();
    } else if (noir && (arret == CR || arret == 0) && !nom.empty() && nom.back() == ' ') {
        nom.pop_back();
    }
    TNom r{};
    std::copy_n(nom.begin(), std::min<size_t>(nom.size(), TAILLE_NOM - 1), r.begin());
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
        const NomCopie noir = copier_nom_texte(t, tiret + 1, false, COPIE_NOM_NOIR);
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
    const NomCopie noir = copier_nom_texte(t, q + 1, true, COPIE_NOM_NOIR);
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
    std::string texte;
};

// A comment "{...}" from p ends after its "}", or at an empty line or the end of the text.
int apres_commentaire(const Texte& t, int p) {
    while (++p < t.taille()) {
        if (t[p] == '}') return p + 1;
        if (t.ligne_vide(p)) return p;
    }
    return t.taille();
}

// Past the blanks and comments from p.
int apres_blancs(const Texte& t, int p) {
    while (t[p] == ' ' || t[p] == '{') p = t[p] == ' ' ? p + 1 : apres_commentaire(t, p);
    return p;
}

// What the text holds at p past its blanks: the characters up to the next blank, line end or
// comment.
std::string texte_ecrit(const Texte& t, int p) {
    while (t[p] == ' ') ++p;
    std::string r;
    for (; r.size() < LONGUEUR_TEXTE_COUP; ++p) {
        const auto c = static_cast<unsigned char>(t[p]);
        if (c <= ' ' || c == '{') break;
        r += static_cast<char>(c);
    }
    return r;
}

// White's empty place at p in move 1 of a game that Black began: "…" as the game writes it
// (Windows-1252), the same in UTF-8, or points. Returns the position after it, -1 when there is
// none.
int apres_place_vide(const Texte& t, int p) {
    for (const std::string_view marque :
         {std::string_view("\x85"), std::string_view("\xE2\x80\xA6")}) {
        size_t i = 0;
        while (i < marque.size() && t[p + static_cast<int>(i)] == marque[i]) ++i;
        if (i == marque.size()) return p + static_cast<int>(i);
    }
    int q = p;
    while (t[q] == '.') ++q;
    return q > p ? q : -1;
}

// One move number anchored on its point. Square texts stand at fixed offsets from p, where the
// White half-move's text begins less one; c grows by 3 for each further "x" of a capture chain,
// e for each further "-" of an 8 x 8 chain. Black's half-move stands one character after
// White's, or past the blanks and comments there: its offsets are taken from `noir` in place of
// p.
struct LectureCoup {
    DemiCoup blanc, noir;
    bool place_vide = false;  // White's place was left empty
    int suite = 0;            // where the next point is looked for
};

LectureCoup lire_coup(const Texte& t, int p, int point, bool premier) {
    LectureCoup r;
    int c = 0;
    int e = 0;
    int noir = 0;
    const int vide = premier ? apres_place_vide(t, p + 1) : -1;
    if (vide >= 0) {
        r.place_vide = true;
        noir = apres_blancs(t, vide) - 7;
        r.suite = noir + 7;
    } else {
        if (t[p + 2] == '-' || t[p + 2] == 'x') --p;  // a one-digit from square
        while (t[p + 6 + c] == 'x') c += 3;
        r.blanc.depart = case_nommee(t[p + 1], t[p + 2]);
        r.blanc.arrivee = case_nommee(t[p + 4 + c], t[p + 5 + c]);
        if (r.blanc.depart == 0 || r.blanc.arrivee == 0) {
            const int depart = case_8x8(t[p + 1 + c], t[p + 2 + c]);
            while (t[p + 6 + e] == '-') e += 3;
            const int arrivee = case_8x8(t[p + 4 + e + c], t[p + 5 + e + c]);
            if (depart != 0) r.blanc.depart = depart;
            if (arrivee != 0) r.blanc.arrivee = arrivee;
        }
        r.blanc.texte = texte_ecrit(t, std::max(p + 1, point + 1));
        const int separateur = p + 6 + e + c;
        const int q = apres_blancs(t, separateur);
        noir = (q == separateur ? q + 1 : q) - 7 - e - c;
        // With a one-digit square right after the point, p + e + 1 is that point again.
        r.suite = std::max(p + e + 1, point + 1);
    }
    const int position_depart = noir + 7 + e + c;
    r.noir.texte = texte_ecrit(t, position_depart);
    if (t.taille() <= position_depart) return r;
    r.noir.depart = case_nommee(t[position_depart], t[position_depart + 1]);
    while (t[noir + 12 + c] == 'x') c += 3;
    r.noir.arrivee = case_nommee(t[noir + 10 + e + c], t[noir + 11 + e + c]);
    if (r.noir.depart == 0 || r.noir.arrivee == 0) {
        const int depart = case_8x8(t[position_depart], t[position_depart + 1]);
        while (t[noir + 12 + e] == '-') e += 3;
        const int arrivee = case_8x8(t[noir + 10 + e + c], t[noir + 11 + e + c]);
        if (depart != 0) r.noir.depart = depart;
        if (arrivee != 0) r.noir.arrivee = arrivee;
    }
    return r;
}

// Steps to the next point from p, past comments; returns -1 when an empty line or the end of
// the text comes first.
int point_suivant(const Texte& t, int p) {
    while (t[p] != '.') {
        if (p >= t.taille()) return -1;
        p = t[p] == '{' ? apres_commentaire(t, p) : p + 1;
        if (t.ligne_vide(p)) return -1;
    }
    return p;
}

void noter(int n, const DemiCoup& d) {
    coups_texte_depart[n] = d.depart;
    coups_texte_arrivee[n] = d.arrivee;
    coups_texte_ecrits[n] = d.texte;
}

// The moves follow the names: past the end of the header line, each move number is anchored on
// the point that ends it.
void lire_coups(const Texte& t, int p) {
    while (p < t.taille() && t[p] != CR && !t.point_un(p)) ++p;
    while (p < t.taille() && t[p] != '.') ++p;
    int point = p < t.taille() ? p : -1;
    if (t[p + 1] == ' ') ++p;
    int n = 0;
    noirs_commencent = false;
    while (point >= 0 && n < MAX_COUPS_TEXTE) {
        if (t[p + 1] == ' ') ++p;
        const LectureCoup coup = lire_coup(t, p, point, n == 0);
        if (n == 0) noirs_commencent = coup.place_vide;
        noter(n, coup.blanc);
        noter(n + 1, coup.noir);
        n += 2;
        point = point_suivant(t, coup.suite);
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
    const Texte t(fins_de_ligne_crlf(octets));
    const std::vector<std::string> titres = lister_parties(t);
    if (titres.size() > 1) {
        choix_partie_texte = CHOIX_EN_ATTENTE;
        choix_partie_texte = host().choose_text_game(titres);
        if (choix_partie_texte == CHOIX_ANNULE || choix_partie_texte == CHOIX_AUCUN) return false;
    }
    lire_coups(t, lire_noms(t, debut_partie(t, choix_partie_texte)));
    return true;
}
