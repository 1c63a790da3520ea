// The calls the browser page makes into the game (web/shell.html): exported by name.
#include <emscripten.h>

#include "app/PageRequests.h"

extern "C" EMSCRIPTEN_KEEPALIVE void zephlark_read_level_file() {
    page_requests::askToReadLevelFile();
}

extern "C" EMSCRIPTEN_KEEPALIVE void zephlark_new_cave(int grade) {
    page_requests::askForNewCave(grade);
}
