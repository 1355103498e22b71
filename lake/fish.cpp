// The day's fish: how many live in each cell and what each of them likes.
#include "lake/fish.h"

#include <array>

#include "base/heading.h"
#include "base/random.h"
#include "shell/game_state.h"

namespace {

constexpr int kShallowFrom = 2;  // fish need at least this many feet of water
constexpr int kShallowTo = 4;    // up to here any cell may hold fish
constexpr int kDropOffStep = 5;  // deeper cells need a neighbour at least this much deeper

constexpr std::array<Offset, 4> kSides = {{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};

// A deep cell holds fish only where the bottom drops off steeply beside it; neighbours
// outside the lake do not count.
bool BesideDropOff(int c, int r, int d) {
  for (const Offset& side : kSides) {
    const int nc = c + side.dc;
    const int nr = r + side.dr;
    if (InsideLake(nc, nr) && gs.depth.at(nc, nr) >= d + kDropOffStep) return true;
  }
  return false;
}

int DrawFishCount(int c, int r) {
  const int d = gs.depth.at(c, r);
  if (d < kShallowFrom) return 0;
  if (d <= kShallowTo) return Random(4);
  return BesideDropOff(c, r, d) ? Random(3) : 0;
}

// Uniform 1..n-1: a draw of Random(n) repeated while it is 0.
int DrawNonZero(int n) {
  int value = 0;
  while (value == 0) value = Random(n);
  return value;
}

void ClearTraits() {
  gs.fishAggression = TraitGrid{};
  gs.fishColour = TraitGrid{};
  gs.fishDrawer = TraitGrid{};
  gs.fishLure = TraitGrid{};
}

// Cells row by row, each row column by column: the order fixes which draw lands where.
template <typename Visit>
void ForEachLakeCell(Visit visit) {
  for (int r = 0; r < kLakeRows; ++r) {
    for (int c = 0; c < kLakeColumns; ++c) visit(c, r);
  }
}

}  // namespace

void MakeFishTraits() {
  gs.newTraitB = static_cast<std::int16_t>(DrawNonZero(26));
  gs.newTraitC = static_cast<std::int16_t>(Random(6) + 1);
  gs.newTraitA = static_cast<std::int16_t>(DrawNonZero(11));
  gs.newTraitD = static_cast<std::int16_t>(DrawNonZero(29));
}

void StockLake() {
  Randomize();
  gs.fishCount = Grid{};
  ForEachLakeCell(
      [](int c, int r) { gs.fishCount.at(c, r) = static_cast<std::uint8_t>(DrawFishCount(c, r)); });
  gs.fishWeight = 0.0;
  ClearTraits();
  ForEachLakeCell([](int c, int r) {
    for (int k = 0; k < gs.fishCount.at(c, r); ++k) {
      MakeFishTraits();
      gs.fishAggression.at(c, r, k) = static_cast<std::uint8_t>(gs.newTraitA);
      gs.fishColour.at(c, r, k) = static_cast<std::uint8_t>(gs.newTraitB);
      gs.fishDrawer.at(c, r, k) = static_cast<std::uint8_t>(gs.newTraitC);
      gs.fishLure.at(c, r, k) = static_cast<std::uint8_t>(gs.newTraitD);
    }
  });
}
