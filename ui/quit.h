// Leaving the game: the quit question and the closing line.
#pragma once

// Returns only when the player does not confirm.
void QuitGame();
// What the quit tells the floors above before the game ends (the angler's log ends the day
// in play); handed down by the shell.
void SetQuitConfirmedCall(void (*call)());
