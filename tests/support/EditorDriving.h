// Driving the game's tile editor in tests, the way a hand does it.
#pragma once

#include <gtest/gtest.h>

#include "app/Game.h"
#include "editor/EditorRules.h"

// Steps the brush with period (`tapPeriod` taps it, a press and a release) until it holds the
// type: one whole cycle of the brush's types at the most.
template <typename Screen, typename TapPeriod>
void stepBrushTo(const Screen& game, TileType type, TapPeriod tapPeriod) {
    for (int32_t n = 0; n < editor::kBrushTypeCount && game.editor.brush.type != type; ++n) {
        tapPeriod();
    }
    ASSERT_EQ(game.editor.brush.type, type);
}
