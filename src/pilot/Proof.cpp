/*
 * Proves a level can be flown by stepping through stages a slice at a time, each call to
 * LevelProof::advance spending a frame budget. It first builds a rock timeline and way map for the
 * plain start's scroll remainder. It then checks every start against a way map for that start's
 * remainder, and these maps share the plain start's cycle. If all starts pass, it traces the
 * pilot's flight and each frame's reachable states from the plain start, then grades it. If one
 * start fails, it steps that start's states until none are left, then hands over to PassageSearch
 * on a copy of the level to name the rock. Work holds all of this between calls and is freed once
 * the proof is done.
 */
#include "pilot/Proof.h"

#include "flight/Flight.h"
#include "pilot/HeightBits.h"
#include "pilot/RockTimeline.h"
#include "pilot/WayMap.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace pilot {

namespace {

// Returns a copy with its blocks cleared; the entity passed in is left as it was.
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
    // The worklist starts with "empty" and every cell's tile path; names already in the map are
    // skipped below, so duplicates cost nothing.
    std::vector<std::string> toRead{"empty"};
    for (const std::vector<Tile>& cells : level.grid) {
        for (const Tile& tile : cells) {
            toRead.push_back(tile.getPath());
        }
    }
    // Follows each tile read to the path it reports until every name reached has been read once; a
    // name seen again is skipped, so paths that lead back to each other do not loop.
    while (!toRead.empty()) {
        const std::string name = std::move(toRead.back());
        toRead.pop_back();
        if (tiles->count(name) != 0) {
            continue;
        }
        // Without a reader each name maps to a default Tile, and that tile's own path is queued in
        // turn.
        const Tile read = level.reader ? withoutPictures(level.reader(name)) : Tile();
        toRead.push_back(read.getPath());
        tiles->emplace(name, read);
    }
    // The map is frozen as const and captured by the new level's reader, so copies of the level
    // share it and keep it alive; a name never collected reads as a default Tile.
    const std::shared_ptr<const std::map<std::string, Tile>> read = tiles;
    Level bare(level.getRows(), level.getColumns(), [read](const std::string& name) {
        const auto found = read->find(name);
        return found != read->end() ? found->second : Tile();
    });
    for (int32_t r = 0; r < level.getRows(); ++r) {
        for (int32_t c = 0; c < level.getColumns(); ++c) {
            // At its start, cell c takes the tile of the grid column that gridColumn reports for c
            // and places it with insertTile; otherwise the grid is copied cell for cell.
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
    // Only the copy as it stands keeps the scroll and first column; the start copy keeps what the
    // new Level was constructed with.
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

// Stages run Timeline, Cycle, Starts, then Way and Grade when every start has a way on, or Crash
// as soon as one has none.
enum class ProofStage { Timeline, Cycle, Starts, Way, Grade, Crash };

struct LevelProof::Work {
    ProofStage stage = ProofStage::Timeline;
    std::unique_ptr<RockProbe> probe;
    // By scroll remainder, in the order the starts first need them; the first is the plain one.
    std::vector<int32_t> remainders;
    // Indexed like remainders and left null until the Starts stage needs them, except the front
    // pair, which the Timeline and Cycle stages build.
    std::vector<std::unique_ptr<RockTimeline>> timelines;
    std::vector<std::unique_ptr<WayMap>> maps;
    // Index into starts_ of the start to check next; it only grows.
    size_t nextStart = 0;
    std::unique_ptr<PersonGrading> grading;
    // The way from the plain start as far as it is traced: the pilot's flight and every state
    // a flight can be in.
    struct Trace {
        int32_t frame = 0;
        int32_t y = 0;
        int32_t dy = 0;
        bool held = false;
        std::vector<uint64_t> reach;
        std::vector<uint64_t> next;
        std::vector<uint64_t> heights;
    } trace;
    // The failing start's flights, looked for until the last one crashes.
    size_t failedMap = 0;
    // Double buffers of state bits for the failing start, swapped after each frame; reachFrame
    // counts the frames stepped.
    std::vector<uint64_t> reach;
    std::vector<uint64_t> reached;
    int32_t reachFrame = 0;
    std::unique_ptr<Level> crashLevel;
    std::unique_ptr<PassageSearch> crashSearch;

    // Every start's remainder is added in the constructor, so it is found; a remainder not listed
    // would give remainders.size().
    size_t mapFor(int32_t remainder) {
        const auto found = std::find(remainders.begin(), remainders.end(), remainder);
        return static_cast<size_t>(found - remainders.begin());
    }
};

namespace {

// The most frames a start without a way on is followed to its last crash.
constexpr int32_t kFramesToTheLastCrash = RockTimeline::kMostRounds * kFramesPerLoop;

}  // namespace

// With everyStart false, starts_ holds one default Start. Remainders are kept in first-seen order,
// and only the plain one's timeline is built here, on a copy scrolled to it.
LevelProof::LevelProof(const Physics& physics, const Entity& robot, const Level& level,
                       bool everyStart)
    : physics_(physics),
      robot_(robotShape(robot)),
      original_(levelShapesAtItsStart(level)),
      starts_(everyStart ? pilot::everyStart() : std::vector<Start>(1)),
      work_(std::make_unique<Work>()) {
    work_->probe = std::make_unique<RockProbe>(physics_, robot_);
    for (const Start& start : starts_) {
        if (std::find(work_->remainders.begin(), work_->remainders.end(),
                      start.scrollRemainder) == work_->remainders.end()) {
            work_->remainders.push_back(start.scrollRemainder);
        }
    }
    work_->timelines.resize(work_->remainders.size());
    work_->maps.resize(work_->remainders.size());
    Level plain = original_;
    plain.scrollX = work_->remainders.front();
    work_->timelines.front() = std::make_unique<RockTimeline>(*work_->probe, plain);
}

LevelProof::~LevelProof() = default;

// Checks one start per call. A start with a way on moves to the next, and after the last one the
// level is passable and the Way stage follows. A start without one is recorded, and its start
// state is seeded for the Crash stage.
void LevelProof::checkStarts() {
    Work& w = *work_;
    const Start& start = starts_[w.nextStart];
    const size_t m = w.mapFor(start.scrollRemainder);
    WayMap& map = *w.maps[m];
    map.beginIn(w.probe->rules().phaseOf(start.climbAccumulator));
    ++result_.startsFlown;
    if (map.wayFrom(0, robot_.box.y, 0)) {
        if (++w.nextStart == starts_.size()) {
            result_.passable = true;
            w.stage = ProofStage::Way;
        }
        return;
    }
    // True only when the first start fails; the crash search then also asks for the Way detail,
    // which becomes the flight shown.
    result_.failedAtPlainStart = w.nextStart == 0;
    result_.failedStart = start;
    w.failedMap = m;
    const WaySteps& steps = map.steps();
    w.reach.assign(static_cast<size_t>(steps.layerWords()), 0);
    w.reached.assign(w.reach.size(), 0);
    // If the robot cannot rest at its start height, reach stays empty, and findTheCrash hands over
    // at once with reachFrame 0, so the search flies a single frame.
    if (map.rules().canRest(robot_.box.y, 0)) {
        bits::set(steps.row(w.reach.data(), 0), robot_.box.y - map.rules().lowestY());
    }
    w.stage = ProofStage::Crash;
}

// The way from the plain start: what the pilot flies, and every state a flight from the start
// can be in with a way on, frame by frame; up to `frames` frames at a time.
void LevelProof::traceTheWay(int32_t frames) {
    Work& w = *work_;
    WayMap& map = *w.maps.front();
    map.beginIn(w.probe->rules().phaseOf(starts_.front().climbAccumulator));
    const WaySteps& steps = map.steps();
    const FlierRules& rules = map.rules();
    const int32_t total = kProofLoops * kFramesPerLoop;
    Flightplan& plan = result_.flight;
    Work::Trace& trace = w.trace;
    // Set up on the first call only, with trace.frame carrying the position to later calls. The
    // plan is marked passable for every frame up front, since this stage follows only when every
    // start has a way on.
    if (trace.frame == 0) {
        plan = Flightplan{};
        plan.passable = true;
        plan.framesFlown = total;
        plan.frames.resize(static_cast<size_t>(total));
        plan.climbing.resize(static_cast<size_t>(total));
        trace.reach.assign(static_cast<size_t>(steps.layerWords()), 0);
        trace.next.assign(trace.reach.size(), 0);
        trace.heights.assign(static_cast<size_t>(steps.heightWords()), 0);
        trace.y = robot_.box.y;
        trace.dy = 0;
        trace.held = false;
        bits::set(steps.row(trace.reach.data(), 0), trace.y - rules.lowestY());
        plan.mostFlights = 1;
    }
    // At least one frame per call, so a budget of 0 still makes progress; with trace.frame 300,
    // frames 50 and a larger total, frames 300 to 349 are traced.
    const int32_t end = std::min(total, trace.frame + std::max(frames, 1));
    for (int32_t f = trace.frame; f < end; ++f) {
        // The pilot's choice for frame f depends on the current height, speed and the previous
        // hold; afterMove is given the height already moved by the speed.
        trace.held = pilotsChoice(map, f, trace.y, trace.dy, trace.held);
        plan.climbing[static_cast<size_t>(f)] = trace.held;
        const FlierRules::After after =
            rules.afterMove(trace.y + trace.dy, trace.dy, map.phaseOf(f), trace.held);
        trace.y = after.y;
        trace.dy = after.dy;

        // Steps every reachable state one frame through frame f's clear moves into next, then
        // swaps, so reach holds the states after frame f.
        steps.statesReachedFrom(trace.next.data(), trace.reach.data(),
                                map.timeline().clearMoves(f), map.phaseOf(f));
        trace.reach.swap(trace.next);
        FrameView& view = plan.frames[static_cast<size_t>(f)];
        view.column = map.timeline().column(f);
        view.levelX = f * -flight::kScrollPerFrame;
        // The states at frame f+1 from which a way on exists. A reached state also in it counts as
        // through, and its height bit is or-ed into heights, so throughY lists each height once,
        // rising with i.
        const uint64_t* ways = map.layer(f + 1);
        std::fill(trace.heights.begin(), trace.heights.end(), uint64_t{0});
        for (int32_t speed = -rules.fastest(); speed <= rules.fastest(); ++speed) {
            const uint64_t* row = steps.row(trace.reach.data(), speed);
            const uint64_t* wayRow = steps.row(ways, speed);
            view.alive += static_cast<size_t>(bits::countOf(row, rules.heights()));
            for (int32_t i = 0; i < steps.heightWords(); ++i) {
                const uint64_t through = row[i] & wayRow[i];
                view.through += static_cast<size_t>(__builtin_popcountll(through));
                trace.heights[static_cast<size_t>(i)] |= through;
            }
        }
        for (int32_t i = 0; i < rules.heights(); ++i) {
            if (bits::test(trace.heights.data(), i)) {
                view.throughY.push_back(rules.lowestY() + i);
            }
        }
        plan.mostFlights = std::max(plan.mostFlights, view.alive);
        // The fewest and narrowest counts start at kSpreadFrames, the first frame setting
        // fewestFlights outright.
        if (f >= kSpreadFrames) {
            plan.fewestFlights =
                f == kSpreadFrames ? view.alive : std::min(plan.fewestFlights, view.alive);
            if (plan.narrowestFrame < 0 || view.through < plan.narrowestFlights) {
                plan.narrowestFrame = f;
                plan.narrowestColumn = view.column;
                plan.narrowestFlights = view.through;
            }
        }
    }
    trace.frame = end;
    if (end < total) {
        return;
    }
    plan.endY = trace.y;
    plan.endDy = trace.dy;
    // Grading starts from the plain start's map and the robot's start height.
    w.grading = std::make_unique<PersonGrading>(map, robot_.box.y);
    w.stage = ProofStage::Grade;
}

// Every flight from the failing start, all at once until none is left; then the game's own
// search flies them that far, to name the rock that stops the last of them.
void LevelProof::findTheCrash(int32_t frames) {
    // Two phases: cheap state stepping until no flight is left, then a PassageSearch that flies
    // that far to find the stopping cell.
    Work& w = *work_;
    if (w.crashSearch == nullptr) {
        const WayMap& map = *w.maps[w.failedMap];
        for (int32_t n = 0; n < frames; ++n) {
            // Stops when no state is left or the cap is hit. The search flies reachFrame+1 frames
            // so the frame of the last crash is flown too; if reach empties after 40 steps, the
            // search flies 41 frames.
            if (!bits::any(w.reach.data(), static_cast<int32_t>(w.reach.size()) * 64) ||
                w.reachFrame >= kFramesToTheLastCrash) {
                // Kept in Work because PassageSearch holds a reference to the level it scrolls,
                // which must outlive it.
                w.crashLevel = std::make_unique<Level>(original_);
                w.crashSearch = std::make_unique<PassageSearch>(
                    physics_, robot_, *w.crashLevel, w.reachFrame + 1, result_.failedStart,
                    result_.failedAtPlainStart ? Detail::Way : Detail::Verdict);
                return;
            }
            map.steps().statesReachedFrom(w.reached.data(), w.reach.data(),
                                          map.timeline().clearMoves(w.reachFrame),
                                          map.phaseOf(w.reachFrame));
            w.reach.swap(w.reached);
            ++w.reachFrame;
        }
        return;
    }
    if (w.crashSearch->advance(frames)) {
        result_.failed = w.crashSearch->plan();
        // When the plain start fails, the flight shown is the search's own plan, whose frames stop
        // at the crash.
        if (result_.failedAtPlainStart) {
            result_.flight = result_.failed;  // the flights from the plain start, to their end
        }
        done_ = true;
    }
}

// The frame budget is shared across stages. Most stages spend all of it and set it to 0, so a call
// usually moves one stage on, while each start check costs 1, letting several starts be checked in
// one call.
bool LevelProof::advance(int32_t frames) {
    if (done_) {
        return true;
    }
    Work& w = *work_;
    while (!done_ && frames > 0) {
        switch (w.stage) {
            case ProofStage::Timeline: {
                if (w.timelines.front()->advance(frames)) {
                    w.maps.front() = std::make_unique<WayMap>(*w.timelines.front());
                    w.stage = ProofStage::Cycle;
                }
                frames -= frames;
                break;
            }
            case ProofStage::Cycle:
                if (w.maps.front()->advance(frames)) {
                    w.stage = ProofStage::Starts;
                }
                frames = 0;
                break;
            case ProofStage::Starts: {
                // Timelines and maps for a remainder are built on first need and then advanced
                // over later calls until done.
                const size_t m = w.mapFor(starts_[w.nextStart].scrollRemainder);
                if (w.timelines[m] == nullptr) {
                    // A round begun part-way into a tile's scroll: its level comes round to the
                    // plain start's after one round, and shares its stretch from there.
                    Level scrolled = original_;
                    scrolled.scrollX = w.remainders[m];
                    w.timelines[m] = std::make_unique<RockTimeline>(
                        *w.probe, scrolled, w.timelines.front()->cycle());
                }
                if (!w.timelines[m]->done()) {
                    w.timelines[m]->advance(frames);
                    frames = 0;
                    break;
                }
                if (w.maps[m] == nullptr) {
                    w.maps[m] = std::make_unique<WayMap>(*w.timelines[m], w.maps.front()->cycle());
                }
                if (!w.maps[m]->done()) {
                    w.maps[m]->advance(frames);
                    frames = 0;
                    break;
                }
                // The frames before the stretch, for the start's phase: a few at a time.
                if (!w.maps[m]->beginIn(
                        w.probe->rules().phaseOf(starts_[w.nextStart].climbAccumulator), frames)) {
                    frames = 0;
                    break;
                }
                checkStarts();
                frames -= 1;
                break;
            }
            case ProofStage::Way:
                traceTheWay(frames);
                frames = 0;
                break;
            case ProofStage::Grade:
                // Grading gets an eighth of the budget, at least 1.
                if (w.grading->advance(std::max(1, frames / 8))) {
                    result_.person = w.grading->verdict();
                    done_ = true;
                }
                frames = 0;
                break;
            case ProofStage::Crash:
                findTheCrash(frames);
                frames = 0;
                break;
        }
    }
    if (done_) {
        // Work is freed once done; result_ stays readable.
        work_.reset();
    }
    return done_;
}

ProofResult proveLevel(const Physics& physics, const Entity& robot, const Level& level,
                       bool everyStart) {
    LevelProof proof(physics, robot, level, everyStart);
    // Feeds one loop's worth of frames per call until the proof is over.
    while (!proof.advance(kFramesPerLoop)) {
    }
    return proof.result();
}

}  // namespace pilot
