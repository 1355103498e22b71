// The lake catalogue: the lake files of the play directory, listed on the title screen.
#pragma once

constexpr int kMaxLakes = 50;

// Fills gs.lakeNames/gs.lakeFiles and writes the list on the screen.
void ListLakes();
