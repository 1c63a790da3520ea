// Saving, undoing and redoing in the running game's tile editor, in-process under the dummy
// video driver. Each test plays a level of its own, in a content tree of its own: the shipped
// pictures, tiles and robot, and data/levels/edit.lvl made here, which Ctrl+S writes. Keys go
// through SDL's queue, one event per frame, and buttons are held as a hand holds them (see
// HeldMouseButtons.h). The round is over before editing starts, so nothing scrolls unless a
// test scrolls the level itself, counting the columns it has moved.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CapturedOutput.h"
#include "EditorDriving.h"
#include "GameDriving.h"
#include "HeldMouseButtons.h"
#include "InstalledData.h"
#include "LevelText.h"
#include "ScreenChecks.h"
#include "SdlEvents.h"
#include "TestDirs.h"
#include "app/Game.h"
#include "editor/EditorText.h"
#include "world/Playfield.h"

namespace fs = std::filesystem;

namespace {

// Where the editor's messages stand in the game's fonts, 9 pixels a glyph.
constexpr editor_text::At kMessage = editor_text::message(9);

using playfield::kLevelColumns;
using playfield::kLevelRows;

// The level the tests edit: rock along the top and bottom rows, a slope every fourth column
// above the floor and a wall every fifth column under the roof, so that no two columns near
// each other look the same and a cell put into the wrong column shows.
Names fixtureCave() {
    Names names(kLevelRows, std::vector<std::string>(kLevelColumns, "empty"));
    for (int c = 0; c < kLevelColumns; ++c) {
        names[0][c] = "square_0";
        names[7][c] = "square_0";
        if (c % 4 == 0) {
            names[6][c] = "slope_gradual_0";
        }
        if (c % 5 == 2) {
            names[1][c] = "wall_180";
        }
    }
    return names;
}

class EditorSaveUndoTest : public testing::Test {
protected:
    void SetUp() override { startIn("data", ""); }

    // The content tree in dir_/<data>, the game started in dir_/<workingDir>.
    void startIn(const fs::path& data, const fs::path& workingDir) {
        releaseAllMouseButtons();
        const fs::path project = fs::current_path();
        data_ = dir_.path() / data;
        fs::create_directories(data_);
        for (const char* part : {"entities", "images", "tiles"}) {
            fs::create_directory_symlink(project / "data" / part, data_ / part);
        }
        dir_.write(data / "levels/edit.lvl", original());
        fs::create_directories(dir_.path() / workingDir);
        inside_ = std::make_unique<ScopedWorkingDir>(dir_.path() / workingDir);

        captureStdout();
        game = std::make_unique<Game>("edit");
        capturedStdout();
        drainQueue();
        game->scene.sleep = [](Uint32) {};
        game->editor.clock = [this] { return now; };
        startRound(*game);
        // The round is over: the level stands still, in its own column order.
        game->scene.round.crash();
        ASSERT_EQ(cave(), fixtureCave());
    }
    void TearDown() override {
        releaseAllMouseButtons();
        game->scene.graphics.release();
        game.reset();
        drainQueue();
        inside_.reset();
    }

    static std::string original() { return levelText(fixtureCave()); }
    fs::path levels() const { return data_ / "levels"; }
    fs::path levelFile() const { return levels() / "edit.lvl"; }

    // One frame; returns what it wrote on standard output.
    std::string frame() {
        captureStdout();
        game->runFrame();
        return capturedStdout();
    }

    void pointAtCell(int row, int column) {
        const int x = 64 * column + 32;
        const int y = 64 * row + 32;
        SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
        frame();
        ASSERT_EQ(game->scene.input.keyboard.mouseX, x);
        ASSERT_EQ(game->scene.input.keyboard.mouseY, y);
    }

    // A button held for the frame that follows, then let go.
    void click(Uint8 button) {
        holdMouseButton(button);
        frame();
        releaseMouseButton(button);
        frame();
    }

    // Enter after a crash: a new round begins on the frame Enter goes down. The round is marked
    // crashed again at once and Enter let go, so the cave stands still for the checks that
    // follow. Returns whether the round began and what its first frame wrote.
    struct NewRound {
        bool began = false;
        std::string printed;
    };
    NewRound enterForANewRound() {
        push(keyEvent(SDL_KEYDOWN, SDLK_RETURN));
        NewRound round;
        round.printed = frame();
        round.began = !game->scene.round.crashed();
        game->scene.round.crash();
        push(keyEvent(SDL_KEYUP, SDLK_RETURN));
        frame();
        return round;
    }

