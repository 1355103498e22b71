#include "platform/cups/spool_rules.h"

#include <algorithm>

#include "platform/printer.h"

namespace spool {
namespace {

enum class Meaning { kOutOfPaper, kOffLine };

struct ReasonMeaning {
  std::string_view keyword;
  Meaning meaning;
};

// The reasons a printer gives that keep a printout from reaching paper. A spooler queues
// jobs, so a busy printer is ready: only these make it not ready.
constexpr ReasonMeaning kReasonMeanings[] = {
    {"media-empty", Meaning::kOutOfPaper},
    {"media-needed", Meaning::kOutOfPaper},
    {"offline", Meaning::kOffLine},
    {"connecting-to-device", Meaning::kOffLine},
};

// A reason without the "-report", "-warning" or "-error" that says how grave it is.
std::string_view Keyword(std::string_view reason) {
  for (std::string_view suffix : {"-report", "-warning", "-error"}) {
    if (reason.ends_with(suffix)) return reason.substr(0, reason.size() - suffix.size());
  }
  return reason;
}

// Printouts are known by their first line; anything else is a plain printout.
struct TitleRule {
  std::string_view heading;  // found anywhere in the first line
  const char* title;
};

constexpr TitleRule kTitles[] = {
    {"The Livewell Contains", "Finwater: live well"},
    {"Your Fishing Results For Today", "Finwater: day results"},
    {"BIG FISH HONOR ROLL", "Finwater: Big Fish"},
    {"HEAVY STRINGER HONOR ROLL", "Finwater: Heavy Stringers"},
    {"F I N W A T E R", "Finwater: manual"},
    {"Finwater Registration Form", "Finwater: registration form"},
};

}  // namespace

std::uint8_t StatusOf(const std::optional<DestinationState>& state, bool refused) {
  using namespace printer;
  if (!state || state->state == PrinterState::kStopped) return kNotBusy;
  std::uint8_t status = kNotBusy | kSelected;
  for (const std::string& reason : state->reasons) {
    const std::string_view keyword = Keyword(reason);
    for (const ReasonMeaning& known : kReasonMeanings) {
      if (keyword != known.keyword) continue;
      if (known.meaning == Meaning::kOutOfPaper) status |= kOutOfPaper;
      if (known.meaning == Meaning::kOffLine) status &= ~kSelected;
    }
  }
  // A queue that takes no jobs would refuse the printout.
  if (refused || !state->acceptingJobs) status |= kIoError;
  return status;
}

std::optional<std::string> QueueName(std::string_view destination) {
  const std::string_view name = destination.substr(0, destination.find('/'));
  const auto allowed = [](char c) {
    return c > ' ' && c < 0x7f && std::string_view("\\'\"?#").find(c) == std::string_view::npos;
  };
  // "." and ".." would make the queue's address another one.
  if (name.empty() || name.size() > 127 || name == "." || name == ".." ||
      !std::all_of(name.begin(), name.end(), allowed))
    return std::nullopt;
  return std::string(name);
}

std::string JobTitle(std::string_view firstLine) {
  for (const TitleRule& rule : kTitles) {
    if (firstLine.find(rule.heading) != std::string_view::npos) return rule.title;
  }
  return "Finwater: printout";
}

}  // namespace spool
