// Moving and turning the boat, and the fixed work after every step.
#pragma once

void MoveInDirection(char key);  // Q W E A D Z X C in either case
void MoveForward();
void MoveBack();
void Rotate(bool clockwise);
void HandleViewEdge(char key);
void TakeStep();
void RedrawBoatCell();
void UpdateSideCells();
void LocateWeighInFlag();
