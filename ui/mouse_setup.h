// The mouse's set-up at the start of play.
#pragma once

// Resets the driver and sets the pointer up, or turns the mouse off with a message.
void SetUpMouse();
