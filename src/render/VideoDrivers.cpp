#include <cctype>

#include "render/VideoStart.h"

namespace {

struct StandIn {
    const char* driver;
    const char* shows;  // what it would make of the game
    bool offerIt;       // worth naming as a choice: it does show the game, after a fashion
};

// Only the text-art drivers are offered in the message as a choice; offscreen is not.
constexpr StandIn kStandIns[] = {
    {"aalib", "draw the game as text art in this terminal", true},
    {"caca", "draw the game as text art in this terminal", true},
    {"offscreen", "show nothing at all", false},
};

bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Is `driver` one of the names in the comma-separated `requested`?
bool named(const std::string& driver, const char* requested) {
    if (requested == nullptr) {
        return false;
    }
    const std::string list = requested;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = list.find(',', from);
        // With no comma left, comma is npos and substr takes the rest of the list. For "x11,AAlib"
        // and driver aalib, the second entry matches.
        if (sameName(list.substr(from, comma - from), driver)) {
            return true;
        }
        if (comma == std::string::npos) {
            return false;
        }
        from = comma + 1;
    }
}

}  // namespace

namespace video {

std::string standInProblem(const std::string& driver, const char* requested, const char* display) {
    const StandIn* standIn = nullptr;
    for (const StandIn& candidate : kStandIns) {
        if (sameName(driver, candidate.driver)) {
            standIn = &candidate;
        }
    }
    if (standIn == nullptr || named(driver, requested)) {
        return {};
    }
    std::string why = "no display to open the game's window on (";
    why += display == nullptr || display[0] == '\0'
               ? std::string("DISPLAY is not set")
               : "DISPLAY is \"" + std::string(display) + "\", but no display answers there";
    why += "), and SDL's only other choice, its " + driver + " driver, would " + standIn->shows +
           ". Start the game in a graphical session, or choose a video driver with "
           "SDL_VIDEODRIVER";
    if (standIn->offerIt) {
        why += " (SDL_VIDEODRIVER=" + driver + " plays in the terminal after all)";
    }
    return why + ".";
}

}  // namespace video
