#pragma once

void CheckHazards();
void CrunchEffect();
// True for a map character the boat runs into with a crunch and sticks on: rocks, stumps,
// docks, other boats, the NO WAKE sign and logs. (Land, of depth 0, strands it as well.)
bool IsHazardChar(char c);
