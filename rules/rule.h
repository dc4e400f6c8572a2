// Which rules a game is played by, as the manager's INFO rule names them.
#pragma once

#include <cstdint>
#include <string_view>

enum class Rule : int32_t { Freestyle, Standard, Renju, Caro, CaroExact };

// The rule that INFO rule R asks for: renju if R & 4, else caro if R & 8
// (with exact five if R & 1), else standard if R & 1, else freestyle. Bit 2,
// the manager's "continuous game", is ignored.
Rule ruleFromInfo(int32_t value);

// "freestyle", "standard", "renju", "caro", "caro, exact five".
std::string_view ruleName(Rule rule);
