/*
 * Turns a CavePlan into a grid of tile names and checks any such grid as a cave. laySurface writes
 * the ceiling, then the floor, column by column into an empty grid; a cell written twice means the
 * surfaces meet. The cells left over become empty tiles, and curve ornaments go on top. checkCave
 * then reads the tiles back only through tileSurface. The solid pixels of each column, at three
 * samples, give its opening, which must be single and tall enough, join the next column's opening
 * across the seam, and rest between moves.
 */
#include "generator/CaveBuilder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace generator {

namespace {

// Sample s reads a surface at x = s · kHalfRow, and indexes TileSurface::y.
constexpr int kSamples = 3;  // x = 0, 32 and 64 in each column
const std::string kSquare = tileName(Shape::Square, 0);

// Builds messages such as "level: column 5: ..." for every fault in a cave.
std::runtime_error fault(int column, const std::string& what) {
    return std::runtime_error("level: column " + std::to_string(column) + ": " + what);
}

bool isMove(Shape family) {
    return family == Shape::SlopeModerate || family == Shape::SlopeGradual ||
           family == Shape::SlopeSteep || family == Shape::CliffGradual ||
           family == Shape::CliffSteep;
}

bool isSquare(const std::string& name) {
    // Only the prefix is compared, so a square of any rotation counts.
    return name.rfind("square_", 0) == 0;
}

// Puts one surface into the grid, column by column, with squares on its solid side.
void laySurface(LevelGrid& grid, bool isFloor, int height, const std::vector<Step>& steps) {
    const std::string what = isFloor ? "the floor" : "the ceiling";
    int column = 0;
    // Every write of a surface goes through put at the shared column cursor, so a cell that
    // already holds a name throws.
    auto put = [&](int row, const std::string& name) {
        std::string& cell = grid[row][column];
        if (!cell.empty()) {
            throw fault(column, "the ceiling and the floor meet in row " + std::to_string(row));
        }
        cell = name;
    };
    // Squares below a floor's surface row, above a ceiling's.
    auto fillSolidSide = [&](int surfaceRow) {
        for (int row = 0; row < kLevelRows; ++row) {
            if (isFloor ? row > surfaceRow : row < surfaceRow) {
                put(row, kSquare);
            }
        }
    };
    auto checkHeight = [&] {
        // Heights run from 0, the top edge, to 2 · kLevelRows, the bottom edge.
        if (height < 0 || height > 2 * kLevelRows) {
            throw fault(column, what + " leaves the level at height " + std::to_string(height));
        }
    };

    checkHeight();
    for (const Step& step : steps) {
        // A rise or a fall takes one column whatever its columns field says. The fit is checked
        // before anything is written, so column 60 plus flat(5) throws instead of running past
        // column 63.
        const int columns = step.kind == Step::Kind::Flat ? step.columns : 1;
        if (columns < 1 || column + columns > kLevelColumns) {
            throw fault(column, what + "'s steps do not fit in " + std::to_string(kLevelColumns) +
                                    " columns");
        }
        if (step.kind == Step::Kind::Flat) {
            for (int i = 0; i < columns; ++i, ++column) {
                const std::vector<SurfaceTile> level = surfaceTiles(isFloor, height, height);
                // With the surface on a row boundary, the solid side starts right at it. A floor
                // at height 12 fills rows 6 and 7 through fillSolidSide(5); a ceiling at height 4
                // fills rows 0 and 1 through fillSolidSide(2).
                if (level.empty()) {
                    // On a row boundary: nothing but squares.
                    fillSolidSide(isFloor ? height / 2 - 1 : height / 2);
                } else {
                    put(level.front().row, tileTypeName(level.front().type));
                    fillSolidSide(level.front().row);
                }
            }
            continue;
        }
        if (!isMove(step.family)) {
            throw fault(column, std::string(shapeName(step.family)) + " is not a slope or a cliff");
        }
        // Of the family's tiles that carry this surface, the one going the right way.
        const bool rising = step.kind == Step::Kind::Rise;
        TileType piece = EMPTY;
        Outline line;
        // Every rotation is tried, and the last one whose carried line runs the wanted way wins. y
        // grows downwards, so a surface rises when its depth at x = 64 is less than at x = 0. When
        // no rotation matches, piece stays EMPTY.
        for (int rotation = 0; rotation < kRotations; ++rotation) {
            const TileType type = tileTypeOf(step.family, rotation);
            const std::optional<Outline> carried = carriedLine(type, isFloor);
            if (carried && (carried->y64 < carried->y0) == rising) {
                piece = type;
                line = *carried;
            }
        }
        const std::string name = tileTypeName(piece);
        // surfaceThrough gives the row for the tile carrying the surface on from the current
        // height, and the height `to` where it leaves. That height becomes where the next step
        // starts, and it is checked again below.
        const std::optional<SurfaceTile> through = surfaceThrough(piece, isFloor, height);
        if (!through) {
            throw fault(column, what + " at height " + std::to_string(height) +
                                    " cannot go on as " + name + ", which starts " +
                                    std::to_string(line.y0) + " pixels down its tile");
        }
        if (through->row < 0 || through->row >= kLevelRows) {
            throw fault(column, what + " leaves the level along " + name);
        }
        put(through->row, name);
        fillSolidSide(through->row);
        height = through->to;
        ++column;
        checkHeight();
    }
    // The steps must fill all kLevelColumns columns exactly; fewer columns throw here.
    if (column != kLevelColumns) {
        throw fault(column, what + "'s steps cover only " + std::to_string(column) + " columns");
    }
}

struct Opening {
    int top = 0;     // where the ceiling band ends
    int bottom = 0;  // where the floor band begins
};

// The open space of a column at one of its samples, read from the tiles alone.
Opening openingAt(const LevelGrid& grid, int column, int sample) {
    std::vector<std::pair<int, int>> solid;
    // Solid runs arrive from top to bottom. A run that touches or overlaps the last one extends
    // it, and an empty run (from >= to) is dropped.
    auto add = [&solid](int from, int to) {
        if (from >= to) {
            return;
        }
        if (!solid.empty() && solid.back().second >= from) {
            solid.back().second = std::max(solid.back().second, to);
        } else {
            solid.push_back({from, to});
        }
    };
    for (int row = 0; row < kLevelRows; ++row) {
        const int top = row * kTileSide;
        const TileSurface surface = tileSurface(grid[row][column]);
        switch (surface.solidity) {
            case Solidity::Open:
                break;
            case Solidity::Solid:
                add(top, top + kTileSide);
                break;
            case Solidity::Floor:
                add(top + surface.y[sample], top + kTileSide);
                break;
            case Solidity::Ceiling:
                add(top, top + surface.y[sample]);
                break;
        }
    }
    const std::string where = " at x = " + std::to_string(sample * kHalfRow);
    // A sound column merges into exactly two runs, one starting at y = 0 and one ending at
    // kLevelHeight; the gap between them is the opening. With rows 0–1 and 6–7 solid, the runs are
    // [0, 128) and [384, 512), and the opening of 256 pixels is above the 192 needed.
    if (solid.size() != 2 || solid.front().first != 0 || solid.back().second != kLevelHeight) {
        throw fault(column, "no single opening between a ceiling band and a floor band" + where);
    }
    const Opening opening{solid.front().second, solid.back().first};
    if (opening.bottom - opening.top < kMinimumOpening) {
        throw fault(column, "only " + std::to_string(opening.bottom - opening.top) +
                                " pixels between ceiling and floor" + where);
    }
    return opening;
}

// Each surface stays flat for a while between moves, also across the seam of the level.
void checkRests(const std::vector<std::array<Opening, kSamples>>& openings, bool isFloor) {
    std::vector<std::pair<int, int>> moves;  // column, size in pixels
    for (int column = 0; column < kLevelColumns; ++column) {
        const std::array<Opening, kSamples>& o = openings[column];
        // A surface moves inside a column when its edge differs between the samples at x = 0 and x
        // = 64; size is that difference in pixels.
        const int size = isFloor ? o[2].bottom - o[0].bottom : o[2].top - o[0].top;
        if (size != 0) {
            moves.push_back({column, std::abs(size)});
        }
    }
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const auto& before = moves[i];
        const auto& after = moves[(i + 1) % moves.size()];
        // Flat columns are the ones strictly between two moves, counted across the seam: moves at
        // columns 10 and 12 leave 1, and moves at 62 and 1 leave 2. A single move is paired with
        // itself, and the size check skips that case.
        const int flatColumns = (after.first - before.first - 1 + kLevelColumns) % kLevelColumns;
        // When either move covers a full row (64 pixels or more), kRestAfterFullRow flat columns
        // are needed; otherwise kRestAfterHalfRow.
        const int needed = std::max(before.second, after.second) >= kTileSide ? kRestAfterFullRow
                                                                              : kRestAfterHalfRow;
        if (moves.size() > 1 && flatColumns < needed) {
            throw fault(after.first, std::string(isFloor ? "the floor" : "the ceiling") +
                                         " moves again after only " + std::to_string(flatColumns) +
                                         " flat columns");
        }
    }
}

}  // namespace

