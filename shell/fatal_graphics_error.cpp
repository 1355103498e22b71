// The graphics kit's failure at start-up ends the program with the kit's own error text.
#include "shell/fatal_graphics_error.h"

#include <string>

#include "platform/graphics.h"
#include "platform/program.h"

void FatalGraphicsError(std::string_view subject) {
  const int error = gfx::GraphResult();
  program::WriteTextLine(std::string(subject) + ": " + gfx::GraphErrorMsg(error));
  program::Exit(1);
}
