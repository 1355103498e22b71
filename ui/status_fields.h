// The four number fields of the status bar and the keyboard cast cross.
#pragma once

void DrawTimeField();
void DrawGasField();
void DrawBatteryField();
void DrawPointsField();

// The keyboard cast cross, only without the mouse. The erase puts the saved block back
// where it was taken; the forget drops it when the screen under it has been drawn anew.
void DrawCastCursor();
void EraseCastCursor();
void ForgetCastCursor();
