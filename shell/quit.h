// Leaving the program.
#pragma once

#include <string_view>

// Returns only when the player does not confirm.
void QuitGame();
[[noreturn]] void FatalGraphicsError(std::string_view subject);
// Ends the program with a clear message on the text screen naming the file (and line) that
// could not be read: the end a run-time I/O error would bring. Exit code 2.
[[noreturn]] void FatalFileError(std::string_view file, std::string_view reason);
