/*
 * Decodes the manager's rule number, gives rules and fouls their display names, and tells from the
 * stone counts which side is black.
 */
#include "rules/rules.h"

Rule ruleFromInfo(int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    // The first matching bit hides the later ones: 5 (4 + 1) is renju, 9 (8 + 1) is exact-five
    // caro, and 2 falls through to freestyle.
    if (bits & 4) return Rule::Renju;
    if (bits & 8) return bits & 1 ? Rule::CaroExact : Rule::Caro;
    if (bits & 1) return Rule::Standard;
    return Rule::Freestyle;
}

std::string_view ruleName(Rule rule) {
    switch (rule) {
        case Rule::Standard: return "standard";
        case Rule::Renju: return "renju";
        case Rule::Caro: return "caro";
        case Rule::CaroExact: return "caro, exact five";
        default: return "freestyle";
    }
}

std::string_view foulName(Foul foul) {
    switch (foul) {
        case Foul::DoubleThree: return "double three";
        case Foul::DoubleFour: return "double four";
        case Foul::Overline: return "overline";
        default: return "";
    }
}

bool ownIsBlack(const Board& board, int32_t size) {
    int32_t own = 0, opponent = 0;
    for (int32_t x = PlayFirst; x <= size; ++x)
        for (int32_t y = PlayFirst; y <= size; ++y) {
            own += board.at(x, y) == CellOwn;
            opponent += board.at(x, y) == CellOpponent;
        }
    return own == opponent;
}
