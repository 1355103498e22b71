// The build's job: the translate table and the supplied lakes checked, and the lakes written
// into the play directory with CR LF line ends.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace fwlake {

// Checks "map.trn" and every lake; a lake passes only without a single warning. Only when
// everything passes are the lakes written to outDir; otherwise none is left there, so a
// stale copy of a lake that now fails cannot look up to date. Answers the exit code
// (0, or 2) and reports on `report`.
int InstallLakes(const std::string& translate, const std::string& outDir,
                 const std::vector<std::string>& lakes, std::ostream& report);

}  // namespace fwlake
