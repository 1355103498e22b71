// Items 1 to 3: printing the manual, unpacking it, printing the form section.
#include "fwdoc/items.h"

#include <string>

#include "fwdoc/manual.h"
#include "fwdoc/output.h"
#include "fwdoc/render.h"
#include "fwdoc/screen.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/printer.h"

namespace fwdoc {
namespace {

void FailPrinter() {
  Fail(std::string("fwdoc: device write fault: the printer (") + printer::kFileName +
           ") cannot be written",
       kDeviceWriteFault);
}

// Each print is a printout of its own: on a spooler, a job of its own even when it follows
// the last at once. The viewer has no "not ready" message: a printer that is not ready, or
// a spooler that refused the last job, is a device write fault as a failed line is.
void StartPrintout() {
  if (!printer::IsReady(printer::Status())) FailPrinter();
}

// Shows the lines and reads a key; true unless it was ESC.
bool Confirm(std::initializer_list<std::string_view> lines) {
  ShowLines(lines);
  return !IsEscape(ReadWholeKey());
}

}  // namespace

void PrintManual() {
  if (!Confirm({"There are over 1000 lines (about 26 pages) to print.",
                "Press ESC to cancel printing, any other key to proceed."})) {
    return;
  }
  ShowLines({"Please wait while Printing...."});
  ShowBottomLine(" Press any key to cancel printing.....", 1);
  const auto keyWaiting = [] { return console::KeyPressed(); };
  StartPrintout();
  if (PrintLines(ManualLines(), keyWaiting) < 0) FailPrinter();
  // The key that stopped the printing only meant "stop".
  if (console::KeyPressed()) ReadWholeKey();
}

void UnpackManual() {
  if (!Confirm({"You are about to unpack the Finwater manual to a disk",
                "file. The manual will occupy about 57k of disk space.",
                "Press ESC to cancel or any other key to proceed....."})) {
    return;
  }
  ShowLines({"Please wait while unpacking....."});
  console::Refresh();
  std::string error;
  if (!files::WriteFileAtomic(kUnpackedFileName, UnpackedText(ManualLines()), &error)) {
    Fail("fwdoc: disk write error: " + std::string(kUnpackedFileName) + ": " + error,
         kDiskWriteError);
  }
  // The file is named as it is on disk: "finwtr.doc", or the old file of another case that
  // was replaced under its own name.
  const std::string written =
      files::Resolve(kUnpackedFileName).value_or(std::string(kUnpackedFileName));
  const std::string called = "called " + written + ".";
  const std::string_view lines[] = {"", "The Finwater manual has been unpacked into a disk file",
                                    called, "", "Press any key...."};
  for (std::string_view line : lines) console::WriteLine(line);
  ReadWholeKey();
}

void PrintFormSection() {
  if (!Confirm({"You are about to print the Finwater registration form.",
                "Press ESC to cancel or any other key to proceed....."})) {
    return;
  }
  ShowLines({"Please wait while printing Finwater registration form....."});
  console::Refresh();
  const std::span<const std::string_view> manual = ManualLines();
  const auto first = FindFormSection(manual);
  StartPrintout();
  // The form goes out as the unpacked file has it (blank lines as " "), deliberately unlike
  // the whole manual's print.
  if (first && !PrintFileRendering(manual.subspan(*first))) FailPrinter();
}

}  // namespace fwdoc
