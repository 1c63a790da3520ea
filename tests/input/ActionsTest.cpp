// A screen's input read as actions through its table of keys: what is held, what went down in
// this frame, a key with its modifier, Escape as the scan's quit, the mouse and the joystick.
// No SDL: the scans are made by hand.
#include <gtest/gtest.h>

#include "input/Actions.h"

namespace {

using input::Action;

// Builds a scan where only the listed keys are down, indexed by each key's enum value; mouse,
// joystick and quit keep their defaults.
input::Scan withKeys(std::initializer_list<KEY_NAME> keys) {
    input::Scan scan;
    for (const KEY_NAME key : keys) {
        scan.keys[static_cast<size_t>(key)] = true;
    }
    return scan;
}

TEST(ActionsTest, AKeyIsHeldWhileDownAndPressedOnlyInTheFrameItWentDown) {
    // Held follows the current scan, while pressed also needs the action to have been off in the
    // previous update, so these updates must run in this order.
    input::Actions actions(input::kGameBindings);
    actions.update(withKeys({KEY_SPACE}));
    EXPECT_TRUE(actions.held(Action::Climb));
    EXPECT_TRUE(actions.pressed(Action::Climb));
    actions.update(withKeys({KEY_SPACE}));
    EXPECT_TRUE(actions.held(Action::Climb));
    EXPECT_FALSE(actions.pressed(Action::Climb)) << "held on, not pressed again";
    // The empty scan releases Space, so the next scan that holds it again counts as a new press.
    actions.update(withKeys({}));
    EXPECT_FALSE(actions.held(Action::Climb));
    actions.update(withKeys({KEY_SPACE}));
    EXPECT_TRUE(actions.pressed(Action::Climb)) << "a new press";
}

TEST(ActionsTest, AKeyWithAModifierAsksOnlyWithTheModifierHeld) {
    const struct {
        std::initializer_list<KEY_NAME> keys;
        bool saves;
    } cases[] = {
        {{KEY_S}, false},
        {{KEY_LCTRL, KEY_S}, true},
        {{KEY_RCTRL, KEY_S}, true},
        {{KEY_LALT, KEY_S}, false},
        {{KEY_LCTRL}, false},
    };
    // A fresh Actions for each case, so no earlier frame counts as already held; Ctrl on either
    // side turns S into Save, while Alt or Ctrl alone does not.
    for (const auto& c : cases) {
        input::Actions actions(input::kGameBindings);
        actions.update(withKeys(c.keys));
        EXPECT_EQ(actions.pressed(Action::Save), c.saves);
        EXPECT_EQ(actions.held(Action::Save), c.saves);
    }
    // The studio's keys: Ctrl+R reverts, R alone does nothing; Alt+F4 quits at once.
    input::Actions studio(input::kStudioBindings);
    studio.update(withKeys({KEY_R}));
    EXPECT_FALSE(studio.pressed(Action::Revert));
    // R was already down when Ctrl joined, so the combination gives no press; releasing R with
    // Ctrl still held lets the next scan count R as going down.
    studio.update(withKeys({KEY_LCTRL, KEY_R}));
    EXPECT_FALSE(studio.pressed(Action::Revert)) << "R went down before Ctrl did";
    studio.update(withKeys({KEY_LCTRL}));
    studio.update(withKeys({KEY_LCTRL, KEY_R}));
    EXPECT_TRUE(studio.pressed(Action::Revert));
    // Right Alt with F4 is enough to hold QuitNow in a single scan.
    studio.update(withKeys({KEY_RALT, KEY_F4}));
    EXPECT_TRUE(studio.held(Action::QuitNow));
}

TEST(ActionsTest, EscapeIsTheScansQuitNotTheKeysState) {
    input::Actions actions(input::kGameBindings);
    input::Scan scan = withKeys({KEY_ESCAPE});
    actions.update(scan);
    EXPECT_FALSE(actions.pressed(Action::Quit)) << "the key's state alone asks nothing";
    // Only the scan's quit flag drives Quit, and it then acts like a key: pressed in its first
    // frame, held without a press in the next.
    scan.quit = true;
    actions.update(scan);
    EXPECT_TRUE(actions.pressed(Action::Quit));
    actions.update(scan);
    EXPECT_TRUE(actions.held(Action::Quit));
    EXPECT_FALSE(actions.pressed(Action::Quit));
}

TEST(ActionsTest, MouseButtonsAndTheJoystickGiveTheirActions) {
    input::Actions actions(input::kGameBindings);
    // The scan's defaults leave every key up, so only the middle button and the start button act
    // here.
    input::Scan scan;
    scan.mouse.x = 130;
    scan.mouse.y = 70;
    scan.mouse.middle = true;
    scan.joystick[input::kJoystickStart] = true;
    actions.update(scan);
    // The middle button copies the cell, and painting stays off with it.
    EXPECT_TRUE(actions.pressed(Action::CopyCell));
    EXPECT_FALSE(actions.held(Action::Paint));
    EXPECT_TRUE(actions.pressed(Action::Start)) << "joystick button 3 starts";
    EXPECT_TRUE(actions.held(Action::Climb)) << "and climbs";
    EXPECT_EQ(actions.mouse().x, 130);
    EXPECT_EQ(actions.mouse().y, 70);
    // Releasing start while quit goes down drops Climb and gives QuitNow at once.
    scan.joystick[input::kJoystickStart] = false;
    scan.joystick[input::kJoystickQuit] = true;
    actions.update(scan);
    EXPECT_FALSE(actions.held(Action::Climb));
    EXPECT_TRUE(actions.pressed(Action::QuitNow));
}

// A key bound on one screen asks nothing on a screen whose table leaves it out.
TEST(ActionsTest, AScreenHearsOnlyTheKeysOfItsOwnTable) {
    // Tab, P and F are fed through each table in turn: the game table ignores them, the studio
    // maps them to its editing actions, and the play table reads P as Pause.
    const input::Scan scan = withKeys({KEY_TAB, KEY_P, KEY_F});
    input::Actions game(input::kGameBindings);
    game.update(scan);
    EXPECT_FALSE(game.pressed(Action::EditView));
    EXPECT_FALSE(game.pressed(Action::Fill));
    input::Actions studio(input::kStudioBindings);
    studio.update(scan);
    EXPECT_TRUE(studio.pressed(Action::EditView));
    EXPECT_TRUE(studio.pressed(Action::Palette));
    EXPECT_TRUE(studio.pressed(Action::Fill));
    input::Actions play(input::kPlayBindings);
    play.update(scan);
    EXPECT_TRUE(play.pressed(Action::Pause));
    EXPECT_FALSE(play.pressed(Action::EditView));
}

// The repeat mode is set per table, so the brush repeats while held in the game but only after its
// first press in the studio.
TEST(ActionsTest, TheTablesSayHowTheBrushRepeatsAndWhoTakesQuickClicks) {
    EXPECT_EQ(input::kGameBindings.repeatOf(Action::BrushBack), input::Repeat::WhileHeld);
    EXPECT_EQ(input::kStudioBindings.repeatOf(Action::BrushBack), input::Repeat::PressThenRepeat);
    EXPECT_EQ(input::kStudioBindings.repeatOf(Action::BrushForward),
              input::Repeat::PressThenRepeat);
    EXPECT_EQ(input::kStudioBindings.repeatOf(Action::Paint), input::Repeat::WhileHeld);
    EXPECT_FALSE(input::kGameBindings.quickClicks);
    EXPECT_TRUE(input::kStudioBindings.quickClicks);
}

}  // namespace
