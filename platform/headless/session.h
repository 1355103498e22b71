// The headless game backend's one session: its options and its harness.
#pragma once

#include "platform/harness/harness.h"

namespace headless {

const harness::Options& SessionOptions();

// Display hooks for a VGA adapter that always opens and shows nothing: the pages are only
// looked at in shots.
void HookNoDisplay();

}  // namespace headless
