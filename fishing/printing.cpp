// The printer test and the lines sent to the printer.
#include "fishing/printing.h"

#include <cstdint>

#include "platform/printer.h"
#include "shell/game_state.h"
#include "ui/message_box.h"

namespace {

enum Reason { kReady = 0, kOutOfPaper = 1, kOffLine = 2, kBusy = 3, kIoError = 4 };

// Not busy, selected, paper present and no error.
constexpr std::uint8_t kReadyMask =
    printer::kNotBusy | printer::kOutOfPaper | printer::kSelected | printer::kIoError;
constexpr std::uint8_t kReadyBits = printer::kNotBusy | printer::kSelected;

}  // namespace

int PrinterReason(std::uint8_t status) {
  // The reasons are tested in a fixed order: a printer out of paper is reported as such
  // even when it is off line as well.
  if ((status & kReadyMask) == kReadyBits) return kReady;
  if (status & printer::kOutOfPaper) return kOutOfPaper;
  if (!(status & printer::kSelected)) return kOffLine;
  if (!(status & printer::kNotBusy)) return kBusy;
  return kIoError;
}

int PrinterStatus() {
  return PrinterReason(printer::Status());
}

void CheckPrinter() {
  gs.printerOk = true;
  if (PrinterStatus() == kReady) return;
  gs.printerOk = false;
  // Closes by itself and throws away the keys typed meanwhile.
  ShowMessageLines(
      {"Printer is not ready.....", "Be sure printer has paper loaded and", "is \"on line\"...."},
      BoxCloses::kAfterSevenSeconds);
}

// A line that cannot be written after a good printer test is lost: the game offers no
// recovery there.
void PrintLine(std::string_view line) {
  printer::WriteLine(line);
}
