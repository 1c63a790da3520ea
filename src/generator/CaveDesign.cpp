/*
 * Turns an author's partly built cave and a seed into a filled cave. The empty columns are grouped
 * into stretches around the ring of columns. Each stretch gets a ceiling course and a floor
 * course, walked between the heights of the author's rock on either side, then dented, drawn as
 * tiles, and capped where the author's inner rock meets it. One Random is shared by the plan, the
 * builder, the walks, the dents and the features in that order, so one seed gives one design and
 * any change to the order of draws moves every later shape. Features go in last, once every
 * stretch is built.
 */
#include "generator/CaveDesign.h"

#include <algorithm>
#include <vector>

#include "generator/CaveFeatures.h"
#include "generator/CaveSurfaces.h"
#include "generator/TileShapes.h"

namespace generator {

using shaping::addDents;
using shaping::addFeatures;
using shaping::Bounds;
using shaping::Builder;
using shaping::Course;
using shaping::kAllRock;
using shaping::kStartRoomCeilingLowest;
using shaping::kStartRoomFloorHighest;
using shaping::kStartRoomLastColumn;
using shaping::lerp;
using shaping::Plan;
using shaping::planOf;
using shaping::walk;
using shaping::bandsOf;
using shaping::ceilingOf;
using shaping::floorOf;
using shaping::rowOf;

namespace {

// The edges of the start's room: the left edges of its columns and the right edge of its last.
bool inStartRoom(int32_t edge) {
    return edge <= kStartRoomLastColumn + 1;
}

}  // namespace

uint64_t Random::next() {
    // Adds a fixed odd step to the state, then scrambles a copy with two xor-shift-multiply rounds
    // and a last xor-shift, as splitmix64 does; only the state carries over, so each call gives
    // the next number of one fixed sequence.
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

int32_t Random::between(int32_t low, int32_t high) {
    // An empty or reversed range gives low without drawing, so such a call leaves the sequence
    // where it was.
    if (high <= low) {
        return low;
    }
    // Example: between(2, 5) has span 4 and gives 2 + next() % 4, one of 2 to 5.
    const uint64_t span = static_cast<uint64_t>(high - low) + 1;
    return low + static_cast<int32_t>(next() % span);
}

int32_t closedColumn(const Cave& author) {
    // Scans from column 0, so the lowest closed column is the one reported.
    for (int32_t column = 0; column < kColumns; ++column) {
        if (leftRock(author, column) == kAllRock || rightRock(author, column) == kAllRock) {
            return column;
        }
    }
    return -1;
}

Design designCave(const Cave& author, uint64_t seed, int32_t tightness) {
    Design design;
    design.cave = author;
    // A closed column of the author's ends the design before any number is drawn; made stays
    // false.
    design.blockedColumn = closedColumn(author);
    if (design.blockedColumn >= 0) {
        return design;
    }
    Random random(seed);
    const Plan plan = planOf(random, tightness);
    Cave& cave = design.cave;
    Builder builder(cave, random);

    // fill marks the columns the author left empty. authored ends as the last column holding a
    // tile, so the scan below begins just past an author's column and never inside a stretch.
    std::vector<bool> fill(kColumns);
    int32_t authored = -1;  // an author's column, if any
    for (int32_t c = 0; c < kColumns; ++c) {
        fill[static_cast<size_t>(c)] = author.columnEmpty(c);
        if (!fill[static_cast<size_t>(c)]) {
            authored = c;
        }
    }

    // Each stretch of empty columns, from the column after an author's column; the whole ring
    // from column 0 when the author has built nothing.
    const int32_t begin = authored < 0 ? 0 : authored + 1;
    for (int32_t k = 0; k < kColumns; ++k) {
        const int32_t first = (begin + k) % kColumns;
        // Skips a column that isn't empty, and one whose left neighbour is also empty, since it
        // lies inside a stretch already counted; with nothing authored that second test is off, so
        // column 0 starts the one stretch.
        if (!fill[static_cast<size_t>(first)] ||
            (authored >= 0 && fill[static_cast<size_t>((first + kColumns - 1) % kColumns)])) {
            continue;
        }
        // n counts the stretch's columns, wrapping past the last column; it stops at kColumns, so
        // with nothing authored n is every column.
        int32_t n = 0;
        while (n < kColumns && fill[static_cast<size_t>((first + n) % kColumns)]) {
            ++n;
        }
        // Jumps k past the stretch so its columns aren't visited again; with nothing authored k
        // reaches the end and the loop runs once.
        k += n - 1;
        const bool ring = authored < 0;
        const int32_t before = (first + kColumns - 1) % kColumns;
        const int32_t after = (first + n) % kColumns;
        // The author's rock on the stretch's outer edges: the right edge of the column before and
        // the left edge of the column after; a ring has no neighbours and takes 0.
        const uint32_t leftSide = ring ? 0 : rightRock(author, before);
        const uint32_t rightSide = ring ? 0 : leftRock(author, after);

        if (n == 1 && !ring) {
            // One column between two of the author's: a tile for each row that joins both.
            for (int32_t row = 0; row < kRows; ++row) {
                const EdgeRock l = rowOf(leftSide, row);
                const EdgeRock r = rowOf(rightSide, row);
                const TileType type = builder.joining(l, r);
                // An empty tile fits only when both sides are open in that row; otherwise nothing
                // joins the author's rock there and this column is reported as blocked.
                if (type == EMPTY && (l != kNoRock || r != kNoRock)) {
                    design.blockedColumn = first;
                    return design;
                }
                cave.set(row, first, type);
            }
            continue;
        }

        // The course's targets and bounds at each edge of the stretch.
        std::vector<int32_t> ceilingTarget(static_cast<size_t>(n + 1));
        std::vector<int32_t> floorTarget(ceilingTarget.size());
        std::vector<Bounds> ceilingBounds(ceilingTarget.size(), Bounds{1, kHalfRows - 1});
        std::vector<Bounds> floorBounds(ceilingTarget.size(), Bounds{1, kHalfRows - 1});
        for (int32_t i = 0; i <= n; ++i) {
            const size_t edge = static_cast<size_t>((first + i) % kColumns);
            const int32_t centre = plan.centre[edge];
            const int32_t opening = plan.opening[edge];
            // Splits the opening around the centre with the odd half row below: centre 10 and
            // opening 5 give ceiling 8 and floor 13.
            ceilingTarget[static_cast<size_t>(i)] = centre - opening / 2;
            floorTarget[static_cast<size_t>(i)] = centre + (opening + 1) / 2;
            // At the start room's edges the ceiling may go no lower than kStartRoomCeilingLowest
            // and the floor no higher than kStartRoomFloorHighest.
            if (inStartRoom(static_cast<int32_t>(edge))) {
                ceilingBounds[static_cast<size_t>(i)].high = kStartRoomCeilingLowest;
                floorBounds[static_cast<size_t>(i)].low = kStartRoomFloorHighest;
            }
        }
        int32_t ceilingStart = ceilingOf(leftSide);
        int32_t floorStart = floorOf(leftSide);
        int32_t ceilingEnd = ceilingOf(rightSide);
        int32_t floorEnd = floorOf(rightSide);
        if (ring) {
            // The ring begins in the start's room.
            ceilingStart = ceilingEnd =
                std::min(kStartRoomCeilingLowest, std::max(1, ceilingTarget.front()));
            floorStart = floorEnd =
                std::max(kStartRoomFloorHighest, std::min(kHalfRows - 1, floorTarget.front()));
        }
        // The author's inner rock at an edge (an island's end, say) is met by a column that
        // keeps the surfaces level and closes that rock off.
        const bool capLeft = (leftSide & ~bandsOf(ceilingStart, floorStart)) != 0;
        const bool capRight = (rightSide & ~bandsOf(ceilingEnd, floorEnd)) != 0;
        // Widens every edge's bounds to take in the start and end heights, so walk can stand at
        // both ends.
        for (Bounds& b : ceilingBounds) {
            b.low = std::min({b.low, ceilingStart, ceilingEnd});
            b.high = std::max({b.high, ceilingStart, ceilingEnd});
        }
        for (Bounds& b : floorBounds) {
            b.low = std::min({b.low, floorStart, floorEnd});
            b.high = std::max({b.high, floorStart, floorEnd});
        }
        // Set before the walks, so a stretch that fails below reports the author's column with the
        // narrower opening; a made design clears it.
        design.troubleColumn =
            ring ? -1 : (floorStart - ceilingStart <= floorEnd - ceilingEnd ? before : after);
        Course course;
        course.ceiling = walk(random, ceilingStart, ceilingEnd, ceilingTarget, ceilingBounds,
                              plan.rest, capLeft, capRight);
        // An empty course means walk found no way within the bounds; the design returns with made
        // false.
        if (course.ceiling.empty()) {
            return design;
        }
        // The opening keeps the plan's least, except where it widens from the author's own
        // narrower one.
        for (int32_t i = 0; i <= n; ++i) {
            // Near an author's side, the least opening may be the author's own plus two half rows
            // per edge: an author's opening of 2, with narrowest 6, allows 2, 4 and then 6 at
            // edges 0, 1 and 2.
            const int32_t least = std::min({plan.narrowest, floorStart - ceilingStart + 2 * i,
                                            floorEnd - ceilingEnd + 2 * (n - i)});
            Bounds& b = floorBounds[static_cast<size_t>(i)];
            b.low = std::max(b.low, course.ceiling[static_cast<size_t>(i)] + least);
            // Keeps the floor's low bound no more than n - i past floorEnd, where n - i is the
            // edges still to go, and never greater than its high bound.
            b.low = std::min({b.low, floorEnd + (n - i), b.high});  // the end stays in reach
        }
        course.floor = walk(random, floorStart, floorEnd, floorTarget, floorBounds, plan.rest,
                            capLeft, capRight);
        if (course.floor.empty()) {
            return design;
        }
        // Only interior edges outside the start room may be dented; the stretch's two ends stay at
        // the heights that meet the author's rock.
        std::vector<bool> dentable(static_cast<size_t>(n + 1), true);
        for (int32_t i = 0; i <= n; ++i) {
            const int32_t edge = (first + i) % kColumns;
            dentable[static_cast<size_t>(i)] = !inStartRoom(edge) && i > 0 && i < n;
        }
        // lerp(1, 6, tightness) gives more dents as the cave tightens, plus zero to two more by
        // chance.
        addDents(random, plan, course, dentable, lerp(1, 6, tightness) + random.between(0, 2));

        // Each column is drawn from the heights at its left and right edges, ceiling first and
        // then floor; a surface that can't be tiled abandons the design.
        for (int32_t i = 0; i < n; ++i) {
            const int32_t column = (first + i) % kColumns;
            const size_t at = static_cast<size_t>(i);
            if (!builder.surface(column, false, course.ceiling[at], course.ceiling[at + 1]) ||
                !builder.surface(column, true, course.floor[at], course.floor[at + 1])) {
                return design;
            }
        }
        // Close the author's inner rock off.
        for (int32_t row = 0; row < kRows; ++row) {
            // The left cap goes in the stretch's first column and the right cap in its last; a cap
            // that put can't place abandons the design.
            if (capLeft) {
                const EdgeRock l = rowOf(leftSide & ~bandsOf(ceilingStart, floorStart), row);
                if (l != kNoRock && !builder.put(row, first, builder.joining(l, kNoRock))) {
                    return design;
                }
            }
            if (capRight) {
                const EdgeRock r = rowOf(rightSide & ~bandsOf(ceilingEnd, floorEnd), row);
                if (r != kNoRock &&
                    !builder.put(row, (first + n - 1) % kColumns, builder.joining(kNoRock, r))) {
                    return design;
                }
            }
        }
    }

    // The features, each kept only where it joins its neighbours.
    addFeatures(cave, random, fill, plan);
    design.made = true;
    // Clears the trouble that a stretch recorded: a made design has none.
    design.troubleColumn = -1;
    return design;
}

}  // namespace generator