    // Presses and lets go of the key, each taking its frame; returns what was written.
    std::string tap(SDLKey key) {
        push(keyEvent(SDL_KEYDOWN, key));
        std::string out = frame();
        push(keyEvent(SDL_KEYUP, key));
        return out + frame();
    }

    void pressCtrl() {
        push(keyEvent(SDL_KEYDOWN, SDLK_LCTRL));
        frame();
    }
    void releaseCtrl() {
        push(keyEvent(SDL_KEYUP, SDLK_LCTRL));
        frame();
    }

    // Ctrl held down while the key is tapped, the way a hand types Ctrl+S.
    std::string withCtrl(SDLKey key) {
        pressCtrl();
        std::string out = tap(key);
        releaseCtrl();
        return out;
    }

    void brushTo(TileType type) {
        stepBrushTo(*game, type, [this] { tap(SDLK_PERIOD); });
    }

    // Scrolls the level to the left by whole columns, as the running round does it.
    void scrollColumns(int count) {
        for (int shifted = 0; shifted < count;) {
            shifted += game->scene.round.level().scroll(-8, 0) == 180 ? 1 : 0;
        }
        shifts_ += count;
    }

    // The names in the grid as it stands.
    Names cave() const {
        Names names(kLevelRows, std::vector<std::string>(kLevelColumns));
        for (int r = 0; r < kLevelRows; ++r) {
            for (int c = 0; c < kLevelColumns; ++c) {
                names[r][c] = game->scene.round.level().grid[r][c].getPath();
            }
        }
        return names;
    }

    // The grid back in the level's own order: after n columns of scrolling, grid column c
    // holds the level's column c + n.
    Names ownOrder() const {
        const Names grid = cave();
        Names names(kLevelRows, std::vector<std::string>(kLevelColumns));
        for (int r = 0; r < kLevelRows; ++r) {
            for (int c = 0; c < kLevelColumns; ++c) {
                names[r][(c + shifts_) % kLevelColumns] = grid[r][c];
            }
        }
        return names;
    }

    // The level's own column under grid column c.
    int own(int column) const { return (column + shifts_) % kLevelColumns; }

    // Whether the window, drawn by the next frame, shows the message below "Seconds: ", whole:
    // the top-left cell's outline runs down the column just left of it.
    bool showsMessage(const std::string& text) {
        frame();
        return showsText(shotOf(game->scene.graphics.screen), font(), text, kMessage.x, kMessage.y);
    }

    const Picture& font() {
        if (!font_) {
            font_ = std::make_unique<Picture>("fonts/kestrine_9_negative");
        }
        return *font_;
    }

