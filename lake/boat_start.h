// Where the boat starts each day.
#pragma once

// Puts the boat on its start cell for the day: beside the weigh-in flag, or the nearest
// open water.
void PlaceBoatAtStart();
