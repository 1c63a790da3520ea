#include "Probe.h"

namespace probe {

// Where the game's text positions (app/RoundText.h, editor/EditorText.h) put the named text in
// the game's font, written as "x y"; the studio's lines at the top right stand by their text's
// length.
int textAt(const std::string& name, const std::string& text) {
    constexpr int32_t g = 9;
    const auto length = static_cast<int32_t>(text.size());
    const struct {
        const char* name;
        At at;
    } places[] = {
        {"crashed", round_text::crashed(g)},
        {"pressEnter", round_text::pressEnter(g)},
        {"getReady", round_text::getReady(g)},
        {"countdownNumber", round_text::countdownNumber(g)},
        {"brushName", editor_text::brushName(g)},
        {"message", editor_text::message(g)},
        {"wayStatus", editor_text::wayStatus(g)},
        {"studioMessage", editor_text::studioMessage(g)},
        {"cellPlace", editor_text::cellPlace(g)},
        {"studioPlace", editor_text::studioPlace(length, kWidth, g)},
        {"studioHint", editor_text::studioHint(length, kWidth, g)},
    };
    for (const auto& place : places) {
        if (name == place.name) {
            std::printf("%d %d\n", place.at.x, place.at.y);
            return 0;
        }
    }
    std::fprintf(stderr, "no text position is named %s\n", name.c_str());
    return 2;
}

}  // namespace probe
