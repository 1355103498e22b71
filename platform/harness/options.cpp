// The command line of the headless programs and the loading of their script.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/harness/harness.h"

namespace harness {
namespace {

// Turns the command line into Options and then the script sources into events. One table drives
// both the usage line and the option lookup, filtered by a mask of the options a program accepts.
// ParseOptions stores each value as it meets it and checks combinations at the end; LoadScript
// then parses the script file and the typed keys into one list and makes the shots directory. The
// functions that return int give -1 to carry on, and otherwise the exit code to stop with.
struct OptionInfo {
  const char* name;
  OptionBits bit;
  const char* value;  // what the usage line calls its value; nullptr for a switch
};

constexpr OptionInfo kOptionTable[] = {
    {"--seed", kOptSeed, "N"},
    {"--script", kOptScript, "FILE"},
    {"--keys", kOptKeys, "TEXT"},
    {"--shots", kOptShots, "DIR"},
    {"--text-log", kOptTextLog, "FILE"},
    {"--sound-log", kOptSoundLog, "FILE"},
    {"--mouse", kOptMouse, nullptr},
    {"--date", kOptDate, "YYYY-MM-DD"},
    {"--replay", kOptReplay, "FILE"},
    {"--to-script", kOptToScript, nullptr},
    {"--overwrite", kOptOverwrite, nullptr},
};

// Accepts plain decimal digits only, with no sign or blanks, and leaves the output untouched on
// failure.
bool ParseUnsigned(const std::string& text, unsigned long long max, unsigned long long* out) {
  // Ten digits are enough for the largest seed, 4294967295, and cannot overflow the 64-bit sum.
  if (text.empty() || text.size() > 10) return false;
  unsigned long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<unsigned>(c - '0');
  }
  if (v > max) return false;
  *out = v;
  return true;
}

bool LeapYear(int y) {
  // 2000 is a leap year through the last test; 1900 divides by 100 but not by 400 and is not.
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

bool ParseDate(const std::string& text, clk::Date* date) {
  static const int kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  unsigned long long y = 0, m = 0, d = 0;
  // The fixed length and dash positions make zero padding compulsory: 2024-2-05 is refused.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  if (!ParseUnsigned(text.substr(0, 4), 9999, &y) || !ParseUnsigned(text.substr(5, 2), 12, &m) ||
      !ParseUnsigned(text.substr(8, 2), 31, &d) || y < 1 || m < 1 || d < 1)
    return false;
  // For 2024-02-30 this gives 28 + 1 = 29 days, so day 30 fails the next test. The month was
  // checked above to be 1 to 12, which keeps the index in range.
  int days = kDaysInMonth[m - 1] + (m == 2 && LeapYear(static_cast<int>(y)) ? 1 : 0);
  if (static_cast<int>(d) > days) return false;
  *date = {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
  return true;
}

// Stores one option's value; false when the value is bad.
bool Store(OptionBits bit, const std::string& value, Options* out) {
  unsigned long long n = 0;
  switch (bit) {
    case kOptSeed:
      if (!ParseUnsigned(value, 0xFFFFFFFFull, &n)) return false;
      out->seed = static_cast<std::uint32_t>(n);
      return true;
    case kOptDate:
      return ParseDate(value, &out->date);
    case kOptScript:
      out->scriptFile = value;
      return true;
    case kOptKeys:
      out->keys = value;
      return true;
    case kOptShots:
      out->shotsDir = value;
      return !value.empty();
    case kOptTextLog:
      out->textLog = value;
      return !value.empty();
    case kOptSoundLog:
      out->soundLog = value;
      return !value.empty();
    case kOptMouse:
      out->mouse = true;
      return true;
    case kOptReplay:
      out->replay = value;
      return !value.empty();
    case kOptToScript:
      out->toScript = true;
      return true;
    case kOptOverwrite:
      out->overwrite = true;
      return true;
    default:
      return false;
  }
}

int Fail(const Options& out, unsigned accepted, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n%s\n", out.program.c_str(), message.c_str(),
               UsageLine(out.program, accepted).c_str());
  return kExitUsage;
}

const OptionInfo* Find(const std::string& name, unsigned accepted) {
  for (const OptionInfo& option : kOptionTable) {
    // An option the program does not accept is treated just like an unknown one.
    if (name == option.name && (accepted & option.bit)) return &option;
  }
  return nullptr;
}

}  // namespace

