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

std::vector<TTerme> construire_catalogue() {
    std::vector<TTerme> c;
    for (const TEntreeStructure& e : catalogue_structures) {
        c.push_back(lire(e.entree));
        c.push_back(e.jumeau ? lire(e.jumeau) : jumeau(c.back()));
    }
    return c;
}

bool tient(const TTerme& t, bool blanc_trait) {
    if (!(t.phases & (1u << phase_jeu))) return false;
    for (const TEssai& e : std::span(t.essais).first(t.nb_essais))
        if ((damier[e.case_] == e.code) == e.exclu) return false;
    return !t.case_trait || blanc_trait == t.trait_blanc || damier[t.case_trait] == VIDE;
}

int valeur(const TTerme& t, bool blanc_trait) {
    const bool ok = tient(t, blanc_trait);
    int v = ok ? t.valeur : t.valeur_sinon;
    for (const TTerme& u : ok ? t.alors : t.sinon) v += valeur(u, blanc_trait);
    return v;
}
}  // namespace

int16_t eval_structures(uint8_t side, int ply) {
    static const std::vector<TTerme> catalogue = construire_catalogue();
    const bool blanc_trait = blanc_au_trait(side, ply);
    int somme = 0;
    for (const TTerme& t : catalogue) somme += valeur(t, blanc_trait);
    somme = std::clamp(somme, -LIMITE_STRUCTURES, LIMITE_STRUCTURES);
    return static_cast<int16_t>(side == BLANC ? somme : -somme);
}
