// Scrolling the map window, and the view brought over the boat.
#pragma once

// The four scroll commands (keys 4, 6, 8 and 2).
void ScrollLeft();
void ScrollRight();
void ScrollUp();
void ScrollDown();
// A boat put down outside the window (a day's start cell, a restored game, a rescue, a
// drift) brings the view over it: the origin moves by whole cells, the fewest that show the
// boat. No time passes and the heading stays. The first only moves the origin (true when
// it moved), for a caller that draws the window next; the second also draws it.
bool MoveViewOverBoat();
void ScrollViewOverBoat();
// A new day's view, or a new lake's: the window back at the lake's top left corner, drawn.
void DrawViewAtOrigin();
