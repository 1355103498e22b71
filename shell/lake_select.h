// Lake selection at start-up and the change-lake command.
#pragma once

void SelectLake();
void ChangeLake();
