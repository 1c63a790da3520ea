#pragma once

#include <cstdint>

#include "world/TileType.h"

class Level;

// The tile pictures a game holds at most: one slot each, numbered from 0.
constexpr int32_t kTilePictureCapacity = 64;

// No picture slot: an EMPTY tile has no picture, and a full table gives no more.
constexpr int32_t kNoTileSlot = -1;

// The picture slot a tile takes, and whether it is a new one whose picture is yet to be loaded.
struct TileSlot {
    int32_t index = kNoTileSlot;
    bool fresh = false;
};

// The picture slot of a tile of `type` about to go into `level` (null: none): the slot of the
// first tile of that type in the level (rows outer, columns inner); else the slot its type was
// given before (`slotTypes`: the type of each of the `slotCount` slots so far); else a new
// slot, number `slotCount`. None for an EMPTY tile, or when all `capacity` slots are taken,
// whatever the level holds. A type that has left the level comes back when the level is read
// again for a new round, or when the editor brings it back: it finds the picture it was given
// before instead of loading it again, which would fill the table within a few rounds. The
// game's image registry gives slots by this rule, and the level checker, which loads its
// pictures without a window, gives the same ones.
TileSlot tilePictureSlot(TileType type, const Level* level, const TileType* slotTypes,
                         int32_t slotCount, int32_t capacity = kTilePictureCapacity);
