// Undo and redo for random edits: a random level, read as the game reads it, and random strokes
// of the mouse over it, each drawn from the table of strokes below, with the level scrolling
// now and then between frames as a round scrolls it. Undoing step by step goes back through
// every level the strokes left, to the level as it was read, cell for cell; redoing goes
// forth through them again to the edited level. The same holds in the level studio, whose
// editor adds rectangles and the revert to the file to the strokes. The run's seed is fixed and a
// failure prints it (see PropertyRuns.h). The editor runs on its own here, without the game's frame
// loop: each frame is one call of its actions with the keys and buttons as the test holds them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CapturedOutput.h"
#include "PropertyRuns.h"
#include "ReleasingGraphics.h"
#include "TestDirs.h"
#include "editor/TileEditor.h"
#include "input/Actions.h"
#include "input/MouseAndKeyboard.h"
#include "input/Scan.h"
#include "readers/LevelReader.h"
#include "render/GraphicsCanvas.h"
#include "world/Playfield.h"

namespace {

constexpr uint64_t kSeed = 7031;
constexpr int kCases = 25;

using playfield::kLevelColumns;
using playfield::kLevelRows;
constexpr int32_t kWindowColumns = 12;  // the cells the pointer reaches

// What a cell shows, by row and the level's own column: its type, and its picture unless it
// is empty (an empty cell shows nothing, whatever slot it was given).
using Contents = std::vector<std::vector<editor::CellContent>>;

bool sameShown(const editor::CellContent& a, const editor::CellContent& b) {
    return a.type == b.type && (a.type == EMPTY || a.image == b.image);
}

// Where two levels differ, or nothing.
std::string firstDifference(const Contents& actual, const Contents& expected) {
    for (size_t r = 0; r < expected.size(); ++r) {
        for (size_t c = 0; c < expected[r].size(); ++c) {
            const editor::CellContent& a = actual[r][c];
            const editor::CellContent& e = expected[r][c];
            if (!sameShown(a, e)) {
                std::ostringstream why;
                why << "row " << r << ", own column " << c << ": " << tileTypeName(a.type)
                    << " with picture " << a.image << " where " << tileTypeName(e.type)
                    << " with picture " << e.image << " belongs";
                return why.str();
            }
        }
    }
    return {};
}

// Gives the tile images back, so that every case starts with an empty table and runs the same
// alone as after other cases.
void forgetTileImages(Graphics& graphics) {
    for (int32_t i = 0; i < graphics.tileCount && i < Graphics::kTileCapacity; ++i) {
        if (graphics.tileSurfaces[i] != nullptr) {
            SDL_FreeSurface(graphics.tileSurfaces[i]);
            graphics.tileSurfaces[i] = nullptr;
        }
        graphics.tileSlotTypes[i] = EMPTY;
    }
    graphics.tileCount = 0;
}

// A random level file's text: about half the cells empty, the rest any tile of the game's set.
std::string randomLevelText(Random& random) {
    std::string text;
    for (int32_t r = 0; r < kLevelRows; ++r) {
        for (int32_t c = 0; c < kLevelColumns; ++c) {
            const int32_t type = random.chance(50) ? EMPTY : random.between(1, kTileTypeCount - 1);
            text += tileTypeName(type);
            text += c + 1 < kLevelColumns ? ' ' : '\n';
        }
    }
    return text;
}

// One case: the level, the editor, the hand on the mouse and keys, and the level after every
// step of the history so far, in the level's own column order.
struct Editing {
    Graphics& graphics;
    Random random;
    TileReader tiles;
    Level level;
    TileEditor editor;
    MouseAndKeyboard keys;
    input::Actions actions{input::kGameBindings};
    bool studio;            // the studio's keys, and its cells as drawn
    int32_t shift = 0;      // the columns the level has turned left since it was read
    bool recording = true;  // whether closed steps add to `after`
    std::vector<Contents> after;
    std::ostringstream log;  // what the hand did, for the failure message

    // In the studio the level's text is also its file, data/levels/undo.lvl, which the revert
    // reads: the working directory must be a content tree of its own.
    Editing(Graphics& graphics, uint64_t seed, bool studio = false)
        : graphics(graphics),
          random(seed),
          level(kLevelRows, kLevelColumns,
                [this](const std::string& name) { return tiles.getTile(name); }),
          editor("undo", [] { return Uint32{0}; }),
          studio(studio) {
        actions = input::Actions(studio ? input::kStudioBindings : input::kGameBindings);
        const std::string text = randomLevelText(random);
        if (studio) {
            std::ofstream("data/levels/undo.lvl", std::ios::binary) << text;
        }
        LevelReader reader;
        captureStdout();
        reader.fillLevel(text, level, tileImagesFrom(graphics));
        capturedStdout();
        editor.levelRead(level);
        after.push_back(contents());
    }

