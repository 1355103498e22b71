// The boat's three means of propulsion, at most one in use at a time: the outboard with its
// five speeds and its tank, the trolling motor on the battery, and the paddle. Also what the
// battery feeds besides (depth finder, aerator) and what happens when gas or charge run out.
#include "boat/motors.h"

#include <array>

#include "base/random.h"
#include "boat/day_clock.h"
#include "boat/panel.h"
#include "help/lcd.h"
#include "lake/lake_file.h"
#include "shell/game_state.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/status_fields.h"
#include "ui/tunes.h"

namespace {

void (*aeratorSwitch)() = nullptr;

bool AnchorDown() {
  return gs.anchorState == "Down";
}

bool SpeedValid() {
  return gs.outboardSpeed >= 1 && gs.outboardSpeed <= 5;
}

void StopHum() {
  StartTune(kTuneStop, 1, 1);
}

const Tune& HumForSpeed() {
  return kTuneEngine[SpeedValid() ? gs.outboardSpeed - 1 : 0];
}

void StartHum() {
  if (gs.soundOn) StartTune(HumForSpeed(), 600, 1);
}

void SetBatteryUnits(double units) {
  gs.batteryUnits = units;
  gs.batteryPercent = gs.batteryUnits / 100.0;
}

// Every electric device goes dark. Deliberately this runs the trolling-motor switch, which
// also stops a running outboard, and the aerator switch, which charges its time even when
// the aerator was already off.
void BatteryDead(std::initializer_list<std::string_view> message) {
  ToggleTrollingMotor();
  gs.trollingMotorOn = false;
  gs.lcdOn = false;
  ToggleLcd();
  if (aeratorSwitch != nullptr) aeratorSwitch();
  gs.aeratorOn = false;
  ShowMessageLines(message);
}

void BurnGas() {
  gs.gasGallons -= AnchorDown() ? 2 * gs.gasPerStep : gs.gasPerStep;
  if (gs.gasGallons > 0) return;
  // The tank may end a little below zero; it is not clamped.
  gs.outboardRunning = false;
  StopHum();
  ShowMessageLines({"You have used up all of your gasoline!",
                    "Since your outboard will no longer run,",
                    "you may be able to use the trolling motor."});
  ClearSpeedBoxes();
}

void DrawTrollingMotor() {
  double draw = gs.rotating ? 10.0 : 40.0;
  if (AnchorDown()) draw += 2.0;
  gs.batteryPerStep = draw;
  SetBatteryUnits(gs.batteryUnits - draw);
  if (gs.batteryUnits <= 0)
    BatteryDead({"Your battery is dead! The Trolling Motor,",
                 "LCD recorder, and Live Well are not ", "operational. Maybe you have enough ",
                 "gas to use the outboard."});
  gs.rotating = false;
}

void DrawDepthFinder() {
  SetBatteryUnits(gs.batteryUnits - 2.0);
  if (gs.batteryUnits <= 0)
    BatteryDead(
        {"You have entirely drained your battery.", "All of your electrical equipment is dead."});
}

void DrawAerator() {
  SetBatteryUnits(gs.batteryUnits - 3.0);
  if (gs.batteryUnits <= 0)
    BatteryDead({"Your battery is dead! All electrical", "equipment is now useless."});
}

void ShowPaddleMessage() {
  const bool gas = gs.gasGallons > 0;
  const bool battery = gs.batteryUnits > 0;
  if (!gas && !battery) {
    ShowMessageLines({"In desperation, you go to the gear locker",
                      "and grab the paddle. It seems to be your",
                      "only hope. Better head for the weigh in area!"});
  } else if (gas && !battery) {
    ShowMessageLines({"In an effort to conserve the gasoline",
                      "remaining, you decide to use the paddle", "to move your boat."});
  } else if (!gas && battery) {
    ShowMessageLines(
        {"Since you are out of gas and only have", "battery power remaining, you decide to",
         "use the emergency paddle to move the boat", "saving the battery for later use."});
  } else {
    ShowMessageLines(
        {"To minimize noise and to conserve both gas", "and battery power you have chosen to use",
         "the paddle to move your boat. Obviously,", "you will use more time paddling."});
  }
}

bool IsWeedChar(char c) {
  return (c >= 'S' && c <= 'X') || c == 'w';
}

// The engine hum runs as long as the outboard and the sound are on. It is started afresh
// only when another tune has replaced it (or a new speed is set), so the long note is not
// cut and resounded on every pass of the loop; the hum heard is the same.
void KeepHumGoing() {
  if (gs.soundOn && gs.outboardRunning) {
    if (!tunePlayer.tunePlaying || tunePlayer.tune != &HumForSpeed()) StartHum();
  } else {
    tunePlayer.tunePlaying = false;
  }
}

}  // namespace

bool PropulsionInUse() {
  return gs.outboardRunning || gs.trollingMotorOn || gs.paddling;
}

