// Printing through the platform's printer.
#pragma once

#include <string_view>

int PrinterStatus();  // 0 ready, 1 out of paper, 2 off line, 3 busy, 4 I/O error
void CheckPrinter();  // sets gs.printerOk; tells the player when the printer is not ready
void PrintLine(std::string_view line);
