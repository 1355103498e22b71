// fontconv: turns the fonts Debian ships into C++ tables for the graphics kit.
//
//   fontconv bitmap IN.psf[.gz] OUT.cpp    an 8 x 8 PSF console font -> gfx::font::kBitmap8x8
//   fontconv stroke IN.jhf OUT.cpp         a Hershey font (codes 32..126) -> gfx::font::kTriplex*
//
// The bitmap table is indexed by the program's character codes: 32..126 are ASCII and 248 is
// the degree sign, as on the PC. Each is looked up through the font's Unicode table, so the
// console font's own glyph order does not matter. Codes without a glyph stay blank.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

bool ReadAll(const char* path, Bytes& out) {
  gzFile f = gzopen(path, "rb");  // reads plain files as they are
  if (!f) return false;
  std::uint8_t buf[65536];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) out.insert(out.end(), buf, buf + n);
  gzclose(f);
  return n == 0;
}

// ---- PSF console fonts ------------------------------------------------------------------

struct PsfFont {
  int glyphs = 0, height = 0, width = 0, bytesPerGlyph = 0;
  std::size_t glyphOffset = 0;
  std::map<std::uint32_t, int> glyphOfCodePoint;
};

// One code point of a PSF2 Unicode table, which is UTF-8; returns false at a terminator.
bool NextUtf8(const Bytes& b, std::size_t& i, std::uint32_t& cp) {
  std::uint8_t c = b[i];
  if (c == 0xFF || c == 0xFE) return false;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  cp = extra ? c & (0x3F >> extra) : c;
  ++i;
  for (int k = 0; k < extra && i < b.size(); ++k, ++i) cp = cp << 6 | (b[i] & 0x3F);
  return true;
}

void ReadPsf2Table(const Bytes& b, std::size_t i, PsfFont& font) {
  for (int g = 0; g < font.glyphs && i < b.size(); ++g) {
    bool inSequence = false;
    while (i < b.size() && b[i] != 0xFF) {
      if (b[i] == 0xFE) {  // combining sequences name no single character
        inSequence = true;
        ++i;
        continue;
      }
      std::uint32_t cp;
      if (!NextUtf8(b, i, cp)) break;
      if (!inSequence) font.glyphOfCodePoint.emplace(cp, g);
    }
    ++i;
  }
}

void ReadPsf1Table(const Bytes& b, std::size_t i, PsfFont& font) {
  for (int g = 0; g < font.glyphs && i + 1 < b.size(); ++g) {
    bool inSequence = false;
    for (; i + 1 < b.size(); i += 2) {
      std::uint32_t cp = b[i] | b[i + 1] << 8;
      if (cp == 0xFFFF) break;
      if (cp == 0xFFFE)
        inSequence = true;
      else if (!inSequence)
        font.glyphOfCodePoint.emplace(cp, g);
    }
    i += 2;
  }
}

std::uint32_t Le32(const Bytes& b, std::size_t i) {
  return b[i] | b[i + 1] << 8 | b[i + 2] << 16 | std::uint32_t(b[i + 3]) << 24;
}

bool ParsePsf(const Bytes& b, PsfFont& font) {
  if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {
    font.glyphs = b[2] & 1 ? 512 : 256;
    font.height = font.bytesPerGlyph = b[3];
    font.width = 8;
    font.glyphOffset = 4;
    std::size_t table = 4 + std::size_t(font.glyphs) * font.bytesPerGlyph;
    if (table > b.size()) return false;
    if (b[2] & 6) ReadPsf1Table(b, table, font);
    return true;
  }
  if (b.size() >= 32 && Le32(b, 0) == 0x864AB572) {
    font.glyphOffset = Le32(b, 8);
    std::uint32_t flags = Le32(b, 12);
    font.glyphs = int(Le32(b, 16));
    font.bytesPerGlyph = int(Le32(b, 20));
    font.height = int(Le32(b, 24));
    font.width = int(Le32(b, 28));
    std::size_t table = font.glyphOffset + std::size_t(font.glyphs) * font.bytesPerGlyph;
    if (table > b.size()) return false;
    if (flags & 1) ReadPsf2Table(b, table, font);
    return true;
  }
  return false;
}

// The character codes of the program and the Unicode characters they show.
std::vector<std::pair<int, std::uint32_t>> WantedCodes() {
  std::vector<std::pair<int, std::uint32_t>> codes;
  for (int c = 32; c <= 126; ++c) codes.emplace_back(c, c);
  codes.emplace_back(248, 0x00B0);  // degree sign
  return codes;
}

