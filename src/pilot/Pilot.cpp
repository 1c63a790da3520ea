#include "pilot/Pilot.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace pilot {

namespace {

// One flight's robot after a frame, how it got there and where it can go from there.
struct Node {
    int32_t x, y, dx, dy;
    int32_t parent;       // index in the frame before
    int32_t children[2];  // indices in the frame after; -1 for none
    bool climbing;        // the input of this frame
};

bool sameRobot(const Node& a, const Node& b) {
    return a.x == b.x && a.y == b.y && a.dx == b.dx && a.dy == b.dy;
}

// The flights of one frame, each robot kept once: an open-addressed table of indices into the
// frame's nodes. Thousands of lookups a frame, so it allocates only when it must grow.
class Layer {
public:
    void clear(size_t expected) {
        size_t size = 64;
        while (size < 4 * expected) {
            size *= 2;
        }
        slots_.assign(size, -1);
        nodes.clear();
    }

    // The index of the node with this robot, added when it is new.
    int32_t add(const Node& node) {
        const size_t mask = slots_.size() - 1;
        for (size_t slot = hash(node) & mask;; slot = (slot + 1) & mask) {
            const int32_t index = slots_[slot];
            if (index < 0) {
                slots_[slot] = static_cast<int32_t>(nodes.size());
                nodes.push_back(node);
                if (4 * nodes.size() > 3 * slots_.size()) {
                    grow();
                }
                return static_cast<int32_t>(nodes.size()) - 1;
            }
            if (sameRobot(nodes[static_cast<size_t>(index)], node)) {
                return index;
            }
        }
    }

    std::vector<Node> nodes;

private:
    static size_t hash(const Node& n) {
        uint64_t h = static_cast<uint32_t>(n.x);
        h = h * 1000003u ^ static_cast<uint32_t>(n.y);
        h = h * 1000003u ^ static_cast<uint32_t>(n.dx);
        h = h * 1000003u ^ static_cast<uint32_t>(n.dy);
        return static_cast<size_t>(h ^ (h >> 29));
    }

    void grow() {
        std::vector<Node> kept = std::move(nodes);
        clear(kept.size() * 2);
        for (const Node& n : kept) {
            add(n);
        }
    }

    std::vector<int32_t> slots_;
};

void place(Entity& robot, const Node& n) {
    robot.box.x = n.x;
    robot.box.y = n.y;
    robot.dx = n.dx;
    robot.dy = n.dy;
}

Node nodeOf(const Entity& robot, int32_t parent, bool climbing) {
    return Node{robot.box.x, robot.box.y, robot.dx, robot.dy, parent, {-1, -1}, climbing};
}

// Which flights go on to the last frame flown, marked from the end back to the start, and what
// each frame saw of them.
void traceTheWay(const std::vector<std::vector<Node>>& layers, const std::vector<int32_t>& levelXs,
                 const std::vector<int32_t>& columns, Flightplan& plan) {
    std::vector<std::vector<bool>> through(layers.size());
    through.back().assign(layers.back().size(), true);
    for (size_t layer = layers.size() - 1; layer > 0; --layer) {
        const std::vector<Node>& nodes = layers[layer - 1];
        through[layer - 1].assign(nodes.size(), false);
        for (size_t i = 0; i < nodes.size(); ++i) {
            for (const int32_t child : nodes[i].children) {
                if (child >= 0 && through[layer][static_cast<size_t>(child)]) {
                    through[layer - 1][i] = true;
                }
            }
        }
    }
    plan.frames.resize(static_cast<size_t>(plan.framesFlown));
    for (size_t frame = 0; frame < plan.frames.size(); ++frame) {
        FrameView& view = plan.frames[frame];
        const std::vector<Node>& nodes = layers[frame + 1];
        view.column = columns[frame];
        view.levelX = levelXs[frame];
        view.alive = nodes.size();
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (through[frame + 1][i]) {
                ++view.through;
                view.throughY.push_back(nodes[i].y);
            }
        }
        std::sort(view.throughY.begin(), view.throughY.end());
        view.throughY.erase(std::unique(view.throughY.begin(), view.throughY.end()),
                            view.throughY.end());
        if (static_cast<int32_t>(frame) >= kSpreadFrames &&
            (plan.narrowestFrame < 0 || view.through < plan.narrowestFlights)) {
            plan.narrowestFrame = static_cast<int32_t>(frame);
            plan.narrowestColumn = view.column;
            plan.narrowestFlights = view.through;
        }
    }
}

}  // namespace

