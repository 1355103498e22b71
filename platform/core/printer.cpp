// The line printer: lines appended to a file in the current directory.
#include "platform/printer.h"

#include <string>

#include "platform/files.h"

namespace printer {

// Nothing is created here: the file appears with the first line printed.
void Open() {}

// The file stands for a printer that is always fed with paper; one that cannot be written
// is off line (not selected), which the game reports as not ready.
std::uint8_t Status() {
  return files::CanAppend(kFileName) ? (kNotBusy | kSelected) : kNotBusy;
}

bool WriteLine(std::string_view line) {
  std::string data(line);
  data += "\r\n";
  return files::AppendToFile(kFileName, data);
}

}  // namespace printer
