// The calls the browser page makes into the game (web/shell.html): exported by name.
#include <emscripten.h>

#include <string>

#include "app/KeyLegend.h"
#include "app/PageRequests.h"

extern "C" EMSCRIPTEN_KEEPALIVE void zephlark_read_level_file() {
    page_requests::askToReadLevelFile();
}

extern "C" EMSCRIPTEN_KEEPALIVE void zephlark_new_cave(int grade) {
    page_requests::askForNewCave(grade);
}

// The page's lists of keys: 0 the game's, 1 the studio's own (the lines it shares with the game
// left out). The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zephlark_key_legend(int which) {
    static std::string legend;
    legend = which == 1 ? keyLegendHtml(input::kStudioBindings, true)
                        : keyLegendHtml(input::kGameBindings);
    return legend.c_str();
}
