// What the readers find wrong with a file comes to their sink as a value: the file, what is
// wrong, and where in the file, counted by the readers' own scanner. The game's sink prints the
// messages it has always printed, made printable; a sink of one's own gets the values and the
// game's output gets nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CapturedOutput.h"
#include "Repeated.h"
#include "TestDirs.h"
#include "UnblockingFifo.h"
#include "readers/ContentFile.h"
#include "readers/EntityReader.h"
#include "readers/LevelReader.h"
#include "readers/Printable.h"
#include "readers/ReadProblem.h"
#include "readers/TextScanner.h"
#include "readers/TileReader.h"

namespace {

namespace fs = std::filesystem;

std::string where(TextPosition at) {
    return std::to_string(at.line) + ":" + std::to_string(at.column);
}

// A problem in a form that shows every field in a failure message.
std::string shown(const ReadProblem& p) {
    return std::to_string(static_cast<int>(p.kind)) + " " + p.file + " " + where(p.at) + " [" +
           p.word + "] (" + p.why + ") " + p.what + " / " + p.record + " " +
           std::to_string(p.count);
}

std::vector<std::string> shown(const std::vector<ReadProblem>& problems) {
    std::vector<std::string> all;
    for (const ReadProblem& p : problems) {
        all.push_back(shown(p));
    }
    return all;
}

ReadProblem problem(ProblemKind kind, const std::string& file, TextPosition at,
                    const std::string& word = "", const char* what = "", const char* record = "",
                    size_t count = 0) {
    ReadProblem p;
    p.kind = kind;
    p.file = file;
    p.at = at;
    p.word = word;
    p.what = what;
    p.record = record;
    p.count = count;
    return p;
}

TEST(Printable, KeepsPrintableTextAndEscapesEveryOtherByte) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"square_0 \"quoted\" ~ !", "square_0 \"quoted\" ~ !"},
        {"\x1b]0;x\x07", "\\x1b]0;x\\x07"},
        {"\x1b[2J\x1b[H", "\\x1b[2J\\x1b[H"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"tab\there\nline\r", "tab\\x09here\\x0aline\\x0d"},
        {"\x7f\x80\x9b\xc3\xa9\xff", "\\x7f\\x80\\x9b\\xc3\\xa9\\xff"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printable(c.text), c.shown) << testing::PrintToString(c.text);
    }
}

// Lines and columns count from 1, columns in bytes; a failed number leaves the scanner where the
// word that is no number stands.
TEST(TextScanner, KnowsWhereEveryWordNumberAndLineBegins) {
    TextScanner in("alpha  beta\r\n\n  12 -7x\nBLOCK\r\nlast");
    std::string text;
    int32_t n = 0;
    ASSERT_TRUE(in.readWord(text));
    EXPECT_EQ(where(in.lastStart()), "1:1");
    ASSERT_TRUE(in.readWord(text));
    EXPECT_EQ(where(in.lastStart()), "1:8");
    ASSERT_TRUE(in.readInt(n));
    EXPECT_EQ(where(in.lastStart()), "3:3");
    ASSERT_TRUE(in.readInt(n));
    EXPECT_EQ(n, -7);
    EXPECT_EQ(where(in.lastStart()), "3:6");
    EXPECT_FALSE(in.readInt(n));
    EXPECT_EQ(where(in.position()), "3:8");
    EXPECT_EQ(in.wordAhead(), "x");
    ASSERT_TRUE(in.readLine(text));
    EXPECT_EQ(text, "x");
    EXPECT_EQ(where(in.lastStart()), "3:8");
    ASSERT_TRUE(in.readLine(text));
    EXPECT_EQ(text, "BLOCK");
    EXPECT_EQ(where(in.lastStart()), "4:1");
    ASSERT_TRUE(in.readWord(text));
    EXPECT_EQ(where(in.lastStart()), "5:1");
    EXPECT_FALSE(in.readWord(text));
    EXPECT_EQ(where(in.position()), "5:5");
    EXPECT_EQ(in.wordAhead(), "");
}

