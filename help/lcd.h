// The LCD depth finder.
#pragma once

void ToggleLcd();
void LcdOnCommand();
void LcdOffCommand();
void DrawLcd();
void ComputeLcdScale();
