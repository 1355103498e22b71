// The largest file the game reads for each of its formats. Every read names its limit and
// the file layer measures the file first, so a huge file, a device or a pipe where a data
// file belongs is refused before a byte of it is read (with the message a file that cannot
// be read gets) instead of filling memory or holding the game. The save file is not here:
// it is one record and is read only when it is exactly that record's size.
#pragma once

#include <cstdint>

struct FileLimits {
  std::uint64_t lakeFile;
  std::uint64_t translateTable;
  std::uint64_t picture;
  std::uint64_t tileFile;
  std::uint64_t topicFile;
  std::uint64_t honorRoll;
};

inline constexpr FileLimits kFileLimits{
    // A lake is 33 lines of which at most 79 characters each count: under 3 KB as written.
    // Longer lines are cut, so a hand-made file may carry more; 64 KiB is twenty times what
    // counts and still nothing to read.
    .lakeFile = 64 * 1024,
    // "map.trn" is 96 lines, each a number with notes after it that are skipped (ours are
    // under 4 KB); 64 KiB leaves 680 bytes a line.
    .translateTable = 64 * 1024,
    // A picture is read into a buffer of 32000 bytes, the most the image form can fill.
    .picture = 32000,
    // 118 tiles of 134 bytes each; the game reads no more records than that.
    .tileFile = 118 * 134,
    // A page number is kept in 16 bits, so no topic file can have more than 32767 pages of
    // 648 bytes: about 21 MB, read in a fraction of a second.
    .topicFile = 32767ull * 648,
    // Ten entries of four lines of at most 25 characters: about 1 KB as the game writes it;
    // 64 KiB leaves room for any roll edited by hand.
    .honorRoll = 64 * 1024,
};
