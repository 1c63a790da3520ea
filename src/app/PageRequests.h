#pragma once

// What the browser page asks of the running game between two frames; the game takes each
// request once, in its next frame. The desktop game is never asked.
namespace page_requests {

// The page has put a level file of the player's own in the level's place: the studio reads it.
void askToReadLevelFile();

// Whether that was asked since the last call.
bool takeReadLevelFile();

// The page asks for a new cave at a grade (0 easy, 1 fair, 2 hard, 3 expert): the studio
// fills the whole level with one and plays it.
void askForNewCave(int grade);

// The grade asked for since the last call, or -1.
int takeNewCave();

}  // namespace page_requests
