#include "platform/printer.h"

#include <filesystem>

#include "scratch_dir.h"

namespace {

using Printer = ScratchDir;

// The game's own readiness test: not busy, selected, paper, no error.
bool Ready(std::uint8_t status) {
  return (status & 0xB8) == 0x90;
}

TEST_F(Printer, IsReadyAndCreatesTheFileOnlyWhenPrinting) {
  printer::Open();
  EXPECT_TRUE(Ready(printer::Status()));
  EXPECT_FALSE(std::filesystem::exists(printer::kFileName));
  ASSERT_TRUE(printer::WriteLine("Live well: 2 fish"));
  ASSERT_TRUE(printer::WriteLine("  3.25 lbs"));
  ASSERT_TRUE(printer::WriteLine("\f"));
  EXPECT_EQ(Get("PRINTER.TXT"), "Live well: 2 fish\r\n  3.25 lbs\r\n\f\r\n");
  EXPECT_TRUE(Ready(printer::Status()));
}

TEST_F(Printer, AppendsToAnExistingFileOfAnyCase) {
  Put("printer.txt", "earlier\r\n");
  ASSERT_TRUE(printer::WriteLine("later"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"printer.txt"});
  EXPECT_EQ(Get("printer.txt"), "earlier\r\nlater\r\n");
}

TEST_F(Printer, IsOffLineWhenTheFileCannotBeOpened) {
  std::filesystem::create_directory("PRINTER.TXT");
  const std::uint8_t status = printer::Status();
  EXPECT_FALSE(Ready(status));
  EXPECT_EQ(status & printer::kSelected, 0);  // off line, not out of paper
  EXPECT_EQ(status & printer::kOutOfPaper, 0);
  EXPECT_FALSE(printer::WriteLine("lost"));
}

TEST_F(Printer, AFailedWriteIsReported) {
  files::FaultPlan plan;
  plan.failAtStep = 2;  // the write after opening
  files::SetFaultPlan(plan);
  EXPECT_FALSE(printer::WriteLine("no room"));
}

}  // namespace