TileSurface tileSurface(const std::string& name) {
    // Squares of any rotation are solid and curves are open, so curves never shape the cave. Any
    // other tile is asked first whether it carries a floor, then a ceiling, and a name that fits
    // none of these throws.
    if (name == kEmptyTileName) {
        return {};
    }
    TileType type = EMPTY;
    if (tileTypeFromName(name, type)) {
        for (int rotation = 0; rotation < kRotations; ++rotation) {
            if (type == tileTypeOf(Shape::Square, rotation)) {
                return {Solidity::Solid, {0, 0, 0}};
            }
            if (type == tileTypeOf(Shape::CurveConvex, rotation) ||
                type == tileTypeOf(Shape::CurveConcave, rotation)) {
                return {};
            }
        }
        // The tiles that carry a floor or a ceiling, by the one rule of which tile carries one.
        for (const bool floor : {true, false}) {
            if (const std::optional<Outline> line = carriedLine(type, floor)) {
                return {floor ? Solidity::Floor : Solidity::Ceiling,
                        {line->y0, line->y32, line->y64}};
            }
        }
    }
    throw std::runtime_error("level: no place in a cave for a tile named \"" + name + "\"");
}

void checkCave(const LevelGrid& grid, const CellArea& keepClear) {
    // The grid's shape is checked first, so the indexing below stays inside the grid.
    if (grid.size() != kLevelRows) {
        throw std::runtime_error("level: " + std::to_string(grid.size()) + " rows instead of " +
                                 std::to_string(kLevelRows));
    }
    for (const std::vector<std::string>& row : grid) {
        if (row.size() != kLevelColumns) {
            throw std::runtime_error("level: a row of " + std::to_string(row.size()) +
                                     " columns instead of " + std::to_string(kLevelColumns));
        }
    }

    std::vector<std::array<Opening, kSamples>> openings(kLevelColumns);
    for (int column = 0; column < kLevelColumns; ++column) {
        for (int sample = 0; sample < kSamples; ++sample) {
            // openingAt throws for the first unsound sample, so a bad column stops the check
            // before any seam is compared.
            openings[column][sample] = openingAt(grid, column, sample);
        }
    }
    for (int column = 0; column < kLevelColumns; ++column) {
        const Opening& right = openings[column][kSamples - 1];
        // Each column's right edge must meet the next column's left edge, with column 63 meeting
        // column 0.
        const Opening& nextLeft = openings[(column + 1) % kLevelColumns][0];
        if (right.top != nextLeft.top) {
            throw fault(column, "the ceiling ends at y = " + std::to_string(right.top) +
                                    " but goes on at y = " + std::to_string(nextLeft.top));
        }
        if (right.bottom != nextLeft.bottom) {
            throw fault(column, "the floor ends at y = " + std::to_string(right.bottom) +
                                    " but goes on at y = " + std::to_string(nextLeft.bottom));
        }
    }
    checkRests(openings, false);
    checkRests(openings, true);

    for (int column = 0; column < kLevelColumns; ++column) {
        for (int row = 0; row < kLevelRows; ++row) {
            const std::string& name = grid[row][column];
            // The only named tiles that tileSurface calls open are curves, so only curves reach
            // the checks below.
            if (name == kEmptyTileName || tileSurface(name).solidity != Solidity::Open) {
                continue;
            }
            const bool rests = row + 1 < kLevelRows && isSquare(grid[row + 1][column]);
            const bool hangs = row > 0 && isSquare(grid[row - 1][column]);
            if (!rests && !hangs) {
                throw fault(column, name + " in row " + std::to_string(row) +
                                        " neither rests on nor hangs from a square");
            }
            for (const Opening& opening : openings[column]) {
                // Openings ignore curves, so a curve must still leave the minimum after taking a
                // whole tile. An opening of 256 pixels leaves 192 and passes; one of 240 leaves
                // 176 and throws.
                if (opening.bottom - opening.top - kTileSide < kMinimumOpening) {
                    throw fault(column,
                                name + " in row " + std::to_string(row) + " crowds the opening");
                }
            }
        }
    }

    // The default CellArea has last bounds of -1, so by default nothing is kept clear. grid.at
    // throws std::out_of_range for cells outside the grid.
    for (int column = keepClear.firstColumn; column <= keepClear.lastColumn; ++column) {
        for (int row = keepClear.firstRow; row <= keepClear.lastRow; ++row) {
            if (grid.at(row).at(column) != kEmptyTileName) {
                throw fault(column, "row " + std::to_string(row) + " must stay empty");
            }
        }
    }
}

