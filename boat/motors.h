// Outboard, trolling motor and paddle; gasoline and battery.
#pragma once

void ToggleOutboard();
void ToggleTrollingMotor();
void TogglePaddle();
void SpeedUp();
void SpeedDown();
void SetSpeedByMouse(int speed);  // 1..5
void ConsumeEnergy();
void CheckWaterInlet();
bool PropulsionInUse();  // outboard, trolling motor or paddle
