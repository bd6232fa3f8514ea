#include "engine/pattern_structures.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"
#include "engine/game_phase.h"
#include "engine/pattern_view.h"
#include "engine/position.h"
#include "engine/structure_catalogue.h"

namespace {
constexpr int LIMITE_STRUCTURES = 45;
constexpr uint8_t TOUTES_PHASES = 0b1111;

// A square must hold (or, excluded, must not hold) a content code. A king holds no code that
// a test names, so it fails every required test and passes every excluding one.
struct TEssai {
    uint8_t case_;
    uint8_t code;
    bool exclu;
};

// The largest condition of the catalogue tests 16 squares.
constexpr int MAX_ESSAIS = 16;

struct TTerme {
    // Tests of men first: on a board in play they fail most often, and a pattern is
    // abandoned at its first failing test.
    std::array<TEssai, MAX_ESSAIS> essais{};
    int nb_essais = 0;
    uint8_t phases = TOUTES_PHASES;  // bit p: allowed in phase p
    uint8_t case_trait = 0;          // when set: that square empty or trait_blanc's side to move
    bool trait_blanc = true;
    int valeur = 0;
    int valeur_sinon = 0;
    std::vector<TTerme> alors, sinon;
};

class Lecteur {
  public:
    explicit Lecteur(std::string_view texte) : texte_(texte) {}

    std::vector<TTerme> termes() {
        std::vector<TTerme> t;
        do t.push_back(terme());
        while (lit(";"));
        return t;
    }

    TTerme terme() {
        TTerme t;
        do test(t);
        while (lit(","));
        attend(":");
        if (suit_nombre()) t.valeur = nombre();
        if (lit("{")) {
            t.alors = termes();
            attend("}");
        }
        if (lit("sinon")) {
            if (lit("{")) {
                t.sinon = termes();
                attend("}");
            } else {
                t.valeur_sinon = nombre();
            }
        }
        return t;
    }

    void fin() {
        espaces();
        if (pos_ != texte_.size()) erreur();
    }

  private:
    void test(TTerme& t) {
        if (lit("phase01")) {
            t.phases = 0b0011;
        } else if (lit("phase0")) {
            t.phases = 0b0001;
        } else if (lit("phase2+")) {
            t.phases = 0b1100;
        } else if (lit("Wt|E")) {
            t.trait_blanc = true;
            t.case_trait = case_();
        } else if (lit("Bt|E")) {
            t.trait_blanc = false;
            t.case_trait = case_();
        } else {
            const bool exclu = lit("!");
            uint8_t code = 0;
            if (lit("W"))
                code = PION_BLANC;
            else if (lit("B"))
                code = PION_NOIR;
            else if (lit("E"))
                code = VIDE;
            else
                erreur();
            do ajouter(t, {case_(), code, exclu});
            while (suit_nombre());
        }
    }

    void ajouter(TTerme& t, TEssai e) {
        if (t.nb_essais == MAX_ESSAIS) erreur();
        int i = t.nb_essais++;
        const auto rang = [](const TEssai& x) { return x.exclu ? 2 : x.code == VIDE ? 1 : 0; };
        for (; i > 0 && rang(t.essais[i - 1]) > rang(e); --i) t.essais[i] = t.essais[i - 1];
        t.essais[i] = e;
    }

    void espaces() {
        while (pos_ < texte_.size() && texte_[pos_] == ' ') ++pos_;
    }
    bool lit(std::string_view mot) {
        espaces();
        if (texte_.substr(pos_, mot.size()) != mot) return false;
        pos_ += mot.size();
        return true;
    }
    void attend(std::string_view mot) {
        if (!lit(mot)) erreur();
    }
    bool suit_nombre() {
        espaces();
        if (pos_ >= texte_.size()) return false;
        const char c = texte_[pos_];
        return c == '+' || c == '-' || (c >= '0' && c <= '9');
    }
    int nombre() {
        espaces();
        if (pos_ < texte_.size() && texte_[pos_] == '+') ++pos_;
        int n = 0;
        const auto [fin, ec] =
            std::from_chars(texte_.data() + pos_, texte_.data() + texte_.size(), n);
        if (ec != std::errc{}) erreur();
        pos_ = static_cast<std::size_t>(fin - texte_.data());
        return n;
    }
    uint8_t case_() {
        const int s = nombre();
        if (s < 1 || s > NB_CASES) erreur();
        return static_cast<uint8_t>(s);
    }
    [[noreturn]] void erreur() const {
        erreur_fatale("Catalogue des structures illisible: " + std::string(texte_) + " @" +
                      std::to_string(pos_));
    }

