/*
 * Parses the text form of a position in one left-to-right pass: the side to move, then
 * colon-separated groups that parse_pieces writes onto the board. Each step consumes its text from
 * the front of a view and the first error ends the parse.
 */
#include "engine/position_notation.h"

#include <charconv>

namespace {
// The text is consumed only on success. Overflow, zero and negative numbers are refused along with
// missing digits.
bool read_square(std::string_view& text, int& square) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), square);
    if (error != std::errc{} || square < 1 || square > NB_CASES) return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return true;
}

bool on_far_row(uint8_t code, int square) {
    return (code == PION_BLANC && ligne_case(square) == 0) ||
           (code == PION_NOIR && ligne_case(square) == NB_LIGNES - 1);
}

// One colour's list, after its W or B.
std::string parse_pieces(std::string_view list, bool white, TDamier& board) {
    while (!list.empty()) {
        // The K holds for the whole range: K10-12 gives first 10, last 12 and three kings.
        const bool king = list.front() == 'K';
        if (king) list.remove_prefix(1);
        int first = 0, last = 0;
        if (!read_square(list, first)) return "bad square";
        last = first;
        if (!list.empty() && list.front() == '-') {
            list.remove_prefix(1);
            if (!read_square(list, last) || last < first) return "bad range";
        }
        const uint8_t code =
            white ? (king ? DAME_BLANCHE : PION_BLANC) : (king ? DAME_NOIRE : PION_NOIR);
        for (int s = first; s <= last; ++s) {
            // The board already holds the earlier groups, so a square claimed by both colours is
            // caught too.
            if (board[s] != VIDE) return "square given twice";
            if (on_far_row(code, s)) return "man on its far row";
            board[s] = code;
        }
        if (!list.empty()) {
            if (list.front() != ',') return "expected ','";
            list.remove_prefix(1);
            // Without this test the loop would end normally and accept "W43,".
            if (list.empty()) return "list ends with ','";
        }
    }
    return {};
}
}  // namespace

// board and side are written as the parse advances, so after an error they may hold a partial
// result.
std::string parse_position(std::string_view text, TDamier& board, uint8_t& side) {
    board.fill(VIDE);
    board[0] = BORD;
    if (text.size() < 2 || (text[0] != 'W' && text[0] != 'B') || text[1] != ':')
        return "expected W: or B: first";
    side = text[0] == 'W' ? BLANC : NOIR;
    text.remove_prefix(2);
    while (!text.empty()) {
        const size_t end = text.find(':');
        const std::string_view group = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (group.empty() || (group[0] != 'W' && group[0] != 'B'))
            return "expected a W or B piece list";
        if (std::string error = parse_pieces(group.substr(1), group[0] == 'W', board);
            !error.empty())
            return error;
    }
    return {};
}
