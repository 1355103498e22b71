#pragma once

void RunCastMode();
void PlaceCastCursorAboveBoat();
