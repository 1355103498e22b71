// What every benchmark stands on: the graphics kit, a headless harness with no input, the
// built play directory as the current directory, and a lake loaded from it.
#pragma once

#include <string>
#include <vector>

namespace bench {

// The lakes the game ships with, by file name.
const std::vector<std::string>& SuppliedLakes();

// Once per process: graphics, harness, current directory, tiles.
void SetUpOnce();
// A fresh game state on the named lake: terrain, depths, fish, the boat at its start.
void UseLake(const std::string& fileName);

// GenerateDepths and StockLake for each of SuppliedLakes().
void RegisterLakeBenchmarks();

}  // namespace bench
