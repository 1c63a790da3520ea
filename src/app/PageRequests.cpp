/*
 * One-shot requests, set by the page and cleared by the game: each take returns what was asked and
 * resets it, and a second ask before a take replaces the first.
 */
#include "app/PageRequests.h"

namespace page_requests {

namespace {

bool readLevelFileAsked = false;
int newCaveAsked = -1;

}  // namespace

void askToReadLevelFile() {
    readLevelFileAsked = true;
}

bool takeReadLevelFile() {
    const bool asked = readLevelFileAsked;
    readLevelFileAsked = false;
    return asked;
}

void askForNewCave(int grade) {
    newCaveAsked = grade;
}

int takeNewCave() {
    const int grade = newCaveAsked;
    newCaveAsked = -1;
    return grade;
}

}  // namespace page_requests
