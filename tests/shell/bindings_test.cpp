// Every binding of both command loops, each typed or clicked into the real loop (the main
// loop or cast mode) and known by what its command visibly does: a window's title drawn, a
// field changed, a refusal, the beep of a key without a command. A binding pointed at
// another command, or dropped, shows a different effect or none.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "boat/panel.h"
#include "fishing/cast_mode.h"
#include "platform/core/backend.h"
#include "platform/graphics.h"
#include "shell/commands.h"
#include "shell/dispatch.h"
#include "shell/game_state.h"
#include "shell/game_state_image.h"
#include "shell/main_loop.h"
#include "tests/common/game_fixture.h"
#include "tests/common/mouse_attached.h"
#include "tests/common/open_water.h"

namespace {

// What a run leaves to look at.
struct Observed {
  std::vector<std::string> texts;
  std::vector<unsigned> tones;  // every speaker change, in Hz (0: silence)

  bool Shown(const std::string& text) const {
    for (const std::string& t : texts)
      if (t == text) return true;
    return false;
  }
  bool Beeped() const {
    for (std::size_t i = 0; i + 1 < tones.size(); ++i)
      if (tones[i] == 440 && tones[i + 1] == 0) return true;
    return false;
  }
};

// The boat in the middle of the view, which can scroll every way; a rod in hand without a
// bait (casting and the Fish Formula each refuse it in words of their own); everything
// off, so each command's effect is a change.
constexpr int kBoatColumn = 36, kBoatRow = 15, kViewColumn = 20, kViewRow = 5;
void PlainState() {
  gs = GameState{};
  OpenWaterLake();
  gs.boatColumn = kBoatColumn;
  gs.boatRow = kBoatRow;
  gs.viewColumn = kViewColumn;
  gs.viewRow = kViewRow;
  gs.heading = 'a';
  gs.lcdOn = false;
  gs.skillLevel = '1';
  gs.soundOn = false;
  gs.batteryUnits = 10000.0;
  gs.gasGallons = 20.0;
  gs.clockHours = 6;
  gs.anchorState = "Up";
  gs.aeratorText = "OFF";
  gs.selectedRod = 1;
  gs.rodText = "Spin Rod, 6 lb line, ";
  gs.lureName = "No Bait";
  gs.weighInColumn = 2;  // far from the boat
  gs.weighInRow = 2;
}

struct Effect {
  const char* what;
  void (*prepare)();  // on top of the plain state; nullptr: nothing
  const char* then;   // typed after the input, to close what its command opened
  bool (*seen)(const Observed&);
  int presses = 1;
  // In cast mode the command runs inside cast mode's steps: the cursor, moved off first,
  // ends above the boat.
  bool cursorAboveBoat = false;
  const char* thenWithMouse = nullptr;  // when the mouse closes it otherwise
};

bool BoatAt(int dc, int dr) {
  return gs.boatColumn == kBoatColumn + dc && gs.boatRow == kBoatRow + dr;
}
void Paddling() {
  gs.paddling = true;
}
void OutboardAtThree() {
  gs.outboardRunning = true;
  gs.outboardSpeed = 3;
}
void DepthFinderOn() {
  gs.lcdOn = true;
}

// clang-format off
const Effect kForward{"one cell ahead", Paddling, "", [](const Observed&) { return BoatAt(0, -1); }, 1, true};
const Effect kBack{"one cell back", Paddling, "", [](const Observed&) { return BoatAt(0, 1); }, 1, true};
const Effect kNorth{"north", Paddling, "", [](const Observed&) { return BoatAt(0, -1) && gs.heading == 'a'; }, 1, true};
const Effect kNorthEast{"north-east", Paddling, "", [](const Observed&) { return BoatAt(1, -1); }, 1, true};
const Effect kEast{"east", Paddling, "", [](const Observed&) { return BoatAt(1, 0); }, 1, true};
const Effect kSouthEast{"south-east", Paddling, "", [](const Observed&) { return BoatAt(1, 1); }, 1, true};
const Effect kSouth{"south", Paddling, "", [](const Observed&) { return BoatAt(0, 1) && gs.heading == 'e'; }, 1, true};
const Effect kSouthWest{"south-west", Paddling, "", [](const Observed&) { return BoatAt(-1, 1); }, 1, true};
const Effect kWest{"west", Paddling, "", [](const Observed&) { return BoatAt(-1, 0); }, 1, true};
const Effect kNorthWest{"north-west", Paddling, "", [](const Observed&) { return BoatAt(-1, -1); }, 1, true};
const Effect kTurnLeft{"turned counter-clockwise", Paddling, "", [](const Observed&) { return gs.heading == 'h'; }, 1, true};
const Effect kTurnRight{"turned clockwise", Paddling, "", [](const Observed&) { return gs.heading == 'b'; }, 1, true};
const Effect kScrollDown{"view towards row 0", nullptr, "", [](const Observed&) { return gs.viewRow < kViewRow; }};
const Effect kScrollUp{"view towards row 29", nullptr, "", [](const Observed&) { return gs.viewRow > kViewRow; }};
const Effect kScrollLeft{"view towards column 74", nullptr, "", [](const Observed&) { return gs.viewColumn > kViewColumn; }};
const Effect kScrollRight{"view towards column 0", nullptr, "", [](const Observed&) { return gs.viewColumn < kViewColumn; }};
const Effect kLifeJacket{"life jacket on", nullptr, "", [](const Observed&) { return gs.lifeJacketOn; }};
const Effect kAnchor{"anchor down", nullptr, "", [](const Observed&) { return gs.anchorState == "Down"; }};
const Effect kOutboard{"outboard running", nullptr, "", [](const Observed&) { return gs.outboardRunning; }};
const Effect kSpeed1{"speed 1", OutboardAtThree, "", [](const Observed&) { return gs.outboardSpeed == 1; }};
const Effect kSpeed2{"speed 2", OutboardAtThree, "", [](const Observed&) { return gs.outboardSpeed == 2; }};
const Effect kSpeed3{"speed 3", [] { OutboardAtThree(); gs.outboardSpeed = 5; }, "", [](const Observed&) { return gs.outboardSpeed == 3; }};
const Effect kSpeed4{"speed 4", OutboardAtThree, "", [](const Observed&) { return gs.outboardSpeed == 4; }};
const Effect kSpeed5{"speed 5", OutboardAtThree, "", [](const Observed&) { return gs.outboardSpeed == 5; }};
// Faster and slower do not look whether the outboard runs: the speed keys of a stopped
// outboard tell them apart from the speed boxes, which need it running.
const Effect kFaster{"one speed faster", [] { gs.outboardSpeed = 3; }, "", [](const Observed&) { return gs.outboardSpeed == 4; }};
const Effect kSlower{"one speed slower", [] { gs.outboardSpeed = 3; }, "", [](const Observed&) { return gs.outboardSpeed == 2; }};
const Effect kTrolling{"trolling motor down", nullptr, "", [](const Observed&) { return gs.trollingMotorOn; }};
const Effect kPaddle{"paddle out", nullptr, "x", [](const Observed&) { return gs.paddling; }};
bool CastModeLine(const Observed& o) {
  return o.Shown("Arrows move cast   SPACE make cast   ESC to exit") ||
         o.Shown("MOUSE moves cast   LFT button to cast   RGT button exits");
}
const Effect kCastMode{"cast mode", nullptr, "{ESC}", [](const Observed& o) { return CastModeLine(o); }};
const Effect kCast{"a cast tried", nullptr, "x", [](const Observed& o) { return o.Shown("The rod you selected has no bait attached."); }};
const Effect kCursorUp{"cursor up", nullptr, "", [](const Observed&) { return gs.castCursorY == 160 && gs.castCursorX == 376; }};
const Effect kCursorDown{"cursor down", nullptr, "", [](const Observed&) { return gs.castCursorY == 176 && gs.castCursorX == 376; }};
const Effect kCursorLeft{"cursor left", nullptr, "", [](const Observed&) { return gs.castCursorX == 368 && gs.castCursorY == 168; }};
const Effect kCursorRight{"cursor right", nullptr, "", [](const Observed&) { return gs.castCursorX == 384 && gs.castCursorY == 168; }};
const Effect kCursorUpLeft{"cursor up-left", nullptr, "", [](const Observed&) { return gs.castCursorX == 368 && gs.castCursorY == 160; }};
const Effect kCursorUpRight{"cursor up-right", nullptr, "", [](const Observed&) { return gs.castCursorX == 384 && gs.castCursorY == 160; }};
const Effect kCursorDownLeft{"cursor down-left", nullptr, "", [](const Observed&) { return gs.castCursorX == 368 && gs.castCursorY == 176; }};
const Effect kCursorDownRight{"cursor down-right", nullptr, "", [](const Observed&) { return gs.castCursorX == 384 && gs.castCursorY == 176; }};
const Effect kFishFormula{"Fish Formula tried", nullptr, "x", [](const Observed& o) { return o.Shown("This rod has no bait attached!"); }};
const Effect kRodBox{"rod box", nullptr, "{ENTER}", [](const Observed& o) { return o.Shown("Your Rod Box Contains:"); }};
const Effect kTackleBox{"tackle box", nullptr, "{ESC}", [](const Observed& o) { return o.Shown("The Tackle Box Has six drawers:"); }};
const Effect kWeather{"weather report", nullptr, "x", [](const Observed& o) { return o.Shown("The weather for today:"); }};
const Effect kAerator{"aerator on", nullptr, "", [](const Observed&) { return gs.aeratorOn; }};
const Effect kLiveWell{"live well", nullptr, "{ESC}", [](const Observed& o) { return o.Shown("The Livewell Contains:"); }};
// Pressed twice: the switch goes on (its self test) and off again; the ON button stays on,
// the OFF button never tests.
const Effect kDepthFinder{"depth finder on and off", nullptr, "", [](const Observed& o) { return o.Shown("SELF") && !gs.lcdOn; }, 2};
const Effect kDepthFinderOn{"depth finder ON", nullptr, "", [](const Observed& o) { return o.Shown("SELF") && gs.lcdOn; }, 2};
const Effect kDepthFinderOff{"depth finder OFF", DepthFinderOn, "", [](const Observed& o) { return !o.Shown("SELF") && !gs.lcdOn; }, 2};
const Effect kSound{"sound on", nullptr, "", [](const Observed&) { return gs.soundOn; }};
const Effect kStatus{"equipment status", nullptr, "x", [](const Observed& o) { return o.Shown("EQUIPMENT STATUS:"); }};
const Effect kContourMap{"contour map", nullptr, "x", [](const Observed& o) { return o.Shown("Press any key to continue..."); }};
const Effect kHelp{"help menu", nullptr, "{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{ENTER}x", [](const Observed& o) { return o.Shown("HELP IS AVAILABLE FOR:"); }, 1, false, "{CLICK 200 300}"};
const Effect kSave{"game saved", nullptr, "x", [](const Observed& o) { return o.Shown("Saving the game....please wait"); }};
const Effect kQuit{"quit asked", nullptr, "n", [](const Observed& o) { return o.Shown("Are you sure you want to QUIT? <Y/N>"); }};
const Effect kHonorRolls{"honor rolls", nullptr, "x", [](const Observed& o) { return o.Shown("Record information is not available...."); }};
const Effect kWeighIn{"weigh-in tried", nullptr, "x", [](const Observed& o) { return o.Shown("You are not close enough to the"); }};
const Effect kChangeLake{"lake list", nullptr, "{ENTER}", [](const Observed& o) { return o.Shown("Enter the area number: "); }};
const Effect kLakeRefused{"lake change refused", nullptr, "x", [](const Observed& o) { return o.Shown("Changing lakes while in cast mode"); }};
const Effect kBoss{"boss screen", nullptr, "x", [](const Observed& o) { return o.Shown("Volume in drive A has no label"); }};
const Effect kBeep{"a beep", nullptr, "", [](const Observed& o) { return o.Beeped(); }};
// clang-format on
// A key the loop ignores: the run ends as a run without it does (see Nothing below).
const Effect kNothing{"nothing", nullptr, "", nullptr};

enum class Via { kKeyboard, kMouse };

struct Binding {
  Loop loop;
  std::string input;  // a key as the script writes it, or a click
  const Effect* effect;
  Via via = Via::kKeyboard;
};

// A click of the given button at the centre of hotspot 1..27.
std::string Click(int hotspot, const char* button = "CLICK") {
  const Hotspot& h = kCommandHotspots.at(static_cast<std::size_t>(hotspot - 1));
  return std::string("{") + button + " " + std::to_string((h.x1 + h.x2) / 2) + " " +
         std::to_string((h.y1 + h.y2) / 2) + "}";
}

// The command of each hotspot, as the panel labels it.
const Effect* const kHotspotEffects[27] = {
    &kLifeJacket,  &kAnchor,        &kOutboard,       &kSpeed1,     &kSpeed2,   &kSpeed3,
    &kSpeed4,      &kSpeed5,        &kTrolling,       &kPaddle,     &kCastMode, &kFishFormula,
    &kRodBox,      &kTackleBox,     &kWeather,        &kAerator,    &kAerator,  &kLiveWell,
    &kDepthFinder, &kSound,         &kStatus,         &kContourMap, &kHelp,     &kSave,
    &kQuit,        &kDepthFinderOn, &kDepthFinderOff,
};

std::vector<Binding> AllBindings() {
  // The plain and extended keys both loops share.
  const struct {
    const char* input;
    const Effect* effect;
  } shared[] = {
      {"+", &kForward},
      {"-", &kBack},
      {"w", &kNorth},
      {"E", &kNorthEast},
      {"d", &kEast},
      {"C", &kSouthEast},
      {"x", &kSouth},
      {"Z", &kSouthWest},
      {"a", &kWest},
      {"Q", &kNorthWest},
      {"2", &kScrollDown},
      {"4", &kScrollLeft},
      {"6", &kScrollRight},
      {"8", &kScrollUp},
      {"j", &kLifeJacket},
      {"N", &kAnchor},
      {"o", &kOutboard},
      {"T", &kTrolling},
      {"p", &kPaddle},
      {"F", &kFishFormula},
      {"r", &kRodBox},
      {"B", &kTackleBox},
      {"k", &kAerator},
      {"L", &kLiveWell},
      {"g", &kDepthFinder},
      {"S", &kStatus},
      {"m", &kContourMap},
      {"?", &kHelp},
      {"h", &kHelp},
      {"V", &kHonorRolls},
      {"{CTRL-LEFT}", &kTurnLeft},
      {"{CTRL-RIGHT}", &kTurnRight},
      {"{ALT-F2}", &kLifeJacket},
      {"{F8}", &kAnchor},
      {"{INS}", &kFaster},
      {"{DEL}", &kSlower},
      {"{F2}", &kTrolling},
      {"{ALT-F3}", &kPaddle},
      {"{F9}", &kRodBox},
      {"{F10}", &kTackleBox},
      {"{ALT-F4}", &kWeather},
      {"{F1}", &kAerator},
      {"{F3}", &kLiveWell},
      {"{ALT-F1}", &kDepthFinder},
      {"{F4}", &kSound},
      {"{ALT-F10}", &kStatus},
      {"{ALT-S}", &kSave},
      {"{ALT-Q}", &kQuit},
      {"{ALT-W}", &kWeighIn},
      {"{ALT-Z}", &kBoss},
  };
  std::vector<Binding> all;
  for (Loop loop : {Loop::kMain, Loop::kCastMode}) {
    for (const auto& key : shared) all.push_back({loop, key.input, key.effect});
    for (int hotspot = 1; hotspot <= 27; ++hotspot) {
      const Effect* effect = kHotspotEffects[hotspot - 1];
      // The cast hotspot does nothing in cast mode.
      if (loop == Loop::kCastMode && effect == &kCastMode) effect = &kNothing;
      all.push_back({loop, Click(hotspot), effect, Via::kMouse});
    }
  }
  const Binding own[] = {
      // The main loop's own, and the keys it does not know.
      {Loop::kMain, "{ALT-C}", &kCastMode},
      {Loop::kMain, "{F5}", &kCastMode},
      {Loop::kMain, "{ALT-F9}", &kOutboard},
      {Loop::kMain, "{ALT-L}", &kChangeLake},
      {Loop::kMain, "y", &kBeep},
      {Loop::kMain, "{SPACE}", &kBeep},
      {Loop::kMain, "{ESC}", &kBeep},
      {Loop::kMain, "{UP}", &kNothing},
      {Loop::kMain, "{F6}", &kNothing},
      {Loop::kMain, Click(11, "RCLICK"), &kNothing, Via::kMouse},
      // Cast mode's own, and the keys it passes over in silence.
      {Loop::kCastMode, "{SPACE}", &kCast},
      {Loop::kCastMode, "{UP}", &kCursorUp},
      {Loop::kCastMode, "{DOWN}", &kCursorDown},
      {Loop::kCastMode, "{LEFT}", &kCursorLeft},
      {Loop::kCastMode, "{RIGHT}", &kCursorRight},
      {Loop::kCastMode, "{HOME}", &kCursorUpLeft},
      {Loop::kCastMode, "{PGUP}", &kCursorUpRight},
      {Loop::kCastMode, "{END}", &kCursorDownLeft},
      {Loop::kCastMode, "{PGDN}", &kCursorDownRight},
      {Loop::kCastMode, "{ALT-L}", &kLakeRefused},
      {Loop::kCastMode, "{ALT-C}", &kNothing},
      {Loop::kCastMode, "{F5}", &kNothing},
      {Loop::kCastMode, "{ALT-F9}", &kNothing},
      {Loop::kCastMode, "y", &kNothing},
      {Loop::kCastMode, "%", &kNothing},
      // Cast mode's mouse: the left button casts over the lake and runs the panel's
      // commands over it, as every other button but the right one does.
      {Loop::kCastMode, "{CLICK 400 200}", &kCast, Via::kMouse},
      {Loop::kCastMode, Click(1, "MCLICK"), &kLifeJacket, Via::kMouse},
  };
  all.insert(all.end(), std::begin(own), std::end(own));
  return all;
}

class Bindings : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnterGame("bindings"));
    backend::SetSpeakerListener([this](std::uint64_t, unsigned hz) { seen.tones.push_back(hz); });
  }
  void TearDown() override {
    backend::SetSpeakerListener(nullptr);
    GameTest::TearDown();
  }

  // Runs the loop on the script from the plain state; false when the script ran out while
  // cast mode was still running.
  bool Run(Loop loop, Via via, const std::string& script, void (*prepare)()) {
    EXPECT_NO_FATAL_FAILURE(InstallScript(script));
    gfx::ClearDevice();
    PlainState();
    if (prepare != nullptr) prepare();
    gs.mouseInUse = via == Via::kMouse;
    MouseAttached mouse;
    seen = {};
    gfx::SetTextObserver([this](std::string_view, int, int, int, std::string_view text) {
      seen.texts.emplace_back(text);
    });
    try {
      if (loop == Loop::kMain) {
        MainLoop();
      } else {
        RunCastMode(kCastModeDispatch);
      }
    } catch (const ScriptUsedUp&) {
      return loop == Loop::kMain;  // the main loop never ends otherwise
    }
    return true;
  }

  // The state and the screen after a run.
  struct Outcome {
    std::vector<std::uint8_t> image, page;
    bool operator==(const Outcome&) const = default;
  };
  static Outcome Now() {
    const std::uint8_t* page = gfx::PagePixels(gfx::GetActivePage());
    return {SaveImage(gs), {page, page + gfx::kWidth * gfx::kHeight}};
  }

  std::string Texts() const {
    std::string all;
    for (const std::string& t : seen.texts) all += "[" + t + "] ";
    return all;
  }

  Observed seen;
};

