// The scripted test harness shared by the headless programs (finwater-headless and
// fwdoc-headless): the script language, the virtual clock, the input pacing, the
// watchdog, the command line, PNG shots and the text and sound logs.
//
// A headless program builds one Harness from its script and its own actions (how a shot
// is written, how the run ends), installs it with Install(), and routes every input poll,
// blocking read, key discard and delay of its devices through it.
//
// Pacing, in short: a run of waiting is a sequence of polls that find nothing new; each
// empty poll lets 1 virtual ms pass and a blocking read lets virtual time run on to the
// next due event. The next event is delivered once the run has lasted the pace (50 ms
// unless {PACE ms}) plus any {WAIT ms} before it; reading a key, discarding keys or
// delivering an event ends the run. So keys arrive as a person types them: a keyboard
// flush never swallows a key typed later, and a key meant for the next prompt arrives there.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace harness {

// Exit codes of the harness itself; the programs' own codes (0 and 1) stay clear of them.
constexpr int kExitScriptDone = 0;  // the script was used up and the program waited 2 s
constexpr int kExitUsage = 64;      // a bad option or a script error
constexpr int kExitWatchdog = 70;   // the program stopped waiting for input
constexpr int kExitIoError = 74;    // a script, log or shot file could not be read or written

// ---------------------------------------------------------------------------------------
// Script language

// The longest {WAIT} a script may say (a day); a longer wait is written as several.
constexpr unsigned kMaxWaitMs = 24u * 60 * 60 * 1000;

enum class EventType {
  kKey,    // keys: the codes as they become pending (an extended key is 0 then its scan code)
  kMouse,  // moves and/or sets the buttons
  kWait,   // the next event waits ms longer
  kShot,   // a shot called name, taken when the next event would be delivered
  kPace,   // the typing pace becomes ms
  kClose,  // the desktop asks the program to close (program::CloseRequested)
};

struct Event {
  EventType type = EventType::kKey;
  std::string keys;    // kKey
  bool moves = false;  // kMouse: (x, y) is the new position
  int x = 0;
  int y = 0;
  int buttons = -1;  // kMouse: the new button state (bit 0 left, 1 right, 2 middle); -1 unchanged
  unsigned ms = 0;   // kWait, kPace
  std::string name;  // kShot
  int line = 1;      // where the event stands in its script, counting from 1
  int column = 1;

  bool ChangesButtons() const { return type == EventType::kMouse && buttons >= 0; }
};

struct ScriptError {
  std::string message;
  int line = 1;
  int column = 1;
};

enum class ScriptForm {
  kKeys,  // --keys TEXT: # is typed as it stands; line ends are ignored
  kFile,  // --script FILE: # starts a comment to the end of the line; line ends are ignored
};

struct ParseResult {
  std::vector<Event> events;
  std::optional<ScriptError> error;  // set on the first fault; events are then incomplete
};

ParseResult ParseScript(std::string_view text, ScriptForm form);

// "where:line:column: message"
std::string FormatScriptError(std::string_view where, const ScriptError& error);

// Key codes as a script types them ("1{ENTER}", "{F10}"); nullopt when a code has no name
// in the script language (a SHIFT or CTRL function key, a control character).
std::optional<std::string> ScriptKeys(std::string_view codes);

// ---------------------------------------------------------------------------------------
// The harness: virtual clock, pacing and watchdog

struct MouseState {
  int x = 0;
  int y = 0;
  int buttons = 0;
};

struct Actions {
  // Writes the shot called name (the game: DIR/name.png of the visual page). Also called
  // with "final" when the run ends after the script. Returns false after reporting a
  // failure on stderr; the run then ends with kExitIoError.
  std::function<bool(const std::string& name)> shot;
  // Ends the run with this exit code (any message has gone to warn first). The programs
  // exit here; a test records the code and returns, after which the harness
  // delivers nothing more and blocking reads return at once.
  std::function<void(int code)> endRun;
  // Warnings and the watchdog's message, one line each; stderr when unset.
  std::function<void(const std::string& text)> warn;
  // Real milliseconds for the real-time watchdog; a steady clock when unset.
  std::function<std::uint64_t()> realMs;
};

constexpr int kScreenWidth = 640;  // the mouse's screen
constexpr int kScreenHeight = 350;
constexpr unsigned kDefaultPaceMs = 50;
constexpr std::uint64_t kScriptEndIdleMs = 2000;      // waiting after the script, then exit 0
constexpr std::uint64_t kMouseChangeUnreadMs = 2000;  // an unread button change is dropped
constexpr std::uint64_t kWatchdogVirtualMs = 10 * 60 * 1000;
constexpr std::uint64_t kWatchdogRealMs = 30 * 1000;

class Harness {
 public:
  Harness(std::vector<Event> script, Actions actions);

  // Virtual clock. Time starts at 0; due timer ticks run on the way as time passes.
  std::uint64_t NowMs() const { return now_; }
  void Delay(unsigned ms);
  // The seed clock: a value derived from the seed and the virtual time.
  std::uint32_t SeedValue(std::uint32_t seed) const;

  // Keyboard, in DOS form.
  bool KeyPressed();            // a poll
  char ReadKey();               // a blocking read; 0 once the run has ended
  int DiscardKeys(char* last);  // not a wait for input; delivers nothing
  // A blocking read that also ends on a pending close request; true (ReadKey then gives 0)
  // once the run has ended.
  bool WaitForKeyOrClose();

  // The close request: set by a delivered {CLOSE}, kept apart from the keys.
  bool CloseRequested() const { return closeRequested_; }
  bool TakeCloseRequest();

