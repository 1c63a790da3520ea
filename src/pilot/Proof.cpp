#include "pilot/Proof.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace pilot {

namespace {

template <typename T>
T withoutPictures(const T& entity) {
    T bare = entity;
    bare.blocks.clear();
    return bare;
}

// The shapes of the level's tiles: either where they stand now, or as a round begins, the
// level's own column 0 first and every tile on its cell.
Level shapesOf(const Level& level, bool atItsStart) {
    // Every name a column can come round with: the names of the level's tiles, and the names of
    // the tiles read for those (a tile file may give another type than its name's), and so on.
    auto tiles = std::make_shared<std::map<std::string, Tile>>();
    std::vector<std::string> toRead{"empty"};
    for (const std::vector<Tile>& cells : level.grid) {
        for (const Tile& tile : cells) {
            toRead.push_back(tile.getPath());
        }
    }
    while (!toRead.empty()) {
        const std::string name = std::move(toRead.back());
        toRead.pop_back();
        if (tiles->count(name) != 0) {
            continue;
        }
        const Tile read = level.reader ? withoutPictures(level.reader(name)) : Tile();
        toRead.push_back(read.getPath());
        tiles->emplace(name, read);
    }
    const std::shared_ptr<const std::map<std::string, Tile>> read = tiles;
    Level bare(level.getRows(), level.getColumns(), [read](const std::string& name) {
        const auto found = read->find(name);
        return found != read->end() ? found->second : Tile();
    });
    for (int32_t r = 0; r < level.getRows(); ++r) {
        for (int32_t c = 0; c < level.getColumns(); ++c) {
            const int32_t from = atItsStart ? level.gridColumn(c) : c;
            Tile tile =
                withoutPictures(level.grid[static_cast<size_t>(r)][static_cast<size_t>(from)]);
            if (atItsStart) {
                bare.insertTile(tile, r, c);
            } else {
                bare.grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = std::move(tile);
            }
        }
    }
    if (!atItsStart) {
        bare.scrollX = level.scrollX;
        bare.scrollY = level.scrollY;
        bare.firstColumn = level.firstColumn;
    }
    return bare;
}

}  // namespace

Entity robotShape(const Entity& robot) {
    return withoutPictures(robot);
}

Level levelShapes(const Level& level) {
    return shapesOf(level, false);
}

Level levelShapesAtItsStart(const Level& level) {
    return shapesOf(level, true);
}

LevelProof::LevelProof(const Physics& physics, const Entity& robot, const Level& level,
                       bool everyStart)
    : physics_(physics),
      robot_(robotShape(robot)),
      original_(levelShapesAtItsStart(level)),
      flown_(original_),
      starts_(everyStart ? pilot::everyStart() : std::vector<Start>(1)) {
    beginSearch();
}

void LevelProof::beginSearch() {
    flown_ = original_;
    const bool plain = next_ == 0;
    // One round of the level: its columns of tiles, 8 pixels a frame.
    const int32_t loop = flown_.getColumns() * physics_.tileSize / -flight::kScrollPerFrame;
    search_ =
        std::make_unique<PassageSearch>(physics_, robot_, flown_, plain ? kProofLoops * loop : loop,
                                        starts_[next_], plain ? Detail::Way : Detail::Verdict);
}

bool LevelProof::advance(int32_t frames) {
    while (!done_ && frames > 0) {
        const int32_t before = search_->framesFlown();
        const bool over = search_->advance(frames);
        frames -= std::max(search_->framesFlown() - before, 1);
        if (!over) {
            continue;
        }
        const Flightplan& plan = search_->plan();
        ++result_.startsFlown;
        if (next_ == 0) {
            result_.flight = plan;
        }
        if (!plan.passable) {
            result_.failed = plan;
            result_.failedAtPlainStart = next_ == 0;
            result_.failedStart = starts_[next_];
            done_ = true;
        } else if (++next_ == starts_.size()) {
            result_.passable = true;
            done_ = true;
        } else {
            beginSearch();
        }
    }
    if (done_) {
        search_.reset();
    }
    return done_;
}

ProofResult proveLevel(const Physics& physics, const Entity& robot, const Level& level,
                       bool everyStart) {
    LevelProof proof(physics, robot, level, everyStart);
    while (!proof.advance(kFramesPerLoop)) {
    }
    return proof.result();
}

}  // namespace pilot
