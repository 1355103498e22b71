// The command panel at the left of the screen.
#pragma once

#include <array>

#include "ui/pointer.h"

// The 27 command rectangles of the command panel, numbered 1..27 (element 0 is number 1).
extern const std::array<Hotspot, 27> kCommandHotspots;

void DrawCommandPanel();
void RefreshPanelAndStatusBar();
void DrawHotkeyLetters();
void DrawSpeedBoxes();

// The items whose rows light up yellow while in use.
enum class PanelItem { kLifeJacket, kAnchor, kTrollMotor, kPaddle };
// Fills one item's area yellow when in use and light grey when not, writes its text again in
// black and redraws the red letters the fill covered.
void DrawPanelItem(PanelItem item, bool inUse);
// Row 4 with no speed lit: the outboard is off.
void ClearSpeedBoxes();
// The aerator's ON and OFF boxes, one of them yellow.
void DrawAeratorSwitch();
