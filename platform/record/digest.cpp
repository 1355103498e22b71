/*
 * Turns bytes into compact checks and into plain ASCII text, and reads that text back. Digest
 * folds bytes into a running 64-bit FNV-1a value, which Hex64 and ParseHex64 carry as 16 digits.
 * Quote and Escape share one escaping routine with two forms, and Unescape accepts the escapes of
 * both; Base64 and FromBase64 carry whole blocks of bytes. The parsers return nullopt on malformed
 * input instead of a partial result.
 */
#include "platform/record/digest.h"

namespace record {
namespace {

constexpr std::uint64_t kFnvPrime = 0x100000001B3ULL;
constexpr char kHexDigits[] = "0123456789abcdef";
constexpr char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

void AppendHexByte(std::string& out, unsigned char c) {
  out += "\\x";
  out += kHexDigits[c >> 4];
  out += kHexDigits[c & 15];
}

// Works byte by byte, so a UTF-8 "é" comes out as \xc3\xa9. The line form names CR, LF and tab and
// leaves quotes bare; the quoted form escapes the quote and writes a line feed as \x0a.
void AppendEscaped(std::string& out, std::string_view text, bool lineForm) {
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\\' || (!lineForm && c == '"')) {
      out += '\\';
      out += ch;
    } else if (lineForm && c == '\r') {
      out += "\\r";
    } else if (lineForm && c == '\n') {
      out += "\\n";
    } else if (lineForm && c == '\t') {
      out += "\\t";
    } else if (c >= 0x20 && c < 0x7F) {
      out += ch;
    } else {
      AppendHexByte(out, c);
    }
  }
}

}  // namespace

// The state carries over between calls, so adding "ab" gives the same value as adding "a" and then
// "b"; sizes leave no trace unless the caller adds them.
void Digest::Add(const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  std::uint64_t h = value_;
  for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * kFnvPrime;
  value_ = h;
}

// Lowest byte first whatever the machine's own order, so digests agree between machines: 258 is
// added as 2, 1 and six zeros.
void Digest::AddNumber(std::uint64_t n) {
  unsigned char bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(n >> (8 * i));
  Add(bytes, sizeof bytes);
}

std::uint64_t DigestOf(const void* data, std::size_t size) {
  Digest d;
  d.Add(data, size);
  return d.Value();
}

std::string Hex64(std::uint64_t value) {
  std::string out(16, '0');
  // Filled from the right, which keeps the leading zeros ParseHex64 insists on: 255 gives fourteen
  // zeros and "ff".
  for (int i = 15; i >= 0; --i, value >>= 4) out[i] = kHexDigits[value & 15];
  return out;
}

std::optional<std::uint64_t> ParseHex64(std::string_view text) {
  if (text.size() != 16) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    const int v = HexValue(c);
    if (v < 0) return std::nullopt;
    value = value << 4 | static_cast<unsigned>(v);
  }
  return value;
}

std::string Quote(std::string_view text) {
  std::string out = "\"";
  AppendEscaped(out, text, false);
  out += '"';
  return out;
}

std::string Escape(std::string_view text) {
  std::string out;
  AppendEscaped(out, text, true);
  return out;
}

// Takes the text without surrounding quotes; a bare quote passes through, while a lone backslash
// at the end or an unknown escape fails the whole text.
std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i >= text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
      case '"':
        out += text[i];
        break;
      case 'r':
        out += '\r';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'x': {
        // Here i is on the 'x', so both digits must still lie inside the text.
        if (i + 2 >= text.size()) return std::nullopt;
        const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi << 4 | lo);
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return out;
}

std::string Base64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // The cast to unsigned char keeps a byte of 0x80 or more from spreading sign bits over the
    // chunk. A lone "M" (77) makes 0x4D0000, whose digits 19 and 16 give "TQ==".
    std::uint32_t chunk = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 2]);
    out += kBase64Digits[chunk >> 18 & 63];
    out += kBase64Digits[chunk >> 12 & 63];
    out += i + 1 < bytes.size() ? kBase64Digits[chunk >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? kBase64Digits[chunk & 63] : '=';
  }
  return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // An '=' in third place counts only when the fourth is one too; any other stray '=' reaches
    // Base64Value and is refused there.
    const int pad = (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=');
    if (pad && !last) return std::nullopt;
    std::uint32_t chunk = 0;
    for (int k = 0; k < 4 - pad; ++k) {
      const int v = Base64Value(text[i + k]);
      if (v < 0) return std::nullopt;
      // The first digit lands in bits 18 to 23, the next six lower: "TQ==" gives 19 << 18 | 16 <<
      // 12 = 0x4D0000, and with two pads only the top byte, 77, is kept.
      chunk |= static_cast<std::uint32_t>(v) << (18 - 6 * k);
    }
    out += static_cast<char>(chunk >> 16 & 255);
    if (pad < 2) out += static_cast<char>(chunk >> 8 & 255);
    if (pad < 1) out += static_cast<char>(chunk & 255);
  }
  return out;
}

}  // namespace record
