#include "platform/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Everything the reader of a pipe has been sent so far.
std::string Drain(int reader) {
  std::string got;
  char buffer[256];
  ssize_t n;
  while ((n = ::read(reader, buffer, sizeof buffer)) > 0) got.append(buffer, buffer + n);
  return got;
}

// A pipe made the printer: off when nobody reads it, found out at once (opening it for
// writing would otherwise wait for a reader for ever, which the alarm stops); one stream
// while it is read; off again, and no end of the program, once the reader has gone.
TEST_F(Printer, APipeIsAPrinterThatIsOnWhileSomeoneReadsIt) {
  ASSERT_EQ(::mkfifo("PRINTER.TXT", 0600), 0);
  ::alarm(10);
  EXPECT_FALSE(Ready(printer::Status()));
  EXPECT_EQ(printer::Status() & printer::kSelected, 0);  // off line
  EXPECT_FALSE(printer::WriteLine("nobody reads this"));

  const int reader = ::open("PRINTER.TXT", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(Ready(printer::Status()));
  ASSERT_TRUE(printer::WriteLine("Live well: 1 fish"));
  ASSERT_TRUE(printer::WriteLine("\f"));
  EXPECT_TRUE(Ready(printer::Status()));
  ASSERT_TRUE(printer::WriteLine("next printout"));
  EXPECT_EQ(Drain(reader), "Live well: 1 fish\r\n\f\r\nnext printout\r\n");

  ::close(reader);
  EXPECT_FALSE(printer::WriteLine("lost"));
  EXPECT_FALSE(Ready(printer::Status()));
  ::alarm(0);
  EXPECT_TRUE(std::filesystem::is_fifo("PRINTER.TXT"));
}

TEST_F(Printer, ADeviceIsWrittenAsItIs) {
  std::filesystem::create_symlink("/dev/null", "PRINTER.TXT");
  EXPECT_TRUE(Ready(printer::Status()));
  EXPECT_TRUE(printer::WriteLine("to the printer"));
  EXPECT_TRUE(std::filesystem::is_symlink("PRINTER.TXT"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"PRINTER.TXT"});
}

TEST_F(Printer, AFailedWriteIsReported) {
  files::FaultPlan plan;
  plan.failAtStep = 2;  // the write after opening
  files::SetFaultPlan(plan);
  EXPECT_FALSE(printer::WriteLine("no room"));
}

}  // namespace
