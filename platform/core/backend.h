// Pieces shared by the backends (not used by game code).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace backend {

// The timer tick runs 1193182 / 65536 times a second. The schedule counts in integers from
// the moment it was reset, so it never drifts: tick n is due at n * 65536000 / 1193182 ms.
void ResetTicks(std::uint64_t nowMs);
// Runs the installed tick handler once for every tick due up to nowMs.
void RunDueTicks(std::uint64_t nowMs);
// The time the next tick is due.
std::uint64_t NextTickMs();
std::uint64_t TicksRun();

// Every change of the speaker (Sound, NoSound) is reported with the time it happened
// (clk::MonotonicMs) and the frequency, 0 for silence. The SDL audio renders from these
// changes; the headless harness writes them to the sound log.
using SpeakerListener = std::function<void(std::uint64_t ms, unsigned hz)>;
void SetSpeakerListener(SpeakerListener listener);
unsigned CurrentFrequency();

// The display behind the graphics kit. InitGraph asks the backend to open it (a window, or
// nothing headless) and CloseGraph to close it; DetectGraph reports the backend's adapter.
struct DisplayHooks {
  std::function<int()> detect;  // adapter code, gfx::kVga when unset
  std::function<int()> open;    // 0, or a gfx::GraphError code when no display can be had
  std::function<void()> close;
};
void SetDisplayHooks(DisplayHooks hooks);

// Every file the programs write, replaced whole or appended to, is handed to the keeper
// before the write counts as done: under the path it is written to, with the path that
// holds its new contents (a replaced file's temporary file, before it is renamed into
// place). A keeper that refuses fails the write with its reason, and the file stays as it
// was. The browser's backend keeps a copy of each in the browser's own storage.
using FileKeeper = std::function<bool(const std::string& path, const std::string& contentsPath,
                                      std::string* error)>;
void SetFileKeeper(FileKeeper keeper);
// The room left in the storage behind the files, when it has less than the file system
// reports (the browser's quota); the free space asked for is the smaller of the two.
using FreeSpaceSource = std::function<std::uint64_t()>;
void SetFreeSpaceSource(FreeSpaceSource source);

// A number that moves on whenever any page may have been drawn on (it may also move when
// nothing changed). A backend that has shown a page need not compare it again until then.
std::uint64_t PagesRevision();

}  // namespace backend
