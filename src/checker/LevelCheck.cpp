#include "checker/LevelCheck.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <set>
#include <sstream>
#include <utility>

#include "checker/TileFileScan.h"
#include "flight/Flight.h"
#include "readers/EntityReader.h"
#include "readers/LevelFiles.h"
#include "readers/LevelReader.h"
#include "readers/TextScanner.h"
#include "readers/TileReader.h"
#include "world/TileType.h"

namespace level_check {

namespace {

const char* const kRobotFile = "data/entities/robot.ent";

std::string tileFileOf(const std::string& name) {
    return "data/tiles/" + name + ".til";
}

std::string tilePictureOf(const std::string& name) {
    return "data/images/tiles/" + name + ".png";
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Standard output, taken away while the game's readers run: they report there, and the level
// reader writes a line per cell. What they said is handed back as text.
class CapturedStdout {
public:
    CapturedStdout() {
        std::cout.flush();
        std::fflush(stdout);
        file_ = std::tmpfile();
        if (file_ == nullptr) {
            file_ = std::fopen("/dev/null", "w+");  // at least keep the lines per cell out
        }
        saved_ = dup(1);
        if (file_ == nullptr || saved_ < 0 || dup2(fileno(file_), 1) < 0) {
            release();
        }
    }
    ~CapturedStdout() { finish(); }
    CapturedStdout(const CapturedStdout&) = delete;
    CapturedStdout& operator=(const CapturedStdout&) = delete;

    // Gives standard output back and returns what was written meanwhile.
    std::string finish() {
        std::string text;
        if (file_ == nullptr) {
            return text;
        }
        std::cout.flush();
        std::fflush(stdout);
        dup2(saved_, 1);
        std::rewind(file_);
        char chunk[4096];
        for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file_)) > 0;) {
            text.append(chunk, got);
        }
        release();
        return text;
    }

private:
    void release() {
        if (saved_ >= 0) {
            close(saved_);
            saved_ = -1;
        }
        if (file_ != nullptr) {
            std::fclose(file_);
            file_ = nullptr;
        }
    }

    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

class Checker {
public:
    Checker(const std::string& name, const Setup& setup, Report& report)
        : name_(name), setup_(setup), report_(report) {}

