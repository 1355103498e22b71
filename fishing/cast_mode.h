// Cast mode, the second command loop, and the steps it takes around its commands.
#pragma once

// How cast mode runs what the player types or clicks: through the one command list, which
// the shell keeps and hands in (shell/dispatch.h), since the list names commands of every
// folder, cast mode's own among them.
struct CastModeDispatch {
  void (*key)(char key);  // a plain key, upper-cased
  void (*extendedKey)(int scan);
  void (*click)(int hotspot);  // 1..27 of the command panel
};

void RunCastMode(const CastModeDispatch& dispatch);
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
