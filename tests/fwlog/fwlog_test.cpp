// fwlog against logs as a crash, a hand or a disk leave them, and a year of play.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "boat/angler_log_format.h"
#include "tests/common/scratch_current_dir.h"
#include "tests/fwlog/year_log.h"
#include "tools/fwlog/log_reader.h"
#include "tools/fwlog/log_stats.h"
#include "tools/fwlog/report.h"

namespace {

namespace fs = std::filesystem;

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

bool Says(const fwlog::AnglerLog& log, const std::string& words) {
  for (const std::string& note : log.notes)
    if (note.find(words) != std::string::npos) return true;
  return false;
}

// A day of two fish and its day line, as the game writes them.
std::string TwoFishDay() {
  YearTotals totals;
  std::string day;
  do {
    day = YearOfPlay(1, static_cast<std::uint32_t>(totals.days + totals.fish * 7), &totals);
  } while (totals.fish == 0);
  return day;
}

TEST(LogReader, CutDamagedAndEmptyLogsAreReadWithAWordAndNoCrash) {
  const std::string day = TwoFishDay();
  const fwlog::AnglerLog whole = fwlog::ParseLog(day);
  ASSERT_TRUE(whole.notes.empty());
  const std::size_t fish = whole.fish.size();
  ASSERT_GT(fish, 0u);
  const std::string firstFish = day.substr(day.find("\nfish") + 1);
  const std::string oneFishLine = firstFish.substr(0, firstFish.find('\n') + 1);

  struct Case {
    std::string text;
    std::size_t fish, days;
    std::string says;  // "" for no note
  } cases[] = {
      {"", 0, 0, ""},
      {LogHeader() + "\n", 0, 0, ""},
      {day, fish, 1, ""},
      // A crash while the day line was written.
      {day.substr(0, day.size() - 10), fish, 0, "is cut off"},
      // Lines of another machine end in CR LF.
      {oneFishLine.substr(0, oneFishLine.size() - 1) + "\r\n", 1, 0, ""},
      {"fish,too,few\n" + oneFishLine, 1, 0, "line 1 is damaged (it has 3 fields, not 39)"},
      {"boat" + oneFishLine.substr(4) + oneFishLine, 1, 0, "neither fish nor day"},
      {"fish,\"open\n" + oneFishLine, 1, 0, "quotes do not close"},
      {"fish,a\"b" + oneFishLine.substr(4), 0, 0, "quotes do not close"},
      {oneFishLine + std::string(1, '\0') + "\n", 1, 0, "line 2 is damaged"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const fwlog::AnglerLog log = fwlog::ParseLog(cases[i].text);
    EXPECT_EQ(log.fish.size(), cases[i].fish);
    EXPECT_EQ(log.days.size(), cases[i].days);
    if (cases[i].says.empty()) {
      EXPECT_TRUE(log.notes.empty()) << log.notes.front();
    } else {
      EXPECT_TRUE(Says(log, cases[i].says)) << (log.notes.empty() ? "no note" : log.notes[0]);
    }
  }
}

// Each field's value is checked: a weight, a number, a word the game writes.
TEST(LogReader, AFieldTheGameNeverWritesMakesTheLineDamaged) {
  const std::string day = TwoFishDay();
  const std::string firstFish = day.substr(day.find("\nfish") + 1);
  const std::string line = firstFish.substr(0, firstFish.find('\n'));
  auto fields = *SplitCsvLine(line);
  const struct {
    LogField field;
    const char* value;
    const char* says;
  } cases[] = {
      {LogField::kWeight, "heavy", "weight is no weight"},
      {LogField::kWeight, "nan", "weight is no weight"},
      {LogField::kWeight, "-1.00", "weight is no weight"},
      {LogField::kDay, "0", "day is not a number from 1"},
      {LogField::kLureColumn, "75", "lure_column is not a number from 0 to 74"},
      {LogField::kLureRow, "", "the lure's cell is half there"},
      {LogField::kFate, "eaten", "fate is none of the words"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    auto changed = fields;
    changed[static_cast<std::size_t>(c.field)] = c.value;
    const fwlog::AnglerLog log = fwlog::ParseLog(CsvLine(changed) + "\n");
    EXPECT_TRUE(log.fish.empty());
    EXPECT_TRUE(Says(log, c.says)) << (log.notes.empty() ? "no note" : log.notes[0]);
  }
}

// Many damaged lines are named up to twenty and counted after that.
TEST(LogReader, ManyDamagedLinesAreCountedNotEachNamed) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "junk\n";
  const fwlog::AnglerLog log = fwlog::ParseLog(text);
  ASSERT_EQ(log.notes.size(), 21u);
  EXPECT_EQ(log.notes.back(), "and 80 more damaged lines passed over");
}

TEST(LogStats, AYearOfPlayHoldsItsTotals) {
  YearTotals expected;
  const fwlog::AnglerLog log = fwlog::ParseLog(YearOfPlay(365, 2027, &expected));
  ASSERT_TRUE(log.notes.empty());
  const fwlog::Totals totals = fwlog::TotalsOf(log);
  EXPECT_EQ(totals.days, 365);
  EXPECT_EQ(totals.weighedInDays, 365);
  EXPECT_EQ(totals.fish, expected.fish);
  EXPECT_GT(expected.fish, 2700);
  EXPECT_LT(expected.fish, 3300);
  EXPECT_EQ(totals.kept, expected.kept);
  EXPECT_NEAR(totals.weightLanded, expected.weight, 1e-6);
  EXPECT_NEAR(totals.weighedIn, expected.weighedIn, 1e-6);
  int grouped = 0;
  for (const fwlog::Group& g : fwlog::GroupBy(log, fwlog::GameHour, fwlog::HourRank))
    grouped += g.fish;
  EXPECT_EQ(grouped, expected.fish);
  const auto depths = fwlog::GroupBy(log, fwlog::DepthBand, fwlog::DepthRank);
  ASSERT_FALSE(depths.empty());
  EXPECT_EQ(depths.front().label, "0-2 ft");
  EXPECT_EQ(depths.back().label, "20+ ft");
}

class FwlogProgram : public ::testing::Test, protected ScratchCurrentDir {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnterScratchDir("fwlog"));
    for (const auto& entry : fs::directory_iterator(FW_PLAY_DIR)) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".map") || name == "map.trn" || name == "fwmap.pic")
        fs::copy_file(entry.path(), name);
    }
  }
  void TearDown() override { LeaveScratchDir(); }

  static int Run(const std::string& arguments, std::string* out = nullptr) {
    const std::string command = std::string(FWLOG) + " " + arguments + " 2>stderr.txt";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
      if (out) out->append(buffer, n);
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

// The report for a year of daily play is made in under a second and stays under 1 MB, with
// its totals and a map of each of the four lakes drawn by the game.
TEST_F(FwlogProgram, TheReportOfAYearIsQuickSmallAndComplete) {
  YearTotals expected;
  Put("ANGLER.LOG", YearOfPlay(365, 2027, &expected));
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(Run("report ANGLER.LOG year.html"), 0) << Get("stderr.txt");
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, std::chrono::seconds(1));
  const std::string page = Get("year.html");
  EXPECT_LT(page.size(), 1000000u);
  EXPECT_EQ(Count(page, "data:image/png;base64,"), 4u);
  EXPECT_NE(page.find("<td>Fish landed</td><td>" + std::to_string(expected.fish) + " (kept " +
                      std::to_string(expected.kept)),
            std::string::npos);
  EXPECT_NE(page.find("<td>Days</td><td>365 (weighed in 365"), std::string::npos);
  EXPECT_EQ(Count(page, "<circle "), static_cast<std::size_t>(expected.fish));
  EXPECT_EQ(Count(page, "http"), 0u);  // nothing to fetch
}