TEST_F(Bindings, EveryBindingOfBothLoopsRunsItsCommand) {
  for (const Binding& b : AllBindings()) {
    const Effect& e = *b.effect;
    const bool castMode = b.loop == Loop::kCastMode;
    SCOPED_TRACE(std::string(castMode ? "cast mode: " : "main loop: ") + b.input + " -> " + e.what);
    // A wrapped command is seen putting back a cursor moved off first.
    const std::string before =
        castMode && e.cursorAboveBoat && b.via == Via::kKeyboard ? "{RIGHT}" : "";
    std::string input;
    for (int i = 0; i < e.presses; ++i) input += b.input;
    const char* then =
        b.via == Via::kMouse && e.thenWithMouse != nullptr ? e.thenWithMouse : e.then;
    const std::string after = std::string(then) + (castMode ? "{ESC}" : "");
    if (e.seen == nullptr) {
      // Without the click the pointer still goes where it would have clicked.
      std::string moveOnly = input;
      for (const char* button : {"{CLICK", "{RCLICK", "{MCLICK"})
        if (moveOnly.starts_with(button))
          moveOnly = "{MOUSE" + moveOnly.substr(std::strlen(button));
      ASSERT_TRUE(Run(b.loop, b.via, (b.via == Via::kMouse ? moveOnly : "") + after, nullptr));
      const Outcome without = Now();
      ASSERT_TRUE(Run(b.loop, b.via, input + after, nullptr));
      EXPECT_TRUE(Now() == without) << "the input changed something";
      EXPECT_FALSE(seen.Beeped());
      continue;
    }
    if (!Run(b.loop, b.via, before + input + after, e.prepare)) {
      ADD_FAILURE() << "cast mode went on to the end of the script";
      continue;
    }
    EXPECT_TRUE(e.seen(seen)) << "drawn: " << Texts();
    if (castMode && e.cursorAboveBoat && b.via == Via::kKeyboard) {
      EXPECT_EQ(gs.castCursorX, 16 * (gs.boatColumn - gs.viewColumn + 7) + 8);
      EXPECT_EQ(gs.castCursorY, 16 * (gs.boatRow - gs.viewRow) + 8);
    }
    if (&e != &kBeep) {
      EXPECT_FALSE(seen.Beeped());
    }
  }
}

