/*
 * Converts the referee's zero-based points and colours to the rules library's form and puts the
 * question to it, so no winning shape is worked out here. Black is the library's own side
 * throughout.
 */
#include "judge.h"

#include "rules/rules.h"

namespace {

const RuleChoice choices[] = {{"freestyle", 0}, {"standard", 1}, {"renju", 4}, {"caro", 8}, {"caro-exact", 9}};

// In the brain's cell codes, black as CellOwn.
Board brainBoard(const JudgedBoard& b) { return boardOfColours(b.cells.data(), b.size, 1); }

}  // namespace

const RuleChoice* ruleByFlag(const std::string& flag) {
    for (const RuleChoice& c : choices)
        if (flag == c.flag) return &c;
    return nullptr;
}

bool winsUnder(const JudgedBoard& b, int x, int y, int info) {
    const bool black = b.cells[static_cast<size_t>(y * b.size + x)] == 1;
    return winsAt(brainBoard(b), b.size, {x + PlayFirst, y + PlayFirst}, black ? CellOwn : CellOpponent, black,
                  ruleFromInfo(info));
}

std::string blackFoulUnder(const JudgedBoard& b, int x, int y, int info) {
    if (ruleFromInfo(info) != Rule::Renju) return "";
    // CellOwn means black here because brainBoard makes colour 1 the own side.
    return std::string(foulName(renjuFoul(brainBoard(b), b.size, {x + PlayFirst, y + PlayFirst}, CellOwn)));
}