std::vector<Start> everyStart() {
    std::vector<Start> starts;
    float phase = 0.0f;
    for (int32_t step = 0; step < flight::kClimbCycle; ++step) {
        for (int32_t remainder = 0; remainder > -playfield::kTileSize;
             remainder += flight::kScrollPerFrame) {
            starts.push_back(Start{phase, remainder});
        }
        phase += flight::kClimbStep;
    }
    return starts;
}

// The search's state between frames: the flights of every frame so far, and what each frame saw.
struct PassageSearch::State {
    State(const Physics& physics, const Entity& robot, Level& level, int32_t frames, Start start,
          Detail detail)
        : physics(physics),
          robot(robot),
          level(level),
          frames(frames),
          start(start),
          detail(detail),
          climbAccumulator(start.climbAccumulator),
          flier(robot),
          robotColumn(physics.tileSize != 0 ? (robot.box.x + robot.box.w / 2) / physics.tileSize
                                            : 0) {
        layers.push_back({nodeOf(robot, -1, false)});
        level.scrollX = start.scrollRemainder;
        plan.mostFlights = 1;
    }

    const Physics& physics;
    const Entity robot;
    Level& level;
    const int32_t frames;
    const Start start;
    const Detail detail;
    // Every flight sees the same level at the same frame, so they all fly frame by frame
    // together, and flights whose robots are alike from some frame on are kept once.
    std::vector<std::vector<Node>> layers;
    float climbAccumulator;
    int64_t shifts = 0;  // column turns so far, for how far the level has scrolled
    Entity flier;
    Flightplan plan;
    std::vector<bool> decisions;
    std::vector<int32_t> levelXs;
    std::vector<int32_t> columns;
    const int32_t robotColumn;
    Layer after;
    std::vector<Node> unhurt;
    int32_t frame = 0;
    bool over = false;  // every frame asked for was flown, or every flight crashed

    // One frame of every flight alive; false when every one of them crashed in it.
    bool flyFrame();
    void finish();
};

