// Outboard, trolling motor and paddle; gasoline and battery.
#pragma once

void ToggleOutboard();
void ToggleTrollingMotor();
void TogglePaddle();
void SpeedUp();
void SpeedDown();
void SetSpeedByMouse(int speed);  // 1..5
void ConsumeEnergy();
// ConsumeEnergy for a step, a turn or a refused move, with the BATTERY % field shown again
// whenever the charge changed: the depth finder and the aerator drain the battery too, not
// only the trolling motor.
void ConsumeEnergyShown();
void CheckWaterInlet();
bool PropulsionInUse();  // outboard, trolling motor or paddle
// A step's costs, for the step routine: the trolling motor's seconds (45, or 120 when the
// prop chokes on a weed cell), and the outboard's gallons and seconds at a speed (0 outside
// 1..5).
int TrollingStepSeconds();
double GasPerStepAtSpeed(int speed);
int OutboardStepSeconds(int speed);
// The live well's aerator switch, which a dead battery runs with the other electric
// switches. The live well stands above the boat, so the shell hands the switch down
// (shell/upward_calls.cpp); until then a dead battery leaves the aerator alone.
void SetAeratorSwitch(void (*toggle)());
