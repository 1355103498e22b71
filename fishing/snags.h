/*
 * Declares the snag check at the cast cursor and the bait suggestions.
 */
#pragma once

void CheckSnag();
void ShowWeedHint();
void ShowStumpHint();
void ShowShoreHint();
void ShowBadLuckHint();