    std::string_view texte_;
    std::size_t pos_ = 0;
};

TTerme lire(const char* texte) {
    Lecteur l(texte);
    TTerme t = l.terme();
    l.fin();
    return t;
}

uint8_t code_miroir(uint8_t code) {
    if (code == PION_BLANC) return PION_NOIR;
    if (code == PION_NOIR) return PION_BLANC;
    return code;
}

// The twin for the other colour: squares turned by half a turn, colours and the side to move
// exchanged, phases kept, values negated.
TTerme jumeau(const TTerme& t) {
    TTerme j = t;
    for (TEssai& e : std::span(j.essais).first(j.nb_essais)) {
        e.case_ = static_cast<uint8_t>(miroir(e.case_));
        e.code = code_miroir(e.code);
    }
    if (j.case_trait) j.case_trait = static_cast<uint8_t>(miroir(j.case_trait));
    j.trait_blanc = !t.trait_blanc;
    j.valeur = -t.valeur;
    j.valeur_sinon = -t.valeur_sinon;
    for (TTerme& a : j.alors) a = jumeau(a);
    for (TTerme& s : j.sinon) s = jumeau(s);
    return j;
}

std::vector<TTerme> lire_catalogue() {
    std::vector<TTerme> c;
    for (const TEntreeStructure& e : catalogue_structures) {
        c.push_back(lire(e.entree));
        c.push_back(e.jumeau ? lire(e.jumeau) : jumeau(c.back()));
    }
    return c;
}

bool trait_permis(const TTerme& t, bool blanc_trait) {
    return !t.case_trait || blanc_trait == t.trait_blanc || position.damier[t.case_trait] == VIDE;
}

bool tient(const TTerme& t, bool blanc_trait) {
    if (!(t.phases & (1u << phase_jeu))) return false;
    for (const TEssai& e : std::span(t.essais).first(t.nb_essais))
        if ((position.damier[e.case_] == e.code) == e.exclu) return false;
    return trait_permis(t, blanc_trait);
}

int valeur(const TTerme& t, bool blanc_trait);

// What a term adds once it is known whether it holds.
int apport(const TTerme& t, bool tenu, bool blanc_trait) {
    int v = tenu ? t.valeur : t.valeur_sinon;
    for (const TTerme& u : tenu ? t.alors : t.sinon) v += valeur(u, blanc_trait);
    return v;
}

int valeur(const TTerme& t, bool blanc_trait) {
    return apport(t, tient(t, blanc_trait), blanc_trait);
}

// The terms of the catalogue, one bit each, tested all together in one pass over the board.
constexpr int NB_TERMES = 2 * NB_ENTREES_STRUCTURE;
constexpr int NB_MOTS = (NB_TERMES + 63) / 64;
using TEnsemble = std::array<uint64_t, NB_MOTS>;
constexpr int NB_CODES = DAME_NOIRE + 1;
constexpr int NB_PHASES = 4;

struct TCatalogue {
    std::vector<TTerme> termes;
    // echecs[s][c]: the terms that fail when square s holds content code c.
    std::array<std::array<TEnsemble, NB_CODES>, TAILLE_DAMIER> echecs{};
    std::array<TEnsemble, NB_PHASES> hors_phase{};  // the terms not allowed in each phase
    TEnsemble avec_sinon{};                         // the terms that add something when they fail
};

void marquer(TEnsemble& e, int i) {
    e[i / 64] |= uint64_t{1} << (i % 64);
}

TCatalogue construire_catalogue() {
    TCatalogue c;
    c.termes = lire_catalogue();
    for (int i = 0; i < NB_TERMES; ++i) {
        const TTerme& t = c.termes[i];
        for (const TEssai& e : std::span(t.essais).first(t.nb_essais))
            for (int code = 0; code < NB_CODES; ++code)
                if ((code == e.code) == e.exclu) marquer(c.echecs[e.case_][code], i);
        for (int p = 0; p < NB_PHASES; ++p)
            if (!(t.phases & (1u << p))) marquer(c.hors_phase[p], i);
        if (t.valeur_sinon != 0 || !t.sinon.empty()) marquer(c.avec_sinon, i);
    }
    // The bits beyond the last term stand for terms that never hold.
    for (int i = NB_TERMES; i < 64 * NB_MOTS; ++i)
        for (TEnsemble& e : c.hors_phase) marquer(e, i);
    return c;
}
}  // namespace

int16_t eval_structures(uint8_t side, int ply) {
    static const TCatalogue catalogue = construire_catalogue();
    const bool blanc_trait = blanc_au_trait(side, ply);
    // A plain accumulator per word: written as a loop over the words, the compiler vectorizes
    // across the squares with emulated gathers, which runs at half the speed.
    static_assert(NB_MOTS == 3);
    const TEnsemble& hors_phase = catalogue.hors_phase[phase_jeu];
    uint64_t e0 = hors_phase[0], e1 = hors_phase[1], e2 = hors_phase[2];
    for (int s = 1; s <= NB_CASES; ++s) {
        const TEnsemble& e = catalogue.echecs[s][position.damier[s]];
        e0 |= e[0];
        e1 |= e[1];
        e2 |= e[2];
    }
    const TEnsemble echoues{e0, e1, e2};

    int somme = 0;
    for (int m = 0; m < NB_MOTS; ++m) {
        // The terms whose squares and phase pass, and the failed ones that add something.
        for (uint64_t b = ~echoues[m]; b; b &= b - 1) {
            const TTerme& t = catalogue.termes[64 * m + __builtin_ctzll(b)];
            somme += apport(t, trait_permis(t, blanc_trait), blanc_trait);
        }
        for (uint64_t b = echoues[m] & catalogue.avec_sinon[m]; b; b &= b - 1)
            somme += apport(catalogue.termes[64 * m + __builtin_ctzll(b)], false, blanc_trait);
    }
    somme = std::clamp(somme, -LIMITE_STRUCTURES, LIMITE_STRUCTURES);
    return static_cast<int16_t>(side == BLANC ? somme : -somme);
}
