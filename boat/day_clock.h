// The day clock and the bottom line.
#pragma once

void ChargeTime();
void NewDayOnSameLake();
void DrawBottomLine();
// Sets pendingSeconds to `seconds`, charges them and redraws the TIME field.
void ChargeAndShowTime(int seconds);
