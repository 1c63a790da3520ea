#pragma once

#include <cstdint>

// The playfield's fixed sizes, shared by the game, the editor, the pilot and the level checker.
namespace playfield {

constexpr int32_t kScreenWidth = 768;  // the window, in pixels
constexpr int32_t kScreenHeight = 512;
constexpr int32_t kTileSize = 64;  // the side of a level cell and of every tile
constexpr int32_t kLevelRows = 8;  // the level's cells
constexpr int32_t kLevelColumns = 64;

}  // namespace playfield
