// The printer service with the spooler linked, against the scheduler printer_case.sh starts
// (queue q, the default destination, printing to an AppSocket printer whose jobs arrive in
// FW_TEST_PRINTER_DIR). The cases run in order, on one scheduler: the last one kills it.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/printer.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::uint8_t kReady = printer::kNotBusy | printer::kSelected;
constexpr std::uint8_t kReadyMask = kReady | printer::kOutOfPaper | printer::kIoError;

std::string PrinterDir() {
  const char* dir = std::getenv("FW_TEST_PRINTER_DIR");
  return dir ? dir : "";
}

// Job n as the printer received it, waiting up to `patience` for it to arrive.
std::optional<std::string> Job(int n, std::chrono::milliseconds patience) {
  const std::filesystem::path path = PrinterDir() + "/job." + std::to_string(n);
  for (const auto end = Clock::now() + patience; !std::filesystem::exists(path);) {
    if (Clock::now() >= end) return std::nullopt;
    std::this_thread::sleep_for(50ms);
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Whether the scheduler's access log has a line holding `text`, waiting up to `patience`.
bool Logged(const std::string& text, std::chrono::milliseconds patience) {
  const char* log = std::getenv("FW_TEST_ACCESS_LOG");
  if (!log) return false;
  for (const auto end = Clock::now() + patience; Clock::now() < end;) {
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
      if (line.find(text) != std::string::npos) return true;
    }
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

// The process has ended: no more, or a zombie its parent has not yet waited for.
bool Gone(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  for (int i = 0; i < 3 && stat >> field; ++i) {
  }
  return !stat || field == "Z";
}

std::uint8_t TimedStatus(std::chrono::milliseconds* took) {
  const auto start = Clock::now();
  const std::uint8_t status = printer::Status();
  *took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  return status;
}

TEST(Spooler, AJobWithoutAFormFeedEndsAfterAQuietSecond) {
  ASSERT_FALSE(PrinterDir().empty()) << "run by printer_case.sh";
  printer::Open();
  EXPECT_EQ(printer::Status() & kReadyMask, kReady);
  for (const char* line : {"The Livewell Contains: 1 Fish", "Fish #1   2.50 lbs.", " ", " "})
    EXPECT_TRUE(printer::WriteLine(line));
  // Nothing more is printed or tested: the quiet second alone ends the job.
  EXPECT_EQ(Job(1, 10s), "The Livewell Contains: 1 Fish\r\nFish #1   2.50 lbs.\r\n \r\n \r\n");
  EXPECT_FALSE(std::filesystem::exists(printer::kFileName));
}

TEST(Spooler, AJobRefusedAfterAGoodTestIsAnIoErrorAtTheNextTest) {
  EXPECT_EQ(printer::Status() & kReadyMask, kReady);
  ASSERT_EQ(std::system("cupsreject q"), 0);
  EXPECT_TRUE(printer::WriteLine("Your Fishing Results For Today:"));
  EXPECT_TRUE(printer::WriteLine("\f"));  // ends the job, which is sent now and refused
  ASSERT_TRUE(Logged("Print-Job server-error-not-accepting-jobs", 10s));
  ASSERT_EQ(std::system("cupsaccept q"), 0);
  EXPECT_EQ(printer::Status() & kReadyMask, kReady | printer::kIoError);
  EXPECT_EQ(printer::Status() & kReadyMask, kReady);  // told once
  EXPECT_EQ(Job(2, 1500ms), std::nullopt);
}

TEST(Spooler, ASchedulerKilledMidGameIsAPrinterOffLine) {
  EXPECT_EQ(printer::Status() & kReadyMask, kReady);
  EXPECT_TRUE(printer::WriteLine("FINWATER BIG FISH HONOR ROLL"));
  EXPECT_TRUE(printer::WriteLine("\f"));
  EXPECT_EQ(Job(2, 10s), "FINWATER BIG FISH HONOR ROLL\r\n\f\r\n");

  const char* pid = std::getenv("FW_TEST_SCHEDULER_PID");
  ASSERT_NE(pid, nullptr);
  ASSERT_EQ(::kill(std::atoi(pid), SIGKILL), 0);
  for (const auto end = Clock::now() + 10s; !Gone(std::atoi(pid));) {
    ASSERT_LT(Clock::now(), end);
    std::this_thread::sleep_for(20ms);
  }
  std::chrono::milliseconds took{};
  EXPECT_EQ(TimedStatus(&took) & kReadyMask, printer::kNotBusy);  // off line
  EXPECT_LT(took, 2500ms);
  // A line printed without a test (as the manual viewer prints) is not taken either, and
  // does not fall back on the file: the default destination is still the printer.
  EXPECT_FALSE(printer::WriteLine("lost"));
  EXPECT_FALSE(std::filesystem::exists(printer::kFileName));
}

}  // namespace
