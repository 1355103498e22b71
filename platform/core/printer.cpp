// The line printer: lines appended to a file in the current directory, written to the
// pipe or device that stands in the file's place, or handed to a print spooler.
//
// A player may make "PRINTER.TXT" a pipe (a program that passes printouts on) or a link to
// a printer's device (/dev/usb/lp0). That printer is a channel held open, as a printer port
// is: the printer test opens it without waiting, so a pipe that nobody reads is a printer
// that is off; once open it stays open across printouts, so a reader sees one stream and not
// a new end of file after every line. A write that fails (the reader has gone) closes it,
// and the next test opens it again.
//
// A player who set PRINTER.TXT up (a pipe, a device, a link) gets it. Otherwise a program
// that links a spooler asks it at every status test where printouts go now; it may answer
// that they go to the file after all.
#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "platform/core/sigpipe_guard.h"
#include "platform/core/spooler.h"
#include "platform/files.h"
#include "platform/record/answers.h"
#include "platform/record/digest.h"

namespace printer {
namespace {

// The open pipe or device, or -1, and which file it is.
int gChannel = -1;
dev_t gChannelDevice = 0;
ino_t gChannelInode = 0;

// The spooler linked into the program, if any, and whether the last status test sent
// printouts to it (else to the file, until the next test).
const Spooler* gSpooler = nullptr;
bool gRouteKnown = false;
bool gToSpooler = false;

std::string PrinterPath() {
  return files::Resolve(kFileName).value_or(kFileName);
}

bool IsStream(const struct stat& st) {
  return S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode);
}

void CloseChannel() {
  if (gChannel >= 0) ::close(gChannel);
  gChannel = -1;
}

// An open channel whose reader has gone reports an error on polling.
bool ChannelBroken() {
  pollfd p{gChannel, POLLOUT, 0};
  return ::poll(&p, 1, 0) < 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
}

// The channel to the pipe or device `st` describes: the one already open while it still
// leads there, else a new one.
bool OpenChannel(const std::string& path, const struct stat& st) {
  if (gChannel >= 0 && gChannelDevice == st.st_dev && gChannelInode == st.st_ino &&
      !ChannelBroken())
    return true;
  CloseChannel();
  gChannel = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (gChannel < 0) return false;
  gChannelDevice = st.st_dev;
  gChannelInode = st.st_ino;
  // Open: from now on a write waits for the reader, as printing waits for the printer.
  ::fcntl(gChannel, F_SETFL, ::fcntl(gChannel, F_GETFL) & ~O_NONBLOCK);
  return true;
}

bool IsLink(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Asks the spooler, when there is one and the player's own file is no link, where
// printouts go now; the status of its destination, or nullopt for the file.
std::optional<std::uint8_t> SpoolerTest(const std::string& path) {
  gRouteKnown = true;
  gToSpooler = false;
  if (!gSpooler || IsLink(path)) return std::nullopt;
  const std::optional<std::uint8_t> status = gSpooler->test();
  gToSpooler = status.has_value();
  return status;
}

// A line that no status test came before (the manual viewer prints so) finds its way as a
// test would: a destination that is not ready takes no line.
bool SpoolerTakes(const std::string& path) {
  if (gRouteKnown && !(gToSpooler && !gSpooler->jobOpen())) return gToSpooler;
  const std::optional<std::uint8_t> status = SpoolerTest(path);
  return status && IsReady(*status);
}

// The pipe or device standing for the printer file, or nullopt when it is a file.
std::optional<struct stat> StreamAt(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && IsStream(st)) return st;
  return std::nullopt;
}

bool WriteToChannel(const std::string& data) {
  const SigpipeIgnored guard;
  std::size_t written = 0;
  while (written < data.size()) {
    const ssize_t n = ::write(gChannel, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  if (written == data.size()) return true;
  CloseChannel();
  return false;
}

// The file stands for a printer that is always fed with paper; one that cannot be written,
// or a pipe or device that cannot be opened now, is off line (not selected), which the game
// reports as not ready.
std::uint8_t DiskStatus() {
  const std::string path = PrinterPath();
  if (const auto stream = StreamAt(path))
    return OpenChannel(path, *stream) ? (kNotBusy | kSelected) : kNotBusy;
  CloseChannel();
  if (const auto spooled = SpoolerTest(path)) return *spooled;
  return files::CanAppend(kFileName) ? (kNotBusy | kSelected) : kNotBusy;
}

bool DiskWriteLine(std::string_view line) {
  std::string data(line);
  data += "\r\n";
  const std::string path = PrinterPath();
  if (const auto stream = StreamAt(path)) return OpenChannel(path, *stream) && WriteToChannel(data);
  CloseChannel();
  if (SpoolerTakes(path)) return gSpooler->add(line);
  if (gToSpooler) return false;  // a destination that is not ready
  return files::AppendToFile(kFileName, data);
}

}  // namespace

void UseSpooler(const Spooler& spooler) {
  gSpooler = &spooler;
}

// Nothing is created here: the file appears with the first line printed.
void Open() {}

// The status and each line go by way of a recording or a replay when one runs; the file
// and the channel behind them are the platform's own business.
std::uint8_t Status() {
  return record::AnsweredValue(record::Ask::kPrinterStatus, DiskStatus);
}

bool WriteLine(std::string_view line) {
  if (!record::Taking()) return DiskWriteLine(line);
  record::Call asked;
  asked.ask = record::Ask::kPrint;
  asked.size = line.size();
  asked.digest = record::DigestOf(line);
  return record::Answered(std::move(asked), [&](record::Call& c) { c.ok = DiskWriteLine(line); })
      .ok;
}

}  // namespace printer
