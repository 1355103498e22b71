// Digests and the text forms of bytes a recording uses: a 64-bit digest for files and
// screens, quoted names and the two ways a file's bytes are kept (text lines or base64).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace record {

// FNV-1a over the bytes: enough to tell one file or screen from another, and quick enough
// to take of every screen the player sees.
class Digest {
 public:
  void Add(const void* data, std::size_t size);
  void Add(std::string_view text) { Add(text.data(), text.size()); }
  void AddNumber(std::uint64_t n);
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 0xCBF29CE484222325ULL;
};

std::uint64_t DigestOf(const void* data, std::size_t size);
inline std::uint64_t DigestOf(std::string_view bytes) {
  return DigestOf(bytes.data(), bytes.size());
}

// Sixteen hex digits, and back (exactly sixteen).
std::string Hex64(std::uint64_t value);
std::optional<std::uint64_t> ParseHex64(std::string_view text);

// A name in double quotes: printable ASCII stands as it is, '"' and '\' are escaped, any
// other byte is \xNN.
std::string Quote(std::string_view text);
// Escapes without the quotes, as a text line of a file is kept ("\r", "\n" and "\t" too).
std::string Escape(std::string_view text);
// The reverse of Escape; nullopt for a bad escape.
std::optional<std::string> Unescape(std::string_view text);

std::string Base64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace record
