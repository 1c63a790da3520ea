// The level checker: every problem in a level's files is reported where an editor finds it,
// the pilot's verdict says whether the level can be flown, the exit code tells a script which,
// and the map shows the level as the game draws it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BlankPng.h"
#include "CapturedOutput.h"
#include "InstalledData.h"
#include "PngFile.h"
#include "TestDirs.h"
#include "checker/CheckRun.h"
#include "checker/LevelMap.h"
#include "checker/NearNames.h"

namespace fs = std::filesystem;

namespace {

using level_check::Cell;
using level_check::Report;

// The game's own geometry, a 768 by 512 screen, 64-pixel tiles and a level of 8 rows by 64,
// flying only from a round's plain start: what the files hold doesn't depend on the other ways
// a round can begin, and these tests fly many levels.
const level_check::Setup kPlainStart{kPlayfieldPhysics, 8, 64, false};

using Grid = std::vector<std::vector<std::string>>;

// Two rows of rock at the top and at the bottom and four open rows between: clean, and flown
// without trouble (the robot starts in row 3).
Grid tunnel() {
    Grid grid(8, std::vector<std::string>(64, "empty"));
    for (const int row : {0, 1, 6, 7}) {
        grid[static_cast<size_t>(row)].assign(64, "square_0");
    }
    return grid;
}

std::string textOf(const Grid& grid) {
    std::string text;
    for (const std::vector<std::string>& row : grid) {
        for (size_t column = 0; column < row.size(); ++column) {
            text += (column == 0 ? "" : " ") + row[column];
        }
        text += '\n';
    }
    return text;
}

// Where textOf puts the word of a cell: its line, and its column counted from 1.
std::string whereIs(const Grid& grid, int row, int column) {
    size_t at = 1;
    for (int c = 0; c < column; ++c) {
        at += grid[static_cast<size_t>(row)][static_cast<size_t>(c)].size() + 1;
    }
    return std::to_string(row + 1) + ":" + std::to_string(at);
}

std::vector<std::string> linesOf(const Report& report) {
    std::ostringstream out;
    level_check::print(report, out);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

bool hasLineStartingWith(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
}

bool isMarked(const Report& report, int row, int column) {
    return std::any_of(report.problemCells.begin(), report.problemCells.end(),
                       [&](const Cell& c) { return c.row == row && c.column == column; });
}

// A FIFO in place of a file. A writer waits on it, so that a reader that opens it by mistake
// reads its end at once instead of waiting for ever; when it goes, it opens the FIFO itself to
// let the writer go.
class Fifo {
public:
    explicit Fifo(const fs::path& path) : path_(path) {
        fs::remove(path_);
        if (mkfifo(path_.c_str(), 0600) != 0) {
            ADD_FAILURE() << "no FIFO at " << path_;
            return;
        }
        writer_ = std::thread([this] {
            const int fd = ::open(path_.c_str(), O_WRONLY);
            if (fd >= 0) {
                ::close(fd);
            }
        });
    }
    ~Fifo() {
        if (writer_.joinable()) {
            const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
            writer_.join();
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

private:
    fs::path path_;
    std::thread writer_;
};

// A copy of the game's content in a folder of its own, with a level "t" to spoil.
class Content {
public:
    Content() {
        fs::copy("data", dir.path() / "data", fs::copy_options::recursive);
        grid = tunnel();
    }

    void replaceInFile(const std::string& relative, const std::string& from,
                       const std::string& to) {
        std::ifstream in(dir.path() / relative, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << relative << " holds no " << from;
        text.replace(at, from.size(), to);
        dir.write(relative, text);
    }

    void remove(const std::string& relative) { fs::remove(dir.path() / relative); }

    // Writes the level (unless the case wrote its own text) and checks it from inside.
    Report check(const std::string& name = "t") {
        if (levelText.empty()) {
            levelText = textOf(grid);
        }
        dir.write("data/levels/t.lvl", levelText);
        ScopedWorkingDir inside(dir.path());
        return level_check::check(name, kPlainStart);
    }

    void putFifo(const std::string& relative) {
        fifo = std::make_unique<Fifo>(dir.path() / relative);
    }

    TempDir dir;
    Grid grid;
    std::string levelText;  // when set, the level file's text instead of the grid's
    std::unique_ptr<Fifo> fifo;
};

TEST(LevelCheck, TheTunnelIsCleanAndPassable) {
    Content content;
    const Report report = content.check();
    EXPECT_TRUE(report.problems.empty()) << linesOf(report).front();
    EXPECT_TRUE(report.flown);
    EXPECT_TRUE(report.passable);
    EXPECT_EQ(level_check::exitCode(report), 0);
}

// The shipped levels are sound: their files are clean and the pilot flies them three times
// round. (Once round from each other way a round can begin is flown by the pilot's own tests
// and, with the real binary, by the end-to-end test.)
class ShippedLevel : public testing::TestWithParam<const char*> {};

TEST_P(ShippedLevel, IsCleanAndPassable) {
    const Report report = level_check::check(GetParam(), kPlainStart);
    const std::vector<std::string> lines = linesOf(report);
    ASSERT_EQ(lines.size(), 1u) << lines.front();
    EXPECT_EQ(lines.front().rfind(std::string("data/levels/") + GetParam() +
                                      ".lvl: passable: flown three times round; narrowest at "
                                      "column ",
                                  0),
              0u)
        << lines.front();
    EXPECT_EQ(level_check::exitCode(report), 0);
    // The way is narrowest where the fewest flights that go on to the end pass.
    const pilot::Flightplan& plan = report.flight;
    ASSERT_GE(plan.narrowestFrame, pilot::kSpreadFrames);
    for (size_t frame = pilot::kSpreadFrames; frame < plan.frames.size(); ++frame) {
        EXPECT_GE(plan.frames[frame].through, plan.narrowestFlights) << "frame " << frame;
    }
    EXPECT_NE(lines.front().find("narrowest at column " + std::to_string(plan.narrowestColumn) +
                                 ", with " + std::to_string(plan.narrowestFlights) +
                                 " different flights alive there"),
              std::string::npos);
    // And its grade for a person, last.
    ASSERT_TRUE(report.person.graded);
    std::string grade = "; for a person: " + std::string(pilot::gradeName(report.person.grade)) +
                        " (" + std::to_string(report.person.through) +
                        " of 100 flights with human timing get through)";
    if (report.person.tightestColumn >= 0) {
        grade += ", tightest at column " + std::to_string(report.person.tightestColumn);
    }
    ASSERT_GE(lines.front().size(), grade.size());
    EXPECT_EQ(lines.front().substr(lines.front().size() - grade.size()), grade);
}

INSTANTIATE_TEST_SUITE_P(LevelCheck, ShippedLevel, testing::Values("level_0", "level_1"));

struct FileCase {
    const char* what;
    std::function<void(Content&)> spoil;
    // The problem line expected, or its beginning; given the grid the level was written from.
    std::function<std::string(const Grid&)> expected;
    std::vector<Cell> marked;  // cells the map must mark
};

// Test listings name a case by what it spoils.
void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.what;
}

class FileProblem : public testing::TestWithParam<FileCase> {};

TEST_P(FileProblem, IsReportedWhereItStandsWithExitCodeOne) {
    const FileCase& c = GetParam();
    Content content;
    c.spoil(content);
    const Report report = content.check();
    const std::vector<std::string> lines = linesOf(report);
    const std::string expected = c.expected(content.grid);
    EXPECT_TRUE(hasLineStartingWith(lines, expected)) << "expected: " << expected << "\nfound:\n"
                                                      << [&lines] {
                                                             std::string all;
                                                             for (const std::string& line : lines) {
                                                                 all += line + "\n";
                                                             }
                                                             return all;
                                                         }();
    EXPECT_EQ(level_check::exitCode(report), level_check::kFileProblems);
    for (const Cell& cell : c.marked) {
        EXPECT_TRUE(isMarked(report, cell.row, cell.column))
            << "cell " << cell.row << ", " << cell.column;
    }
}

const std::string kLevel = "data/levels/t.lvl:";
const std::string kSquare = "data/tiles/square_0.til:";

INSTANTIATE_TEST_SUITE_P(
    LevelCheck, FileProblem,
    testing::Values(
        FileCase{"a misspelt name",
                 [](Content& c) { c.grid[2][5] = "sqare_0"; },
                 [](const Grid& g) {
                     return kLevel + whereIs(g, 2, 5) +
                            ": \"sqare_0\" is no tile name: the cell repeats empty";
                 },
                 {{2, 5}}},
        FileCase{"a name in capitals first",
                 [](Content& c) { c.grid[0][0] = "SQUARE_0"; },
                 [](const Grid&) {
                     return kLevel +
                            "1:1: \"SQUARE_0\" is no tile name: the cell stays empty, as no "
                            "tile name comes before it; did you mean square_0?";
                 },
                 {{0, 0}}},
        FileCase{"a missing tile file",
                 [](Content& c) {
                     c.grid[6][10] = "wall_90";
                     c.remove("data/tiles/wall_90.til");
                 },
                 [](const Grid& g) {
                     return kLevel + whereIs(g, 6, 10) +
                            ": data/tiles/wall_90.til can't be opened (No such file or "
                            "directory): its cells stay empty";
                 },
                 {{6, 10}}},
        FileCase{"a directory for a tile file",
                 [](Content& c) {
                     c.grid[6][10] = "wall_90";
                     c.remove("data/tiles/wall_90.til");
                     fs::create_directory(c.dir.path() / "data/tiles/wall_90.til");
                 },
                 [](const Grid& g) {
                     return kLevel + whereIs(g, 6, 10) +
                            ": data/tiles/wall_90.til can't be opened (a directory, not a file)";
                 },
                 {{6, 10}}},
        FileCase{"a FIFO for a tile file",
                 [](Content& c) {
                     c.grid[6][10] = "wall_90";
                     c.putFifo("data/tiles/wall_90.til");
                 },
                 [](const Grid& g) {
                     return kLevel + whereIs(g, 6, 10) +
                            ": data/tiles/wall_90.til can't be opened (not a regular file)";
                 },
                 {{6, 10}}},
        FileCase{
            "a misspelt type keyword",
            [](Content& c) { c.replaceInFile("data/tiles/square_0.til", "SQUARE_0", "SQAURE_0"); },
            [](const Grid&) {
                return kSquare +
                       "1:1: unknown type keyword \"SQAURE_0\": the tile is read as EMPTY, "
                       "neither solid nor drawn";
            },
            {{0, 0}, {7, 63}}},
        FileCase{
            "another tile's keyword",
            [](Content& c) { c.replaceInFile("data/tiles/square_0.til", "SQUARE_0", "SQUARE_90"); },
            [](const Grid&) {
                return kSquare +
                       "1:1: type keyword SQUARE_90 is not this file's own, SQUARE_0: when "
                       "its column comes round again, the game reads "
                       "data/tiles/square_90.til in its place";
            },
            {{0, 0}}},
        FileCase{"a side that is not 64",
                 [](Content& c) {
                     c.replaceInFile("data/tiles/square_0.til", "SQUARE_0 0 0 64",
                                     "SQUARE_0 0 0 32");
                 },
                 [](const Grid&) { return kSquare + "1:14: the side is 32, not 64"; },
                 {{7, 0}}},
        // The picture is a strip of two 64-pixel frames: 128 by 64.
        FileCase{"a frame beyond its picture",
                 [](Content& c) {
                     c.replaceInFile("data/tiles/square_0.til", "\n64 0 64\n", "\n65 0 64\n");
                 },
                 [](const Grid&) {
                     return kSquare +
                            "7:1: frame 65 0 64 lies outside the 128 x 64 picture "
                            "data/images/tiles/square_0.png";
                 },
                 {{0, 10}}},
        FileCase{"a word where a number belongs",
                 [](Content& c) {
                     c.replaceInFile("data/tiles/square_0.til", "BLOCK\n0 0 64 0 0",
                                     "BLOCK\n0 0 64 0 zero");
                 },
                 [](const Grid&) {
                     return kSquare +
                            "3:10: expected a number in the BLOCK record, found \"zero\": the "
                            "reader stops here and drops the rest of the file";
                 },
                 {{7, 5}}},
        FileCase{"a missing picture",
                 [](Content& c) { c.remove("data/images/tiles/square_0.png"); },
                 [](const Grid&) {
                     return kLevel + "1:1: picture data/images/tiles/square_0.png doesn't load (";
                 },
                 {{0, 0}, {7, 30}}},
        FileCase{"a FIFO for a picture",
                 [](Content& c) { c.putFifo("data/images/tiles/square_0.png"); },
                 [](const Grid&) {
                     return kLevel +
                            "1:1: picture data/images/tiles/square_0.png doesn't load "
                            "(data/images/tiles/square_0.png is not a regular file)";
                 },
                 {{7, 7}}},
        FileCase{"a picture that is no picture",
                 [](Content& c) { c.dir.write("data/images/tiles/square_0.png", "not a PNG"); },
                 [](const Grid&) {
                     return kLevel + "1:1: picture data/images/tiles/square_0.png doesn't load (";
                 },
                 {{0, 63}}},
        // Refused from its header, before anything is decoded.
        FileCase{"a picture too large to decode",
                 [](Content& c) {
                     ASSERT_TRUE(writeBlankPng(
                         (c.dir.path() / "data/images/tiles/square_0.png").string(), 9000, 64));
                 },
                 [](const Grid&) {
                     return kLevel +
                            "1:1: picture data/images/tiles/square_0.png doesn't load "
                            "(data/images/tiles/square_0.png is 9000 by 64 pixels, more than "
                            "8192 a side)";
                 },
                 {{0, 0}}},
        // What the game's readers refuse as too large is passed on as they say it.
        FileCase{"a tile file with more blocks than the readers keep",
                 [](Content& c) {
                     std::string blocks;
                     for (int i = 0; i < 70; ++i) {
                         blocks += "BLOCK\n0 0 64 0 0 1\nENDBLOCK\n";
                     }
                     c.replaceInFile("data/tiles/square_0.til", "BLOCK\n", blocks + "BLOCK\n");
                 },
                 [](const Grid&) { return kSquare + " more than 64 blocks; the rest is ignored."; },
                 {}},
        FileCase{
            "a tile file longer than the readers read",
            [](Content& c) {
                c.replaceInFile("data/tiles/square_0.til", "ENDBLOCK",
                                "ENDBLOCK" + std::string(70000, '\n'));
            },
            [](const Grid&) { return kSquare + " longer than 65536 bytes; the rest is ignored."; },
            {}},
        // 500 words: the last is the 52nd of the bottom row.
        FileCase{"too few words",
                 [](Content& c) { c.grid.back().resize(500 - 7 * 64); },
                 [](const Grid& g) {
                     return kLevel + whereIs(g, 7, 51) +
                            ": the file ends after 500 words, short of the 512 cells: its last "
                            "word fills the 12 cells left";
                 },
                 {{7, 52}, {7, 63}}},
        FileCase{"too many words",
                 [](Content& c) { c.levelText = textOf(c.grid) + "empty\n"; },
                 [](const Grid&) {
                     return kLevel +
                            "9:1: the level has 512 cells: this word and the rest of the file "
                            "are never read";
                 },
                 {}},
        FileCase{"a missing robot",
                 [](Content& c) { c.remove("data/entities/robot.ent"); },
                 [](const Grid&) {
                     return std::string(
                         "data/entities/robot.ent: can't be opened (No such file or directory): "
                         "there is no robot to fly");
                 },
                 {}}),
    [](const testing::TestParamInfo<FileCase>& info) {
        std::string name;
        for (const char ch : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

// The game's readers refuse a tile file that is a FIFO at once, as a file they can't open, so
// the checker reads the level as the game does and flies it, without waiting on the FIFO.
TEST(LevelCheck, ALevelWithAFifoForATileFileIsStillReadAndFlown) {
    Content content;
    content.grid[6][10] = "wall_90";
    content.putFifo("data/tiles/wall_90.til");
    const Report report = content.check();
    EXPECT_TRUE(report.flown);
    EXPECT_NE(report.level, nullptr);
    EXPECT_TRUE(
        hasLineStartingWith(linesOf(report), kLevel + whereIs(content.grid, 6, 10) +
                                                 ": data/tiles/wall_90.til can't be opened (not a "
                                                 "regular file)"));
    EXPECT_TRUE(isMarked(report, 6, 10));
    EXPECT_EQ(level_check::exitCode(report), level_check::kFileProblems);
}

// A level file is read no further than the game's reader reads it, however long it is: its
// words past the last cell are reported all the same.
TEST(LevelCheck, AHugeLevelFileIsReadOnlyAsFarAsTheGameReadsIt) {
    Content content;
    content.check();  // writes the level
    const fs::path level = content.dir.path() / "data/levels/t.lvl";
    {
        std::ofstream out(level, std::ios::app);
        out << "empty\n";
    }
    fs::resize_file(level, uintmax_t{1} << 34);  // 16 GiB, sparse
    ScopedWorkingDir inside(content.dir.path());
    const Report report = level_check::check("t", kPlainStart);
    EXPECT_TRUE(hasLineStartingWith(
        linesOf(report),
        kLevel + "9:1: the level has 512 cells: this word and the rest of the file are never "
                 "read"));
    EXPECT_TRUE(report.flown);
}

TEST(LevelCheck, AMissingLevelIsReportedAndNotFlown) {
    Content content;
    const Report report = content.check("no_such_level");
    EXPECT_EQ(linesOf(report), (std::vector<std::string>{
                                   "data/levels/no_such_level.lvl: can't be opened (No such file "
                                   "or directory)"}));
    EXPECT_FALSE(report.flown);
    EXPECT_EQ(level_check::exitCode(report), level_check::kFileProblems);
}

// An empty level file is a problem in the file, not a level: it is reported, nothing is flown,
// no verdict is given, and the exit code says so; a map is refused.
TEST(LevelCheck, AnEmptyLevelFileIsAFileProblemAndIsNotFlown) {
    for (const char* text : {"", " \n\t\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(text));
        Content content;
        content.dir.write("data/levels/t.lvl", text);
        const Report report = [&content] {
            ScopedWorkingDir inside(content.dir.path());
            return level_check::check("t", kPlainStart);
        }();
        EXPECT_EQ(linesOf(report),
                  (std::vector<std::string>{kLevel + " holds no words: there is no level to fly"}));
        EXPECT_FALSE(report.flown);
        EXPECT_EQ(level_check::exitCode(report), level_check::kFileProblems);

        ScopedWorkingDir inside(content.dir.path());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(level_check::run("t", "map.png", kPlainStart, out, err),
                  level_check::kFileProblems);
        EXPECT_EQ(out.str(), kLevel + " holds no words: there is no level to fly\n");
        EXPECT_EQ(err.str(), "zephlark: no map: the level can't be read\n");
        EXPECT_FALSE(fs::exists("map.png"));
    }
}

// The check writes nothing of its own to standard output: not the game's line per cell, nor
// the readers' messages, which it reports as problems of its own.
TEST(LevelCheck, TheGameReadersSayNothingOnStandardOutputDuringACheck) {
    Content content;
    content.grid[3][3] = "rock";
    content.remove("data/tiles/wall_90.til");
    content.grid[6][10] = "wall_90";
    content.replaceInFile("data/tiles/square_0.til", "SQUARE_0", "SQAURE_0");
    captureStdout();
    const Report report = content.check();
    EXPECT_EQ(capturedStdout(), "");
    EXPECT_GE(report.problems.size(), 3u);
    EXPECT_TRUE(report.flown);
}

// Bytes that would drive a terminal, in a tile file's keyword, a level file's word or the level
// name given on the command line, are shown escaped; no control byte reaches the output.
TEST(LevelCheck, ControlBytesFromTheFilesAreShownEscaped) {
    const struct {
        const char* what;
        std::function<void(Content&)> spoil;
        std::string name;
        std::string expected;
    } cases[] = {
        {"a tile file's keyword",
         [](Content& c) { c.replaceInFile("data/tiles/square_0.til", "SQUARE_0", "\x1b]0;x\x07"); },
         "t",
         kSquare + "1:1: unknown type keyword \"\\x1b]0;x\\x07\": the tile is read as EMPTY, "
                   "neither solid nor drawn"},
        {"a level file's word", [](Content& c) { c.grid[0][0] = "\x1b[2J\x1b[H"; }, "t",
         kLevel + "1:1: \"\\x1b[2J\\x1b[H\" is no tile name: the cell stays empty, as no tile "
                  "name comes before it"},
        {"the level's name", [](Content&) {}, "\x1b]0;x\x07",
         "data/levels/\\x1b]0;x\\x07.lvl: can't be opened (No such file or directory)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Content content;
        c.spoil(content);
        const Report report = content.check(c.name);
        std::ostringstream out;
        level_check::print(report, out);
        EXPECT_TRUE(hasLineStartingWith(linesOf(report), c.expected)) << out.str();
        for (const char byte : out.str()) {
            ASSERT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7f))
                << "byte " << static_cast<int>(static_cast<unsigned char>(byte)) << " in "
                << out.str();
        }
    }
}

// A word that misses a tile name by its case or by one slip (a letter put in, left out or
// changed, two letters swapped) is shown the name it may mean.
TEST(LevelCheck, AWordNearATileNameGetsADidYouMean) {
    const struct {
        const char* word;
        std::string suggestion;
    } cases[] = {
        {"SQUARE_0", "; did you mean square_0?"},         // case alone
        {"Wall_90", "; did you mean wall_90?"},           // case alone
        {"sqare_0", "; did you mean square_0?"},          // a letter left out
        {"squarre_0", "; did you mean square_0?"},        // a letter put in
        {"square_O", "; did you mean square_0?"},         // a letter changed
        {"Squares_0", "; did you mean square_0?"},        // case and a letter put in
        {"wall_9", "; did you mean wall_0 or wall_90?"},  // one letter from two names
        {"empt", "; did you mean empty?"},                // a letter left out at the end
        {"sqaure_0", "; did you mean square_0?"},         // two letters swapped
        {"emtpy", "; did you mean empty?"},               // two letters swapped
        {"sqaure_00", ""},                                // two slips
        {"wool_90", ""},                                  // two letters changed
        {"rock", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(level_check::didYouMean(level_check::nearTileNames(c.word)), c.suggestion)
            << c.word;
    }
    EXPECT_EQ(level_check::didYouMean(level_check::nearTypeKeywords("WALL_9")),
              "; did you mean WALL_0 or WALL_90?");
    EXPECT_EQ(level_check::didYouMean(level_check::nearTypeKeywords("square_0")),
              "; did you mean SQUARE_0?");

    // In the checker's own line, after what the game does with the word.
    Content content;
    content.grid[2][5] = "wall_9";
    content.replaceInFile("data/tiles/square_0.til", "SQUARE_0", "SQUARE-0");
    const std::vector<std::string> lines = linesOf(content.check());
    EXPECT_TRUE(hasLineStartingWith(
        lines, kLevel + whereIs(content.grid, 2, 5) +
                   ": \"wall_9\" is no tile name: the cell repeats empty; did you mean wall_0 or "
                   "wall_90?"));
    EXPECT_TRUE(hasLineStartingWith(
        lines, kSquare + "1:1: unknown type keyword \"SQUARE-0\": the tile is read as EMPTY, "
                         "neither solid nor drawn; did you mean SQUARE_0?"));
}

// On installed data, from any folder, the checker reads a level where the game would: the
// player's own copy when there is one, the installed level otherwise.
TEST(LevelCheck, OnInstalledDataThePlayersOwnLevelIsChecked) {
    const InstalledGame installed(fs::current_path() / "data");
    TempDir elsewhere;
    const ScopedWorkingDir inside(elsewhere.path());

    const Report shipped = level_check::check("level_1", kPlainStart);
    EXPECT_EQ(shipped.levelFile, "data/levels/level_1.lvl");
    EXPECT_TRUE(shipped.problems.empty()) << linesOf(shipped).front();
    EXPECT_TRUE(shipped.passable);

    fs::create_directories(installed.playerLevels());
    const std::string own = (installed.playerLevels() / "level_1.lvl").string();
    Grid closed = tunnel();
    for (std::vector<std::string>& row : closed) {
        row[20] = "square_0";
    }
    std::ofstream(own) << textOf(closed);
    const Report report = level_check::check("level_1", kPlainStart);
    EXPECT_EQ(report.levelFile, own);
    EXPECT_TRUE(report.problems.empty()) << linesOf(report).front();
    EXPECT_EQ(linesOf(report),
              (std::vector<std::string>{own + ":" + whereIs(closed, report.crashCell.row, 20) +
                                        ": impassable: every flight has crashed by frame 142, at "
                                        "column 20; its rock at rows 2-5 stops the last flights, "
                                        "at rows 2-5"}));
}

// Column 20 closed by squares from top to bottom. Its left edge starts at x 1280 and the
// robot's right edge at x 160; the collision of frame n sees the level 8 (n - 1) pixels on, so
// frame 141 is the last flown whole and every flight meets the squares in frame 142.
TEST(LevelCheck, ALevelClosedByAColumnOfSquaresIsImpassableAtThatColumn) {
    Content content;
    for (std::vector<std::string>& row : content.grid) {
        row[20] = "square_0";
    }
    const Report report = content.check();
    EXPECT_TRUE(report.problems.empty());
    ASSERT_TRUE(report.flown);
    EXPECT_FALSE(report.passable);
    ASSERT_TRUE(report.crashed);
    EXPECT_EQ(report.crashCell.column, 20);
    EXPECT_FALSE(report.person.graded);  // and no grade for a person
    EXPECT_EQ(linesOf(report),
              (std::vector<std::string>{
                  kLevel + whereIs(content.grid, report.crashCell.row, 20) +
                  ": impassable: every flight has crashed by frame 142, at column 20; its rock at "
                  "rows 2-5 stops the last flights, at rows 2-5"}));
    EXPECT_EQ(level_check::exitCode(report), level_check::kImpassable);
}

// What a script sees: the exit code of the whole check, with or without a map.
TEST(LevelCheck, ExitCodesTellSoundFileProblemsImpassableAndAMapNotWritten) {
    const struct {
        const char* what;
        std::function<void(Content&)> spoil;
        std::string map;  // relative to the content's folder
        int code;
    } cases[] = {
        {"sound", [](Content&) {}, "", 0},
        {"sound, with a map", [](Content&) {}, "map.png", 0},
        {"a misspelt name", [](Content& c) { c.grid[3][3] = "emtpy"; }, "", 1},
        {"a misspelt name, with a map", [](Content& c) { c.grid[3][3] = "emtpy"; }, "m.png", 1},
        {"closed",
         [](Content& c) {
             for (std::vector<std::string>& row : c.grid) {
                 row[30] = "square_0";
             }
         },
         "", 3},
        {"a map into a folder that isn't there", [](Content&) {}, "no/such/folder/map.png", 4},
    };
    for (const auto& c : cases) {
        Content content;
        c.spoil(content);
        content.dir.write("data/levels/t.lvl", textOf(content.grid));
        ScopedWorkingDir inside(content.dir.path());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(level_check::run("t", c.map, kPlainStart, out, err), c.code) << c.what;
        EXPECT_NE(out.str(), "") << c.what;
        if (c.code == level_check::kMapNotWritten) {
            EXPECT_NE(err.str().find("the map can't be written"), std::string::npos) << err.str();
        } else {
            EXPECT_EQ(err.str(), "") << c.what;
        }
        if (!c.map.empty() && c.code != level_check::kMapNotWritten) {
            const PngPicture map = readPng(c.map);
            EXPECT_TRUE(map.loaded) << c.what;
            EXPECT_EQ(map.width, 64 * 64) << c.what;
            EXPECT_EQ(map.height, 8 * 64) << c.what;
        }
    }
}

// --- The map.

struct MapPixels {
    const level_check::Image& image;
    Pixel at(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * image.width + x) * 3;
        return {image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]};
    }
};

// Whether two maps of one size differ anywhere inside (or outside) the rectangle.
bool differInside(const level_check::Image& a, const level_check::Image& b, int x0, int y0, int w,
                  int h, bool inside) {
    for (int y = 0; y < a.height; ++y) {
        const size_t row = static_cast<size_t>(y) * a.width * 3;
        const bool rowIn = y >= y0 && y < y0 + h;
        // The row's pixels in the rectangle, [from, to), and those outside it around them.
        const size_t from = row + static_cast<size_t>(rowIn ? x0 : 0) * 3;
        const size_t to = row + static_cast<size_t>(rowIn ? x0 + w : 0) * 3;
        const size_t end = row + static_cast<size_t>(a.width) * 3;
        const auto differ = [&](size_t begin, size_t stop) {
            return !std::equal(a.rgb.begin() + static_cast<std::ptrdiff_t>(begin),
                               a.rgb.begin() + static_cast<std::ptrdiff_t>(stop),
                               b.rgb.begin() + static_cast<std::ptrdiff_t>(begin));
        };
        if (inside ? differ(from, to) : differ(row, from) || differ(to, end)) {
            return true;
        }
    }
    return false;
}

TEST(LevelMap, ShowsEveryCellAndTheBackgroundAsTheGameDrawsThem) {
    Content content;
    Report report = content.check();
    report.flown = false;  // the level alone
    const level_check::Image map = [&] {
        ScopedWorkingDir inside(content.dir.path());
        return level_check::drawMap(report);
    }();
    ASSERT_EQ(map.width, 64 * 64);
    ASSERT_EQ(map.height, 8 * 64);
    const PngPicture square = readPng("data/images/tiles/square_0.png");
    const PngPicture paper = readPng("data/images/sprites/paper.png");
    ASSERT_TRUE(square.loaded && paper.loaded);
    // A new tile shows its first frame, the left square of its strip. The column numbers stand
    // over the top row, so the bottom row is compared.
    for (const int column : {0, 17, 63}) {
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                ASSERT_EQ(MapPixels{map}.at(column * 64 + x, 7 * 64 + y), square.at(x, y))
                    << "column " << column << " at " << x << ", " << y;
            }
        }
    }
    // The background is laid from the top-left corner on, a screen's width at a time.
    for (const int x : {0, 700, 767, 768, 2000, 4095}) {
        for (const int y : {128, 300, 383}) {
            EXPECT_EQ(MapPixels{map}.at(x, y), paper.at(x % 768, y)) << x << ", " << y;
        }
    }
}

TEST(LevelMap, DrawsTheWayThroughOnlyWhereFlightsGoAndMarksTheRockThatStopsThem) {
    Content content;
    for (std::vector<std::string>& row : content.grid) {
        row[20] = "square_0";
    }
    Report report = content.check();
    ASSERT_TRUE(report.crashed);
    ScopedWorkingDir inside(content.dir.path());
    const level_check::Image drawn = level_check::drawMap(report);
    Report bare = report;
    bare.flown = false;
    bare.crashed = false;
    const level_check::Image level = level_check::drawMap(bare);
    // The robot, the way up to the squares and the crash cell: nothing beyond column 20.
    EXPECT_TRUE(differInside(drawn, level, 10 * 64, 2 * 64, 64, 4 * 64, true)) << "no way drawn";
    EXPECT_TRUE(differInside(drawn, level, 20 * 64, report.crashCell.row * 64, 64, 64, true))
        << "the crash cell is not marked";
    // Every cell that stopped one of the last flights is marked, the one named first.
    ASSERT_FALSE(report.crashCells.empty());
    EXPECT_EQ(report.crashCells.front().row, report.crashCell.row);
    for (const level_check::Cell& cell : report.crashCells) {
        EXPECT_TRUE(differInside(drawn, level, cell.column * 64, cell.row * 64, 64, 64, true))
            << "the cell at row " << cell.row << " is not marked";
    }
    EXPECT_FALSE(differInside(drawn, level, 0, 0, 21 * 64, 8 * 64, false))
        << "something is drawn beyond the squares";
}

// A graded level's way takes the colour of how many flights with human timing are still alive:
// green before a stalactite that leaves one row open, towards red after it, and the tightest
// column framed in red.
TEST(LevelMap, ColoursTheWayByTheFlightsStillAliveAndFramesTheTightestColumn) {
    Content content;
    for (const int row : {2, 3, 4}) {
        content.grid[static_cast<size_t>(row)][20] = "square_0";
    }
    Report report = content.check();
    ASSERT_TRUE(report.passable);
    ASSERT_TRUE(report.person.graded);
    ASSERT_EQ(report.person.grade, pilot::Grade::Hard);
    ASSERT_EQ(report.person.tightestColumn, 20);
    ScopedWorkingDir inside(content.dir.path());
    const level_check::Image graded = level_check::drawMap(report);
    Report plain = report;
    plain.person = pilot::PersonVerdict();
    const level_check::Image ungraded = level_check::drawMap(plain);
    const int y = 5 * 64 + 32;  // the row left open under the stalactite
    const Pixel before = MapPixels{graded}.at(10 * 64 + 32, y);
    const Pixel after = MapPixels{graded}.at(40 * 64 + 32, y);
    ASSERT_NE(before, MapPixels{ungraded}.at(10 * 64 + 32, y));
    EXPECT_GT(before.g, before.r + 40) << "not green before the stalactite";
    EXPECT_GT(after.r, after.g + 40) << "not red after the stalactite";
    // The frame's left side, three pixels wide, two pixels into the column.
    EXPECT_EQ(MapPixels{graded}.at(20 * 64 + 3, y), (Pixel{235, 60, 50}));
    EXPECT_NE(MapPixels{ungraded}.at(20 * 64 + 3, y), (Pixel{235, 60, 50}));
}

TEST(LevelMap, MarksEachProblemCellAndNothingElse) {
    Content content;
    content.grid[2][5] = "sqare_0";
    Report report = content.check();
    ASSERT_EQ(report.problemCells.size(), 1u);
    ScopedWorkingDir inside(content.dir.path());
    const level_check::Image marked = level_check::drawMap(report);
    report.problemCells.clear();
    const level_check::Image plain = level_check::drawMap(report);
    EXPECT_TRUE(differInside(marked, plain, 5 * 64, 2 * 64, 64, 64, true));
    EXPECT_FALSE(differInside(marked, plain, 5 * 64, 2 * 64, 64, 64, false));
}

}  // namespace