std::string UsageLine(const std::string& program, unsigned accepted) {
  std::string line = "usage: " + program;
  for (const OptionInfo& option : kOptionTable) {
    if (!(accepted & option.bit)) continue;
    // An entry looks like [--seed N], or [--mouse] for a switch.
    line += std::string(" [") + option.name;
    if (option.value) line += std::string(" ") + option.value;
    line += "]";
  }
  return line;
}

int ParseOptions(int argc, char** argv, unsigned accepted, Options* out) {
  if (argc > 0 && argv[0]) out->program = std::filesystem::path(argv[0]).filename().string();
  unsigned given = 0;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i], value;
    if (arg == "--help" || arg == "-h") {
      std::printf("%s\n", UsageLine(out->program, accepted).c_str());
      return 0;
    }
    std::size_t eq = arg.find('=');
    bool inlineValue = arg.starts_with("--") && eq != std::string::npos;
    if (inlineValue) {
      value = arg.substr(eq + 1);
      arg.resize(eq);
    }
    const OptionInfo* option = Find(arg, accepted);
    if (!option) return Fail(*out, accepted, "unknown option '" + arg + "'");
    if (option->value && !inlineValue) {
      if (i + 1 >= argc) return Fail(*out, accepted, arg + " needs " + option->value);
      value = argv[++i];
    } else if (!option->value && inlineValue) {
      return Fail(*out, accepted, arg + " takes no value");
    }
    if (!Store(option->bit, value, out))
      return Fail(*out, accepted, "bad value '" + value + "' for " + arg);
    given |= option->bit;
  }
  // A recording brings its own input, seed, date and mouse.
  constexpr unsigned kNotWithReplay = kOptSeed | kOptScript | kOptKeys | kOptMouse | kOptDate;
  if ((given & kOptReplay) && (given & kNotWithReplay))
    return Fail(*out, accepted, "--replay takes no --seed, --script, --keys, --mouse or --date");
  if ((given & kOptToScript) && !(given & kOptReplay))
    return Fail(*out, accepted, "--to-script needs --replay FILE");
  if ((given & kOptOverwrite) && !(given & kOptReplay))
    return Fail(*out, accepted, "--overwrite needs --replay FILE");
  return -1;
}

// Appends to the list without clearing it, the file's events before those of --keys. The directory
// comes last, so a script error leaves none behind.
int LoadScript(const Options& options, std::vector<Event>* events) {
  auto parse = [&](const std::string& text, ScriptForm form, const std::string& where) {
    ParseResult result = ParseScript(text, form);
    if (result.error) {
      std::fprintf(stderr, "%s: script error: %s\n", options.program.c_str(),
                   FormatScriptError(where, *result.error).c_str());
      return kExitUsage;
    }
    events->insert(events->end(), result.events.begin(), result.events.end());
    return -1;
  };
  if (options.scriptFile) {
    // Binary mode passes line ends through unchanged; the parser skips carriage returns itself.
    std::ifstream in(*options.scriptFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the input stream, not the string stream: inserting an empty file sets the fail bit on
    // the latter, yet an empty script is valid.
    if (!in.is_open() || in.bad()) {
      std::fprintf(stderr, "%s: cannot read script %s\n", options.program.c_str(),
                   options.scriptFile->c_str());
      return kExitIoError;
    }
    if (int code = parse(text.str(), ScriptForm::kFile, *options.scriptFile); code >= 0)
      return code;
  }
  if (options.keys) {
    if (int code = parse(*options.keys, ScriptForm::kKeys, "--keys"); code >= 0) return code;
  }
  return MakeShotsDirectory(options);
}

int MakeShotsDirectory(const Options& options) {
  if (options.shotsDir) {
    std::error_code ec;
    // A directory that already exists is no error, so the outcome is judged by the error code and
    // the check below, not by the return value.
    std::filesystem::create_directories(*options.shotsDir, ec);
    if (ec || !std::filesystem::is_directory(*options.shotsDir)) {
      std::fprintf(stderr, "%s: cannot make shots directory %s\n", options.program.c_str(),
                   options.shotsDir->c_str());
      return kExitIoError;
    }
  }
  return -1;
}

std::string ShotPath(const Options& options, const std::string& name, std::string_view ext) {
  if (!options.shotsDir) return {};
  // The extension is appended as text, so dots in the name survive: a.b with .png becomes a.b.png.
  return (std::filesystem::path(*options.shotsDir) / (name + std::string(ext))).string();
}

}  // namespace harness
