#pragma once

void ShowRodBox();
void DrawRodLine();
