// What ends the wait of each window that waits for the player, opened through its real
// code.
//
// One key press is one answer. An extended key comes as 0 and then its scan code; a window
// that takes "a key" and leaves the scan code behind hands it to the main loop, which runs
// it as a letter command (the Down arrow's 80 is P, the paddle).
//
// A close request from the desktop is no key. A window that only shows something ends on
// it without taking a key; a question keeps waiting for its answer. Either way the request
// stays for the command loop, which asks whether to quit.
#include <string>
#include <vector>

#include "base/random.h"
#include "base/upper_case.h"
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
#include "platform/program.h"
#include "shell/boss.h"
#include "shell/dispatch.h"
#include "shell/game_state.h"
#include "tackle/tackle_box.h"
#include "tests/common/game_fixture.h"
#include "tests/common/open_water.h"
#include "ui/quit.h"

namespace {

// What a close request does to a window.
enum class OnClose {
  kEnds,   // the window only shows something: it ends, and takes no key
  kWaits,  // it asks: it waits for its answer
  kQuits,  // the quit question: a close is its yes, which ends the program (end-to-end cases)
};

struct Window {
  const char* name;
  void (*open)();
  OnClose onClose;
  // Keys after the answers, for a window they do not close.
  const char* thenType = "";
  // How many times the window asks before it closes (the plaque has two pages).
  int answers = 1;
};

const Window kWindows[] = {
    {"a hazard's message (a key)",
     [] {
       SetMapChar(gs.boatColumn, gs.boatRow, 'k');  // a boat dock
       CheckHazards();
     },
     OnClose::kEnds},
    {"a suggestion (a key or a click)", [] { ShowBadLuckHint(); }, OnClose::kEnds},
    {"the half-hour warning (a key, a movement or time)",
     [] {
       gs.clockHours = 0;
       gs.clockMinutes = 31;
       gs.elapsedSeconds = 21600 - 31 * 60;
       ChargeAndShowTime(1);
     },
     OnClose::kEnds},
    {"a key or a click (the tackle box without a rod)", [] { ShowTackleBox(); }, OnClose::kEnds},
    {"the weather report", [] { ShowWeatherReport(); }, OnClose::kEnds},
    {"the contour map", [] { ShowContourMap(); }, OnClose::kEnds},
    {"the end of the day's question",
     [] {
       gs.elapsedSeconds = 21600 - 1;
       ChargeAndShowTime(1);
     },
     OnClose::kWaits},
    {"the quit question", [] { QuitGame(); }, OnClose::kQuits},
    {"the weigh-in question",
     [] {
       gs.weighInColumn = gs.boatColumn;
       gs.weighInRow = gs.boatRow;
       WeighIn();
     },
     OnClose::kWaits},
    {"the honor rolls' plaque", [] { ShowHonorRolls(); }, OnClose::kWaits, "", 2},
    {"the live-well view", [] { ShowLiveWell(); }, OnClose::kWaits, "{ESC}"},
    {"the day's results", [] { ShowDayResults(); }, OnClose::kWaits},
    {"the status screen", [] { ShowEquipmentStatus(); }, OnClose::kEnds},
    {"the surroundings report", [] { ShowSurroundings(); }, OnClose::kEnds},
    {"the boss screen", [] { ShowBossScreen(); }, OnClose::kEnds},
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

class WindowWaits : public GameTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(EnterGame("waits")); }

  // Open water with the boat on it, a day under way, full honor rolls.
  static void StartDay() {
    gfx::ClearDevice();
    gs = GameState{};
    OpenWaterLake();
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

  // Opens the window with the script typed; false (a failure) when it did not close.
  bool OpensAndCloses(const Window& window, const std::string& script) {
    EXPECT_NO_FATAL_FAILURE(InstallScript(script));
    StartDay();
    try {
      window.open();
    } catch (const ScriptUsedUp&) {
      ADD_FAILURE() << "the window did not close";
      return false;
    }
    return true;
  }

  // The codes still waiting once the window has closed, each with what the main loop would
  // make of it as a key of its own.
  static std::vector<std::string> LeftBehind() {
    std::vector<std::string> left;
    while (kbd::KeyPressed()) {
      const char code = kbd::ReadKey();
      const Command* command = FindKeyCommand(Loop::kMain, UpperCase(code));
      left.push_back("code " + std::to_string(static_cast<unsigned char>(code)) + " runs " +
                     std::string(command != nullptr ? command->name : "a beep"));
    }
    return left;
  }
};

// The main loop runs a command only for a key it reads: a window that took its key whole
// leaves nothing for it. The arrows' scan codes read as H, K, M and P, F1's as ';'.
TEST_F(WindowWaits, AnExtendedKeyLeavesNothingForTheMainLoop) {
  for (const Window& window : kWindows) {
    for (const Key& key : kKeys) {
      SCOPED_TRACE(std::string(window.name) + " answered with " + key.typed);
      std::string script;
      for (int i = 0; i < window.answers; ++i) script += key.typed;
      // A key typed long after the window: it must stay for the main loop.
      script += std::string(window.thenType) + "{WAIT 5000}z";
      if (!OpensAndCloses(window, script)) continue;
      EXPECT_EQ(LeftBehind(), std::vector<std::string>{});
      EXPECT_EQ(gs.lastKey, 0) << "the scan code is no answer key";
      EXPECT_EQ(kbd::ReadKey(), 'z') << "the key typed later is still to come";
    }
  }
}

// A window that only shows something ends on the close before any key is typed; one that
// asks takes its answer after the close. Neither takes the close itself: the command loop
// finds it still pending and asks whether to quit.
TEST_F(WindowWaits, ACloseRequestEndsWhatOnlyShowsAndLeavesQuestionsWaiting) {
  for (const Window& window : kWindows) {
    if (window.onClose == OnClose::kQuits) continue;
    SCOPED_TRACE(window.name);
    const bool waits = window.onClose == OnClose::kWaits;
    std::string script = "{CLOSE}";
    if (waits) {
      for (int i = 0; i < window.answers; ++i) script += "x";
      script += window.thenType;
    }
    script += "{WAIT 5000}z";
    if (!OpensAndCloses(window, script)) continue;
    EXPECT_TRUE(program::CloseRequested()) << "the close is left for the command loop";
    if (!waits) {
      EXPECT_EQ(gs.lastKey, 0) << "a close is no answer key";
    }
    EXPECT_EQ(kbd::ReadKey(), 'z') << (waits ? "the answer was not taken after the close"
                                             : "the window waited past the close");
  }
}

}  // namespace
