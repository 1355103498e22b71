// Anchor, life jacket and citations.
#pragma once

void ToggleLifeJacket();
void AnchorCommand();  // lowers the anchor when it is "Up", else raises it
void LowerAnchor();
void RaiseAnchor();
void AnchorLossCheck();
void CitationCheck();
void AnchorDragCheck();
// A citation may disqualify the angler for the rest of the day (gs.disqualified).
bool DisqualifiedToday();
// The weigh-in asks this first: when the day is barred it says so and answers true, and
// nothing is weighed in.
bool RefuseDisqualifiedWeighIn();