    // The round's scrolling in one frame: 8 pixels left, a whole column every eighth time.
    void scrollAFrame() {
        if (level.scroll(-8, 0) == 180) {
            shift = (shift + 1) % kLevelColumns;
        }
    }

    // One frame: the editor's actions, then now and then the round's scrolling over a few
    // frames at once. A step the frame closed adds the level it left.
    void frame() {
        const size_t steps = editor.document.history.undoSteps();
        actions.update(input::scanOf(keys));
        const editor::Cells cells =
            studio ? editor::drawnCells(editor.view, level) : editor::storedCells();
        editor.act(actions, level, cells, tileImagesFrom(graphics), [](Uint32) {});
        graphics.discardText();
        if (recording && editor.document.history.undoSteps() > steps) {
            after.push_back(contents());
        }
        if (random.chance(30)) {
            for (int n = random.between(1, 24); n > 0; --n) {
                scrollAFrame();
            }
        }
    }

    // The pointer over the middle of a cell in the window.
    void pointAt(int32_t row, int32_t column) {
        keys.mouseX = column * 64 + 32;
        keys.mouseY = row * 64 + 32;
        log << " (" << row << ", " << column << ")";
    }
    void pointAnywhere() {
        pointAt(random.between(0, kLevelRows - 1), random.between(0, kWindowColumns - 1));
    }

    // The buttons held over `cells` cells, a frame over each; then let go, here or elsewhere,
    // for a frame, which ends the stroke.
    void stroke(bool left, bool middle, bool right, int cells) {
        keys.leftButton = left;
        keys.middleButton = middle;
        keys.rightButton = right;
        for (int n = 0; n < cells; ++n) {
            pointAnywhere();
            frame();
        }
        keys.leftButton = keys.middleButton = keys.rightButton = false;
        log << " let go";
        if (random.chance(50)) {
            pointAnywhere();
        }
        frame();
    }

    // A key held down for `frames` frames, then let go.
    void holdKey(KEY_NAME key, int frames) {
        keys.keys[key].down = true;
        for (int n = 0; n < frames; ++n) {
            frame();
        }
        keys.keys[key].down = false;
    }

    // Ctrl with Z, Y or R, pressed and let go as a hand does it.
    void command(KEY_NAME key) {
        keys.keys[KEY_LCTRL].down = true;
        keys.keys[key].down = true;
        captureStdout();  // the revert's reading of the file writes a line per cell
        frame();
        capturedStdout();
        keys.keys[key].down = false;
        keys.keys[KEY_LCTRL].down = false;
        frame();
    }

    // A tile still held is dropped into an empty cell, so that nothing stands in the way of
    // undoing; the level scrolls on until one comes into the window.
    void dropWhatIsHeld() {
        for (int turns = 0; turns < kLevelColumns && editor.heldTile.type != EMPTY; ++turns) {
            for (int32_t r = 0; r < kLevelRows; ++r) {
                for (int32_t c = 0; c < kWindowColumns; ++c) {
                    if (level.grid[r][c].type == EMPTY && editor.heldTile.type != EMPTY) {
                        log << " drop";
                        pointAt(r, c);
                        frame();
                    }
                }
            }
            for (const int32_t before = shift; shift == before;) {
                scrollAFrame();
            }
        }
    }

    // The level in its own column order: grid column c holds own column c + shift.
    Contents contents() const {
        Contents own(kLevelRows, std::vector<editor::CellContent>(kLevelColumns));
        for (int32_t r = 0; r < kLevelRows; ++r) {
            for (int32_t c = 0; c < kLevelColumns; ++c) {
                const Tile& tile = level.grid[r][c];
                own[r][(c + shift) % kLevelColumns] =
                    editor::CellContent{tile.type, tile.graphicIndex};
            }
        }
        return own;
    }
};

// The strokes a hand makes with the editor. A new kind of stroke is one more entry.
struct Stroke {
    const char* name;
    void (*make)(Editing&);
};

const Stroke kStrokes[] = {
    {"paint",
     [](Editing& e) {
         // A few steps of the brush first, each a frame of its own.
         e.holdKey(e.random.chance(50) ? KEY_COMMA : KEY_PERIOD, e.random.between(0, 5));
         e.log << " brush " << tileTypeName(e.editor.brush.type);
         e.stroke(true, false, false, e.random.between(1, 5));
     }},
    {"erase",
     [](Editing& e) {
         e.keys.keys[KEY_LCTRL].down = true;
         e.stroke(true, false, false, e.random.between(1, 5));
         e.keys.keys[KEY_LCTRL].down = false;
     }},
    {"copy",
     [](Editing& e) {
         // With the left button too, the copy is painted at once into the cell it came from.
         e.stroke(e.random.chance(50), true, false, e.random.between(1, 3));
     }},
    {"pick up and carry", [](Editing& e) { e.stroke(false, false, true, e.random.between(1, 4)); }},
    {"drop",
     [](Editing& e) {
         // No button: a tile held lands in the first empty cell under the pointer.
         for (int n = e.random.between(1, 4); n > 0; --n) {
             e.pointAnywhere();
             e.frame();
         }
     }},
};

// The studio's strokes besides the game's.
const Stroke kStudioStrokes[] = {
    {"rectangle",
     [](Editing& e) {
         // Shift with the left button, from one cell over a few frames to another; with Ctrl
         // held at the release the rectangle is erased.
         const bool erase = e.random.chance(30);
         e.keys.keys[KEY_LSHIFT].down = true;
         e.keys.leftButton = true;
         for (int n = e.random.between(1, 4); n > 0; --n) {
             e.pointAnywhere();
             e.frame();
         }
         e.keys.keys[KEY_LCTRL].down = erase;
         e.keys.leftButton = false;
         e.log << (erase ? " let go with Ctrl" : " let go");
         e.frame();
         e.keys.keys[KEY_LCTRL].down = false;
         e.keys.keys[KEY_LSHIFT].down = false;
     }},
    {"revert", [](Editing& e) { e.command(KEY_R); }},
};

class UndoPropertyTest : public testing::Test {
protected:
    void SetUp() override { graphics = std::make_unique<ReleasingGraphics>(768, 512, 64); }
    void TearDown() override { graphics.reset(); }

