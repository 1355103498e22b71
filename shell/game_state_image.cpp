/*
 * Turns a GameState into a fixed-size byte image and back. One field list, VisitGameStateFields,
 * drives three visitors: Writer appends bytes, Reader consumes them, and Measure runs a Writer
 * over a blank state to find offsets. The image holds no names or tags, so a field is found purely
 * by its position; Writer and Reader must therefore use the same width and order for each type.
 * The disqualified flag lies outside the field list and is stored separately, after the last
 * field.
 */
#include "shell/game_state_image.h"

#include <cmath>
#include <cstring>

std::array<std::uint8_t, 6> EncodeReal6(double value) {
  std::array<std::uint8_t, 6> out{};
  // NaN and the infinities have no six-byte form and become zero, as does negative zero, which
  // loses its sign.
  if (value == 0.0 || !std::isfinite(value)) return out;
  const bool negative = value < 0;
  int exponent = 0;
  double fraction = std::frexp(std::fabs(value), &exponent);  // fraction in [0.5, 1)
  // value = (2 * fraction) * 2^(exponent - 1), with 2 * fraction in [1, 2).
  double mantissaReal = (2.0 * fraction - 1.0) * 549755813888.0;  // 2^39
  std::uint64_t mantissa = static_cast<std::uint64_t>(std::llround(mantissaReal));
  // Example: -2.5 gives fraction 0.625 and exponent 2, so mantissa 0.25 * 2^39 = 2^37 and biased
  // 130. The bytes are 82 00 00 00 A0 in hex with one more 00 before the A0: the 20 of the
  // mantissa plus the sign bit 80.
  int biased = exponent - 1 + 129;
  // Left alone, a mantissa of 2^39 would land on the sign bit and be masked off below, which would
  // roughly halve the value.
  if (mantissa >= (1ULL << 39)) {  // rounded up to the next power of two
    mantissa = 0;
    ++biased;
  }
  // Both range checks follow the rounding, since its carry can still move the exponent into or out
  // of range.
  if (biased < 1) return out;  // too small: zero
  if (biased > 255) {          // too large: the largest six-byte value
    biased = 255;
    mantissa = (1ULL << 39) - 1;
  }
  out[0] = static_cast<std::uint8_t>(biased);
  for (int i = 0; i < 5; ++i) out[1 + i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
  out[5] = static_cast<std::uint8_t>((out[5] & 0x7F) | (negative ? 0x80 : 0));
  return out;
}

double DecodeReal6(const std::uint8_t* bytes) {
  // A zero exponent byte means zero whatever the other five bytes hold.
  if (bytes[0] == 0) return 0.0;
  std::uint64_t mantissa = 0;
  for (int i = 0; i < 5; ++i) mantissa |= static_cast<std::uint64_t>(bytes[1 + i]) << (8 * i);
  // Drops the sign, which shares byte 5 with the top seven mantissa bits.
  mantissa &= (1ULL << 39) - 1;
  double value = std::ldexp(1.0 + static_cast<double>(mantissa) / 549755813888.0, bytes[0] - 129);
  return (bytes[5] & 0x80) ? -value : value;
}

namespace {

// Writes every field at its full width.
struct Writer {
  std::vector<std::uint8_t>& out;

  void Int16(std::int16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((static_cast<std::uint16_t>(v) >> 8) & 0xFF));
  }
  void operator()(const char*, const std::int16_t& v) { Int16(v); }
  void operator()(const char*, const bool& v) { out.push_back(v ? 1 : 0); }
  void operator()(const char*, const char& v) { out.push_back(static_cast<std::uint8_t>(v)); }
  void operator()(const char*, const std::uint8_t& v) { out.push_back(v); }
  void operator()(const char*, const double& v) {
    auto bytes = EncodeReal6(v);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  template <int N>
  void operator()(const char*, const PStr<N>& v) {
    out.push_back(static_cast<std::uint8_t>(v.size()));
    // Padding to N keeps later offsets independent of the text: "OFF" in a PStr<5> takes six
    // bytes, 3, 'O', 'F', 'F', 0, 0.
    for (int i = 0; i < N; ++i) out.push_back(i < v.size() ? static_cast<std::uint8_t>(v[i]) : 0);
  }
  template <typename T, int N>
  void operator()(const char* name, const OneBased<T, N>& v) {
    for (const T& item : v) (*this)(name, item);
  }
  template <typename T, std::size_t N>
  void operator()(const char* name, const std::array<T, N>& v) {
    for (const T& item : v) (*this)(name, item);
  }
  void operator()(const char* name, const Grid& v) { (*this)(name, v.cells); }
  void operator()(const char* name, const TraitGrid& v) { (*this)(name, v.slots); }
  void operator()(const char*, const RodSlot& v) {
    Int16(v.drawer), Int16(v.lure), Int16(v.colour), Int16(v.state);
  }
  void operator()(const char* name, const HonorEntry& v) {
    (*this)(name, v.area), (*this)(name, v.weightText), (*this)(name, v.angler),
        (*this)(name, v.date);
  }
  void operator()(const char* name, const SavedViewPort& v) {
    Int16(v.x1), Int16(v.y1), Int16(v.x2), Int16(v.y2), (*this)(name, v.clip);
  }
  // Pointers belong to the run that wrote them: four zero bytes.
  void operator()(const char*, const gfx::Image&) { out.insert(out.end(), 4, 0); }
  // Without this overload a function pointer would convert to bool and take one byte instead of
  // four.
  void operator()(const char*, void (*const&)()) { out.insert(out.end(), 4, 0); }
};

// The position moves by each field's declared width, never by its content. Reads are not
// bounds-checked, so the image must be long enough for all the fields; LoadImage checks its size
// first.
struct Reader {
  const std::vector<std::uint8_t>& in;
  std::size_t at = 0;

  std::uint8_t Byte() { return in[at++]; }
  std::int16_t Int16() {
    // The declarators are evaluated left to right, so the low byte is read first: FE FF gives -2.
    std::uint16_t lo = Byte(), hi = Byte();
    return static_cast<std::int16_t>(lo | (hi << 8));
  }
  void operator()(const char*, std::int16_t& v) { v = Int16(); }
  void operator()(const char*, bool& v) { v = Byte() != 0; }
  void operator()(const char*, char& v) { v = static_cast<char>(Byte()); }
  void operator()(const char*, std::uint8_t& v) { v = Byte(); }
  void operator()(const char*, double& v) {
    v = DecodeReal6(&in[at]);
    at += 6;
  }
  // A length byte over the declared size reads as the full size; LoadImage's callers that
  // must refuse such a file check the raw length bytes themselves.
  template <int N>
  void operator()(const char*, PStr<N>& v) {
    int length = Byte();
    if (length > N) length = N;
    v = std::string_view(reinterpret_cast<const char*>(&in[at]), static_cast<std::size_t>(length));
    // Skips the whole declared size, not just the length used, to reach the next field.
    at += N;
  }
  template <typename T, int N>
  void operator()(const char* name, OneBased<T, N>& v) {
    for (T& item : v) (*this)(name, item);
  }
  template <typename T, std::size_t N>
  void operator()(const char* name, std::array<T, N>& v) {
    for (T& item : v) (*this)(name, item);
  }
  void operator()(const char* name, Grid& v) { (*this)(name, v.cells); }
  void operator()(const char* name, TraitGrid& v) { (*this)(name, v.slots); }
  void operator()(const char*, RodSlot& v) {
    v.drawer = Int16(), v.lure = Int16(), v.colour = Int16(), v.state = Int16();
  }
  void operator()(const char* name, HonorEntry& v) {
    (*this)(name, v.area), (*this)(name, v.weightText), (*this)(name, v.angler),
        (*this)(name, v.date);
  }
  void operator()(const char* name, SavedViewPort& v) {
    v.x1 = Int16(), v.y1 = Int16(), v.x2 = Int16(), v.y2 = Int16(), (*this)(name, v.clip);
  }
  // Steps over the four bytes and leaves the image already in the state as it is.
  void operator()(const char*, gfx::Image&) { at += 4; }
  void operator()(const char*, void (*&)()) { at += 4; }
};

// Measures offsets by writing a blank state.
struct Measure {
  std::vector<std::uint8_t> scratch;
  // Bound to this object's own scratch; a copied Measure would still write into the original's.
  Writer writer{scratch};
  std::string wanted;
  int found = -1;
  template <typename T>
  void operator()(const char* name, const T& v) {
    // The size before the field is written is its offset. The first match is kept, and an unknown
    // name leaves -1.
    if (found < 0 && wanted == name) found = static_cast<int>(scratch.size());
    writer(name, v);
  }
};

}  // namespace

std::vector<std::uint8_t> SaveImage(const GameState& state) {
  std::vector<std::uint8_t> out;
  out.reserve(kSaveImageSize);
  Writer writer{out};
  VisitGameStateFields(state, writer);
  out.resize(kSaveImageSize, 0);
  // Must follow the resize: the fields end just before this byte, so it does not exist until the
  // padding is added.
  out[kDisqualifiedOffset] = state.disqualified ? 1 : 0;
  return out;
}

bool LoadImage(const std::vector<std::uint8_t>& image, GameState* state) {
  if (image.size() != kSaveImageSize) return false;
  // Reading into a copy also means the caller's state is replaced only once the whole image has
  // been read.
  GameState loaded = *state;  // pointer fields keep the current run's buffers
  Reader reader{image};
  VisitGameStateFields(loaded, reader);
  loaded.disqualified = image[kDisqualifiedOffset] != 0;
  *state = std::move(loaded);
  return true;
}

int FieldOffset(const std::string& name) {
  // Any state would give the same offsets, because widths depend on the field types alone.
  static const GameState blank;
  Measure m;
  m.wanted = name;
  VisitGameStateFields(blank, m);
  return m.found;
}

int FieldsWidth() {
  static const GameState blank;
  std::vector<std::uint8_t> out;
  Writer writer{out};
  VisitGameStateFields(blank, writer);
  return static_cast<int>(out.size());
}
