// The restore target's mutator under libFuzzer. Bytes changed at random nearly always give a
// save file the restore refuses, so most of the fuzzing would stop at the restore's checks.
// Three mutations in four are therefore put back into the states the restore takes: every
// number into its range, the clock, the live well, the battery and the rods' bait made to
// agree. The game then plays from a state no save has held, and "accepted, then crashed"
// is what the fuzzer looks for. The fourth mutation stays as it is, for the checks.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/game_state.h"
#include "shell/game_state_image.h"
#include "shell/state_ranges.h"
#include "tackle/catalogue.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

double IntoRow(const char* name, double value) {
  const FieldRange* row = FieldRangeOf(name);
  if (row == nullptr) return value;
  if (std::isnan(value)) return row->lo;
  return std::clamp(value, row->lo, row->hi);
}

// Puts every number of the state into its row of the restore's table.
struct IntoRanges {
  template <typename T>
  static void Number(const char* name, T& v) {
    if constexpr (std::is_same_v<T, char>) {
      v = static_cast<char>(
          static_cast<unsigned char>(IntoRow(name, static_cast<unsigned char>(v))));
    } else {
      v = static_cast<T>(IntoRow(name, static_cast<double>(v)));
    }
  }
  template <typename T>
  void operator()(const char* name, T& v) {
    if constexpr (std::is_arithmetic_v<T>) {
      if constexpr (!std::is_same_v<T, bool>) Number(name, v);
    }
  }
  template <typename T, int N>
  void operator()(const char* name, OneBased<T, N>& v) {
    for (T& item : v) Item(name, item);
  }
  template <typename T, std::size_t N>
  void operator()(const char* name, std::array<T, N>& v) {
    for (T& item : v) Item(name, item);
  }
  void operator()(const char* name, Grid& v) { (*this)(name, v.cells); }
  void operator()(const char* name, TraitGrid& v) { (*this)(name, v.slots); }
  void operator()(const char*, SavedViewPort& v) {
    Number("savedViewPort.x1", v.x1), Number("savedViewPort.y1", v.y1);
    Number("savedViewPort.x2", v.x2), Number("savedViewPort.y2", v.y2);
  }

  template <typename T>
  void Item(const char* name, T& v) {
    if constexpr (std::is_arithmetic_v<T>) (*this)(name, v);
  }
  void Item(const char*, RodSlot& v) {
    Number("rods.drawer", v.drawer), Number("rods.lure", v.lure);
    Number("rods.colour", v.colour), Number("rods.state", v.state);
  }
};

void AgreeWithEachOther(GameState& s) {
  const int left = 21600 - s.elapsedSeconds;
  s.clockHours = static_cast<std::int16_t>(left / 3600);
  s.clockMinutes = static_cast<std::int16_t>(left / 60 % 60);
  s.clockSeconds = static_cast<std::int16_t>(left % 60);
  double total = 0;
  int count = 0;
  for (double& slot : s.liveWell) {
    if (slot < 1.0) slot = 0;
    total += slot;
    count += slot > 0 ? 1 : 0;
  }
  s.liveWellCount = static_cast<std::int16_t>(count);
  s.liveWellWeight = total;
  s.batteryPercent = s.batteryUnits / 100;
  for (RodSlot& rod : s.rods) {
    if (rod.drawer == 0) continue;
    const Drawer& drawer = DrawerInfo(rod.drawer);
    rod.lure = static_cast<std::int16_t>(std::clamp<int>(rod.lure, 1, drawer.lureCount));
    rod.colour = static_cast<std::int16_t>(std::clamp<int>(rod.colour, 1, drawer.colourCount));
  }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  size = LLVMFuzzerMutate(data, size, maxSize);
  if (size != kSaveImageSize || seed % 4 == 0) return size;
  GameState state;
  if (!LoadImage(std::vector<std::uint8_t>(data, data + size), &state)) return size;
  IntoRanges into;
  VisitGameStateFields(state, into);
  AgreeWithEachOther(state);
  const std::vector<std::uint8_t> image = SaveImage(state);
  std::copy(image.begin(), image.end(), data);
  return size;
}
