#include "checker/LevelCheck.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <utility>

#include "checker/NearNames.h"
#include "checker/ReportText.h"
#include "checker/TileFileCheck.h"
#include "flight/Flight.h"
#include "pilot/BlockedReason.h"
#include "pilot/Proof.h"
#include "readers/EntityReader.h"
#include "readers/LevelFiles.h"
#include "readers/LevelReader.h"
#include "readers/LevelWriter.h"
#include "readers/Printable.h"
#include "readers/ReadProblem.h"
#include "readers/TileReader.h"
#include "render/PictureFile.h"
#include "world/TileSlots.h"
#include "world/TileType.h"

namespace level_check {

namespace {

const std::string kRobotFile = entityFileName("robot");

std::string tileFileOf(const std::string& name) {
    return tileFileName(name);
}

std::string tilePictureOf(const std::string& name) {
    return pictureFileName(kTilePictures, name);
}

// A cell as the game's level reader filled it.
struct CellRead {
    std::string word;      // the word read for it, or repeated from before
    TextPosition at;       // where its own word stands; line 0 when the words ran out before it
    std::string tileName;  // the tile name its tile was read for, "" before any
};

class Checker {
public:
    Checker(const std::string& name, const Setup& setup, Report& report)
        : name_(name), setup_(setup), report_(report) {}

    void run() {
        report_.setup = setup_;
        report_.levelFile = levelFileToRead(name_);
        if (!readLevel()) {
            report_.level.reset();
            return;
        }
        checkWords();
        checkTileFiles();
        const bool robotRead = readRobot();
        checkPictures();
        if (robotRead) {
            fly();
        }
        passOn(levelProblems_);
        passOn(*loaderProblems_);

        // A cell touched by several problems is marked once.
        std::vector<Cell>& cells = report_.problemCells;
        std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        cells.erase(std::unique(cells.begin(), cells.end(),
                                [](const Cell& a, const Cell& b) {
                                    return a.row == b.row && a.column == b.column;
                                }),
                    cells.end());
    }

private:
    int32_t cellCount() const { return setup_.rows * setup_.columns; }

    void add(const std::string& file, TextPosition at, const std::string& message) {
        report_.problems.push_back(Problem{file, at.line, at.column, message});
    }

    // Reports what a reader found, unless a check has reported it already.
    void add(const ReadProblem& problem, const std::string& message) {
        add(problem.file, problem.at, message);
        handled_.push_back(problem);
    }

    bool isHandled(const ReadProblem& problem) const {
        return std::find(handled_.begin(), handled_.end(), problem) != handled_.end();
    }

    void mark(int32_t cell) {
        if (cell >= 0 && cell < cellCount() && setup_.columns > 0) {
            report_.problemCells.push_back(Cell{cell / setup_.columns, cell % setup_.columns});
        }
    }

    // Every cell whose tile the level reader takes from the tile named `name`.
    void markCellsOf(const std::string& name) {
        for (size_t cell = 0; cell < cells_.size(); ++cell) {
            if (cells_[cell].tileName == name) {
                mark(static_cast<int32_t>(cell));
            }
        }
    }

    // The first cell whose own word stands at `at`, or -1.
    int32_t cellOfWordAt(TextPosition at) const {
        for (size_t cell = 0; cell < cells_.size(); ++cell) {
            if (cells_[cell].at.line > 0 && cells_[cell].at == at) {
                return static_cast<int32_t>(cell);
            }
        }
        return -1;
    }

    // Where the level file first names `name`.
    TextPosition firstUseOf(const std::string& name) const {
        for (const CellRead& cell : cells_) {
            if (cell.at.line > 0 && cell.word == name) {
                return cell.at;
            }
        }
        return {};
    }

    // The level read by the game's own reader, each cell noted as it is filled, the tiles given
    // their picture slots by the game's own rule. False when there is no level to fly: the file
    // can't be opened, or holds no words.
    bool readLevel() {
        report_.level = std::make_shared<Level>(setup_.rows, setup_.columns, loader());
        LevelReading reading;
        reading.problems = [this](const ReadProblem& p) { keepOnce(levelProblems_, p); };
        reading.cellFilled = [this](const Level&, int32_t, int32_t, const CellSource& source) {
            cells_.push_back(
                CellRead{std::string(source.word), source.at, std::string(source.tileName)});
        };
        reading.images = [this](Tile& tile, const std::string& name, Level& level) {
            const TileSlot slot = tilePictureSlot(tile.type, &level, slotTypes_.data(),
                                                  static_cast<int32_t>(slotTypes_.size()));
            if (slot.index == kNoTileSlot) {
                return;
            }
            tile.graphicIndex = slot.index;
            if (slot.fresh) {
                slotTypes_.push_back(tile.type);
                slotNames_.push_back(name);
            }
        };
        ::readLevel(name_, *report_.level, reading);
        for (const ReadProblem& problem : levelProblems_) {
            if (problem.file != report_.levelFile) {
                continue;
            }
            if (problem.kind == ProblemKind::CantOpen) {
                add(problem, described(problem));
                return false;
            }
            if (problem.kind == ProblemKind::WordsRunOut && problem.count == 0) {
                add(problem, "holds no words: there is no level to fly");
                return false;
            }
        }
        return true;
    }

