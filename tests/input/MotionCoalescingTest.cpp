// Motion events can't crowd key and button events out of SDL's queue: while one motion waits,
// the next is dropped as it arrives, SDL's pointer moving all the same. The pointer is moved with
// SDL_WarpMouse, whose motion event comes through the event filter as a real mouse's would;
// pushed events bypass the filter, as SDL documents.
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "input/MotionCoalescing.h"
#include "input/MouseAndKeyboard.h"

namespace {

using MotionCoalescing = SdlQueueTest;

// One thing the hand does: a key or a button event, or the mouse moved through `moves` places
// ending at (x, y), inside the 64 by 64 test window.
struct Step {
    SDL_Event event;  // used when moves is 0
    int moves;
    Uint16 x, y;
};

Step key(Uint8 type, SDLKey sym) {
    return {keyEvent(type, sym), 0, 0, 0};
}
Step button(Uint8 type, Uint8 which) {
    return {buttonEvent(type, which), 0, 0, 0};
}
Step moves(int count, Uint16 x, Uint16 y) {
    return {SDL_Event{}, count, x, y};
}

// A readable name for an event that is not a motion.
std::string describe(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            return std::string("down ") + SDL_GetKeyName(event.key.keysym.sym);
        case SDL_KEYUP:
            return std::string("up ") + SDL_GetKeyName(event.key.keysym.sym);
        case SDL_MOUSEBUTTONDOWN:
            return "button down " + std::to_string(event.button.button);
        case SDL_MOUSEBUTTONUP:
            return "button up " + std::to_string(event.button.button);
        default:
            return "type " + std::to_string(event.type);
    }
}

// The path of a burst: `count` places, each away from the one before, the last at (x, y).
void moveThrough(int count, Uint16 x, Uint16 y) {
    for (int i = count - 1; i >= 0; --i) {
        SDL_WarpMouse(static_cast<Uint16>((x + 7 * i) % 64), static_cast<Uint16>((y + 3 * i) % 64));
    }
}

TEST_F(MotionCoalescing, BurstsOfMotionLoseNoKeyOrButtonEvent) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"D held through 300 moves",
         {key(SDL_KEYDOWN, SDLK_d), moves(300, 40, 50), key(SDL_KEYUP, SDLK_d)}},
        {"a drag between keys",
         {key(SDL_KEYDOWN, SDLK_SPACE), moves(200, 10, 20),
          button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), moves(250, 60, 5),
          key(SDL_KEYUP, SDLK_SPACE), moves(130, 33, 44),
          button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), key(SDL_KEYDOWN, SDLK_PERIOD),
          key(SDL_KEYUP, SDLK_PERIOD)}},
        {"moves first, then Ctrl with the right button",
         {moves(1000, 1, 2), key(SDL_KEYDOWN, SDLK_LCTRL),
          button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), moves(127, 63, 63),
          button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT), key(SDL_KEYUP, SDLK_LCTRL), moves(1, 5, 6)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MouseAndKeyboard mk;
        mk.scan();  // the game's first scan sets the filter
        ASSERT_EQ(pendingEvents(), 0);

        std::vector<std::string> sent;
        std::set<int32_t> pressed;  // key codes
        Uint16 lastX = 0;
        Uint16 lastY = 0;
        for (const Step& step : c.steps) {
            if (step.moves > 0) {
                moveThrough(step.moves, step.x, step.y);
                lastX = step.x;
                lastY = step.y;
            } else {
                push(step.event);
                sent.push_back(describe(step.event));
                if (step.event.type == SDL_KEYDOWN) {
                    pressed.insert(step.event.key.keysym.sym);
                }
            }
        }

        // Scans until the queue is empty: the key and button events come out whole and in
        // their order, with at most one motion before each and one after the last.
        std::vector<std::string> taken;
        int motionsInARow = 0;
        std::set<int32_t> seenDown;  // key codes
        for (int scans = 0; pendingEvents() > 0; ++scans) {
            ASSERT_LT(scans, 40) << "the queue does not empty";
            mk.scan();
            for (const KeyState& entry : mk.keys) {
                if (entry.down) {
                    seenDown.insert(entry.sym);
                }
            }
            if (mk.event.type == SDL_MOUSEMOTION) {
                ++motionsInARow;
                ASSERT_LE(motionsInARow, 1) << "after " << taken.size() << " key or button events";
            } else {
                motionsInARow = 0;
                taken.push_back(describe(mk.event));
            }
        }
        EXPECT_EQ(taken, sent);
        EXPECT_EQ(mk.mouseX, lastX);
        EXPECT_EQ(mk.mouseY, lastY);
        // Every key pressed was held for a scan at least, and none is held now.
        EXPECT_EQ(seenDown, pressed);
        for (int32_t i = 0; i < kKeyCount; ++i) {
            EXPECT_FALSE(mk.keys[i].down) << "entry " << i << " is still held";
        }
    }
}

