/*
 * Picks a tile's picture slot. It takes the slot of a same-type tile already in the level, else an
 * earlier slot of that type, else the next number, marked fresh. EMPTY, a negative count or a full
 * table give no slot before any search.
 */
#include "world/TileSlots.h"

#include <vector>

#include "world/Level.h"

TileSlot tilePictureSlot(TileType type, const Level* level, const TileType* slotTypes,
                         int32_t slotCount, int32_t capacity) {
    if (type == EMPTY || slotCount >= capacity || slotCount < 0) {
        return {};
    }
    if (level != nullptr) {
        for (const std::vector<Tile>& cells : level->grid) {
            for (const Tile& placed : cells) {
                if (placed.type == type) {
                    return {placed.graphicIndex, false};
                }
            }
        }
    }
    for (int32_t slot = 0; slot < slotCount; ++slot) {
        if (slotTypes[slot] == type) {
            return {slot, false};
        }
    }
    return {slotCount, true};
}