    std::unique_ptr<ReleasingGraphics> graphics;
};

// The property, for random cases whose strokes are drawn from `strokes`.
void undoAndRedoEveryStep(Graphics& graphics, uint64_t seed, int cases,
                          const std::vector<Stroke>& strokes, bool studio) {
    const PropertyRun run = propertyRun(seed, cases);
    for (int n = 0; n < run.cases && !testing::Test::HasFailure(); ++n) {
        const uint64_t seed = run.firstSeed + static_cast<uint64_t>(n);
        SCOPED_TRACE(replayNote(seed));
        forgetTileImages(graphics);
        Editing e(graphics, seed, studio);

        for (int count = e.random.between(1, 30); count > 0; --count) {
            const Stroke& stroke = strokes[e.random.below(static_cast<uint32_t>(strokes.size()))];
            e.log << "; " << stroke.name;
            stroke.make(e);
        }
        e.dropWhatIsHeld();
        ASSERT_EQ(e.editor.heldTile.type, EMPTY) << e.log.str();
        e.recording = false;
        SCOPED_TRACE("strokes:" + e.log.str());
        const std::vector<Contents>& after = e.after;
        ASSERT_EQ(after.size() - 1, e.editor.document.history.undoSteps())
            << "a level kept for every step, none forgotten";

        for (size_t step = after.size() - 1; step >= 1; --step) {
            e.command(KEY_Z);
            EXPECT_EQ(firstDifference(e.contents(), after[step - 1]), "")
                << "undoing step " << step << " of " << after.size() - 1;
        }
        e.command(KEY_Z);
        EXPECT_EQ(firstDifference(e.contents(), after.front()), "")
            << "with nothing left to undo, the level as it was read";

        for (size_t step = 1; step < after.size(); ++step) {
            e.command(KEY_Y);
            EXPECT_EQ(firstDifference(e.contents(), after[step]), "")
                << "redoing step " << step << " of " << after.size() - 1;
        }
        e.command(KEY_Y);
        EXPECT_EQ(firstDifference(e.contents(), after.back()), "")
            << "with nothing left to redo, the edited level";
    }
}

TEST_F(UndoPropertyTest, UndoingEveryStepGivesBackTheLevelAndRedoingGivesBackTheEdits) {
    undoAndRedoEveryStep(*graphics, kSeed, kCases,
                         std::vector<Stroke>(std::begin(kStrokes), std::end(kStrokes)), false);
}

// In the studio, with rectangles and reverts among the strokes, in a content tree of its own
// whose level file the revert reads.
TEST_F(UndoPropertyTest, InTheStudioRectanglesAndRevertsAreUndoneAndRedoneAsExactly) {
    TempDir dir;
    const std::filesystem::path project = std::filesystem::current_path();
    std::filesystem::create_directories(dir.path() / "data/levels");
    for (const char* part : {"entities", "images", "tiles"}) {
        std::filesystem::create_directory_symlink(project / "data" / part,
                                                  dir.path() / "data" / part);
    }
    const ScopedWorkingDir inside(dir.path());
    std::vector<Stroke> strokes(std::begin(kStrokes), std::end(kStrokes));
    strokes.insert(strokes.end(), std::begin(kStudioStrokes), std::end(kStudioStrokes));
    undoAndRedoEveryStep(*graphics, kSeed + 1000, kCases, strokes, true);
}

}  // namespace
