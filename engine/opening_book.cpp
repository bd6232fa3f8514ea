/*
 * Fills the shared candidate table by replaying the text of each opening line against the moves of
 * the game. Each search empties the table, then walks the host's lines for one side. A reader cuts
 * a line into half-moves, which must equal the game's own until the next one is reached; that one
 * is stored. A line that differs or ends earlier adds nothing.
 */
#include "engine/opening_book.h"

#include <string>
#include <string_view>

#include "engine/board.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/search_data.h"

TCoupsBibliotheque coups_bibliotheque{};

namespace {

constexpr size_t LONGUEUR_LIGNE_MAX = 511;

// A square written with one or two characters, a leading blank allowed; 0 when the text
// gives no square.
uint8_t lire_case(std::string_view texte) {
    while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
    if (texte.empty()) return 0;
    int n = 0;
    for (const char c : texte) {
        if (c < '0' || c > '9') return 0;
        n = 10 * n + (c - '0');
    }
    return n >= 1 && n <= NB_CASES ? static_cast<uint8_t>(n) : 0;
}

// Reads the line's half-moves one by one; every read stays inside the line.
class LecteurLigne {
  public:
    explicit LecteurLigne(std::string_view ligne) : ligne_(ligne) {}

    bool reste() const { return x_ < ligne_.size(); }

    // In "32-28 19-23" the first call reads 32, steps over the separator to index 3, reads 28 and
    // leaves x_ at 6, on the next half-move.
    TDemiCoup suivant() {
        TDemiCoup c{};
        // From square: one character before "-" or "x", else two and the separator.
        if (caractere(x_ + 1) == '-' || caractere(x_ + 1) == 'x') {
            c.depart = lire_case(morceau(x_, 1));
            x_ += 2;
        } else {
            c.depart = lire_case(morceau(x_, 2));
            x_ += 3;
        }
        // x_ may already be past the end after a truncated departure square; the unsigned
        // subtraction would then wrap around.
        const size_t restant = x_ < ligne_.size() ? ligne_.size() - x_ : 0;
        if (restant <= 1) {
            c.arrivee = restant ? lire_case(morceau(x_, 1)) : 0;
            x_ = ligne_.size();  // the line is exhausted
        } else if (caractere(x_ + 1) == ' ') {
            c.arrivee = lire_case(morceau(x_, 1));
            x_ += 2;
        } else {
            c.arrivee = lire_case(morceau(x_, 2));
            x_ += 3;
        }
        return c;
    }

  private:
    char caractere(size_t i) const { return i < ligne_.size() ? ligne_[i] : '\0'; }
    std::string_view morceau(size_t debut, size_t longueur) const {
        // substr throws when the start lies beyond the end; an empty piece makes lire_case return
        // 0 instead.
        if (debut >= ligne_.size()) return {};
        return ligne_.substr(debut, longueur);
    }

    std::string_view ligne_;
    size_t x_ = 0;
};

void examiner_ligne(std::string_view ligne) {
    LecteurLigne lecteur(ligne);
    for (int j = 1; lecteur.reste(); ++j) {
        const TDemiCoup c = lecteur.suivant();
        if (j == coup_courant + 1) {
            auto& cb = coups_bibliotheque;
            // Only the last stored candidate is compared, so a repeated move is dropped when it
            // directly follows its twin.
            const bool repete = cb.nombre > 0 && cb.depart[cb.nombre - 1] == c.depart &&
                                cb.arrivee[cb.nombre - 1] == c.arrivee;
            if (c.depart && c.arrivee && !repete && cb.nombre < NB_CANDIDATS_MAX) {
                cb.depart[cb.nombre] = c.depart;
                cb.arrivee[cb.nombre] = c.arrivee;
                ++cb.nombre;
            }
            return;
        }
        if (c != demi_coup(j)) return;
    }
}

}  // namespace

void chercher_coups_bibliotheque() {
    // Entries from nombre onwards may be left from an earlier search and must not be read.
    coups_bibliotheque.nombre = 0;
    const int cote = trait == NOIR ? NOIR : BLANC;
    const int n = host().opening_count(cote);
    for (int i = 0; i < n; ++i) {
        const std::string ligne = host().opening_line(cote, i);
        examiner_ligne(std::string_view(ligne).substr(0, LONGUEUR_LIGNE_MAX));
    }
}
