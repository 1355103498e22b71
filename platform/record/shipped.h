// The data files the game ships, by digest: a recording keeps only the digest of a file
// that is one of them (the replay reads its own copy) and the bytes of any other. The list
// is made at build time from the play directory (data/CMakeLists.txt) and linked into the
// game's programs, where it registers itself; a program without it keeps every file whole.
#pragma once

#include <cstdint>

namespace record {

using ShippedTest = bool (*)(std::uint64_t digest, std::uint64_t size);

bool IsShippedData(std::uint64_t digest, std::uint64_t size);
void RegisterShippedData(ShippedTest test);

}  // namespace record
