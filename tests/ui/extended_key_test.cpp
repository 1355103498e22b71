// One key press is one answer. An extended key comes as 0 and then its scan code; a window
// that takes "a key" and leaves the scan code behind hands it to the main loop, which runs
// it as a letter command (the Down arrow's 80 is P, the paddle). Every window that closes
// on a key or answers a question is opened here and answered with extended keys.
#include <string>
#include <vector>

#include "boat/day_clock.h"
#include "boat/equipment_status.h"
#include "boat/hazards.h"
#include "fishing/honor_rolls.h"
#include "fishing/live_well.h"
#include "fishing/snags.h"
#include "fishing/weigh_in.h"
#include "help/surroundings.h"
#include "lake/contour.h"
#include "lake/weather.h"
#include "platform/keyboard.h"
#include "shell/dispatch.h"
#include "shell/game_state.h"
#include "shell/quit.h"
#include "shell/random.h"
#include "tackle/tackle_box.h"
#include "tests/common/game_fixture.h"
#include "ui/message_box.h"

namespace {

struct Window {
  const char* name;
  void (*open)();
  // Keys after the extended key, for a window the extended key does not close.
  const char* thenType = "";
  // How many times the window asks before it closes (the plaque has two pages).
  int answers = 1;
};

void SetCell(int c, int r, char mapChar) {
  std::string row = gs.lakeRows[r + 1];
  row[static_cast<std::size_t>(c)] = mapChar;
  gs.lakeRows[r + 1] = row;
}

const Window kWindows[] = {
    {"a hazard's message (a key)",
     [] {
       SetCell(gs.boatColumn, gs.boatRow, 'k');  // a boat dock
       CheckHazards();
     }},
    {"a suggestion (a key or a click)", [] { ShowBadLuckHint(); }},
    {"the half-hour warning (a key, a movement or time)",
     [] {
       gs.clockHours = 0;
       gs.clockMinutes = 31;
       gs.elapsedSeconds = 21600 - 31 * 60;
       ChargeAndShowTime(1);
     }},
    {"a key or a click (the tackle box without a rod)", [] { ShowTackleBox(); }},
    {"the weather report", [] { ShowWeatherReport(); }},
    {"the contour map", [] { ShowContourMap(); }},
    {"the end of the day's question",
     [] {
       gs.elapsedSeconds = 21600 - 1;
       ChargeAndShowTime(1);
     }},
    {"the quit question", [] { QuitGame(); }},
    {"the weigh-in question",
     [] {
       gs.weighInColumn = gs.boatColumn;
       gs.weighInRow = gs.boatRow;
       WeighIn();
     }},
    {"the honor rolls' plaque", [] { ShowHonorRolls(); }, "", 2},
    {"the live-well view", [] { ShowLiveWell(); }, "{ESC}"},
    {"the day's results", [] { ShowDayResults(); }},
    {"the status screen", [] { ShowEquipmentStatus(); }},
    {"the surroundings report", [] { ShowSurroundings(); }},
};

struct Key {
  const char* typed;
  int scan;
};
const Key kKeys[] = {{"{UP}", kbd::kUp},
                     {"{DOWN}", kbd::kDown},
                     {"{LEFT}", kbd::kLeft},
                     {"{RIGHT}", kbd::kRight},
                     {"{F1}", kbd::kF1}};

class OneKeyOneAnswer : public GameTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(EnterGame("keys")); }

  // Open water with the boat on it, a day under way, full honor rolls.
  static void StartDay() {
    gfx::ClearDevice();
    gs = GameState{};
    for (int r = 1; r <= kLakeRows; ++r) gs.lakeRows[r] = std::string(kLakeColumns, 'R');
    for (int c = 0; c < kLakeColumns; ++c)
      for (int r = 0; r < kLakeRows; ++r) gs.depth.at(c, r) = 10;
    gs.boatColumn = 10;
    gs.boatRow = 10;
    gs.heading = 'a';
    gs.lifeJacketOn = true;
    gs.soundOn = false;
    gs.skillLevel = '1';
    gs.elapsedSeconds = 4000;
    gs.clockHours = 4;
    gs.aeratorSeconds = 4000;
    for (int i = 1; i <= HonorRoll::size(); ++i) {
      gs.bigFishRoll[i] = {"AREA", "5.00", "ANGLER", "1/2/91"};
      gs.bigStringerRoll[i] = {"AREA", "15.00", "ANGLER", "1/2/91"};
    }
    gs.fishRollThreshold = 5.0;
    gs.stringerRollThreshold = 15.0;
    SetRandomSeed(1);
  }

  // The codes still waiting once the window has closed, each with what the main loop would
  // make of it as a key of its own.
  static std::vector<std::string> LeftBehind() {
    std::vector<std::string> left;
    while (kbd::KeyPressed()) {
      const char code = kbd::ReadKey();
      const KeyCommand* command = FindKeyCommand(UpperCaseKey(code));
      left.push_back("code " + std::to_string(static_cast<unsigned char>(code)) + " runs " +
                     (command != nullptr ? command->name : "a beep"));
    }
    return left;
  }
};

// The main loop runs a command only for a key it reads: a window that took its key whole
// leaves nothing for it. The arrows' scan codes read as H, K, M and P, F1's as ';'.
TEST_F(OneKeyOneAnswer, AnExtendedKeyLeavesNothingForTheMainLoop) {
  for (const Window& window : kWindows) {
    for (const Key& key : kKeys) {
      SCOPED_TRACE(std::string(window.name) + " answered with " + key.typed);
      std::string script;
      for (int i = 0; i < window.answers; ++i) script += key.typed;
      // A key typed long after the window: it must stay for the main loop.
      script += std::string(window.thenType) + "{WAIT 5000}z";
      ASSERT_NO_FATAL_FAILURE(InstallScript(script));
      StartDay();
      try {
        window.open();
      } catch (const ScriptUsedUp&) {
        ADD_FAILURE() << "the window did not close";
        continue;
      }
      EXPECT_EQ(LeftBehind(), std::vector<std::string>{});
      EXPECT_EQ(gs.lastKey, 0) << "the scan code is no answer key";
      EXPECT_EQ(kbd::ReadKey(), 'z') << "the key typed later is still to come";
    }
  }
}

}  // namespace
