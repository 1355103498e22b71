// The end of the program when a file it cannot do without cannot be read or written.
#pragma once

#include <string_view>

// Ends the program with a clear message on the text screen naming the file (and line) that
// could not be read: the end a run-time I/O error would bring. Exit code 2.
[[noreturn]] void FatalFileError(std::string_view file, std::string_view reason);
