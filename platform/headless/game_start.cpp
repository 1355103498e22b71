// The headless game's session: its harness, its display and its end.
#include "platform/headless/game_start.h"

#include <utility>

#include "platform/core/backend.h"
#include "platform/graphics.h"
#include "platform/record/answers.h"

namespace headless {
namespace {

ProgramEnd& Kept() {
  static ProgramEnd end;
  return end;
}

void HookNoDisplay() {
  backend::DisplayHooks hooks;
  hooks.detect = [] {
    return record::AnsweredValue(record::Ask::kAdapter, [] { return int{gfx::kVga}; });
  };
  hooks.open = [] {
    return record::AnsweredValue(record::Ask::kDisplay, [] { return int{gfx::kGrOk}; });
  };
  hooks.close = [] {};
  backend::SetDisplayHooks(std::move(hooks));
}

}  // namespace

void StartGame(harness::Options options, std::vector<harness::Event> script,
               harness::Actions actions, ProgramEnd end) {
  harness::StartSession(std::move(options), std::move(script), std::move(actions));
  HookNoDisplay();
  Kept() = std::move(end);
}

const ProgramEnd& End() {
  return Kept();
}

}  // namespace headless
