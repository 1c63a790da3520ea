#include "app/PageRequests.h"

namespace page_requests {

namespace {

bool readLevelFileAsked = false;

}  // namespace

void askToReadLevelFile() {
    readLevelFileAsked = true;
}

bool takeReadLevelFile() {
    const bool asked = readLevelFileAsked;
    readLevelFileAsked = false;
    return asked;
}

}  // namespace page_requests
