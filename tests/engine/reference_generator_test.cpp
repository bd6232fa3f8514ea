// The generator against a slow reference written from the rules alone: every capture sequence
// is enumerated on copies of the board, with its own square geometry and none of the
// generator's shortcuts (no "never straight back", no "adjacent square only along the line").
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "engine/apply_move.h"
#include "engine/board_masks.h"
#include "engine/move_generation.h"
#include "engine/move_lists.h"
#include "engine/perft.h"
#include "engine/piece_moves.h"
#include "engine/position.h"
#include "engine/search_state.h"
#include "position_fixture.h"

namespace {
struct Coup {
    int depart, arrivee;
    std::vector<int> prises;
    auto operator<=>(const Coup&) const = default;
};

constexpr int TAKEN = 99;
constexpr int DR[4] = {-1, -1, 1, 1};
constexpr int DC[4] = {-1, 1, -1, 1};

int square_at(int r, int c) {
    if (r < 0 || r > 11 || c < 0 || c > 11 || (r + c) % 2 == 0) return 0;
    return 6 * r + c / 2 + 1;
}
int step(int s, int d) {
    const int r = (s - 1) / 6;
    const int c = 2 * ((s - 1) % 6) + (r % 2 == 0 ? 1 : 0);
    return square_at(r + DR[d], c + DC[d]);
}

using Board = std::array<int, 73>;  // a board copy: taken pieces hold TAKEN

bool white(int code) {
    return code == PION_BLANC || code == DAME_BLANCHE;
}
bool black(int code) {
    return code == PION_NOIR || code == DAME_NOIRE;
}
bool enemy(int code, bool side_white) {
    return side_white ? black(code) : white(code);
}
bool empty(const Board& b, int s) {
    return s != 0 && b[s] == VIDE;
}

void sequences(Board b, int depart, int s, bool king, bool side_white, std::vector<int>& taken,
               std::set<Coup>& out) {
    bool went_on = false;
    for (int d = 0; d < 4; ++d) {
        int n = step(s, d);
        if (king)
            while (empty(b, n)) n = step(n, d);
        if (n == 0 || !enemy(b[n], side_white) || !empty(b, step(n, d))) continue;
        Board after = b;
        after[n] = TAKEN;
        taken.push_back(n);
        for (int l = step(n, d); empty(b, l); l = king ? step(l, d) : 0) {
            went_on = true;
            sequences(after, depart, l, king, side_white, taken, out);
        }
        taken.pop_back();
    }
    if (!went_on && !taken.empty()) out.insert({depart, s, taken});
}

std::set<Coup> reference_moves(const TDamier& damier_, bool side_white) {
    Board b{};
    for (int s = 1; s <= 72; ++s) b[s] = damier_[s];
    std::set<Coup> captures;
    for (int s = 1; s <= 72; ++s) {
        if (!(side_white ? white(b[s]) : black(b[s]))) continue;
        Board lifted = b;
        lifted[s] = VIDE;
        std::vector<int> taken;
        const bool king = b[s] == DAME_BLANCHE || b[s] == DAME_NOIRE;
        sequences(lifted, s, s, king, side_white, taken, captures);
    }
    if (!captures.empty()) {
        size_t longest = 0;
        for (const Coup& c : captures) longest = std::max(longest, c.prises.size());
        std::erase_if(captures, [longest](const Coup& c) { return c.prises.size() < longest; });
        return captures;
    }
    std::set<Coup> simples;
    for (int s = 1; s <= 72; ++s) {
        if (!(side_white ? white(b[s]) : black(b[s]))) continue;
        const bool king = b[s] == DAME_BLANCHE || b[s] == DAME_NOIRE;
        for (int d = 0; d < 4; ++d) {
            if (!king && (side_white ? d > 1 : d < 2)) continue;
            for (int t = step(s, d); empty(b, t); t = king ? step(t, d) : 0)
                simples.insert({s, t, {}});
        }
    }
    return simples;
}

std::vector<Coup> generated(uint32_t n) {
    std::vector<Coup> moves;
    for (uint32_t i = 0; i < n; ++i) {
        const TCoup& c = liste_coups[1][i];
        moves.push_back({c.depart, c.arrivee, {c.prises.begin(), c.prises.begin() + c.nb_prises}});
    }
    return moves;
}

// Random position: up to `most` pieces a side, a quarter of them kings, no man on its far row.
void random_position(std::mt19937& rng, int most) {
    position.damier.fill(VIDE);
    position.damier[0] = BORD;
    std::uniform_int_distribution<int> count(1, most), square(1, 72), percent(0, 99);
    for (const uint8_t man : {PION_BLANC, PION_NOIR}) {
        for (int k = count(rng); k > 0; --k) {
            const int s = square(rng);
            const bool far_row = man == PION_BLANC ? s <= 6 : s >= 67;
            if (position.damier[s] != VIDE) continue;
            position.damier[s] = percent(rng) < 25 || far_row ? man + 1 : man;
        }
    }
}

// The list in the order of a plain scan of the squares, White from square 72 down and Black
// from square 1 up: each piece's captures through the shared recursion, then, without any
// capture, each piece's simple moves. The search's move ordering starts from this order.
std::vector<std::string> scan_order(uint8_t side) {
    constexpr uint8_t p = 2;
    listes.profondeur_noeud = p;
    ouvrir_liste(p);
    position.prises_max = 0;
    chemin_prise[1] = 0;
    const uint8_t man = side == NOIR ? PION_NOIR : PION_BLANC;
    fixer_adversaires(man);
    const auto square = [side](int k) { return static_cast<uint8_t>(side == NOIR ? k : 73 - k); };
    for (int k = 1; k <= 72; ++k) {
        const uint8_t s = square(k), code = position.damier[s];
        if (code != man && code != man + 1) continue;
        case_origine = s;
        if (code == man)
            prises_pion(s, 0, 1);
        else
            prises_dame(s, SANS_DIRECTION, 1);
        position.damier[s] = code;
    }
    for (int k = 1; k <= 72 && position.prises_max == 0; ++k) {
        const uint8_t s = square(k), code = position.damier[s];
        if (code != man && code != man + 1) continue;
        coups_simples_piece(s, code, [s](uint8_t t) {
            TCoup& coup = place_coup(p, listes.nb_coups[p]++);
            coup = TCoup{};
            coup.depart = s;
            coup.arrivee = t;
        });
    }
    return texte_liste(liste_coups[p], listes.nb_coups[p]);
}

// Moves of the set that differ in from square, to square or the set of pieces taken.
size_t unique_results(const std::set<Coup>& moves) {
    std::set<std::tuple<int, int, std::set<int>>> results;
    for (const Coup& c : moves)
        results.insert({c.depart, c.arrivee, std::set<int>(c.prises.begin(), c.prises.end())});
    return results.size();
}

void compare_with_reference(uint8_t side, const std::string& where) {
    const TDamier before = position.damier;
    const uint32_t n = coups_legaux(side);
    const std::vector<Coup> got = generated(n);
    const std::set<Coup> got_set(got.begin(), got.end());
    const std::set<Coup> expected = reference_moves(before, side == BLANC);
    ASSERT_EQ(got_set.size(), got.size()) << "a route listed twice in " << where;
    ASSERT_EQ(got_set, expected) << where;
    ASSERT_EQ(position.prises_max, expected.empty() ? 0 : expected.begin()->prises.size()) << where;
    ASSERT_EQ(position.damier, before) << where;

    // At ply 2 a fresh search state orders nothing: the list is the generator's own order.
    calcul.profondeur_iteration = 0;
    const std::vector<std::string> scanned = scan_order(side);
    listes.profondeur_noeud = 2;
    const uint32_t n2 = generer_coups(side);
    ASSERT_EQ(texte_liste(liste_coups[2], n2), scanned) << where;
    ASSERT_EQ(compter_coups(side, false), expected.size()) << where;
    ASSERT_EQ(compter_coups(side, true), unique_results(expected)) << where;
    ASSERT_EQ(position.damier, before) << where;
    listes.profondeur_noeud = 1;
}

TEST(Generateur, MatchesTheReferenceOnRandomPositions) {
    std::mt19937 rng(20261217);
    for (int i = 0; i < 4000; ++i) {
        random_position(rng, i % 2 ? 30 : 12);
        std::string where = "position " + std::to_string(i) + ":";
        for (int s = 1; s <= 72; ++s)
            if (position.damier[s]) {
                where += ' ';
                where += std::to_string(s);
                where += '=';
                where += std::to_string(position.damier[s]);
            }
        compare_with_reference(BLANC, where + " White");
        compare_with_reference(NOIR, where + " Black");
    }
}

// The positions of real games, reached by playing from the start position.
TEST(Generateur, MatchesTheReferenceAlongRandomGames) {
    std::mt19937 rng(7);
    for (int partie = 0; partie < 60; ++partie) {
        uint8_t side = poser(POSITION_DEPART);
        for (int coup = 0; coup < 150; ++coup) {
            compare_with_reference(
                side, "game " + std::to_string(partie) + " move " + std::to_string(coup));
            const uint32_t n = coups_legaux(side);
            if (n == 0) break;
            appliquer_coup(liste_coups[1][std::uniform_int_distribution<uint32_t>(0, n - 1)(rng)]);
            ASSERT_TRUE(masques_a_jour()) << "after move " << coup << " of game " << partie;
            side = side == BLANC ? NOIR : BLANC;
        }
    }
}

// Far more moves than a byte counts: 7560 routes of kings taking 17 pieces, and 194 simple
// moves of 22 kings. The root list must survive a deeper ply's generation whole.
TEST(Generateur, LongListsOfKings) {
    const struct {
        const char* position;
        uint32_t coups;
    } cas[] = {
        {"W:WK3,K6,K10,32,K35,45,K69,K71:B4,12,15,16,K17,19,21,K25,26,28,29,37,38,K41,47,K49,K50,"
         "51,52,K58,K59,61,K62,63,K65,K72",
         7560},
        {"W:WK1-4,K6,K7,K11,K18,K19,K30,K31,K42,K43,K53-55,K67-72", 194},
    };
    for (const auto& c : cas) {
        const uint8_t side = poser(c.position);
        compare_with_reference(side, c.position);
        EXPECT_EQ(listes.nb_coups[1], c.coups);
        const std::vector<Coup> racine = generated(listes.nb_coups[1]);
        appliquer_coup(liste_coups[1][0]);
        listes.profondeur_noeud = 2;
        generer_coups(NOIR);
        listes.profondeur_noeud = 1;
        EXPECT_EQ(generated(listes.nb_coups[1]), racine);
    }
}

// The longest king capture found on this board: black men on the odd rows right of the long
// diagonal and on the even rows left of it; the king takes 28 of the 30, by 7088 routes to one
// result. No search for longer captures found one, so the tables of MAX_PRISES jumps hold every
// capture met, and the recursions are stopped there should a position hold more.
TEST(Generateur, TheLongestKingCaptureIsListedWhole) {
    const char* texte = "W:WK72:B8-13,21-26,34-39,47-52,60-65";
    const uint8_t side = poser(texte);
    compare_with_reference(side, texte);
    EXPECT_EQ(position.prises_max, 28);
    EXPECT_EQ(listes.nb_coups[1], 7088u);
    appliquer_coup(liste_coups[1][0]);
    std::vector<int> restants;
    for (int s = 1; s <= 72; ++s)
        if (position.damier[s] == PION_NOIR) restants.push_back(s);
    EXPECT_EQ(restants, (std::vector<int>{8, 13}));
}

// Should a position read from outside offer a longer capture, the recursions stop at the
// tables' MAX_PRISES jumps. They are entered here at jump MAX_PRISES - 2, a man or a king on
// square 67 with five men on the long diagonal before it: three more jumps fill the tables,
// the two men beyond stay, and the path recorded is as long as the move record holds.
TEST(Generateur, CapturesStopAtTheLengthTheTablesHold) {
    for (const char* texte : {"W:W67:B61,50,39,28,17", "W:WK67:B61,50,39,28,17"}) {
        poser(texte);
        init_listes();
        listes.profondeur_noeud = 1;
        ouvrir_liste(1);
        position.prises_max = 0;
        fixer_adversaires(PION_BLANC);
        case_origine = 67;
        constexpr uint8_t premier_saut = MAX_PRISES - 2;
        if (position.damier[67] == PION_BLANC)
            prises_pion(67, 0, premier_saut);
        else
            prises_dame(67, SANS_DIRECTION, premier_saut);
        EXPECT_EQ(position.prises_max, MAX_PRISES) << texte;
        ASSERT_EQ(listes.nb_coups[1], 1u) << texte;
        const TCoup& coup = liste_coups[1][0];
        EXPECT_EQ(coup.arrivee, 34) << texte;
        EXPECT_EQ(coup.nb_prises, MAX_PRISES) << texte;
        EXPECT_EQ(std::vector<int>(coup.prises.end() - 3, coup.prises.end()),
                  (std::vector<int>{61, 50, 39}))
            << texte;
        for (const int s : {28, 17}) EXPECT_EQ(position.damier[s], PION_NOIR) << texte;
    }
}

uint64_t reference_perft(int depth, bool side_white) {
    if (depth == 0) return 1;
    uint64_t leaves = 0;
    const TDamier before = position.damier;
    for (const Coup& c : reference_moves(before, side_white)) {
        TCoup coup{};
        coup.depart = static_cast<uint8_t>(c.depart);
        coup.arrivee = static_cast<uint8_t>(c.arrivee);
        coup.nb_prises = static_cast<uint8_t>(c.prises.size());
        std::copy(c.prises.begin(), c.prises.end(), coup.prises.begin());
        appliquer_coup(coup);
        leaves += reference_perft(depth - 1, !side_white);
        position.damier = before;
    }
    return leaves;
}

// From the start no two captures of one position share from, to and pieces taken at these
// depths, so the reference (which lists each route once) counts what perft counts.
TEST(Perft, StartPositionMatchesHandCountsAndTheReference) {
    const uint64_t attendu[] = {1, 11, 121, 1222, 10053};
    for (int depth = 1; depth <= 4; ++depth) {
        poser(POSITION_DEPART);
        init_listes();
        listes.profondeur_noeud = 1;
        EXPECT_EQ(perft(depth, BLANC, false), attendu[depth]) << depth;
        EXPECT_EQ(perft(depth, BLANC, true), attendu[depth]) << depth;
        EXPECT_EQ(reference_perft(depth, true), attendu[depth]) << depth;
    }
}

// Both loops of a piece end on its start square with the same four pieces taken: two routes,
// one result.
TEST(Perft, UniqueCountsRoutesToTheSameResultOnce) {
    const struct {
        const char* position;
        uint64_t routes, uniques;
    } cas[] = {
        {"W:W46:B39,27,28,40", 2, 1},
        {"W:WK46:B39,27,28,40,13", 11, 10},
        {"W:WK6:B17,39", 5, 5},
    };
    for (const auto& c : cas) {
        const uint8_t side = poser(c.position);
        init_listes();
        listes.profondeur_noeud = 1;
        EXPECT_EQ(perft(1, side, false), c.routes) << c.position;
        EXPECT_EQ(perft(1, side, true), c.uniques) << c.position;
    }
}
// Counts recorded with the generator that played every leaf move, for positions with kings,
// long captures and several routes to one result: the last ply is now counted, not played.
TEST(Perft, CountsOfPositionsWithKingsAndLongCaptures) {
    const struct {
        const char* position;
        std::array<uint64_t, 6> routes, uniques;  // depths 1 to 6
    } cas[] = {
        {"W:WK46:B39,27,28,40,13", {11, 22, 232, 281, 3465, 6673}, {10, 20, 211, 262, 3225, 6207}},
        {"B:WK6,45:B23,K67", {3, 13, 17, 63, 225, 2548}, {3, 13, 17, 63, 225, 2548}},
        {"W:W44-48,50-53,56-58,63,K6:B13-17,20-23,25-28,K67",
         {12, 134, 1311, 11041, 86607, 680825},
         {12, 134, 1311, 11041, 86607, 680420}},
        {"W:WK1,K72,40,45:BK36,K37,20,27,28,33",
         {1, 17, 85, 653, 8859, 76467},
         {1, 17, 85, 653, 8859, 76467}},
        {"W:W15,K60:B8,9,K22,33,34,46",
         {2, 12, 64, 281, 2495, 11077},
         {2, 12, 64, 281, 2495, 11077}},
        {"W:WK3,K6,K10,32,K35,45,K69,K71:B4,12,15,16,K17,19,21,K25,26,28,29,37,38,K41,47,K49,K50,"
         "51,52,K58,K59,61,K62,63,K65,K72",
         {7560, 9008, 38384, 182884, 912424, 7784268},
         {100, 140, 692, 3028, 15043, 140625}},
    };
    init_listes();
    for (const auto& c : cas) {
        const uint8_t side = poser(c.position);
        const TDamier before = position.damier;
        for (int depth = 1; depth <= 6; ++depth) {
            listes.profondeur_noeud = 1;
            EXPECT_EQ(perft(depth, side, false), c.routes[depth - 1]) << c.position << " " << depth;
            EXPECT_EQ(perft(depth, side, true), c.uniques[depth - 1]) << c.position << " " << depth;
        }
        EXPECT_EQ(position.damier, before) << c.position;
    }
}
}  // namespace
