// The command panel at the left of the screen.
#pragma once

void DrawCommandPanel();
void RefreshPanelAndStatusBar();
void DrawHotkeyLetters();
void DrawSpeedBoxes();
