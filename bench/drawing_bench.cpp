// Drawing the game repeats: the map window, scrolling, tiles, the depth finder, a help page.
#include <benchmark/benchmark.h>

#include "bench/bench_setup.h"
#include "help/lcd.h"
#include "help/page_render.h"
#include "help/topic_file.h"
#include "lake/map_window.h"
#include "lake/scrolling.h"
#include "platform/graphics.h"
#include "shell/game_state.h"

namespace {

constexpr const char* kLake = "farmpond.map";

void MapWindowDraw(benchmark::State& state) {
  bench::UseLake(kLake);
  for (auto _ : state) {
    DrawMapWindow(gs.viewColumn, gs.viewRow);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(MapWindowDraw);

// The scroll command with the boat where it allows `steps` steps to the left.
void ScrollLeftSteps(benchmark::State& state) {
  bench::UseLake(kLake);
  const int steps = static_cast<int>(state.range(0));
  DrawMapWindow(gs.viewColumn, gs.viewRow);
  for (auto _ : state) {
    gs.viewColumn = 10;
    gs.boatColumn = static_cast<std::int16_t>(10 + steps);
    ScrollLeft();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ScrollLeftSteps)->Arg(1)->Arg(10);

void ScrollUpStep(benchmark::State& state) {
  bench::UseLake(kLake);
  DrawMapWindow(gs.viewColumn, gs.viewRow);
  for (auto _ : state) {
    gs.viewRow = 0;
    gs.boatRow = 2;  // the top two rows refuse; from the third the view moves two steps
    ScrollUp();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ScrollUpStep);

void TilePut(benchmark::State& state) {
  bench::SetUpOnce();
  const int op = static_cast<int>(state.range(0));
  for (auto _ : state) {
    DrawTile(42, 320, 160, op);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(TilePut)->Arg(gfx::kXorPut)->Arg(gfx::kOrPut)->ArgName("op(1=xor,2=or)");

// Over a cell ten feet deep, so the ground under the bottom line is flood-filled.
void DepthFinderDraw(benchmark::State& state) {
  bench::UseLake(kLake);
  gs.lcdOn = true;
  gs.depth.at(gs.boatColumn, gs.boatRow) = 10;
  gs.sideCell1 = {static_cast<std::int16_t>(gs.boatColumn - 1), gs.boatRow};
  gs.sideCell2 = {static_cast<std::int16_t>(gs.boatColumn + 1), gs.boatRow};
  for (auto _ : state) {
    DrawLcd();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(DepthFinderDraw);

void RenderHelpPage(benchmark::State& state) {
  bench::SetUpOnce();
  OpenTopicFile("water.ran");
  gs.pageRecord = 0;
  ReadHelpPage();
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetViewPort(304, 74, 560, 316, true);
  for (auto _ : state) {
    RenderPage(kPageWidth, kPageLeft, kPageGap);
    benchmark::ClobberMemory();
  }
  gfx::SetViewPort(0, 0, gfx::kWidth - 1, gfx::kHeight - 1, false);
  CloseTopicFile();
}
BENCHMARK(RenderHelpPage);

}  // namespace
