// Memory follows what a file holds, whatever it holds: an entity or tile read from `textSize`
// bytes keeps no more distinct frames (each list shared by several blocks counted once) than
// the text can give, a frame taking at least five bytes, nor more than the readers' limits, and
// no more blocks or animations than those limits allow. Ends the run when it does.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "readers/BlockGrammar.h"
#include "world/Entity.h"

inline void checkHeldFrames(const Entity& entity, size_t textSize) {
    std::set<const Rect*> lists;
    size_t frames = 0;
    bool withinLimits = entity.blocks.size() <= kMaxBlocks;
    for (const Block& block : entity.blocks) {
        withinLimits = withinLimits && block.animations.size() <= kMaxAnimationsPerBlock;
        for (const Animation& animation : block.animations) {
            if (!animation.frames.empty() && lists.insert(animation.frames.data()).second) {
                frames += animation.frames.size();
            }
        }
    }
    if (!withinLimits || frames > kMaxFrames || frames * 5 > textSize) {
        std::fprintf(stderr, "%zu blocks hold %zu distinct frames, read from %zu bytes\n",
                     entity.blocks.size(), frames, textSize);
        std::abort();
    }
}
