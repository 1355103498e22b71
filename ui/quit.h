// Leaving the game: the quit question and the closing line.
#pragma once

// Returns only when the player does not confirm.
void QuitGame();