bool PassageSearch::State::flyFrame() {
    std::vector<Node>& before = layers.back();
    const int32_t levelX =
        static_cast<int32_t>(shifts * physics.tileSize - level.scrollX + start.scrollRemainder);
    const int32_t fileColumn = level.ownColumn(robotColumn);
    unhurt.clear();
    for (size_t i = 0; i < before.size(); ++i) {
        place(flier, before[i]);
        if (flight::moveAndCollide(physics, flier, level) == 0) {
            unhurt.push_back(nodeOf(flier, static_cast<int32_t>(i), false));
        }
    }
    if (unhurt.empty()) {
        // Every flight crashes in this frame: find the rock that stopped most of them.
        std::map<std::pair<int32_t, int32_t>, int32_t> stops;
        std::pair<int32_t, int32_t> most{-1, -1};
        int32_t mostStops = 0;
        for (const Node& n : before) {
            place(flier, n);
            const flight::Cell cell = flight::cellThatStops(physics, flier, level);
            if (cell.column < 0) {
                continue;
            }
            const std::pair<int32_t, int32_t> where{cell.row, level.ownColumn(cell.column)};
            const int32_t count = ++stops[where];
            if (count > mostStops) {
                mostStops = count;
                most = where;
            }
        }
        plan.crashFrame = frame + 1;
        plan.crashRow = most.first;
        plan.crashColumn = most.second;
        std::vector<std::pair<std::pair<int32_t, int32_t>, int32_t>> byCount(stops.begin(),
                                                                             stops.end());
        std::stable_sort(byCount.begin(), byCount.end(), [&most](const auto& a, const auto& b) {
            if ((a.first == most) != (b.first == most)) {
                return a.first == most;
            }
            return a.second > b.second;
        });
        for (const auto& [where, count] : byCount) {
            (void)count;
            plan.crashCells.push_back(flight::Cell{where.first, where.second});
        }
        return false;
    }
    if (level.scroll(flight::kScrollPerFrame, 0) == 180) {
        ++shifts;
    }

    // The climb rule reads the input only in the frames where it changes the speed.
    const bool decision = climbAccumulator >= flight::kClimbThreshold;
    after.clear(unhurt.size() * 2);
    float nextAccumulator = climbAccumulator;
    for (const Node& n : unhurt) {
        int32_t child = 0;
        for (const bool climbing : {false, true}) {
            if (climbing && !decision) {
                break;
            }
            place(flier, n);
            float accumulator = climbAccumulator;
            flight::steer(physics, flier, accumulator, climbing);
            nextAccumulator = accumulator;
            before[static_cast<size_t>(n.parent)].children[child++] =
                after.add(nodeOf(flier, n.parent, climbing));
        }
    }
    climbAccumulator = nextAccumulator;
    decisions.push_back(decision);
    levelXs.push_back(levelX);
    columns.push_back(fileColumn);
    const size_t alive = after.nodes.size();
    plan.mostFlights = std::max(plan.mostFlights, alive);
    if (frame >= kSpreadFrames) {
        plan.fewestFlights = frame == kSpreadFrames ? alive : std::min(plan.fewestFlights, alive);
    }
    layers.push_back(std::move(after.nodes));
    return true;
}

void PassageSearch::State::finish() {
    plan.framesFlown = static_cast<int32_t>(layers.size()) - 1;
    plan.passable = plan.framesFlown == frames;

    if (detail == Detail::Way) {
        traceTheWay(layers, levelXs, columns, plan);
    }

    // Follows one of the longest flights back to the start.
    plan.climbing.assign(static_cast<size_t>(plan.framesFlown), false);
    const Node& last = layers.back().front();
    plan.endY = last.y;
    plan.endDy = last.dy;
    int32_t index = 0;
    for (size_t layer = layers.size() - 1; layer > 0; --layer) {
        const Node& n = layers[layer][static_cast<size_t>(index)];
        plan.climbing[layer - 1] = n.climbing;
        index = n.parent;
    }
    // Between decisions the input does not count; holding it as it was keeps a replay simple.
    for (size_t f = 1; f < plan.climbing.size(); ++f) {
        if (!decisions[f]) {
            plan.climbing[f] = plan.climbing[f - 1];
        }
    }
    over = true;
}

PassageSearch::PassageSearch(const Physics& physics, const Entity& robot, Level& level,
                             int32_t frames, Start start, Detail detail)
    : state_(std::make_unique<State>(physics, robot, level, frames, start, detail)) {}

PassageSearch::~PassageSearch() = default;
PassageSearch::PassageSearch(PassageSearch&&) noexcept = default;
PassageSearch& PassageSearch::operator=(PassageSearch&&) noexcept = default;

bool PassageSearch::advance(int32_t frames) {
    State& s = *state_;
    for (int32_t n = 0; n < frames && !s.over; ++n) {
        if (s.frame >= s.frames || !s.flyFrame()) {
            s.finish();
            break;
        }
        ++s.frame;
    }
    if (!s.over && s.frame >= s.frames) {
        s.finish();
    }
    return s.over;
}

bool PassageSearch::done() const {
    return state_->over;
}

int32_t PassageSearch::framesFlown() const {
    return state_->frame;
}

const Flightplan& PassageSearch::plan() const {
    return state_->plan;
}

Flightplan findPassage(const Physics& physics, const Entity& robot, Level& level, int32_t frames,
                       Start start, Detail detail) {
    PassageSearch search(physics, robot, level, frames, start, detail);
    while (!search.advance(frames)) {
    }
    return search.plan();
}

}  // namespace pilot