    std::set<std::string> levelFolder() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(levels())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    TempDir dir_;
    fs::path data_;  // the content tree the game reads
    std::unique_ptr<ScopedWorkingDir> inside_;
    std::unique_ptr<Game> game;
    Uint32 now = 1000;  // the editor's clock
    int shifts_ = 0;
    std::unique_ptr<Picture> font_;
};

TEST_F(EditorSaveUndoTest, CtrlSWritesTheEditedCaveBackAtItsStartAndTheNextRoundReadsIt) {
    Names expected = fixtureCave();
    brushTo(SQUARE_0);
    pointAtCell(3, 5);
    click(SDL_BUTTON_LEFT);
    expected[3][5] = "square_0";

    scrollColumns(5);
    pointAtCell(4, 2);
    click(SDL_BUTTON_LEFT);
    expected[4][own(2)] = "square_0";
    ASSERT_EQ(expected[1][own(7)], "wall_180");
    pointAtCell(1, 7);
    pressCtrl();
    click(SDL_BUTTON_LEFT);
    releaseCtrl();
    expected[1][own(7)] = "empty";

    // Several more columns, and part of one, before saving.
    scrollColumns(61);
    game->scene.round.level().scroll(-24, 0);
    ASSERT_EQ(ownOrder(), expected) << "the edits are where the test put them";
    ASSERT_NE(cave(), expected) << "the grid itself is rotated";

    const std::string out = withCtrl(SDLK_s);
    EXPECT_NE(out.find("\nSaved data/levels/edit.lvl\n"), std::string::npos) << out;
    EXPECT_EQ(fileContents(levelFile()), levelText(expected));
    EXPECT_EQ(fileContents(levels() / "edit.lvl.bak"), original());
    EXPECT_EQ(levelFolder(), (std::set<std::string>{"edit.lvl", "edit.lvl.bak"}));

    // In the window for about two seconds, clear of the text above it.
    EXPECT_TRUE(showsMessage("Saved data/levels/edit.lvl"));
    const Skipped outline = [](int x, int) { return x == 64; };
    EXPECT_TRUE(showsText(shotOf(game->scene.graphics.screen), font(), "Seconds: ", 64, 9, outline));
    now += 1990;
    EXPECT_TRUE(showsMessage("Saved data/levels/edit.lvl"));
    now += 10;
    EXPECT_FALSE(showsMessage("Saved data/levels/edit.lvl"));

    // Enter after the crash: the new round reads the saved file, at its start.
    ASSERT_TRUE(enterForANewRound().began) << "a new round has begun";
    EXPECT_EQ(cave(), expected);
}

// A level whose file is missing keeps its cells, in whatever order the scroll left them, through
// a new round; the first save creates the file, written from the level's own first column.
TEST_F(EditorSaveUndoTest, TheFirstSaveOfALevelWithoutAFileCreatesIt) {
    fs::remove(levelFile());
    scrollColumns(3);
    const NewRound round = enterForANewRound();
    EXPECT_NE(round.printed.find("Unable to open data/levels/edit.lvl"), std::string::npos);
    ASSERT_TRUE(round.began) << "a new round has begun";
    ASSERT_EQ(ownOrder(), fixtureCave()) << "the cells stayed, rotated by three columns";

    brushTo(SQUARE_0);
    pointAtCell(2, 4);
    click(SDL_BUTTON_LEFT);
    const std::string out = withCtrl(SDLK_s);
    EXPECT_NE(out.find("\nSaved data/levels/edit.lvl\n"), std::string::npos) << out;
    Names expected = fixtureCave();
    expected[2][7] = "square_0";
    EXPECT_EQ(fileContents(levelFile()), levelText(expected));
    EXPECT_EQ(levelFolder(), std::set<std::string>{"edit.lvl"}) << "nothing to keep as .bak";
}

// The .bak keeps the level as it was before the game's first save: a second Ctrl+S of the same
// run leaves it alone, so that the original is never lost to the first save's text.
TEST_F(EditorSaveUndoTest, TwoSavesInOneRunKeepTheOriginalInBak) {
    Names first = fixtureCave();
    brushTo(SQUARE_0);
    pointAtCell(3, 5);
    click(SDL_BUTTON_LEFT);
    first[3][5] = "square_0";
    EXPECT_NE(withCtrl(SDLK_s).find("\nSaved data/levels/edit.lvl\n"), std::string::npos);
    EXPECT_EQ(fileContents(levelFile()), levelText(first));
    EXPECT_EQ(fileContents(levels() / "edit.lvl.bak"), original());

    Names second = first;
    pointAtCell(4, 9);
    click(SDL_BUTTON_LEFT);
    second[4][9] = "square_0";
    EXPECT_NE(withCtrl(SDLK_s).find("\nSaved data/levels/edit.lvl\n"), std::string::npos);
    EXPECT_EQ(fileContents(levelFile()), levelText(second));
    EXPECT_EQ(fileContents(levels() / "edit.lvl.bak"), original()) << "still the original";
    EXPECT_EQ(levelFolder(), (std::set<std::string>{"edit.lvl", "edit.lvl.bak"}));
}

// The disk full, the level's folder gone, a directory where the level file was: the file is
// left as it was, no temporary file stays behind, the reason is printed and shown, and the
// game goes on with its edits, which a later save keeps.
TEST_F(EditorSaveUndoTest, AFailedSaveLeavesTheFileAsItWasAndTheGameGoesOn) {
    struct Case {
        const char* how;
        std::function<void()> breakIt;
        std::string reason;
    };
    const Case cases[] = {
        {"the disk is full",
         [this] {
             game->editor.document.writer.write = [](int, const void*, size_t) {
                 errno = ENOSPC;
                 return ssize_t{-1};
             };
         },
         "No space left on device"},
        {"the folder is gone", [this] { fs::remove_all(levels()); }, "No such file or directory"},
        {"a directory stands in the way",
         [this] {
             fs::remove(levelFile());
             fs::create_directories(levelFile() / "inside");
         },
         "Is a directory"},
    };
    brushTo(WALL_0);
    int column = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        game->editor.document.writer = LevelWriter();
        fs::remove_all(levels());
        dir_.write("data/levels/edit.lvl", original());
        const fs::file_time_type written = fs::last_write_time(levelFile());
        c.breakIt();
        const bool hadFolder = fs::exists(levels());

        pointAtCell(4, column);
        click(SDL_BUTTON_LEFT);
        const std::string out = withCtrl(SDLK_s);
        const std::string message = "Unable to save data/levels/edit.lvl: " + c.reason;
        EXPECT_NE(out.find("\n" + message + "\n"), std::string::npos) << out;
        EXPECT_TRUE(showsMessage(message));
        EXPECT_EQ(fs::exists(levels()), hadFolder);
        if (fs::is_regular_file(levelFile())) {
            EXPECT_EQ(fileContents(levelFile()), original());
            EXPECT_EQ(fs::last_write_time(levelFile()), written);
        }
        if (hadFolder) {
            EXPECT_EQ(levelFolder(), std::set<std::string>{"edit.lvl"});
        }

        // The game goes on, the edit is still there, and once the way is clear it is saved.
        EXPECT_EQ(game->scene.round.level().grid[4][column].type, WALL_0);
        game->editor.document.writer = LevelWriter();
        fs::remove_all(levels());
        fs::create_directories(levels());
        EXPECT_NE(withCtrl(SDLK_s).find("\nSaved data/levels/edit.lvl\n"), std::string::npos);
        Names expected = fixtureCave();
        for (int edited = 3; edited <= column; ++edited) {
            expected[4][edited] = "wall_0";
        }
        EXPECT_EQ(fileContents(levelFile()), levelText(expected));
        ++column;
    }
}

