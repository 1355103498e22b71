// Where fwlake finds the game's tiles ("fwmap.pic") and translate table ("map.trn") to draw
// a lake with.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fwlake {

// True when the directory holds both files (in any case, as the game finds them).
bool HoldsGameData(const std::filesystem::path& dir);

// The places to look, in order: the directory the lake is in (the player's play directory,
// where the game itself would read it), the player's play directory ($FINWATER_HOME, else
// $XDG_DATA_HOME/finwater, else ~/.local/share/finwater), and the installed game's data
// beside this program.
std::vector<std::filesystem::path> GameDataCandidates(const std::filesystem::path& lake);

// The first candidate that holds the game's data.
std::optional<std::filesystem::path> FindGameData(const std::filesystem::path& lake);

}  // namespace fwlake