    // The tiles of the columns that scroll back in while the pilot flies, and the "empty" tile
    // the level starts with, are read by a reader of the level's own, which may outlive the
    // check: what it finds is kept where both can reach it.
    TileReader loader() {
        TileReader tiles;
        std::shared_ptr<std::vector<ReadProblem>> kept = loaderProblems_;
        tiles.problems = [kept](const ReadProblem& p) { keepOnce(*kept, p); };
        return tiles;
    }

    void checkWords() {
        for (const ReadProblem& problem : levelProblems_) {
            if (problem.file != report_.levelFile) {
                continue;
            }
            if (problem.kind == ProblemKind::NotATileName) {
                const int32_t cell = cellOfWordAt(problem.at);
                const std::string lastName =
                    cell >= 0 ? cells_[static_cast<size_t>(cell)].tileName : std::string();
                add(problem,
                    quoted(problem.word) + " is no tile name: " +
                        (lastName.empty() ? "the cell stays empty, as no tile name comes before it"
                                          : "the cell repeats " + lastName) +
                        didYouMean(nearTileNames(problem.word)));
                mark(cell);
            } else if (problem.kind == ProblemKind::WordsRunOut) {
                const int32_t count = static_cast<int32_t>(problem.count);
                add(problem, "the file ends after " + std::to_string(count) +
                                 " words, short of the " + std::to_string(cellCount()) +
                                 " cells: its last word fills the " +
                                 std::to_string(cellCount() - count) + " cells left");
                for (int32_t cell = count; cell < cellCount(); ++cell) {
                    mark(cell);
                }
            } else if (problem.kind == ProblemKind::WordBeyondLastCell) {
                add(problem, "the level has " + std::to_string(cellCount()) +
                                 " cells: this word and the rest of the file are never read");
            }
        }
    }

    void checkTileFiles() {
        std::set<std::string> done;
        for (const CellRead& cell : cells_) {
            TileType named = EMPTY;
            if (cell.at.line == 0 || cell.word != cell.tileName ||
                !tileTypeFromName(cell.word, named) || !done.insert(cell.word).second) {
                continue;
            }
            checkTileFile(cell.word, cell.at, named);
        }
    }

    void checkTileFile(const std::string& name, TextPosition firstUse, TileType named) {
        TileFileCheck found =
            checkTileFileOf(name, firstUse, named, report_.levelFile, setup_.physics.tileSize);
        report_.problems.insert(report_.problems.end(), found.problems.begin(),
                                found.problems.end());
        handled_.insert(handled_.end(), found.handled.begin(), found.handled.end());
        if (!found.problems.empty()) {
            markCellsOf(name);
        }
        if (!found.frames.empty()) {
            framesToCheck_.emplace_back(name, std::move(found.frames));
        }
    }

    bool readRobot() {
        std::vector<ReadProblem> found;
        EntityReader reader;
        reader.problems = [&found](const ReadProblem& p) { keepOnce(found, p); };
        report_.robot = reader.getEntity("robot");
        for (const ReadProblem& problem : found) {
            if (problem.kind == ProblemKind::CantOpen) {
                add(problem, described(problem) + ": there is no robot to fly");
                return false;
            }
            add(problem, described(problem));
        }
        if (report_.robot.box.w <= 0 || report_.robot.box.h <= 0) {
            add(kRobotFile, TextPosition{}, "the robot's box has no area: there is nothing to fly");
            return false;
        }
        flight::putAtStart(report_.robot);
        return true;
    }