// A lake whose file is not beside the log is named without a map; a lake file named with a
// directory is never looked for elsewhere.
TEST_F(FwlogProgram, ALakeNotBesideTheLogIsNamedWithoutItsMap) {
  YearTotals expected;
  std::string year = YearOfPlay(40, 9, &expected);
  fs::remove("hollow.map");
  std::string::size_type at;
  while ((at = year.find(",whitmore.map,")) != std::string::npos)
    year.replace(at, 14, ",../whitmore.map,");
  Put("ANGLER.LOG", year);
  ASSERT_EQ(Run("report ANGLER.LOG page.html"), 0) << Get("stderr.txt");
  const std::string page = Get("page.html");
  EXPECT_EQ(Count(page, "data:image/png;base64,"), 2u);
  EXPECT_NE(page.find("No map: the lake file hollow.map is not beside the log."),
            std::string::npos);
  EXPECT_NE(page.find("No map: the lake file ../whitmore.map is not beside the log."),
            std::string::npos);
}

TEST_F(FwlogProgram, TheSummaryNamesTheBestBaitsAndWhatItPassedOver) {
  YearTotals expected;
  const std::string year = YearOfPlay(30, 5, &expected);
  Put("ANGLER.LOG", year.substr(0, year.size() - 5));  // the last line torn
  std::string out;
  ASSERT_EQ(Run("summary", &out), 0);
  EXPECT_NE(out.find("Best baits, by fish landed:\n   1. "), std::string::npos) << out;
  EXPECT_NE(out.find("Days: 29 (weighed in 29"), std::string::npos) << out;
  EXPECT_NE(Get("stderr.txt").find("is cut off"), std::string::npos);
  Put("empty.log", "");
  out.clear();
  ASSERT_EQ(Run("summary empty.log", &out), 0);
  EXPECT_NE(out.find("No fish and no days yet"), std::string::npos) << out;
  EXPECT_EQ(Run("summary missing.log"), 1);
  EXPECT_NE(Get("stderr.txt").find("cannot read missing.log"), std::string::npos);
  EXPECT_EQ(Run("report ANGLER.LOG ANGLER.LOG"), 2);
  EXPECT_EQ(Run("nonsense"), 2);
}

}  // namespace
