// Printing through the platform's printer.
#pragma once

#include <cstdint>
#include <string_view>

// The reason code of a printer status byte, as PrinterStatus reports it.
int PrinterReason(std::uint8_t status);
int PrinterStatus();  // 0 ready, 1 out of paper, 2 off line, 3 busy, 4 I/O error
void CheckPrinter();  // sets gs.printerOk; tells the player when the printer is not ready
void PrintLine(std::string_view line);