  // Mouse.
  MouseState ReadMouse();  // a poll
  void SetMousePosition(int x, int y);
  void SetMouseRange(int x1, int x2, int y1, int y2);
  void ResetMouse();  // the driver's reset: pointer to the centre, buttons up, whole screen

  // The clock of a replay, which moves as the recording says: time runs on to ms with the
  // ticks due on the way, and the program counts as waiting for input.
  void ReplayClockTo(std::uint64_t ms);

  bool ScriptUsedUp() const;
  bool Ended() const { return ended_; }
  int ExitCode() const { return exitCode_; }
  std::uint64_t LastRealWaitMs() const { return lastRealWait_.load(); }

 private:
  struct Upcoming {
    std::size_t index;       // the next input event, or script_.size() at the end
    std::uint64_t required;  // ms of waiting it needs
  };
  Upcoming Peek() const;
  void TakeModifiers(std::size_t upTo);
  void Deliver(const Event& event);
  void TryDeliver();
  std::uint64_t NextThreshold() const;
  void WaitForSomething();
  void EmptyPoll();
  void EndRunOfWaiting() { runActive_ = false; }
  std::uint64_t RunLength() const { return runActive_ ? now_ - runStart_ : 0; }
  void NoteWaiting();
  void AdvanceTo(std::uint64_t target);
  void CheckWatchdog();
  void TakeShot(const std::string& name);
  void Finish(int code);
  void Warn(const std::string& text);
  void ClampMouse();

  std::vector<Event> script_;
  Actions actions_;
  std::size_t next_ = 0;
  unsigned pace_ = kDefaultPaceMs;

  std::uint64_t now_ = 0;
  bool runActive_ = false;
  std::uint64_t runStart_ = 0;
  std::uint64_t lastVirtualWait_ = 0;
  std::atomic<std::uint64_t> lastRealWait_{0};

  std::deque<char> keys_;
  bool closeRequested_ = false;
  MouseState mouse_;
  bool mouseFresh_ = false;           // changed since the game last read it
  bool mouseReadSinceChange_ = true;  // the game has seen the last button change
  int rangeX1_ = 0, rangeX2_ = kScreenWidth - 1, rangeY1_ = 0, rangeY2_ = kScreenHeight - 1;

  bool ended_ = false;
  int exitCode_ = -1;
};

// Milliseconds of a steady real clock (the real-time watchdog's clock).
std::uint64_t RealMs();

// The one harness of a headless program.
void Install(Harness* harness);  // not owned
Harness& Current();

// A backstop for a program that computes without end and so never reaches the harness:
// a thread that sleeps until kWatchdogRealMs (plus a little grace) after the last wait and
// then ends the process with kExitWatchdog. Call once, after Install().
void StartRealTimeWatchdog(std::string programName);

// ---------------------------------------------------------------------------------------
// Command line

enum OptionBits : unsigned {
  kOptSeed = 1u << 0,
  kOptScript = 1u << 1,
  kOptKeys = 1u << 2,
  kOptShots = 1u << 3,
  kOptTextLog = 1u << 4,
  kOptSoundLog = 1u << 5,
  kOptMouse = 1u << 6,
  kOptDate = 1u << 7,
  kOptReplay = 1u << 8,
  kOptToScript = 1u << 9,
  kOptOverwrite = 1u << 10,
  kGameOptions = 0x7FFu,
  kConsoleOptions = kOptScript | kOptKeys | kOptShots,
};

struct Options {
  std::string program = "finwater-headless";  // for messages
  std::uint32_t seed = 1;
  std::optional<std::string> scriptFile;
  std::optional<std::string> keys;
  std::optional<std::string> shotsDir;
  std::optional<std::string> textLog;
  std::optional<std::string> soundLog;
  bool mouse = false;
  clk::Date date;                     // 1992-03-07 unless --date
  std::optional<std::string> replay;  // a recording to replay instead of a script
  bool toScript = false;              // write the recording as a script instead
  bool overwrite = false;             // a replay may write over the directory's own save and rolls
};

// Parses the options this program accepts. Returns -1 to go on, or an exit code after
// writing the fault and the usage line on stderr.
int ParseOptions(int argc, char** argv, unsigned accepted, Options* out);
std::string UsageLine(const std::string& program, unsigned accepted);

// Reads and parses --script FILE, then --keys TEXT (both may be given, in that order), and
// creates the shots directory. Returns -1 to go on, or an exit code after reporting.
int LoadScript(const Options& options, std::vector<Event>* events);
// Creates the shots directory (LoadScript does it too): -1, or kExitIoError after reporting.
int MakeShotsDirectory(const Options& options);

// DIR/name + extension, or empty when no --shots was given.
std::string ShotPath(const Options& options, const std::string& name, std::string_view ext);

// ---------------------------------------------------------------------------------------
// The session

// Starts the one session of a headless program: the virtual clock back at 0, a harness of
// its own for `script` installed, and `options` kept for the devices (the mouse, the date,
// the seed). A session started again replaces the one before (the fuzz targets start one
// for every input), so only a program that starts one session may start the real-time
// watchdog.
void StartSession(Options options, std::vector<Event> script, Actions actions);
// The options of the session; the defaults until one starts (a unit test installs a
// harness of its own and keeps them).
const Options& SessionOptions();

// ---------------------------------------------------------------------------------------
// Logs

// Opens --text-log and --sound-log and hooks them to the graphics kit's text observer and
// the speaker listener; times are the harness's virtual ms. Returns -1 or kExitIoError.
int OpenLogs(const Options& options);
void CloseLogs();  // flushes and closes; safe to call more than once

}  // namespace harness