LevelGrid buildCave(const CavePlan& plan) {
    LevelGrid grid(kLevelRows, std::vector<std::string>(kLevelColumns));
    // The ceiling goes first, so it is the floor's put that finds the two surfaces meeting.
    laySurface(grid, false, plan.ceiling, plan.ceilingSteps);
    laySurface(grid, true, plan.floor, plan.floorSteps);
    // Untouched cells become empty tiles only after both surfaces are laid, because put treats an
    // empty string as a free cell.
    for (std::vector<std::string>& row : grid) {
        for (std::string& cell : row) {
            if (cell.empty()) {
                cell = kEmptyTileName;
            }
        }
    }
    for (const Ornament& ornament : plan.ornaments) {
        if (ornament.column < 0 || ornament.column >= kLevelColumns || ornament.row < 0 ||
            ornament.row >= kLevelRows) {
            throw fault(ornament.column, "an ornament outside the level");
        }
        const bool curve = ornament.name.rfind("curve_", 0) == 0;
        std::string& cell = grid[ornament.row][ornament.column];
        // An ornament must be a curve and may only replace an empty tile, never a surface tile or
        // a square.
        if (!curve || cell != kEmptyTileName) {
            throw fault(ornament.column, "cannot put " + ornament.name + " over " + cell +
                                             " in row " + std::to_string(ornament.row));
        }
        cell = ornament.name;
    }
    // The built grid goes through the same checks as any other grid.
    checkCave(grid, plan.keepClear);
    return grid;
}

std::string levelText(const LevelGrid& grid) {
    std::string text;
    for (const std::vector<std::string>& row : grid) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            text += (column == 0 ? "" : " ") + row[column];
        }
        text += '\n';
    }
    return text;
}

}  // namespace generator
