// The key table against SDL itself: the game's vocabulary is every key symbol SDL 1.2 names
// from Backspace (8) to Euro (321), in ascending order of code, leaving out the international
// keys (160 to 255) and Compose (314). SDL's own key names tell which codes are symbols at
// all, so a key left out, doubled or bound to the wrong code shows here.
#include <SDL.h>
#include <SDL_keysym.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "InputTestSupport.h"
#include "input/KeyName.h"
#include "input/MouseAndKeyboard.h"

namespace {

constexpr int kFirstCode = 8;   // SDLK_BACKSPACE
constexpr int kLastCode = 321;  // SDLK_EURO
constexpr int kKeysInTable = 133;

// Whether SDL has a symbol for the code. SDL answers "unknown key" for the codes it leaves
// unassigned; its key names exist only while its video subsystem runs.
bool sdlNamesKey(int code) {
    const char* name = SDL_GetKeyName(static_cast<SDLKey>(code));
    return name != nullptr && name[0] != '\0' && std::strcmp(name, "unknown key") != 0;
}

// The key codes of the table, in table order, as SDL lists its symbols.
std::vector<int> sdlCodesOfTheTable() {
    std::vector<int> codes;
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        const bool international = code >= 160 && code <= 255;
        const bool compose = code == 314;
        if (!international && !compose && sdlNamesKey(code)) {
            codes.push_back(code);
        }
    }
    return codes;
}

using KeyTable = SdlQueueTest;

TEST_F(KeyTable, BindsEveryNamedSdlKeyInOrderOfCode) {
    const std::vector<int> codes = sdlCodesOfTheTable();
    ASSERT_EQ(codes.size(), static_cast<size_t>(kKeysInTable))
        << "SDL names " << codes.size() << " keys from " << kFirstCode << " to " << kLastCode;
    ASSERT_EQ(kKeyCount, kKeysInTable);
    MouseAndKeyboard mk;
    for (int32_t i = 0; i < kKeyCount; ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i << ", SDL's \""
                                        << SDL_GetKeyName(static_cast<SDLKey>(codes[i])) << "\"");
        EXPECT_EQ(static_cast<int32_t>(mk.keys[i].name), i);
        EXPECT_EQ(mk.keys[i].sym, codes[i]);
        EXPECT_FALSE(mk.keys[i].down);
    }
}

// Each key the game reads is named after its SDL symbol: KEY_RETURN is SDLK_RETURN.
TEST(KeyTableNames, TheKeysTheGameReadsAreBoundToTheirNamesakes) {
    const struct {
        KEY_NAME name;
        SDLKey sym;
    } cases[] = {
        {KEY_RETURN, SDLK_RETURN}, {KEY_ESCAPE, SDLK_ESCAPE}, {KEY_SPACE, SDLK_SPACE},
        {KEY_COMMA, SDLK_COMMA},   {KEY_PERIOD, SDLK_PERIOD}, {KEY_D, SDLK_d},
        {KEY_O, SDLK_o},           {KEY_F4, SDLK_F4},         {KEY_RALT, SDLK_RALT},
        {KEY_LALT, SDLK_LALT},     {KEY_RCTRL, SDLK_RCTRL},   {KEY_LCTRL, SDLK_LCTRL},
    };
    MouseAndKeyboard mk;
    for (const auto& c : cases) {
        ASSERT_GE(c.name, 0);
        ASSERT_LT(c.name, kKeyCount);
        EXPECT_EQ(mk.keys[c.name].sym, static_cast<int32_t>(c.sym)) << "key " << c.name;
    }
}

using KeyTableScan = SdlQueueTest;

// Pressing and releasing each key through SDL's queue moves that key's entry and no other;
// Escape instead requests quitting.
TEST_F(KeyTableScan, EachKeyCodeDrivesOnlyItsOwnEntry) {
    const std::vector<int> codes = sdlCodesOfTheTable();
    ASSERT_EQ(codes.size(), static_cast<size_t>(kKeysInTable));
    for (int32_t entry = 0; entry < kKeysInTable; ++entry) {
        const auto sym = static_cast<SDLKey>(codes[entry]);
        SCOPED_TRACE(testing::Message() << "SDL key " << codes[entry]);
        MouseAndKeyboard mk;
        push(keyEvent(SDL_KEYDOWN, sym));
        mk.scan();
        const bool isEscape = sym == SDLK_ESCAPE;
        EXPECT_EQ(mk.quit, isEscape);
        for (int32_t i = 0; i < kKeyCount; ++i) {
            const bool expectDown = i == entry && !isEscape;
            EXPECT_EQ(mk.pressed(static_cast<KEY_NAME>(i)), expectDown) << "entry " << i;
        }
        push(keyEvent(SDL_KEYUP, sym));
        mk.scan();
        EXPECT_FALSE(mk.pressed(static_cast<KEY_NAME>(entry)));
    }
}

}  // namespace
