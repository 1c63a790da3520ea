#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The editor's messages in the window: the latest one stays for kMessageMs; one that matters
// beyond the window also goes to standard output.
namespace editor {

class Messages {
public:
    static constexpr uint32_t kMessageMs = 2000;  // how long a message stays in the window

    // Shows the text from `now` on, and also writes it on its own line to standard output when
    // `onConsole` is set.
    void say(const std::string& text, bool onConsole, uint32_t now);

    // The message in the window now, empty when none shows; the clock is read only while there
    // is a message.
    std::string shown(const std::function<uint32_t()>& clock) const;

private:
    std::string message_;
    uint32_t shownAt_ = 0;
};

}  // namespace editor
