// A mouse for the headless devices while the object lives: they have one only when the
// session was started with --mouse.
#pragma once

#include "platform/harness/harness.h"

struct MouseAttached {
  MouseAttached() { Options().mouse = true; }
  ~MouseAttached() { Options().mouse = false; }
  static harness::Options& Options() {
    return const_cast<harness::Options&>(harness::SessionOptions());
  }
};