// What the filter lets through: everything but a motion that finds another one queued.
TEST_F(MotionCoalescing, OnlyAMotionFindingAnotherQueuedIsDropped) {
    MouseAndKeyboard mk;
    mk.scan();
    const SDL_EventFilter filter = SDL_GetEventFilter();
    ASSERT_NE(filter, nullptr) << "the scan set no event filter";

    const SDL_Event others[] = {
        keyEvent(SDL_KEYDOWN, SDLK_d),
        keyEvent(SDL_KEYUP, SDLK_ESCAPE),
        buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
        buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT),
        buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP),
        typedEvent(SDL_ACTIVEEVENT),
        typedEvent(SDL_QUIT),
        typedEvent(SDL_JOYAXISMOTION),
        typedEvent(SDL_VIDEOEXPOSE),
    };
    struct Queue {
        const char* what;
        std::vector<SDL_Event> events;
        bool motionWaits;
    };
    const std::vector<Queue> queues = {
        {"empty", {}, false},
        {"keys and buttons only",
         {keyEvent(SDL_KEYDOWN, SDLK_a), buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE)},
         false},
        {"a motion", {motionEvent(1, 2)}, true},
        {"a motion behind a key", {keyEvent(SDL_KEYDOWN, SDLK_a), motionEvent(1, 2)}, true},
    };
    for (const Queue& queue : queues) {
        SCOPED_TRACE(queue.what);
        drainQueue();
        for (const SDL_Event& event : queue.events) {
            push(event);
        }
        for (const SDL_Event& event : others) {
            EXPECT_EQ(filter(&event), 1) << describe(event);
        }
        const SDL_Event motion = motionEvent(9, 9);
        EXPECT_EQ(filter(&motion), queue.motionWaits ? 0 : 1);
        EXPECT_EQ(pendingEvents(), static_cast<int>(queue.events.size()))
            << "the filter changed the queue";
    }
}

// SDL forgets its filter when its video starts again, and empties its queue when a filter is
// set: the next scan sets it again and keeps what was waiting, in its order.
TEST_F(MotionCoalescing, SetAgainAfterVideoRestartsKeepingWhatWaits) {
    MouseAndKeyboard mk;
    mk.scan();
    ASSERT_NE(SDL_GetEventFilter(), nullptr);

    SDL_Quit();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_NE(SDL_SetVideoMode(64, 64, 32, 0), nullptr) << SDL_GetError();
    drainQueue();

    push(keyEvent(SDL_KEYDOWN, SDLK_a));
    SDL_WarpMouse(10, 11);
    push(keyEvent(SDL_KEYUP, SDLK_a));
    ASSERT_EQ(pendingEvents(), 3);

    const Uint8 expected[] = {SDL_KEYDOWN, SDL_MOUSEMOTION, SDL_KEYUP};
    for (Uint8 type : expected) {
        mk.scan();
        EXPECT_EQ(mk.event.type, type);
    }
    EXPECT_EQ(mk.mouseX, 10);
    EXPECT_EQ(mk.mouseY, 11);
    EXPECT_FALSE(mk.pressed(KEY_A));

    // The filter is back.
    moveThrough(200, 30, 31);
    EXPECT_EQ(pendingEvents(), 1);
    mk.scan();
    EXPECT_EQ(mk.mouseX, 30);
    EXPECT_EQ(mk.mouseY, 31);
}

}  // namespace
