/*
 * Exercises the outboard, trolling motor, paddle and aerator together with the gas and battery
 * they use. The toggles change which propulsion is active and charge time for the switch, while
 * steps, turns and refused moves go through the energy use and can stop a device when its supply
 * runs out. Everything is read back from gs, from the drawn texts and, for the engine sound, from
 * tunePlayer.
 */
#include "boat/motors.h"

#include "boat/drift.h"
#include "boat/movement.h"
#include "fishing/aerator.h"
#include "tests/boat/boat_fixture.h"
#include "ui/tunes.h"

namespace {

using MotorsTest = BoatFixture;

constexpr const char* kOutOfGas = "You have used up all of your gasoline!";

// Speed 5 burns 0.06 gallons a step: 333 steps take 19.98 of the 20 and leave 0.02, and the next
// goes below zero. Energy must be used before the step's time is set, or the last step would add
// 10 seconds.
TEST_F(MotorsTest, SpeedFiveRuns333StepsOnATankAndThe334thStopsTheMotorForFree) {
  gs.outboardRunning = true;
  gs.outboardSpeed = 5;
  for (int i = 0; i < 333; ++i) {
    gs.boatRow = 10;  // stay on the lake; only the supplies matter here
    TakeStep();
  }
  EXPECT_TRUE(gs.outboardRunning);
  // Compared with a tolerance because 333 subtractions of 0.06 accumulate rounding error.
  EXPECT_NEAR(gs.gasGallons, 0.02, 1e-9);
  EXPECT_EQ(Elapsed(), 3330);
  EXPECT_FALSE(Shown(kOutOfGas));
  TakeStep();
  EXPECT_FALSE(gs.outboardRunning);
  EXPECT_TRUE(Shown(kOutOfGas));
  EXPECT_NEAR(gs.gasGallons, -0.04, 1e-9) << "the tank is not clamped at zero";
  EXPECT_EQ(Elapsed(), 3330) << "the motor had stopped before the step's time was set";
}

TEST_F(MotorsTest, TheAnchorDownDoublesTheBurnOfEveryConsumption) {
  gs.anchorState = "Down";
  gs.outboardRunning = true;
  // Set by hand because ConsumeEnergy is called here without a step before it.
  gs.gasPerStep = 0.06;
  ConsumeEnergy();
  EXPECT_NEAR(gs.gasGallons, 20.0 - 0.12, 1e-9);
  ConsumeEnergy();  // a rotation burns the last step's amount again, not more
  EXPECT_NEAR(gs.gasGallons, 20.0 - 0.24, 1e-9);
  gs.outboardRunning = false;
  gs.trollingMotorOn = true;
  ConsumeEnergy();
  // The battery pays 42 units where the trolling motor alone draws 40, so on this side the anchor
  // adds 2 and does not double the draw. 9958 of 10000 units is 99.58 percent.
  EXPECT_DOUBLE_EQ(gs.batteryUnits, 10000.0 - 42.0);
  EXPECT_DOUBLE_EQ(gs.batteryPercent, 99.58);
}

TEST_F(MotorsTest, BatteryDrawPerConsumption) {
  struct Case {
    bool trolling, rotating, lcd, aerator;
    double units;
  };
  // The drains add up: 40 for the trolling motor under way or 10 while turning, 2 for the depth
  // finder and 3 for the aerator.
  const Case cases[] = {
      {true, false, false, false, 40.0}, {true, true, false, false, 10.0},
      {true, true, true, false, 12.0},   {false, false, true, true, 5.0},
      {false, false, false, false, 0.0},
  };
  for (const Case& c : cases) {
    StartLake("");
    gs.trollingMotorOn = c.trolling;
    gs.rotating = c.rotating;
    gs.lcdOn = c.lcd;
    gs.aeratorOn = c.aerator;
    ConsumeEnergy();
    EXPECT_DOUBLE_EQ(gs.batteryUnits, 10000.0 - c.units) << c.trolling << c.rotating << c.lcd;
  }
}

// BATTERY % follows the charge whatever drains it: the depth finder and the aerator as well
// as the trolling motor, on a step, a turn or a refused move. Without a drain the field is
// left alone.
TEST_F(MotorsTest, TheBatteryFieldShowsEveryDrain) {
  enum Action { kStep, kTurn, kRefused };
  struct Case {
    bool trolling, lcd, aerator;
    Action action;
    int times;
    const char* shown;  // nullptr: never redrawn
  };
  // The repeat counts are chosen so that the change shows in one decimal. A single aerator drain
  // of 3 units leaves 99.97 percent, which would still print as 100.0; four drains leave 99.88 and
  // print 99.9.
  const Case cases[] = {
      {false, false, true, kStep, 4, "99.9"},  // 12 units, with the paddle
      {false, true, false, kStep, 3, "99.9"},  // 6 units
      {false, true, true, kStep, 20, "99.0"},  // 100 units
      {true, false, false, kStep, 1, "99.6"},    {false, false, true, kTurn, 4, "99.9"},
      {true, false, false, kTurn, 1, "99.9"},  // the turning rate
      {false, false, true, kRefused, 4, "99.9"}, {false, false, false, kStep, 3, nullptr},
      {false, false, false, kTurn, 3, nullptr},
  };
  for (const Case& c : cases) {
    StartLake("xxxx");
    SCOPED_TRACE(std::to_string(&c - cases));
    gs.trollingMotorOn = c.trolling;
    // Without the trolling motor the paddle is out, so that steps and turns are not refused for
    // lack of propulsion.
    gs.paddling = !c.trolling;
    gs.lcdOn = c.lcd;
    gs.aeratorOn = c.aerator;
    for (int i = 0; i < c.times; ++i) {
      if (c.action == kStep) {
        // Steps go north, so the row is put back to keep the boat away from the edge of the view.
        gs.boatRow = 10;
        TakeStep();
      } else if (c.action == kTurn) {
        Rotate(true);
      } else {
        RefuseStuckMove();
      }
    }
    // The latest drawing counts, hence the search from the back. Reaching rend() means the field
    // was not redrawn at all, as the nullptr rows expect.
    const auto field = std::find_if(texts.rbegin(), texts.rend(), [](const DrawnText& t) {
      return t.font == "digits" && t.x == 427;
    });
    if (c.shown == nullptr) {
      EXPECT_EQ(field, texts.rend());
    } else {
      ASSERT_NE(field, texts.rend());
      EXPECT_EQ(field->text, c.shown);
    }
  }
}

TEST_F(MotorsTest, ARotationWithTheTrollingMotorDrawsTheTurningRate) {
  gs.trollingMotorOn = true;
  gs.lcdOn = true;
  Rotate(true);
  EXPECT_DOUBLE_EQ(gs.batteryUnits, 10000.0 - 12.0);
  // If the flag stayed set after the turn, later steps would be charged the turning rate of 10
  // instead of 40.
  EXPECT_FALSE(gs.rotating);
}

TEST_F(MotorsTest, OutboardWithTheTrollingMotorDownRaisesItAndStartsInOneCommand) {
  gs.trollingMotorOn = true;
  gs.outboardSpeed = 4;
  ToggleOutboard();
  EXPECT_FALSE(gs.trollingMotorOn);
  EXPECT_TRUE(gs.outboardRunning);
  // Starting always puts the speed back to 1, whatever was set before. Raising the trolling motor
  // and starting cost 60 seconds together, and stopping costs another 60.
  EXPECT_EQ(gs.outboardSpeed, 1);
  EXPECT_EQ(Elapsed(), 60);
  ToggleOutboard();
  EXPECT_FALSE(gs.outboardRunning);
  EXPECT_EQ(Elapsed(), 120);
}

// The propeller has to be whole again for the second half, or its refusal would come instead of
// the one about the empty tank.
TEST_F(MotorsTest, TheOutboardRefusesABrokenPropForFreeAndAnEmptyTankForAMinute) {
  gs.propIntact = false;
  ToggleOutboard();
  EXPECT_TRUE(Shown("It makes no sense to start the outboard"));
  EXPECT_FALSE(gs.outboardRunning);
  EXPECT_EQ(Elapsed(), 0);
  gs.propIntact = true;
  gs.gasGallons = 0.0;
  ToggleOutboard();
  EXPECT_TRUE(Shown("The motor refuses to start. You check"));
  EXPECT_FALSE(gs.outboardRunning);
  EXPECT_EQ(Elapsed(), 60);
}

TEST_F(MotorsTest, SpeedKeysStopAtTheEndsAndLeaveAnUnsetSpeedAlone) {
  struct Case {
    int speed;
    bool up;
    int want;
    const char* message;
  };
  // Speed 0 means that none has been set: neither key changes it and neither limit message is
  // expected.
  const Case cases[] = {
      {5, true, 5, "Cannot go any faster !"},
      {1, false, 1, "The motor is idling..."},
      {3, true, 4, nullptr},
      {3, false, 2, nullptr},
      {0, true, 0, nullptr},
      {0, false, 0, nullptr},
  };
  for (const Case& c : cases) {
    StartLake("");
    gs.outboardSpeed = static_cast<std::int16_t>(c.speed);
    c.up ? SpeedUp() : SpeedDown();
    EXPECT_EQ(gs.outboardSpeed, c.want) << c.speed << c.up;
    if (c.message) {
      EXPECT_TRUE(Shown(c.message));
    }
    EXPECT_EQ(Elapsed(), 0);
  }
}

TEST_F(MotorsTest, TheSpeedBoxesSetTheSpeedOnlyWhileTheOutboardRuns) {
  gs.outboardSpeed = 1;
  SetSpeedByMouse(4);
  EXPECT_EQ(gs.outboardSpeed, 1);
  gs.outboardRunning = true;
  SetSpeedByMouse(4);
  EXPECT_EQ(gs.outboardSpeed, 4);
}

TEST_F(MotorsTest, ThePaddleMessageFitsTheTankAndTheBattery) {
  struct Case {
    double gas, battery;
    const char* first;
  };
  // Gas and battery, empty or not, give four messages. The -0.01 row is there because the last
  // step can leave the tank below zero, and that has to count as empty.
  const Case cases[] = {
      {0.0, 0.0, "In desperation, you go to the gear locker"},
      {5.0, 0.0, "In an effort to conserve the gasoline"},
      {-0.01, 100.0, "Since you are out of gas and only have"},
      {5.0, 100.0, "To minimize noise and to conserve both gas"},
  };
  for (const Case& c : cases) {
    StartLake("");
    gs.gasGallons = c.gas;
    gs.batteryUnits = c.battery;
    // Runs the motor where there is gas, to show that taking up the paddle also stops it.
    gs.outboardRunning = c.gas > 0;
    TogglePaddle();
    EXPECT_TRUE(gs.paddling);
    EXPECT_FALSE(gs.outboardRunning);
    EXPECT_TRUE(Shown(c.first)) << c.first;
    EXPECT_EQ(Elapsed(), 60);
  }
}

TEST_F(MotorsTest, PuttingThePaddleDownIsSilentAndFree) {
  gs.paddling = true;
  TogglePaddle();
  EXPECT_FALSE(gs.paddling);
  EXPECT_EQ(Elapsed(), 0);
  EXPECT_FALSE(Shown("To minimize noise and to conserve both gas"));
}

// Two switches at 30 seconds make 60. The refused third one adds nothing, so the total is the same
// at the end. The key that gave the command is cleared from gs.lastKey.
TEST_F(MotorsTest, TheTrollingMotorGoesUpAndDownForHalfAMinuteButNotOnAnEmptyBattery) {
  gs.lastKey = 't';
  ToggleTrollingMotor();
  EXPECT_TRUE(gs.trollingMotorOn);
  EXPECT_EQ(gs.lastKey, 0);
  ToggleTrollingMotor();
  EXPECT_FALSE(gs.trollingMotorOn);
  EXPECT_EQ(Elapsed(), 60);
  gs.batteryUnits = 0;
  ToggleTrollingMotor();
  EXPECT_FALSE(gs.trollingMotorOn);
  EXPECT_TRUE(Shown("Since you have no battery power left, it"));
  EXPECT_EQ(Elapsed(), 60);
}

TEST_F(MotorsTest, TheStepThatEmptiesTheBatteryStopsEveryElectricDevice) {
  gs.trollingMotorOn = true;
  gs.lcdOn = true;
  gs.aeratorOn = true;
  gs.aeratorText = "ON";
  // One step draws 40 + 2 + 3 = 45 units, so the charge passes zero without landing on it.
  gs.batteryUnits = 40.0;
  TakeStep();
  EXPECT_TRUE(Shown("Your battery is dead! The Trolling Motor,"));
  EXPECT_FALSE(gs.trollingMotorOn);
  EXPECT_FALSE(gs.lcdOn);
  EXPECT_FALSE(gs.aeratorOn);
  EXPECT_EQ(gs.aeratorText, "OFF");
  // Raising the motor and switching the aerator; the step itself has no propulsion left.
  EXPECT_EQ(Elapsed(), 60);
  EXPECT_EQ(Pixel(50, 260), 8) << "the depth finder is blanked";
}

// The depth finder's 2 units against a charge of 1 leave -1; the message differs from the one
// given when the trolling motor was running.
TEST_F(MotorsTest, TheDepthFinderAloneCanDrainTheBattery) {
  gs.lcdOn = true;
  gs.batteryUnits = 1.0;
  ConsumeEnergy();
  EXPECT_TRUE(Shown("You have entirely drained your battery."));
  EXPECT_FALSE(gs.lcdOn);
  EXPECT_LE(gs.batteryUnits, 0.0);
}

TEST_F(MotorsTest, WithADeadBatteryTheAeratorStaysOffButTheSwitchCostsHalfAMinute) {
  gs.batteryUnits = 0;
  ToggleAerator();
  EXPECT_FALSE(gs.aeratorOn);
  EXPECT_EQ(gs.aeratorText, "OFF");
  EXPECT_EQ(Elapsed(), 30);
  gs.batteryUnits = 100;
  ToggleAerator();
  EXPECT_TRUE(gs.aeratorOn);
  EXPECT_EQ(gs.aeratorText, "ON");
  EXPECT_EQ(Pixel(20, 128), 14) << "the ON box is yellow";
  EXPECT_EQ(Pixel(70, 128), 7);
}

// The engine tunes are indexed by speed minus one: starting at speed 1 plays entry 0, and two
// steps up to speed 3 select entry 2 once CheckWaterInlet has run. Comparing addresses proves that
// the very table entry is playing. The setup turns sound off, so both switches are set here.
TEST_F(MotorsTest, TheHumFollowsTheSpeedOnTheNextPassOfTheLoop) {
  gs.soundOn = true;
  tunePlayer.tuneEnabled = true;
  ToggleOutboard();
  EXPECT_EQ(tunePlayer.tune, &kTuneEngine[0]);
  SpeedUp();
  SpeedUp();
  CheckWaterInlet();
  EXPECT_EQ(tunePlayer.tune, &kTuneEngine[2]);
  EXPECT_EQ(tunePlayer.repeatsLeft, 600);
  ToggleOutboard();
  EXPECT_EQ(tunePlayer.tune, &kTuneStop);
}

}  // namespace