// A tile carried by the mouse belongs to no cell: saving then would leave it out of the file,
// so Ctrl+S waits until it is dropped; undo and redo wait too.
TEST_F(EditorSaveUndoTest, WhileATileIsHeldNothingIsSavedUndoneOrRedone) {
    ASSERT_EQ(cave()[1][7], "wall_180");
    pointAtCell(1, 7);
    holdMouseButton(SDL_BUTTON_RIGHT);
    frame();
    pointAtCell(0, 7);  // rock: let go there, the tile stays held
    releaseMouseButton(SDL_BUTTON_RIGHT);
    frame();
    ASSERT_EQ(game->editor.heldTile.type, WALL_180);
    const Names picked = cave();

    const std::string out = withCtrl(SDLK_s);
    const std::string refusal = "Not saved: drop the tile you hold into an empty cell first";
    EXPECT_NE(out.find("\n" + refusal + "\n"), std::string::npos) << out;
    EXPECT_TRUE(showsMessage(refusal));
    EXPECT_EQ(fileContents(levelFile()), original());
    EXPECT_EQ(levelFolder(), std::set<std::string>{"edit.lvl"});

    withCtrl(SDLK_z);
    EXPECT_TRUE(showsMessage("Drop the tile you hold before undoing"));
    withCtrl(SDLK_y);
    EXPECT_TRUE(showsMessage("Drop the tile you hold before redoing"));
    EXPECT_EQ(cave(), picked);
    EXPECT_EQ(game->editor.heldTile.type, WALL_180);

    // Over an empty cell it drops; now the level saves with the tile in its new place.
    pointAtCell(3, 9);
    ASSERT_EQ(game->editor.heldTile.type, EMPTY);
    withCtrl(SDLK_s);
    Names expected = fixtureCave();
    expected[1][7] = "empty";
    expected[3][9] = "wall_180";
    EXPECT_EQ(fileContents(levelFile()), levelText(expected));
}

