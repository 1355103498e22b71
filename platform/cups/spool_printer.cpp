// The printer service's spooler: where printouts go when the player has not made
// "PRINTER.TXT" a pipe, a device or a link of their own.
//
//   FINWATER_PRINTER=file     the file, as without a spooler
//   FINWATER_PRINTER=NAME     the spooler's destination NAME
//   unset or empty            the system's default destination, as lp finds it (LPDEST,
//                             PRINTER, lpoptions, the spooler's own), else the file
//
// A spooler that does not answer is a printer off line once it has given a destination;
// one that never gave any leaves printouts in the file, as on a machine without CUPS.
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/spooler.h"
#include "platform/cups/spool_ipp.h"
#include "platform/cups/spool_jobs.h"
#include "platform/cups/spool_rules.h"
#include "platform/printer.h"

namespace spool {
namespace {

// What FINWATER_PRINTER asks for, read once.
struct Wish {
  bool toFile = false;
  bool named = false;
  std::optional<std::string> queue;  // unset when the name is no queue's name
};

const Wish& TheWish() {
  static const Wish wish = [] {
    Wish w;
    const char* value = std::getenv("FINWATER_PRINTER");
    if (!value || !*value) return w;
    if (std::string_view(value) == "file") {
      w.toFile = true;
    } else {
      w.named = true;
      w.queue = QueueName(value);
    }
    return w;
  }();
  return wish;
}

Jobs& TheJobs() {
  static Jobs jobs;
  return jobs;
}

// The default destination found last, kept so that a spooler gone away later reads as a
// printer off line rather than as no printer at all.
std::optional<std::string> gDefaultQueue;

// The queue to print on now; `toFile` says when printouts go to the file instead. Neither
// for a FINWATER_PRINTER that names no queue a spooler could have: a printer off line.
std::optional<std::string> Destination(Connection& spooler, bool* toFile) {
  const Wish& wish = TheWish();
  *toFile = false;
  if (wish.named) return wish.queue;
  const DefaultDestination found = DefaultOf(spooler);
  if (found.found == Found::kDestination) gDefaultQueue = found.queue;
  if (found.found == Found::kNone) gDefaultQueue.reset();
  if (!gDefaultQueue) *toFile = true;
  return gDefaultQueue;
}

std::optional<std::uint8_t> Test() {
  if (TheWish().toFile) return std::nullopt;
  Jobs& jobs = TheJobs();
  jobs.End();
  // A refusal of the printout just sent belongs to this test: its sending, itself bounded,
  // is waited for first.
  jobs.WaitSent(std::chrono::steady_clock::now() + kBound);
  Connection spooler;
  bool toFile = false;
  const std::optional<std::string> queue = Destination(spooler, &toFile);
  if (toFile) return std::nullopt;
  const std::optional<DestinationState> state = queue ? StateOf(spooler, *queue) : std::nullopt;
  const std::uint8_t status = StatusOf(state, jobs.TakeRefused());
  if (printer::IsReady(status)) jobs.Begin(*queue);
  return status;
}

bool IsOpen() {
  return !TheWish().toFile && TheJobs().IsOpen();
}

bool Add(std::string_view line) {
  return TheJobs().Add(line);
}

constexpr printer::Spooler kCups{Test, IsOpen, Add};
[[maybe_unused]] const bool kRegistered = (printer::UseSpooler(kCups), true);

}  // namespace
}  // namespace spool
