// The rod box.
#pragma once

void ShowRodBox();
// The line of the rod in hand (gs.selectedRod), in the colours of a highlighted row or a
// plain one; it also sets gs.rodText to the line.
void DrawRodLine(bool highlighted);