int ConvertBitmap(const char* in, const char* out) {
  Bytes data;
  PsfFont font;
  if (!ReadAll(in, data) || !ParsePsf(data, font)) {
    std::fprintf(stderr, "fontconv: %s is not a PSF font\n", in);
    return 1;
  }
  if (font.width != 8 || font.height != 8) {
    std::fprintf(stderr, "fontconv: %s is %dx%d, not 8x8\n", in, font.width, font.height);
    return 1;
  }
  std::vector<std::vector<std::uint8_t>> table(256, std::vector<std::uint8_t>(8, 0));
  for (auto [code, cp] : WantedCodes()) {
    auto it = font.glyphOfCodePoint.find(cp);
    // A font without a Unicode table is taken to be in the PC's own order.
    int glyph = it != font.glyphOfCodePoint.end() ? it->second
                : font.glyphOfCodePoint.empty()   ? code
                                                  : -1;
    if (glyph < 0) {
      std::fprintf(stderr, "fontconv: %s has no glyph for U+%04X\n", in, unsigned(cp));
      return 1;
    }
    const std::uint8_t* g = &data[font.glyphOffset + std::size_t(glyph) * font.bytesPerGlyph];
    std::copy(g, g + 8, table[code].begin());
  }
  std::ofstream os(out);
  os << "// Generated by fontconv from " << in << "; do not edit.\n"
     << "#include \"platform/core/font_data.h\"\n\nnamespace gfx::font {\n\n"
     << "const std::uint8_t kBitmap8x8[256][8] = {\n";
  for (int c = 0; c < 256; ++c) {
    os << "    {";
    for (int r = 0; r < 8; ++r) os << (r ? ", " : "") << int(table[c][r]);
    os << "},\n";
  }
  os << "};\n\n}  // namespace gfx::font\n";
  return os ? 0 : 1;
}

// ---- Hershey stroke fonts ------------------------------------------------------------------

struct HersheyGlyph {
  int left = 0, right = 0;
  std::vector<std::array<int, 3>> points;  // x, y, 1 when the pen moves there up
};

// Some records state a cell narrower than their strokes (the Roman Triplex 'J' claims a
// width of 0); such a cell is widened to the strokes plus the usual side bearing, so that
// text measures what it draws.
void FitCellToStrokes(HersheyGlyph& g) {
  constexpr int kBearing = 2;
  for (const auto& p : g.points) {
    if (p[0] < g.left) g.left = p[0] - kBearing;
    if (p[0] > g.right) g.right = p[0] + kBearing;
  }
}

// A glyph record: 5 columns of number, 3 of vertex count, then the vertex pairs, each
// coordinate a letter counted from 'R'. A pair " R" lifts the pen. Long records may wrap.
bool ReadHershey(std::istream& is, std::vector<HersheyGlyph>& glyphs) {
  std::string line;
  while (std::getline(is, line)) {
    if (line.size() < 8) continue;
    int count = std::stoi(line.substr(5, 3));
    std::string pairs = line.substr(8);
    while (int(pairs.size()) < 2 * count && std::getline(is, line)) pairs += line;
    if (int(pairs.size()) < 2 * count) return false;
    HersheyGlyph g;
    g.left = pairs[0] - 'R';
    g.right = pairs[1] - 'R';
    bool penUp = true;
    for (int k = 1; k < count; ++k) {
      char x = pairs[2 * k], y = pairs[2 * k + 1];
      if (x == ' ' && y == 'R') {
        penUp = true;
        continue;
      }
      g.points.push_back({x - 'R', y - 'R', penUp ? 1 : 0});
      penUp = false;
    }
    FitCellToStrokes(g);
    glyphs.push_back(std::move(g));
  }
  return true;
}

void WriteStroke(std::ostream& os, const char* in, const std::vector<HersheyGlyph>& glyphs) {
  int top = 0, bottom = 0;
  for (const auto& g : glyphs)
    for (const auto& p : g.points) top = std::min(top, p[1]), bottom = std::max(bottom, p[1]);
  int baseline = 0;  // the foot of 'H'
  for (const auto& p : glyphs['H' - 32].points) baseline = std::max(baseline, p[1]);
  os << "// Generated by fontconv from " << in << "; do not edit.\n"
     << "#include \"platform/core/font_data.h\"\n\nnamespace gfx::font {\n\n"
     << "const StrokeFontMetrics kTriplexMetrics = {" << top << ", " << baseline << ", " << bottom
     << "};\n\nconst StrokePoint kTriplexPoints[] = {\n";
  std::ostringstream index;
  std::size_t first = 0;
  for (const auto& g : glyphs) {
    for (const auto& p : g.points) os << "    {" << p[0] << ", " << p[1] << ", " << p[2] << "},\n";
    index << "    {" << g.left << ", " << g.right << ", " << first << ", " << g.points.size()
          << "},\n";
    first += g.points.size();
  }
  if (first == 0) os << "    {0, 0, 0},\n";
  os << "};\n\nconst StrokeGlyph kTriplexGlyphs[kStrokeGlyphs] = {\n"
     << index.str() << "};\n\n}  // namespace gfx::font\n";
}

int ConvertStroke(const char* in, const char* out) {
  std::ifstream is(in);
  std::vector<HersheyGlyph> glyphs;
  if (!is || !ReadHershey(is, glyphs) || glyphs.size() < 95) {
    std::fprintf(stderr, "fontconv: %s is not a Hershey font of codes 32..126\n", in);
    return 1;
  }
  glyphs.resize(95);
  std::ofstream os(out);
  WriteStroke(os, in, glyphs);
  return os ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "bitmap") return ConvertBitmap(argv[2], argv[3]);
  if (argc == 4 && std::string(argv[1]) == "stroke") return ConvertStroke(argv[2], argv[3]);
  std::fprintf(stderr, "usage: fontconv bitmap IN.psf[.gz] OUT.cpp | stroke IN.jhf OUT.cpp\n");
  return 2;
}
