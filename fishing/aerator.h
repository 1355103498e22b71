// The live well's aerator switch.
#pragma once

void ToggleAerator();
