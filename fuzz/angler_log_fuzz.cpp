// The angler's log as fwlog reads it: any bytes make a log of whole lines and notes, never a
// crash, and the totals and the report page are made of whatever was taken.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/fwlog/log_reader.h"
#include "tools/fwlog/log_stats.h"
#include "tools/fwlog/report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fwlog::AnglerLog log =
      fwlog::ParseLog(std::string_view(reinterpret_cast<const char*>(data), size));
  // Every line taken was a whole line of the input.
  if (log.fish.size() + log.days.size() > size / 39 + 1) __builtin_trap();
  const fwlog::Totals totals = fwlog::TotalsOf(log);
  if (totals.fish != static_cast<int>(log.fish.size())) __builtin_trap();
  const std::string page = fwlog::ReportPage(log, "fuzz", {});
  if (page.find("</html>") == std::string::npos) __builtin_trap();
  return 0;
}
