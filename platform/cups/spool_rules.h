// What the spooler's answers mean to the game's printer, apart from talking to it: the
// status byte a destination's state gives, the names a destination may have, and the
// title of a job.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spool {

// printer-state as IPP numbers it.
enum class PrinterState { kIdle = 3, kProcessing = 4, kStopped = 5 };

struct DestinationState {
  PrinterState state = PrinterState::kIdle;
  std::vector<std::string> reasons;  // printer-state-reasons, as given
  bool acceptingJobs = true;
};

// The printer status byte for a destination's state, or for one that did not answer
// (nullopt); `refused` says the spooler refused the last job sent.
std::uint8_t StatusOf(const std::optional<DestinationState>& state, bool refused);

// The queue named by "NAME" or "NAME/INSTANCE", or nullopt when it is no name a queue can
// have (printable, no blank, '/', '\\', quote, '?' or '#', at most 127 bytes, not "." or
// "..").
std::optional<std::string> QueueName(std::string_view destination);

// The title of the job that starts with this line ("Finwater: day results").
std::string JobTitle(std::string_view firstLine);

}  // namespace spool
