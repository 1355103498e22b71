// The headless game backend's one session: its options and its harness.
#pragma once

#include "platform/harness/harness.h"

namespace headless {

const harness::Options& SessionOptions();

}  // namespace headless
