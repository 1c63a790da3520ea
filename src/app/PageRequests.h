#pragma once

// What the browser page asks of the running game between two frames; the game takes each
// request once, in its next frame. The desktop game is never asked.
namespace page_requests {

// The page has put a level file of the player's own in the level's place: the studio reads it.
void askToReadLevelFile();

// Whether that was asked since the last call.
bool takeReadLevelFile();

}  // namespace page_requests
