// The LCD depth finder.
#pragma once

void ToggleLcd();
void LcdOnCommand();
void LcdOffCommand();
void DrawLcd();
// Sets gs.lcdScale from the depth under the boat (2, 5 or 10 feet a mark) and draws the
// scale; inside the display's viewport, as DrawLcd sets it.
void ComputeLcdScale();
