#pragma once

#include <string>

#include "input/Bindings.h"

// The browser page's lists of keys, printed from a screen's table: a <dt> of the keys and a <dd>
// of what they do (the words --help uses) for every line the welcome picture shows, ready to go
// inside the page's <dl>. With `ownOnly`, the studio's list leaves out the lines it shares with
// the game, which the page lists in a panel of their own.
std::string keyLegendHtml(const input::Bindings& bindings, bool ownOnly = false);