// Runs in a content tree of its own.
class ReadProblemTest : public testing::Test {
protected:
    ReadProblemTest() : inside_(dir_.path()) {}

    // A sink that keeps what it is handed.
    ProblemSink keeper() {
        return [this](const ReadProblem& p) { kept_.push_back(p); };
    }

    TempDir dir_;
    ScopedWorkingDir inside_;
    std::vector<ReadProblem> kept_;
};

TEST_F(ReadProblemTest, TheTileReaderHandsOverWhatItFindsAndPrintsNothing) {
    const std::string file = "data/tiles/t.til";
    const std::string kFolder = "(a folder)";
    const std::string block = "BLOCK\n0 0 64 0 0 2\nANIMATION\n1\n0 0 64\n";
    const struct {
        const char* what;
        std::string text;  // the file's text, or kFolder for a folder in its place
        std::vector<ReadProblem> expected;
    } cases[] = {
        {"a sound file", "SQUARE_0 0 0 64\n" + block + "ENDBLOCK\n", {}},
        {"an unknown keyword",
         "\n  WALL_91 0 0 64\n",
         {problem(ProblemKind::UnknownType, file, {2, 3}, "WALL_91")}},
        {"an empty file",
         "",
         {problem(ProblemKind::UnknownType, file, {1, 1}),
          problem(ProblemKind::ReadingStops, file, {1, 1}, "", "the tile's x")}},
        {"a word for the header's y",
         "SQUARE_0\n 0 zero 64\n",
         {problem(ProblemKind::ReadingStops, file, {2, 4}, "zero", "the tile's y")}},
        {"a word in a BLOCK record",
         "SQUARE_0 0 0 64\nBLOCK\n0 0 64 0 zero 2\n",
         {problem(ProblemKind::ReadingStops, file, {3, 10}, "zero", "a number", "BLOCK")}},
        {"the end of the file among frames",
         "SQUARE_0 0 0 64\nBLOCK\n0 0 64 0 0 2\nANIMATION\n2\n0 0 64\n0 0\n",
         {problem(ProblemKind::ReadingStops, file, {8, 1}, "", "a number", "ANIMATION")}},
        {"blocks past the limit",
         "SQUARE_0 0 0 64\n" + block + repeated("ENDBLOCK\n", 70),
         {problem(ProblemKind::OverLimit, file, {}, "", "blocks", "", 64)}},
        {"a folder in its place", kFolder, {[&file] {
             ReadProblem p = problem(ProblemKind::CantOpen, file, {});
             p.why = "a directory, not a file";
             return p;
         }()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_.path() / "data");
        if (c.text == kFolder) {
            fs::create_directories(dir_.path() / file);
        } else {
            dir_.write(file, c.text);
        }
        kept_.clear();
        TileReader reader;
        reader.problems = keeper();
        captureStdout();
        reader.getTile("t");
        EXPECT_EQ(capturedStdout(), "");
        EXPECT_EQ(shown(kept_), shown(c.expected));
    }
}

// The checker points at the parts of a tile file: its keyword, its header's numbers and the
// first number of every frame it keeps.
TEST_F(ReadProblemTest, ATileLayoutSaysWhereThePartsOfTheFileStand) {
    dir_.write("data/tiles/t.til",
               "SQUARE_0\t0 0\n  64\nBLOCK\n0 0 64 0 0 2\nANIMATION\n2\n0 0 64   64\n0 64\n");
    TileReader reader;
    TileLayout layout;
    const Tile tile = reader.getTile("t", layout);
    EXPECT_EQ(tile.size, 64);
    EXPECT_EQ(where(layout.keyword), "1:1");
    EXPECT_EQ(where(layout.header[0]), "1:10");
    EXPECT_EQ(where(layout.header[1]), "1:12");
    EXPECT_EQ(where(layout.header[2]), "2:3");
    ASSERT_EQ(layout.frames.size(), 2u);
    EXPECT_EQ(layout.frames[0].frame, (Rect{0, 0, 64, 64}));
    EXPECT_EQ(where(layout.frames[0].at), "7:1");
    EXPECT_EQ(layout.frames[1].frame, (Rect{64, 0, 64, 64}));
    EXPECT_EQ(where(layout.frames[1].at), "7:10");

    // A header cut short: the numbers not read have no place.
    dir_.write("data/tiles/t.til", "SQUARE_0 0\n");
    reader.problems = keeper();
    reader.getTile("t", layout);
    EXPECT_EQ(where(layout.header[0]), "1:10");
    EXPECT_EQ(layout.header[1].line, 0);
    EXPECT_EQ(layout.header[2].line, 0);
    EXPECT_TRUE(layout.frames.empty());
}

TEST_F(ReadProblemTest, TheEntityReaderHandsOverWhereItsReadingStops) {
    const std::string file = "data/entities/e.ent";
    const struct {
        const char* what;
        std::string text;
        std::vector<ReadProblem> expected;
    } cases[] = {
        {"an empty file",
         " \n",
         {problem(ProblemKind::ReadingStops, file, {2, 1}, "", "the entity's name")}},
        {"a word for the width",
         "robot 1 2 wide 4\n",
         {problem(ProblemKind::ReadingStops, file, {1, 11}, "wide", "the entity's width")}},
        {"a word in a frame",
         "robot 1 2 3 4\nBLOCK\n0 0 8 8 0 0 5\nANIMATION\n1\n0 0 8 h\n",
         {problem(ProblemKind::ReadingStops, file, {6, 7}, "h", "a number", "ANIMATION")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir_.write(file, c.text);
        kept_.clear();
        EntityReader reader;
        reader.problems = keeper();
        reader.getEntity("e");
        EXPECT_EQ(shown(kept_), shown(c.expected));
    }
}

// Of a level file's words the game says nothing; a sink of one's own hears of every word that
// names no tile, of the words running out and of a word past the last cell. The cells are
// handed over one by one, with the word each was filled from and where it stands.
TEST_F(ReadProblemTest, TheLevelReaderHandsOverItsWordsAndEveryCell) {
    for (const char* name : {"wall_0", "square_0"}) {
        std::string keyword = name;
        for (char& c : keyword) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        dir_.write(std::string("data/tiles/") + name + ".til", keyword + " 0 0 64\n");
    }
    const std::string file = "data/levels/l.lvl";
    const struct {
        const char* what;
        std::string text;
        int32_t columns;
        std::vector<ReadProblem> expected;
        std::vector<std::string> cells;  // word @ where (line 0: none of its own) -> tile name
    } cases[] = {
        {"words that name no tile, then the words run out",
         "rock wall_0\n  SQUARE_0",
         5,
         {problem(ProblemKind::NotATileName, file, {1, 1}, "rock"),
          problem(ProblemKind::NotATileName, file, {2, 3}, "SQUARE_0"),
          problem(ProblemKind::WordsRunOut, file, {2, 3}, "", "", "", 3)},
         {"rock@1:1->", "wall_0@1:6->wall_0", "SQUARE_0@2:3->wall_0", "SQUARE_0@0:0->wall_0",
          "SQUARE_0@0:0->wall_0"}},
        {"a word past the last cell",
         "square_0 wall_0\r\n\tsquare_0",
         2,
         {problem(ProblemKind::WordBeyondLastCell, file, {2, 2})},
         {"square_0@1:1->square_0", "wall_0@1:10->wall_0"}},
        {"a file without words",
         " \n",
         2,
         {problem(ProblemKind::WordsRunOut, file, {}, "", "", "", 0)},
         {"@0:0->", "@0:0->"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir_.write(file, c.text);
        kept_.clear();
        std::vector<std::string> cells;
        LevelReader reader;
        reader.problems = keeper();
        reader.cellFilled = [&cells](const Level& level, int32_t row, int32_t column,
                                     const CellSource& source) {
            EXPECT_EQ(row, 0);
            EXPECT_EQ(column, static_cast<int32_t>(cells.size()));
            EXPECT_EQ(level.grid[0][static_cast<size_t>(column)].getPath(),
                      source.tileName.empty() ? "empty" : source.tileName);
            cells.push_back(std::string(source.word) + "@" + where(source.at) + "->" +
                            std::string(source.tileName));
        };
        Level level(1, c.columns, [](const std::string&) { return Tile(); });
        captureStdout();
        reader.populateLevel("l", level, TileImages());
        EXPECT_EQ(capturedStdout(), "") << "neither type lines nor messages";
        EXPECT_EQ(shown(kept_), shown(c.expected));
        EXPECT_EQ(cells, c.cells);
    }
}

// What the game prints of each problem, and what it keeps quiet about.
TEST(GameMessage, SaysWhatTheGameHasAlwaysSaidAndNothingMore) {
    const std::string file = "data/tiles/t.til";
    ReadProblem cantOpen = problem(ProblemKind::CantOpen, file, {});
    cantOpen.why = "No such file or directory";
    const struct {
        ReadProblem problem;
        std::string message;
    } cases[] = {
        {cantOpen, "Unable to open data/tiles/t.til"},
        {problem(ProblemKind::UnknownType, file, {1, 1}, "ROCK"),
         "Unable to open data/tiles/t.til. TYPE \"ROCK\" unknown."},
        {problem(ProblemKind::TooLong, file, {}, "", "", "", 65536),
         "data/tiles/t.til: longer than 65536 bytes; the rest is ignored."},
        {problem(ProblemKind::OverLimit, file, {}, "", "animations in a block", "", 16),
         "data/tiles/t.til: more than 16 animations in a block; the rest is ignored."},
        {problem(ProblemKind::ReadingStops, file, {3, 1}, "x", "a number", "BLOCK"), ""},
        {problem(ProblemKind::NotATileName, file, {1, 1}, "rock"), ""},
        {problem(ProblemKind::WordsRunOut, file, {1, 1}, "", "", "", 3), ""},
        {problem(ProblemKind::WordBeyondLastCell, file, {9, 1}), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gameMessage(c.problem), c.message) << shown(c.problem);
        captureStdout();
        printProblem(c.problem);
        EXPECT_EQ(capturedStdout(), c.message.empty() ? "" : c.message + "\n");
    }
}

// A file name built from a name given on the command line is shown printable too.
TEST_F(ReadProblemTest, AFileNameFromTheCommandLineIsPrintedEscaped) {
    Level level(1, 1, [](const std::string&) { return Tile(); });
    captureStdout();
    LevelReader().populateLevel("\x1b[2J\x1b]0;x\x07", level, TileImages());
    EXPECT_EQ(capturedStdout(), "Unable to open data/levels/\\x1b[2J\\x1b]0;x\\x07.lvl\n");
}

// Only regular files are read, and each refusal says why.
TEST_F(ReadProblemTest, AContentFileSaysWhyItIsNotOpen) {
    fs::create_directories(dir_.path() / "folder");
    fs::create_symlink("/dev/zero", dir_.path() / "zeros");
    UnblockingFifo fifo(dir_.path() / "fifo");
    dir_.write("ten", "0123456789");
    const struct {
        const char* name;
        std::string failure;
    } cases[] = {
        {"missing", "No such file or directory"},
        {"folder", "a directory, not a file"},
        {"zeros", "not a regular file"},
        {"fifo", "not a regular file"},
        {"ten", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ContentFile file(c.name);
        EXPECT_EQ(file.isOpen(), c.failure.empty());
        EXPECT_EQ(file.failure(), c.failure);
        std::string contents = "old";
        EXPECT_EQ(readUpTo(file, 100, contents), c.failure.empty());
        EXPECT_EQ(contents, c.failure.empty() ? "0123456789" : "");
    }
    EXPECT_FALSE(fifo.hadToUnblock());

    // The bound holds, and what is left stays for the next read.
    ContentFile ten("ten");
    std::string contents;
    ASSERT_TRUE(readUpTo(ten, 4, contents));
    EXPECT_EQ(contents, "0123");
    ASSERT_TRUE(readUpTo(ten, 100, contents));
    EXPECT_EQ(contents, "456789");
}

}  // namespace
