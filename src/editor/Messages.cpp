#include "editor/Messages.h"

#include <iostream>

namespace editor {

void Messages::say(const std::string& text, bool onConsole, uint32_t now) {
    message_ = text;
    shownAt_ = now;
    if (onConsole) {
        // The status block before it ends without a line end.
        std::cout << '\n' << text << std::endl;
    }
}

std::string Messages::shown(const std::function<uint32_t()>& clock) const {
    if (message_.empty() || clock() - shownAt_ >= kMessageMs) {
        return {};
    }
    return message_;
}

}  // namespace editor
