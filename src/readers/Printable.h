#pragma once

#include <string>
#include <string_view>

// `text` as it may be shown on a terminal: printable ASCII as it is, every other byte (control
// characters, DEL, and every byte from 128 up) as \xNN in lower-case hex. Messages that quote a
// file's bytes or a name given on the command line pass them through here, so that nothing a
// data file holds can move the cursor, retitle the window or clear the screen.
std::string printable(std::string_view text);
