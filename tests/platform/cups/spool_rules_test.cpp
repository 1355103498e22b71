#include "platform/cups/spool_rules.h"

#include <gtest/gtest.h>

#include "platform/printer.h"

namespace {

using spool::DestinationState;
using spool::PrinterState;
using namespace printer;

constexpr std::uint8_t kReady = kNotBusy | kSelected;
constexpr std::uint8_t kOffLine = kNotBusy;

struct StateCase {
  const char* what;
  std::optional<DestinationState> state;
  bool refused;
  std::uint8_t status;
};

DestinationState State(PrinterState state, std::vector<std::string> reasons = {},
                       bool accepting = true) {
  return {state, std::move(reasons), accepting};
}

TEST(SpoolRules, TheDestinationsStateIsThePrintersStatus) {
  const StateCase cases[] = {
      {"idle", State(PrinterState::kIdle), false, kReady},
      {"printing another job: the spooler queues it", State(PrinterState::kProcessing), false,
       kReady},
      {"stopped", State(PrinterState::kStopped), false, kOffLine},
      {"no answer", std::nullopt, false, kOffLine},
      {"no answer, after a refused job", std::nullopt, true, kOffLine},
      {"out of paper", State(PrinterState::kProcessing, {"media-empty-error"}), false,
       kReady | kOutOfPaper},
      {"paper asked for", State(PrinterState::kIdle, {"media-needed"}), false,
       kReady | kOutOfPaper},
      {"off line", State(PrinterState::kIdle, {"offline-report"}), false, kOffLine},
      {"the device unreachable", State(PrinterState::kProcessing, {"connecting-to-device"}), false,
       kOffLine},
      {"off line and out of paper: paper first, as the game tests it",
       State(PrinterState::kIdle, {"offline-report", "media-empty-warning"}), false,
       kOffLine | kOutOfPaper},
      {"harmless reasons", State(PrinterState::kIdle, {"none", "toner-low-warning"}), false,
       kReady},
      {"the last job refused", State(PrinterState::kIdle), true, kReady | kIoError},
      {"jobs not accepted", State(PrinterState::kIdle, {}, false), false, kReady | kIoError},
  };
  for (const StateCase& c : cases) {
    EXPECT_EQ(spool::StatusOf(c.state, c.refused), c.status) << c.what;
  }
}

TEST(SpoolRules, OnlyAQueuesOwnNameIsAskedFor) {
  EXPECT_EQ(spool::QueueName("office"), "office");
  EXPECT_EQ(spool::QueueName("Laser_2-b.x"), "Laser_2-b.x");
  EXPECT_EQ(spool::QueueName("office/duplex"), "office");  // an instance of the queue
  EXPECT_EQ(spool::QueueName(std::string(127, 'p')), std::string(127, 'p'));
  for (const std::string& bad : std::vector<std::string>{
           "", "/duplex", "two words", "tab\there", "a?b", "a#b", "../../admin", "..", ".", "q\\x",
           "q'x", "\"q\"", std::string(128, 'p'), std::string("q\x01", 2), "caf\xc3\xa9"}) {
    EXPECT_EQ(spool::QueueName(bad), std::nullopt) << bad;
  }
}

TEST(SpoolRules, AJobIsTitledByWhatItPrints) {
  const std::pair<const char*, const char*> cases[] = {
      {"The Livewell Contains: 2 Fish", "Finwater: live well"},
      {"Your Fishing Results For Today:", "Finwater: day results"},
      {"FINWATER BIG FISH HONOR ROLL", "Finwater: Big Fish"},
      {" FINWATER HEAVY STRINGER HONOR ROLL", "Finwater: Heavy Stringers"},
      {"                                   F I N W A T E R", "Finwater: manual"},
      {"     Finwater Registration Form", "Finwater: registration form"},
      {"something else", "Finwater: printout"},
  };
  for (const auto& [line, title] : cases) EXPECT_EQ(spool::JobTitle(line), title) << line;
}

}  // namespace
