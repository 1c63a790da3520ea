#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "input/EventHandler.h"
#include "input/Joystick.h"

namespace {

TEST(QuantiseAxis, DividesByTenThousandTowardZero) {
    struct Case {
        int32_t axis;
        int32_t expected;
    };
    const Case cases[] = {
        {0, 0},     {9999, 0},  {-9999, 0},   {10000, 1}, {-10000, -1},
        {19999, 1}, {20000, 2}, {-20000, -2}, {32767, 3}, {-32768, -3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quantiseAxis(c.axis), c.expected) << "axis value " << c.axis;
    }
}

// Runs each test with SDL shut down before and after, so the joystick subsystem is started by
// the object under test. Tests that need a joystick-less machine skip when one is attached.
class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override { SDL_Quit(); }
    void TearDown() override { SDL_Quit(); }

    static void expectAxisIndices(const Joystick& joystick) {
        const int32_t axes[Joystick::kStickCount][2] = {{0, 1}, {4, 3}, {2, 2}, {6, 7}};
        for (int i = 0; i < Joystick::kStickCount; ++i) {
            EXPECT_EQ(joystick.sticks[i].xAxis, axes[i][0]) << "stick " << i;
            EXPECT_EQ(joystick.sticks[i].yAxis, axes[i][1]) << "stick " << i;
        }
    }

    static void expectAllZero(const Joystick& joystick) {
        for (int i = 0; i < Joystick::kStickCount; ++i) {
            EXPECT_EQ(joystick.sticks[i].x, 0) << "stick " << i;
            EXPECT_EQ(joystick.sticks[i].y, 0) << "stick " << i;
        }
        for (int i = 0; i < Joystick::kButtonCount; ++i) {
            EXPECT_EQ(joystick.buttons[i], 0) << "button " << i;
        }
    }
};

TEST_F(JoystickTest, StartsTheJoystickSubsystemWithFixedAxes) {
    Joystick joystick;
    EXPECT_NE(SDL_WasInit(SDL_INIT_JOYSTICK), 0u);
    expectAxisIndices(joystick);
}

TEST_F(JoystickTest, WithoutJoystickIsDisabledAndReadsZero) {
    Joystick joystick;
    if (SDL_NumJoysticks() > 0) {
        GTEST_SKIP() << "a joystick is attached";
    }
    EXPECT_FALSE(joystick.enabled);
    EXPECT_EQ(joystick.handle, nullptr);
    expectAllZero(joystick);
    for (int frame = 0; frame < 3; ++frame) {
        SDL_PumpEvents();
        joystick.scan();
    }
    expectAllZero(joystick);
    expectAxisIndices(joystick);
}

TEST_F(JoystickTest, DisabledScanLeavesValuesAlone) {
    Joystick joystick;
    if (SDL_NumJoysticks() > 0) {
        GTEST_SKIP() << "a joystick is attached";
    }
    ASSERT_FALSE(joystick.enabled);
    for (int i = 0; i < Joystick::kStickCount; ++i) {
        joystick.sticks[i].x = i + 1;
        joystick.sticks[i].y = -(i + 1);
    }
    for (int i = 0; i < Joystick::kButtonCount; ++i) {
        joystick.buttons[i] = 1;
    }
    joystick.scan();
    for (int i = 0; i < Joystick::kStickCount; ++i) {
        EXPECT_EQ(joystick.sticks[i].x, i + 1) << "stick " << i;
        EXPECT_EQ(joystick.sticks[i].y, -(i + 1)) << "stick " << i;
    }
    for (int i = 0; i < Joystick::kButtonCount; ++i) {
        EXPECT_EQ(joystick.buttons[i], 1) << "button " << i;
    }
}

// A device as the scan sees it through its readers: the raw values of its axes and buttons.
// An index beyond them reads 0, as SDL answers for an axis or button the device lacks.
struct RawPad {
    Sint16 axes[8] = {};
    Uint8 buttons[12] = {};
};

const RawPad& padOf(SDL_Joystick* device) {
    return *reinterpret_cast<const RawPad*>(device);
}

Sint16 SDLCALL readRawAxis(SDL_Joystick* device, int axis) {
    return axis >= 0 && axis < 8 ? padOf(device).axes[axis] : 0;
}

Uint8 SDLCALL readRawButton(SDL_Joystick* device, int button) {
    return button >= 0 && button < 12 ? padOf(device).buttons[button] : 0;
}

// A joystick whose scan reads the test's pad in place of a device: the pad stands where SDL's
// handle would, and the scan hands its handle to the readers, which read the pad back from it.
class JoystickScanTest : public JoystickTest {
protected:
    void SetUp() override {
        JoystickTest::SetUp();
        joystick = std::make_unique<Joystick>();
        joystick->handle = reinterpret_cast<SDL_Joystick*>(&pad);
    }
    void TearDown() override {
        joystick.reset();
        JoystickTest::TearDown();
    }

    void scan() { joystick->scanWith(readRawAxis, readRawButton); }

    RawPad pad;
    std::unique_ptr<Joystick> joystick;
};