    // The pictures the game would load, and the tile files' frames against them.
    void checkPictures() {
        report_.tilePictures.resize(slotNames_.size());
        for (size_t slot = 0; slot < slotNames_.size(); ++slot) {
            const std::string& name = slotNames_[slot];
            const std::string file = tilePictureOf(name);
            std::string why;
            if (loadImage(file, report_.tilePictures[slot], why)) {
                continue;
            }
            add(report_.levelFile, firstUseOf(name),
                "picture " + file + " doesn't load (" + why + "): tiles of type " +
                    tileTypeName(slotTypes_[slot]) + " show nothing");
            markCellsWithSlot(static_cast<int32_t>(slot));
        }
        for (const auto& [name, frames] : framesToCheck_) {
            const int32_t slot = slotOfCellsFrom(name);
            if (slot < 0 || static_cast<size_t>(slot) >= report_.tilePictures.size()) {
                continue;
            }
            const Image& picture = report_.tilePictures[static_cast<size_t>(slot)];
            if (picture.width == 0) {
                continue;  // reported above
            }
            bool outside = false;
            for (const PlacedFrame& placed : frames) {
                const Rect& f = placed.frame;
                if (f.x >= 0 && f.y >= 0 && f.w > 0 && int64_t{f.x} + f.w <= picture.width &&
                    int64_t{f.y} + f.h <= picture.height) {
                    continue;
                }
                add(tileFileOf(name), placed.at,
                    "frame " + std::to_string(f.x) + " " + std::to_string(f.y) + " " +
                        std::to_string(f.w) + " lies outside the " + std::to_string(picture.width) +
                        " x " + std::to_string(picture.height) + " picture " +
                        tilePictureOf(slotNames_[static_cast<size_t>(slot)]));
                outside = true;
            }
            if (outside) {
                markCellsOf(name);
            }
        }
    }

    // The picture slot of the first cell whose tile comes from `name`.
    int32_t slotOfCellsFrom(const std::string& name) const {
        for (size_t cell = 0; cell < cells_.size(); ++cell) {
            if (cells_[cell].tileName == name) {
                const Tile& tile = tileOfCell(static_cast<int32_t>(cell));
                return tile.type == EMPTY ? -1 : tile.graphicIndex;
            }
        }
        return -1;
    }

    const Tile& tileOfCell(int32_t cell) const {
        return report_.level->grid[static_cast<size_t>(cell / setup_.columns)]
                                  [static_cast<size_t>(cell % setup_.columns)];
    }

    void markCellsWithSlot(int32_t slot) {
        for (int32_t cell = 0; cell < cellCount(); ++cell) {
            const Tile& tile = tileOfCell(cell);
            if (tile.type != EMPTY && tile.graphicIndex == slot) {
                mark(cell);
            }
        }
    }

    // Three times round from a round's plain start, then once round from every other way a
    // round can begin.
    void fly() {
        const pilot::ProofResult proof = pilot::proveLevel(setup_.physics, report_.robot,
                                                           *report_.level, setup_.everyRoundStart);
        report_.flight = proof.flight;
        report_.flown = true;
        const pilot::Flightplan* failed = proof.passable ? nullptr : &proof.failed;
        const size_t startCount = setup_.everyRoundStart ? pilot::everyStart().size() : 1;
        report_.passable = failed == nullptr;
        report_.verdict.file = report_.levelFile;
        if (report_.passable) {
            report_.person = proof.person;
            report_.verdict.message = passableVerdict(proof, startCount);
            return;
        }
        report_.verdict.message = impassableVerdict(
            proof,
            pilot::blockedReason(proof, report_.robot, pilot::EmptyCells::of(*report_.level)));
        if (failed->crashRow >= 0 && failed->crashColumn >= 0) {
            report_.crashed = true;
            report_.crashCell = Cell{failed->crashRow, failed->crashColumn};
            for (const flight::Cell& cell : failed->crashCells) {
                report_.crashCells.push_back(Cell{cell.row, cell.column});
            }
            const size_t cell =
                static_cast<size_t>(failed->crashRow * setup_.columns + failed->crashColumn);
            if (cell < cells_.size()) {
                report_.verdict.line = cells_[cell].at.line;
                report_.verdict.column = cells_[cell].at.column;
            }
        }
    }

    // Whatever else the game's readers found, which no check above has reported: a file read
    // only when a column comes round again, say, or the robot's frames past a limit.
    void passOn(const std::vector<ReadProblem>& problems) {
        for (const ReadProblem& problem : problems) {
            if (!isHandled(problem)) {
                add(problem, described(problem));
            }
        }
    }

    const std::string& name_;
    const Setup& setup_;
    Report& report_;
    std::vector<CellRead> cells_;             // every cell, in cell order
    std::vector<ReadProblem> levelProblems_;  // what the level's reading found
    std::shared_ptr<std::vector<ReadProblem>> loaderProblems_ =
        std::make_shared<std::vector<ReadProblem>>();
    std::vector<ReadProblem> handled_;  // what the report says already
    std::vector<TileType> slotTypes_;   // the picture slots the game would fill, in order
    std::vector<std::string> slotNames_;
    std::vector<std::pair<std::string, std::vector<PlacedFrame>>> framesToCheck_;
};

}  // namespace

Report check(const std::string& name, const Setup& setup) {
    Report report;
    Checker(name, setup, report).run();
    return report;
}

}  // namespace level_check