// Paint, erase, carry, pick up and drop, with the level scrolling in between: each is one step,
// Ctrl+Z takes them back one by one and Ctrl+Y does them again, each time on the cells it
// changed wherever the scroll has taken them.
TEST_F(EditorSaveUndoTest, UndoAndRedoWalkThroughPaintEraseCarryPickUpAndDrop) {
    std::vector<Names> after{ownOrder()};  // the level after each step, in its own order

    // A paint stroke over three cells.
    brushTo(SQUARE_90);
    pointAtCell(3, 3);
    holdMouseButton(SDL_BUTTON_LEFT);
    frame();
    pointAtCell(3, 4);
    pointAtCell(3, 5);
    releaseMouseButton(SDL_BUTTON_LEFT);
    frame();
    after.push_back(ownOrder());
    scrollColumns(2);

    // An erase stroke over two cells of the roof.
    pointAtCell(0, 6);
    pressCtrl();
    holdMouseButton(SDL_BUTTON_LEFT);
    frame();
    pointAtCell(0, 7);
    releaseMouseButton(SDL_BUTTON_LEFT);
    frame();
    releaseCtrl();
    after.push_back(ownOrder());
    scrollColumns(3);

    // A slope carried with the right button through an empty cell to another.
    ASSERT_EQ(cave()[6][3], "slope_gradual_0");
    pointAtCell(6, 3);
    holdMouseButton(SDL_BUTTON_RIGHT);
    frame();
    pointAtCell(5, 3);
    pointAtCell(4, 6);
    releaseMouseButton(SDL_BUTTON_RIGHT);
    frame();
    ASSERT_EQ(cave()[4][6], "slope_gradual_0");
    after.push_back(ownOrder());
    scrollColumns(1);

    // A wall picked up and let go over rock; it drops later into an empty cell, no button down.
    ASSERT_EQ(cave()[1][1], "wall_180");
    pointAtCell(1, 1);
    holdMouseButton(SDL_BUTTON_RIGHT);
    frame();
    pointAtCell(0, 1);
    releaseMouseButton(SDL_BUTTON_RIGHT);
    frame();
    ASSERT_EQ(game->editor.heldTile.type, WALL_180);
    after.push_back(ownOrder());
    pointAtCell(2, 9);
    ASSERT_EQ(cave()[2][9], "wall_180");
    after.push_back(ownOrder());

    for (size_t step = 1; step < after.size(); ++step) {
        ASSERT_NE(after[step], after[step - 1]) << "step " << step << " changed the level";
    }

    // Back, one step per Ctrl+Z, the level scrolling a column or two between them.
    for (size_t step = after.size() - 1; step >= 1; --step) {
        SCOPED_TRACE(testing::Message() << "undoing step " << step);
        scrollColumns(static_cast<int>(step % 2) + 1);
        withCtrl(SDLK_z);
        EXPECT_EQ(ownOrder(), after[step - 1]);
        EXPECT_TRUE(showsMessage("Undone"));
    }
    withCtrl(SDLK_z);
    EXPECT_TRUE(showsMessage("Nothing to undo"));
    EXPECT_EQ(ownOrder(), after[0]);

    // And forth again.
    for (size_t step = 1; step < after.size(); ++step) {
        SCOPED_TRACE(testing::Message() << "redoing step " << step);
        scrollColumns(1);
        withCtrl(SDLK_y);
        EXPECT_EQ(ownOrder(), after[step]);
        EXPECT_TRUE(showsMessage("Redone"));
    }
    withCtrl(SDLK_y);
    EXPECT_TRUE(showsMessage("Nothing to redo"));
    EXPECT_EQ(ownOrder(), after.back());
}

// Ctrl+Z held through many frames is one undo; S, Z and Y without Ctrl do nothing at all.
TEST_F(EditorSaveUndoTest, OneKeyPressIsOneCommandAndTheLettersAloneDoNothing) {
    brushTo(WALL_90);
    pointAtCell(2, 4);
    click(SDL_BUTTON_LEFT);
    const Names first = cave();
    pointAtCell(2, 5);
    click(SDL_BUTTON_LEFT);
    const Names second = cave();

    for (SDLKey key : {SDLK_s, SDLK_z, SDLK_y}) {
        const std::string out = tap(key);
        EXPECT_EQ(cave(), second) << SDL_GetKeyName(key);
        EXPECT_TRUE(game->editor.shownMessage().empty()) << SDL_GetKeyName(key);
        EXPECT_EQ(out.find("Saved"), std::string::npos);
    }
    EXPECT_EQ(fileContents(levelFile()), original());
    EXPECT_EQ(levelFolder(), std::set<std::string>{"edit.lvl"});

    pressCtrl();
    push(keyEvent(SDL_KEYDOWN, SDLK_z));
    for (int n = 0; n < 6; ++n) {
        frame();
    }
    EXPECT_EQ(cave(), first) << "held six frames, undone once";
    push(keyEvent(SDL_KEYUP, SDLK_z));
    frame();
    push(keyEvent(SDL_KEYDOWN, SDLK_z));
    frame();
    EXPECT_EQ(cave(), fixtureCave()) << "pressed again, undone again";
    push(keyEvent(SDL_KEYUP, SDLK_z));
    frame();
    releaseCtrl();
}

