// The four lines through a cell, as steps in board coordinates.
#pragma once

#include <cstdint>

struct LineStep {
    int32_t dx, dy;
};
constexpr LineStep LineSteps[4] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