// The ways out of cast mode: ESC and the right button anywhere.
TEST_F(Bindings, CastModeEndsOnEscAndOnTheRightButton) {
  for (const auto& [via, leave] :
       {std::pair{Via::kKeyboard, "{ESC}"}, std::pair{Via::kMouse, "{RCLICK 400 200}"},
        std::pair{Via::kMouse, "{RCLICK 50 10}"}}) {
    SCOPED_TRACE(leave);
    ASSERT_TRUE(Run(Loop::kCastMode, via, leave, nullptr));
    EXPECT_FALSE(gs.castModeActive);
    EXPECT_TRUE(CastModeLine(seen));
    EXPECT_FALSE(gs.lifeJacketOn) << "the right button runs no command of the panel";
  }
}

// A day weighed in from either loop asks "Would you like to fish again? " once: Y begins the
// next day on the same lake, in the main loop; any other answer ends the game, asking
// nothing more once the day is weighed in.
TEST_F(Bindings, AWeighInFromEitherLoopEndsInANewDayOrTheGame) {
  const auto weighInNearTheBoat = [] {
    gs.weighInColumn = kBoatColumn;
    gs.weighInRow = kBoatRow - 1;
    gs.points = 40;
  };
  // Y weighs in; a key closes the day's results; then the answer.
  for (const char* enter : {"", "{F5}"}) {
    SCOPED_TRACE(*enter == 0 ? "from the main loop" : "from cast mode");
    const std::string weighIn = std::string(enter) + "{ALT-W}y{WAIT 500}x";
    ASSERT_TRUE(Run(Loop::kMain, Via::kKeyboard, weighIn + "y", weighInNearTheBoat));
    int asked = 0;
    for (const std::string& text : seen.texts) asked += text == "Would you like to fish again? ";
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(gs.castModeActive);
    EXPECT_FALSE(gs.quitLoop);
    EXPECT_FALSE(gs.dayWeighedIn) << "a new day began";
    EXPECT_EQ(gs.points, 0);
    EXPECT_EXIT(Run(Loop::kMain, Via::kKeyboard, weighIn + "n", weighInNearTheBoat),
                ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