// A new round reads the level file again; the last round's steps are gone, both ways.
TEST_F(EditorSaveUndoTest, ANewRoundStartsWithAnEmptyHistory) {
    brushTo(SQUARE_0);
    pointAtCell(3, 3);
    click(SDL_BUTTON_LEFT);
    pointAtCell(3, 4);
    click(SDL_BUTTON_LEFT);
    withCtrl(SDLK_z);
    ASSERT_EQ(cave()[3][3], "square_0");
    ASSERT_EQ(cave()[3][4], "empty");

    ASSERT_TRUE(enterForANewRound().began) << "a new round has begun";
    ASSERT_EQ(cave(), fixtureCave());

    withCtrl(SDLK_y);
    EXPECT_TRUE(showsMessage("Nothing to redo"));
    withCtrl(SDLK_z);
    EXPECT_TRUE(showsMessage("Nothing to undo"));
    EXPECT_EQ(cave(), fixtureCave());
}

// The same game on installed data, started from another folder: the shipped levels lie in the
// installed data, which the game never writes, and the player's own copies in the player's
// folder below XDG_DATA_HOME.
class InstalledEditorSaveTest : public EditorSaveUndoTest {
protected:
    void SetUp() override {
        installed_ = std::make_unique<InstalledGame>(dir_.path() / "installed");
        const fs::path project = fs::current_path();
        startIn("installed", "elsewhere");
        // The screen checks read the font from the project, once the screen is there.
        const ScopedWorkingDir home(project);
        font();
    }
    void TearDown() override {
        EditorSaveUndoTest::TearDown();
        installed_.reset();
    }

    fs::path own() const { return installed_->playerLevels() / "edit.lvl"; }
    std::set<std::string> playerFolder() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry :
             fs::directory_iterator(installed_->playerLevels())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    std::unique_ptr<InstalledGame> installed_;
};

TEST_F(InstalledEditorSaveTest, CtrlSSavesIntoThePlayersFolderAndTheNextRoundReadsIt) {
    ASSERT_FALSE(fs::exists(dir_.path() / "elsewhere/data"));
    ASSERT_FALSE(fs::exists(installed_->home() / "share")) << "made on the first save";
    Names expected = fixtureCave();
    brushTo(SQUARE_0);
    pointAtCell(2, 6);
    click(SDL_BUTTON_LEFT);
    expected[2][6] = "square_0";

    const std::string saved = "Saved " + own().string();
    EXPECT_NE(withCtrl(SDLK_s).find("\n" + saved + "\n"), std::string::npos);
    EXPECT_TRUE(showsMessage(saved));
    EXPECT_EQ(fileContents(own()), levelText(expected));
    EXPECT_EQ(playerFolder(), std::set<std::string>{"edit.lvl"})
        << "no earlier file of the player's: nothing to keep as .bak";
    EXPECT_EQ(fileContents(levelFile()), original()) << "the installed level is never written";
    EXPECT_EQ(levelFolder(), std::set<std::string>{"edit.lvl"});

    // The next round reads the player's copy; a second save replaces it and still keeps no .bak
    // of the first save's text.
    ASSERT_TRUE(enterForANewRound().began) << "a new round has begun";
    EXPECT_EQ(cave(), expected);
    pointAtCell(5, 1);
    click(SDL_BUTTON_LEFT);
    expected[5][1] = "square_0";
    EXPECT_NE(withCtrl(SDLK_s).find("\n" + saved + "\n"), std::string::npos);
    EXPECT_EQ(fileContents(own()), levelText(expected));
    EXPECT_EQ(playerFolder(), std::set<std::string>{"edit.lvl"});
    EXPECT_EQ(fileContents(levelFile()), original());
}

}  // namespace
