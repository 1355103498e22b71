// The headless game's display: none is needed, as the pages are only looked at in shots.
#include <utility>

#include "platform/core/backend.h"
#include "platform/graphics.h"
#include "platform/headless/session.h"

namespace headless {

void HookNoDisplay() {
  backend::DisplayHooks hooks;
  hooks.detect = [] { return static_cast<int>(gfx::kVga); };
  hooks.open = [] { return static_cast<int>(gfx::kGrOk); };
  hooks.close = [] {};
  backend::SetDisplayHooks(std::move(hooks));
}

}  // namespace headless