void ToggleOutboard() {
  gs.trollingMotorOn = false;
  gs.paddling = false;
  DrawPanelItem(PanelItem::kTrollMotor, false);
  DrawPanelItem(PanelItem::kPaddle, false);
  if (!gs.propIntact) {
    ShowMessageLines({"It makes no sense to start the outboard",
                      "motor. You broke your prop on the rocks", "...remember?"});
    return;
  }
  if (gs.outboardRunning) {
    gs.outboardRunning = false;
  } else if (gs.gasGallons <= 0) {
    ShowMessageLines(
        {"The motor refuses to start. You check", "the gas tank and find that it is empty."});
  } else {
    gs.outboardRunning = true;
    gs.outboardSpeed = 1;
    StartHum();
  }
  if (gs.outboardRunning) {
    DrawSpeedBoxes();
  } else {
    ClearSpeedBoxes();
    StopHum();
  }
  ChargeAndShowTime(60);
}

void ToggleTrollingMotor() {
  if (gs.outboardRunning) StopHum();
  gs.outboardRunning = false;
  gs.paddling = false;
  ClearSpeedBoxes();
  DrawPanelItem(PanelItem::kPaddle, false);
  if (gs.trollingMotorOn) {
    gs.trollingMotorOn = false;
    gs.batteryPerStep = 0.0;
    ChargeAndShowTime(30);
    gs.lastKey = 0;
    DrawPanelItem(PanelItem::kTrollMotor, false);
    return;
  }
  if (gs.batteryUnits > 0) {
    gs.trollingMotorOn = true;
    DrawPanelItem(PanelItem::kTrollMotor, true);
    ChargeAndShowTime(30);
  } else {
    ShowMessageLines(
        {"Since you have no battery power left, it", "is useless to lower the trolling motor."});
  }
  gs.lastKey = 0;
}

void TogglePaddle() {
  if (gs.outboardRunning) StopHum();
  gs.outboardRunning = false;
  gs.trollingMotorOn = false;
  gs.paddling = !gs.paddling;
  ClearSpeedBoxes();
  DrawPanelItem(PanelItem::kTrollMotor, false);
  DrawPanelItem(PanelItem::kPaddle, gs.paddling);
  if (!gs.paddling) return;  // putting the paddle down is free and silent
  ChargeAndShowTime(60);
  ShowPaddleMessage();
}

// Neither speed key looks at whether the outboard runs; the box shows the stored speed.
void SpeedUp() {
  if (gs.outboardSpeed == 5) return ShowMessageLines({"Cannot go any faster !"});
  if (!SpeedValid()) return;
  ++gs.outboardSpeed;
  DrawSpeedBoxes();
}

void SpeedDown() {
  if (gs.outboardSpeed == 1) return ShowMessageLines({"The motor is idling..."});
  if (!SpeedValid()) return;
  --gs.outboardSpeed;
  DrawSpeedBoxes();
}

void SetSpeedByMouse(int speed) {
  if (!gs.outboardRunning || speed < 1 || speed > 5) return;
  gs.outboardSpeed = static_cast<std::int16_t>(speed);
  DrawSpeedBoxes();
}

void ConsumeEnergy() {
  if (gs.outboardRunning) BurnGas();
  if (gs.trollingMotorOn) DrawTrollingMotor();
  if (gs.lcdOn) DrawDepthFinder();
  if (gs.aeratorOn) DrawAerator();
  DrawHotkeyLetters();
}

void ConsumeEnergyShown() {
  const double charge = gs.batteryUnits;
  ConsumeEnergy();
  if (gs.batteryUnits == charge) return;
  HidePointer();
  DrawBatteryField();
  ShowPointer();
}

// The main loop runs this on every pass while the outboard runs. Idle, the loop passes about
// fifty times a second on screen (each empty poll of the keyboard and the mouse waits up to
// 20 ms or the next timer tick) and once per virtual millisecond headless, so the clogging
// chance (1 in 128000 per pass over weeds) is a matter of real seconds spent in the weeds.
void CheckWaterInlet() {
  if (IsWeedChar(MapChar(gs.boatColumn, gs.boatRow)) && Random(64000) == 0 && Random(2) == 0 &&
      !gs.inletClogged && gs.outboardRunning) {
    StartTune(kTuneStop, 1, 1);
    ShowMessageLines({"The water inlet for your", "outboard motor has become",
                      "clogged with weeds causing", "it to overheat and stop.",
                      "Five minutes are lost while", "you clean it off."});
    ChargeAndShowTime(300);
    gs.inletClogged = true;
    gs.outboardRunning = false;
    ClearSpeedBoxes();
  }
  KeepHumGoing();
}

// The trolling motor's step time: a weed cell may choke the prop.
int TrollingStepSeconds() {
  if (IsWeedChar(MapChar(gs.boatColumn, gs.boatRow)) && Random(100) == 0) {
    ShowMessageLines({"Your trolling motor is choked with weeds.",
                      "You pause for a minute or two while you", "clean the glop from the prop."});
    return 120;
  }
  return 45;
}

double GasPerStepAtSpeed(int speed) {
  constexpr std::array<double, 5> kGallons = {0.005, 0.01, 0.02, 0.04, 0.06};
  return speed >= 1 && speed <= 5 ? kGallons[static_cast<std::size_t>(speed - 1)] : 0.0;
}

int OutboardStepSeconds(int speed) {
  constexpr std::array<int, 5> kSeconds = {30, 25, 20, 15, 10};
  return speed >= 1 && speed <= 5 ? kSeconds[static_cast<std::size_t>(speed - 1)] : 0;
}

void SetAeratorSwitch(void (*toggle)()) {
  aeratorSwitch = toggle;
}