    void run() {
        report_.setup = setup_;
        report_.levelFile = levelFileToRead(name_);
        if (!readLevelWords()) {
            return;
        }
        checkWords();
        checkTileFiles();
        std::string readersSaid;
        {
            CapturedStdout captured;
            readAsTheGameDoes();
            const bool robotRead = readRobot();
            checkPictures();
            if (robotRead) {
                fly();
            }
            readersSaid = captured.finish();
        }
        addWhatTheReadersSaid(readersSaid);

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

    void add(const std::string& file, const Located* at, const std::string& message) {
        report_.problems.push_back(
            Problem{file, at != nullptr ? at->line : 0, at != nullptr ? at->column : 0, message});
    }

    void mark(int32_t cell) {
        if (cell >= 0 && cell < cellCount() && setup_.columns > 0) {
            report_.problemCells.push_back(Cell{cell / setup_.columns, cell % setup_.columns});
        }
    }

    // Every cell whose tile the level reader takes from the tile named `name`.
    void markCellsOf(const std::string& name) {
        for (int32_t cell = 0; cell < cellCount(); ++cell) {
            if (source_[static_cast<size_t>(cell)] == name) {
                mark(cell);
            }
        }
    }

    // The level file's words that fill cells, and what each cell takes its tile from: the
    // last tile name at or before its word (the level reader repeats it).
    bool readLevelWords() {
        std::string text;
        std::string why;
        if (!readFile(report_.levelFile, kMaxLevelFileBytes, text, why)) {
            add(report_.levelFile, nullptr, "can't be opened (" + why + ")");
            return false;
        }
        LocatedScanner in(text);
        Located word;
        while (static_cast<int32_t>(words_.size()) < cellCount() && in.readWord(word)) {
            words_.push_back(word);
        }
        hasExtraWord_ = in.readWord(extraWord_);
        std::string current;
        for (int32_t cell = 0; cell < cellCount(); ++cell) {
            if (!words_.empty()) {
                const Located& w = words_[std::min(static_cast<size_t>(cell), words_.size() - 1)];
                TileType type = EMPTY;
                if (tileTypeFromName(w.text, type)) {
                    current = w.text;
                }
            }
            source_.push_back(current);
        }
        return true;
    }

    void checkWords() {
        std::string lastName;
        for (size_t i = 0; i < words_.size(); ++i) {
            const Located& w = words_[i];
            TileType type = EMPTY;
            if (tileTypeFromName(w.text, type)) {
                lastName = w.text;
                continue;
            }
            add(report_.levelFile, &w,
                quoted(w.text) + " is no tile name: " +
                    (lastName.empty() ? "the cell gets an empty tile of side 0"
                                      : "the cell repeats " + lastName));
            mark(static_cast<int32_t>(i));
        }
        const int32_t count = static_cast<int32_t>(words_.size());
        if (count == 0) {
            add(report_.levelFile, nullptr,
                "holds no words: every cell gets an empty tile of side 0");
        } else if (count < cellCount()) {
            add(report_.levelFile, &words_.back(),
                "the file ends after " + std::to_string(count) + " words, short of the " +
                    std::to_string(cellCount()) + " cells: its last word fills the " +
                    std::to_string(cellCount() - count) + " cells left");
            for (int32_t cell = count; cell < cellCount(); ++cell) {
                mark(cell);
            }
        }
        if (hasExtraWord_) {
            add(report_.levelFile, &extraWord_,
                "the level has " + std::to_string(cellCount()) +
                    " cells: this word and the rest of the file are never read");
        }
    }

    // The level read by the game's own reader, the tiles given their picture slots the way
    // the game's image registry gives them: the slot of a tile of the same type already in the
    // level, or of a type met before, or else a new slot for the picture of the cell's name.
    void readAsTheGameDoes() {
        report_.level = std::make_shared<Level>(setup_.rows, setup_.columns, TileReader());
        const TileImages pictures = [this](Tile& tile, const std::string& name, Level& level) {
            if (tile.type == EMPTY) {
                return;
            }
            for (const std::vector<Tile>& cells : level.grid) {
                for (const Tile& placed : cells) {
                    if (placed.type == tile.type) {
                        tile.graphicIndex = placed.graphicIndex;
                        return;
                    }
                }
            }
            for (size_t slot = 0; slot < slotTypes_.size(); ++slot) {
                if (slotTypes_[slot] == tile.type) {
                    tile.graphicIndex = static_cast<int32_t>(slot);
                    return;
                }
            }
            tile.graphicIndex = static_cast<int32_t>(slotTypes_.size());
            slotTypes_.push_back(tile.type);
            slotNames_.push_back(name);
        };
        LevelReader().populateLevel(name_, *report_.level, pictures);
    }

    bool readRobot() {
        std::string text;
        std::string why;
        if (!readFile(kRobotFile, kMaxContentFileBytes, text, why)) {
            add(kRobotFile, nullptr, "can't be opened (" + why + "): there is no robot to fly");
            return false;
        }
        report_.robot = EntityReader().getEntity("robot");
        if (report_.robot.box.w <= 0 || report_.robot.box.h <= 0) {
            add(kRobotFile, nullptr, "the robot's box has no area: there is nothing to fly");
            return false;
        }
        report_.robot.setX(flight::kStartX);
        report_.robot.setY(flight::kStartY);
        return true;
    }

    void checkTileFiles() {
        std::set<std::string> done;
        for (const Located& w : words_) {
            TileType named = EMPTY;
            if (!tileTypeFromName(w.text, named) || !done.insert(w.text).second) {
                continue;
            }
            checkTileFile(w, named);
        }
    }

    void checkTileFile(const Located& firstUse, TileType named) {
        const std::string& name = firstUse.text;
        const std::string file = tileFileOf(name);
        const size_t problemsBefore = report_.problems.size();
        std::string text;
        std::string why;
        if (!readFile(file, kMaxContentFileBytes, text, why)) {
            add(report_.levelFile, &firstUse,
                file + " can't be opened (" + why + "): its cells get an empty tile of side 0");
            markCellsOf(name);
            return;
        }
        const TileScan scan = scanTile(text);
        if (!scan.hasKeyword) {
            add(file, nullptr, "holds no type keyword: its cells get an empty tile of side 0");
            markCellsOf(name);
            return;
        }
        TileType type = EMPTY;
        if (!tileTypeFromKeyword(scan.keyword.text, type)) {
            add(file, &scan.keyword,
                "unknown type keyword " + quoted(scan.keyword.text) +
                    ": the tile is read as EMPTY, neither solid nor drawn");
        } else if (type != named) {
            add(file, &scan.keyword,
                "type keyword " + scan.keyword.text + " is not this file's own, " +
                    tileTypeKeyword(named) + ": when its column comes round again, the game " +
                    "reads " + tileFileOf(tileTypeName(type)) + " in its place");
        }
        if (scan.stopped) {
            static const char* const kHeader[3] = {"x", "y", "side"};
            const std::string found =
                scan.stopAt.text.empty() ? "the end of the file" : quoted(scan.stopAt.text);
            if (scan.stopRecord.empty()) {
                add(file, &scan.stopAt,
                    std::string("expected the tile's ") + kHeader[scan.headerRead] + ", found " +
                        found + ": the tile gets side 0 and no blocks");
            } else {
                add(file, &scan.stopAt,
                    "expected a number in the " + scan.stopRecord + " record, found " + found +
                        ": the reader stops here and drops the rest of the file");
            }
        }
        if (scan.headerRead == 3 && scan.header[2] != setup_.physics.tileSize) {
            add(file, &scan.headerAt[2],
                "the side is " + std::to_string(scan.header[2]) + ", not " +
                    std::to_string(setup_.physics.tileSize));
        }
        if (type != EMPTY && scan.blocks == 0) {
            add(file, nullptr, "no block ends with ENDBLOCK: the tile is never drawn");
        }
        if (report_.problems.size() != problemsBefore) {
            markCellsOf(name);
        }
        if (type != EMPTY && !scan.frames.empty()) {
            framesToCheck_.push_back({name, scan});
        }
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
            const Located* firstUse = nullptr;
            for (const Located& w : words_) {
                if (w.text == name) {
                    firstUse = &w;
                    break;
                }
            }
            add(report_.levelFile, firstUse,
                "picture " + file + " doesn't load (" + why + "): tiles of type " +
                    tileTypeName(slotTypes_[slot]) + " show nothing");
            markCellsWithSlot(static_cast<int32_t>(slot));
        }
        for (const auto& [name, scan] : framesToCheck_) {
            const int32_t slot = slotOfCellsFrom(name);
            if (slot < 0 || static_cast<size_t>(slot) >= report_.tilePictures.size()) {
                continue;
            }
            const Image& picture = report_.tilePictures[static_cast<size_t>(slot)];
            if (picture.width == 0) {
                continue;  // reported above
            }
            bool outside = false;
            for (const TileScan::Frame& frame : scan.frames) {
                const Rect& f = frame.square;
                if (f.x >= 0 && f.y >= 0 && f.w > 0 && int64_t{f.x} + f.w <= picture.width &&
                    int64_t{f.y} + f.h <= picture.height) {
                    continue;
                }
                add(tileFileOf(name), &frame.at,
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
        for (int32_t cell = 0; cell < cellCount(); ++cell) {
            if (source_[static_cast<size_t>(cell)] == name) {
                const Tile& tile = report_.level->grid[static_cast<size_t>(cell / setup_.columns)]
                                                      [static_cast<size_t>(cell % setup_.columns)];
                return tile.type == EMPTY ? -1 : tile.graphicIndex;
            }
        }
        return -1;
    }

    void markCellsWithSlot(int32_t slot) {
        for (int32_t cell = 0; cell < cellCount(); ++cell) {
            const Tile& tile = report_.level->grid[static_cast<size_t>(cell / setup_.columns)]
                                                  [static_cast<size_t>(cell % setup_.columns)];
            if (tile.type != EMPTY && tile.graphicIndex == slot) {
                mark(cell);
            }
        }
    }

    // Three times round from a round's plain start, then once round from every other way a
    // round can begin.
    void fly() {
        const Physics& physics = setup_.physics;
        const int32_t loop = setup_.columns * physics.tileSize / -flight::kScrollPerFrame;
        Level level = *report_.level;
        report_.flight = pilot::findPassage(physics, report_.robot, level, 3 * loop);
        report_.flown = true;
        const pilot::Flightplan* failed = report_.flight.passable ? nullptr : &report_.flight;
        pilot::Flightplan other;
        pilot::Start failedStart;
        const std::vector<pilot::Start> starts =
            setup_.everyRoundStart ? pilot::everyStart() : std::vector<pilot::Start>(1);
        for (size_t i = 1; failed == nullptr && i < starts.size(); ++i) {
            level = *report_.level;
            other = pilot::findPassage(physics, report_.robot, level, loop, starts[i],
                                       pilot::Detail::Verdict);
            if (!other.passable) {
                failed = &other;
                failedStart = starts[i];
            }
        }
        report_.passable = failed == nullptr;
        report_.verdict.file = report_.levelFile;
        if (report_.passable) {
            std::string narrowest;
            if (report_.flight.narrowestFrame >= 0) {
                narrowest = "; narrowest at column " +
                            std::to_string(report_.flight.narrowestColumn) + ", with " +
                            std::to_string(report_.flight.narrowestFlights) +
                            " different flights alive there";
            }
            const std::string others = starts.size() > 1 ? ", and once round from each of the " +
                                                               std::to_string(starts.size()) +
                                                               " ways a round can begin"
                                                         : "";
            report_.verdict.message = "passable: flown three times round" + others + narrowest;
            return;
        }
        std::string message = "impassable: every flight has crashed by frame " +
                              std::to_string(failed->crashFrame) + ", at column " +
                              std::to_string(failed->crashColumn);
        if (failed != &report_.flight) {
            const int frames =
                static_cast<int>(std::lround(failedStart.climbAccumulator / flight::kClimbStep));
            message += " (in a round that begins " + std::to_string(frames) +
                       " frames into the climb rule's six and " +
                       std::to_string(-failedStart.scrollRemainder) +
                       " pixels into a tile's scroll)";
        }
        report_.verdict.message = message;
        if (failed->crashRow >= 0 && failed->crashColumn >= 0) {
            report_.crashed = true;
            report_.crashCell = Cell{failed->crashRow, failed->crashColumn};
            const size_t cell =
                static_cast<size_t>(failed->crashRow * setup_.columns + failed->crashColumn);
            if (cell < words_.size()) {
                report_.verdict.line = words_[cell].line;
                report_.verdict.column = words_[cell].column;
            }
        }
    }

    // Anything the game's readers reported that the checks above have not. A file that could
    // not be opened, or whose type keyword is unknown, has been reported already; whatever else a
    // reader says about a file (a limit it keeps to, say) is passed on, once.
    void addWhatTheReadersSaid(const std::string& said) {
        static const std::string kUnableToOpen = "Unable to open ";
        std::set<std::string> seen;
        std::istringstream lines(said);
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line.find_first_not_of("0123456789") == std::string::npos ||
                !seen.insert(line).second) {
                continue;
            }
            // The first file named, without the full stop or colon that may follow it.
            std::string file = report_.levelFile;
            const size_t from = line.find("data/");
            size_t end = std::string::npos;
            if (from != std::string::npos) {
                end = line.find_first_of(" \t:\"", from);
                file = line.substr(from, end == std::string::npos ? end : end - from);
                while (!file.empty() && (file.back() == '.' || file.back() == ',')) {
                    file.pop_back();
                }
            }
            if (line.rfind(kUnableToOpen, 0) == 0) {
                const bool known = std::any_of(
                    report_.problems.begin(), report_.problems.end(), [&file](const Problem& p) {
                        return p.file == file || p.message.find(file) != std::string::npos;
                    });
                if (!known) {
                    add(file, nullptr, "the game's reader says: " + line);
                }
            } else if (from == 0 && end != std::string::npos && line.compare(end, 2, ": ") == 0) {
                add(file, nullptr, line.substr(end + 2));  // "<file>: <what about it>"
            } else {
                add(file, nullptr, "the game's reader says: " + line);
            }
        }
    }

    const std::string& name_;
    const Setup& setup_;
    Report& report_;
    std::vector<Located> words_;  // the words that fill cells, in cell order
    bool hasExtraWord_ = false;   // a word beyond the last cell
    Located extraWord_;
    std::vector<std::string> source_;  // per cell, the tile name it takes its tile from
    std::vector<TileType> slotTypes_;  // the picture slots the game would fill, in order
    std::vector<std::string> slotNames_;
    std::vector<std::pair<std::string, TileScan>> framesToCheck_;
};

}  // namespace

std::string format(const Problem& problem) {
    std::string text = problem.file;
    if (problem.line > 0) {
        text += ":" + std::to_string(problem.line) + ":" + std::to_string(problem.column);
    }
    return text + ": " + problem.message;
}

Report check(const std::string& name, const Setup& setup) {
    Report report;
    Checker(name, setup, report).run();
    return report;
}

void print(const Report& report, std::ostream& out) {
    for (const Problem& problem : report.problems) {
        out << format(problem) << '\n';
    }
    if (report.flown) {
        out << format(report.verdict) << '\n';
    }
    out.flush();
}

int exitCode(const Report& report) {
    if (!report.problems.empty() || !report.flown) {
        return kFileProblems;
    }
    return report.passable ? kSound : kImpassable;
}

}  // namespace level_check
