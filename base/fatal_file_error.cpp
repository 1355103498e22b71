// The graphics are closed first, so the message is read on the text screen the program
// started from.
#include "base/fatal_file_error.h"

#include <string>

#include "platform/graphics.h"
#include "platform/program.h"

namespace {

constexpr int kFileErrorExitCode = 2;

}  // namespace

void FatalFileError(std::string_view file, std::string_view reason) {
  if (gfx::GraphActive()) gfx::CloseGraph();
  program::WriteTextLine("File error in " + std::string(file) + ": " + std::string(reason));
  program::Exit(kFileErrorExitCode);
}
