#pragma once

void MakeCast();
// The reach in pixels of the selected rod for this angler (0 without a rod).
int RodReach();
// True when an aim dx, dy pixels from the boat (dx > 0: west of it, dy > 0: north of it) is
// behind a boat with this heading 'a'..'h'.
bool AimBehindBoat(char heading, int dx, int dy);
