// Leaving the program when the graphics kit cannot be set up.
#pragma once

#include <string_view>

[[noreturn]] void FatalGraphicsError(std::string_view subject);
