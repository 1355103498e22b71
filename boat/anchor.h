// Anchor, life jacket and citations.
#pragma once

void ToggleLifeJacket();
void AnchorCommand();  // lowers the anchor when it is "Up", else raises it
void LowerAnchor();
void RaiseAnchor();
void AnchorLossCheck();
void CitationCheck();
void AnchorDragCheck();
