#pragma once

// ALT-Z: hides the game behind a directory listing until a key.
void ShowBossScreen();
