/*
 * Scans the board window by window, looks up each window's template by its six cells, lets the
 * rule replace or drop fours and threes, and files what remains by score.
 */
#include "eval/scoreboard.h"

#include "eval/rule_shapes.h"
#include "templates/templates.h"

ScoreBoard fillScoreBoard(GameState& game, const Board& board) {
    game.scoreBoardCount = wrapAdd(game.scoreBoardCount, 1);
    const ShapeRule rule = shapeRuleOf(game);
    ForbiddenMemo memo;
    ScoreBoard scoreBoard;
    for (int32_t x0 = 0; x0 <= 21; ++x0)
        for (int32_t y0 = 0; y0 <= 21; ++y0)
            for (int32_t direction = 1; direction <= 4; ++direction) {
                // Direction 4 runs towards x = 0; windows ending on border row 21 are not scanned.
                if (direction == 4 && (x0 < 5 || y0 > 15)) continue;
                // The cells are base-4 digits, the first highest: codes 1, 1, 1, 1, 0, 0 give
                // 1360.
                int32_t key = 0;
                for (int32_t i = 0; i < 6; ++i)
                    key = key * 4 + board.at(x0 + i * directionDx[direction], y0 + i * directionDy[direction]);
                int32_t t = windowIndex[key];
                if (t != 0 && rule.rule != Rule::Freestyle && judgedByRule(templates[t].score)) {
                    const uint32_t outside = outsideCodes(board, rule.size, x0, y0, direction);
                    t = ruleTemplate(rule, board, x0, y0, direction, t, outside, memo);
                }
                // Tested after the rule has judged, since its record may be 0 where a template
                // matched.
                if (t == 0) continue;
                scoreBoard.buckets[templates[t].score].push_back({x0, y0, direction, t});
            }
    return scoreBoard;
}
