// Leaving the program.
#pragma once

#include <string_view>

// Returns only when the player does not confirm.
void QuitGame();
[[noreturn]] void FatalGraphicsError(std::string_view subject);