// Each raw axis moved alone, to either side of the dead zone and to its ends, shows in exactly
// the stick values that read it and nowhere else; axis 5 is read by no stick.
TEST_F(JoystickScanTest, EachAxisLandsInItsOwnStickValuesOnBothSidesOfTheDeadZone) {
    // Where each axis lands, as stick and value (0 for x, 1 for y).
    struct Place {
        int stick;
        int value;
    };
    const std::vector<Place> landsIn[8] = {
        {{0, 0}}, {{0, 1}}, {{2, 0}, {2, 1}}, {{1, 1}}, {{1, 0}}, {}, {{3, 0}}, {{3, 1}},
    };
    struct Reading {
        Sint16 raw;
        int32_t reads;
    };
    const Reading readings[] = {
        {-32768, -3}, {-30000, -3}, {-10000, -1}, {-9999, 0}, {0, 0},
        {9999, 0},    {10000, 1},   {19999, 1},   {20000, 2}, {32767, 3},
    };
    for (int axis = 0; axis < 8; ++axis) {
        for (const Reading& reading : readings) {
            SCOPED_TRACE(testing::Message() << "axis " << axis << " at " << reading.raw);
            pad = RawPad();
            pad.axes[axis] = reading.raw;
            scan();
            int32_t expected[Joystick::kStickCount][2] = {};
            for (const Place& place : landsIn[axis]) {
                expected[place.stick][place.value] = reading.reads;
            }
            for (int s = 0; s < Joystick::kStickCount; ++s) {
                EXPECT_EQ(joystick->sticks[s].x, expected[s][0]) << "stick " << s << " x";
                EXPECT_EQ(joystick->sticks[s].y, expected[s][1]) << "stick " << s << " y";
            }
        }
    }
}

// All axes at once, each at a value of its own, and then at other ones: the sticks take them
// all in one scan, and a later scan replaces every value.
TEST_F(JoystickScanTest, EveryStickTakesItsAxesInOneScan) {
    struct Case {
        Sint16 axes[8];
        int32_t sticks[Joystick::kStickCount][2];
    };
    const Case cases[] = {
        {{-32768, -25000, -10000, 9999, 10000, -32768, 20000, 32767},
         {{-3, -2}, {1, 0}, {-1, -1}, {2, 3}}},
        {{32767, 20000, 19999, -9999, -10000, 0, -20000, -30000},
         {{3, 2}, {-1, 0}, {1, 1}, {-2, -3}}},
    };
    for (const Case& c : cases) {
        std::copy(std::begin(c.axes), std::end(c.axes), pad.axes);
        scan();
        for (int s = 0; s < Joystick::kStickCount; ++s) {
            EXPECT_EQ(joystick->sticks[s].x, c.sticks[s][0]) << "stick " << s;
            EXPECT_EQ(joystick->sticks[s].y, c.sticks[s][1]) << "stick " << s;
        }
    }
}

// Each button held alone is read into its own place only (the game climbs on 3, quits on 6 and
// toggles debug drawing on 7); a button past the tenth is not read; letting go reads 0 again.
TEST_F(JoystickScanTest, EachButtonIsReadIntoItsOwnPlace) {
    for (int held = 0; held < 12; ++held) {
        pad = RawPad();
        pad.buttons[held] = 1;
        scan();
        for (int i = 0; i < Joystick::kButtonCount; ++i) {
            EXPECT_EQ(joystick->buttons[i], i == held ? 1 : 0)
                << "button " << held << " held, button " << i << " read";
        }
    }
    std::fill(std::begin(pad.buttons), std::end(pad.buttons), Uint8{1});
    scan();
    for (int i = 0; i < Joystick::kButtonCount; ++i) {
        EXPECT_EQ(joystick->buttons[i], 1) << "button " << i;
    }
    pad = RawPad();
    scan();
    for (int i = 0; i < Joystick::kButtonCount; ++i) {
        EXPECT_EQ(joystick->buttons[i], 0) << "button " << i;
    }
}

// The aggregate builds both devices and takes the joystick count once SDL can answer it.
using EventHandlerTest = JoystickTest;

TEST_F(EventHandlerTest, CountsJoysticksAndBuildsBothDevices) {
    Event_Handler input;
    EXPECT_NE(SDL_WasInit(SDL_INIT_JOYSTICK), 0u);
    EXPECT_EQ(input.joystickCount, SDL_NumJoysticks());
    EXPECT_FALSE(input.keyboard.quit);
    EXPECT_EQ(input.keyboard.keys[KEY_EURO].sym, SDLK_EURO);
    expectAxisIndices(input.joystick);
    if (SDL_NumJoysticks() > 0) {
        GTEST_SKIP() << "a joystick is attached";
    }
    EXPECT_EQ(input.joystickCount, 0);
    EXPECT_FALSE(input.joystick.enabled);
    EXPECT_EQ(input.joystick.handle, nullptr);
    input.keyboard.scan();
    input.joystick.scan();
    for (int i = 0; i < Joystick::kButtonCount; ++i) {
        EXPECT_EQ(input.joystick.buttons[i], 0) << "button " << i;
    }
}

}  // namespace
