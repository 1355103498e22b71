// Cast mode, the second command loop, and the steps it takes around its commands.
#pragma once

void RunCastMode();
// The cursor above the boat: cast mode puts it there on entry and after every move of the
// boat, the scrolls after theirs.
void PlaceCastCursorAboveBoat();
// The cast cursor keys: 8 pixels a step in each direction given (-1, 0 or 1), as far as
// the cursor's limits allow.
void MoveCastCursor(int dx, int dy);
// A command cast mode does not permit: the lake cannot change while casting.
void RefuseInCastMode();
// After a weigh-in the player fishes on: cast mode ends at once, without its leaving
// steps, and the main loop begins the next day on the same lake.
void EndCastModeForNewDay();
