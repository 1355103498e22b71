// The day clock and the bottom line.
#pragma once

void ChargeTime();
void NewDayOnSameLake();
void DrawBottomLine();
// What the clock tells the floors above when the day runs out and when the day after it
// begins (the angler's log); handed down by the shell.
void SetDayRunOutCalls(void (*ranOut)(), void (*nextDayBegun)());
// Sets pendingSeconds to `seconds`, charges them and redraws the TIME field.
void ChargeAndShowTime(int seconds);
