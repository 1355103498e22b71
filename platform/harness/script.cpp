// The script language: plain characters typed as they stand, names in braces for special
// keys, mouse actions, waits, shots and the typing pace.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/harness/harness.h"
#include "platform/keyboard.h"

namespace harness {
namespace {

// Translates script text into a list of events, and key codes back into script text. The parser
// walks the text once, a character or a brace group per step, and keeps the line and column for
// each event and error. Names in braces are tried as keys first, then as mouse actions, then as
// the remaining commands. ScriptKeys goes the other way through the same key tables, so a key
// added to them works in both directions.
struct KeyName {
  const char* name;
  int code;
  bool extended;  // 0 then the code as scan code
};

constexpr KeyName kKeyNames[] = {
    {"ENTER", kbd::kEnter, false},
    {"ESC", kbd::kEsc, false},
    {"BKSP", kbd::kBackspace, false},
    {"TAB", 9, false},
    {"SPACE", ' ', false},
    {"LBRACE", '{', false},
    {"RBRACE", '}', false},
    {"HASH", '#', false},
    {"UP", kbd::kUp, true},
    {"DOWN", kbd::kDown, true},
    {"LEFT", kbd::kLeft, true},
    {"RIGHT", kbd::kRight, true},
    {"HOME", kbd::kHome, true},
    {"END", kbd::kEnd, true},
    {"PGUP", kbd::kPgUp, true},
    {"PGDN", kbd::kPgDn, true},
    {"INS", kbd::kIns, true},
    {"DEL", kbd::kDel, true},
    {"CTRL-LEFT", kbd::kCtrlLeft, true},
    {"CTRL-RIGHT", kbd::kCtrlRight, true},
};

// Scan codes of the letter keys, A to Z.
constexpr int kLetterScan[26] = {
    kbd::kAltA, kbd::kAltB, kbd::kAltC, kbd::kAltD, kbd::kAltE, kbd::kAltF, kbd::kAltG,
    kbd::kAltH, kbd::kAltI, kbd::kAltJ, kbd::kAltK, kbd::kAltL, kbd::kAltM, kbd::kAltN,
    kbd::kAltO, kbd::kAltP, kbd::kAltQ, kbd::kAltR, kbd::kAltS, kbd::kAltT, kbd::kAltU,
    kbd::kAltV, kbd::kAltW, kbd::kAltX, kbd::kAltY, kbd::kAltZ,
};

// The mouse actions: how many coordinates they take and which buttons they leave down.
struct MouseName {
  const char* name;
  bool takesPosition;
  int press;  // button state after the press; -1 for a plain move
  // Adds a second event with no buttons down, which turns a press into a click.
  bool thenRelease;
};

constexpr MouseName kMouseNames[] = {
    {"MOUSE", true, -1, false}, {"PRESS", true, 1, false},    {"RPRESS", true, 2, false},
    {"MPRESS", true, 4, false}, {"RELEASE", false, 0, false}, {"CLICK", true, 1, true},
    {"RCLICK", true, 2, true},  {"MCLICK", true, 4, true},
};

// The text is kept as typed, and the position is that of its first character, so an error can
// point at the word itself.
struct Word {
  std::string text;
  int line;
  int column;
};

std::string Upper(std::string s) {
  // The cast matters because toupper is undefined for negative values, which a plain char can
  // hold.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Extended(int scan) {
  // Built from a character list, as a string literal would end at the leading zero.
  return std::string{'\0', static_cast<char>(scan)};
}

// F1..F10 (base 59) and ALT-F1..ALT-F10 (base 104), ALT-A..ALT-Z.
bool FunctionKey(const std::string& name, std::string* keys) {
  auto number = [](std::string_view digits, int* n) {
    // Two digits at most also keeps stoi from overflowing. F0 and F11 fail the range test below,
    // while F01 passes as F1.
    if (digits.empty() || digits.size() > 2) return false;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(c); }))
      return false;
    *n = std::stoi(std::string(digits));
    return *n >= 1 && *n <= 10;
  };
  std::string_view v = name;
  int n = 0;
  // ALT-F alone has no digits left after the prefix, so it falls through to the letter test and
  // means the letter F. With a number, ALT-F5 gives 104 + 5 - 1 = 108.
  if (v.starts_with("ALT-F") && number(v.substr(5), &n)) {
    *keys = Extended(kbd::kAltF1 + n - 1);
    return true;
  }
  if (v.starts_with("F") && number(v.substr(1), &n)) {
    *keys = Extended(kbd::kF1 + n - 1);
    return true;
  }
  if (v.size() == 5 && v.starts_with("ALT-") && v[4] >= 'A' && v[4] <= 'Z') {
    *keys = Extended(kLetterScan[v[4] - 'A']);
    return true;
  }
  return false;
}

bool KeyByName(const std::string& name, std::string* keys) {
  for (const KeyName& k : kKeyNames) {
    if (name == k.name) {
      *keys = k.extended ? Extended(k.code) : std::string(1, static_cast<char>(k.code));
      return true;
    }
  }
  return FunctionKey(name, keys);
}

// The name of an extended key's scan code, or "" when the script language has none.
std::string ExtendedName(int scan) {
  for (const KeyName& k : kKeyNames)
    if (k.extended && k.code == scan) return k.name;
  // Reverses the sum in FunctionKey: base 59 and scan code 61 give F3.
  if (scan >= kbd::kF1 && scan <= kbd::kF10) return "F" + std::to_string(scan - kbd::kF1 + 1);
  if (scan >= kbd::kAltF1 && scan <= kbd::kAltF10)
    return "ALT-F" + std::to_string(scan - kbd::kAltF1 + 1);
  for (int letter = 0; letter < 26; ++letter)
    if (kLetterScan[letter] == scan) return std::string("ALT-") + static_cast<char>('A' + letter);
  return "";
}

// The name of a plain key the script cannot type as it stands, or "" for one it can.
std::string PlainName(char code) {
  for (const KeyName& k : kKeyNames)
    if (!k.extended && k.code == code && code != ' ') return k.name;
  return "";
}

class Parser {
 public:
  Parser(std::string_view text, ScriptForm form) : text_(text), form_(form) {}

  ParseResult Run() {
    while (pos_ < text_.size() && !result_.error) Step();
    // Moves the result out, so a parser can run only once. Events read before an error are still
    // in it.
    return std::move(result_);
  }

 private:
  void Step() {
    char c = text_[pos_];
    // Line breaks are layout in both forms and type nothing; the Enter key has to be written
    // {ENTER}.
    if (c == '\n') {
      ++pos_;
      ++line_;
      column_ = 1;
    } else if (c == '\r') {
      Advance();
    } else if (c == '#' && form_ == ScriptForm::kFile) {
      while (pos_ < text_.size() && text_[pos_] != '\n') Advance();
    } else if (c == '{') {
      Braces();
    } else if (c == '}') {
      Fail("'}' without '{' (type it as {RBRACE})", line_, column_);
    } else {
      // Every plain character becomes an event of its own, with its own position.
      AddKeys(std::string(1, c), line_, column_);
      Advance();
    }
  }

  static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
  // A line end or a second '{' also stops the scan, so a forgotten '}' cannot swallow the rest of
  // the script.
  static bool EndsBraces(char c) { return c == '}' || c == '{' || c == '\n' || c == '\r'; }

  void Advance() {
    ++pos_;
    ++column_;
  }

  void Fail(std::string message, int line, int column) {
    // Keeps the first error if another is reported later.
    if (!result_.error) result_.error = ScriptError{std::move(message), line, column};
  }

  // The reference is good only until the next Add, which may move the events to new storage.
  Event& Add(EventType type, int line, int column) {
    Event& e = result_.events.emplace_back();
    e.type = type;
    e.line = line;
    e.column = column;
    return e;
  }

  void AddKeys(std::string keys, int line, int column) {
    Add(EventType::kKey, line, column).keys = std::move(keys);
  }

  // Splits the text between the braces into words, each with its position.
  void Braces() {
    // Saved because scanning moves on, while errors and events should point at the opening brace.
    int openLine = line_, openColumn = column_;
    Advance();
    std::vector<Word> words;
    while (pos_ < text_.size() && !EndsBraces(text_[pos_])) {
      if (IsBlank(text_[pos_])) {
        Advance();
        continue;
      }
      // Created at the first non-blank character, so no word is ever empty; Shot relies on that
      // when it looks at the first character.
      Word& word = words.emplace_back(Word{"", line_, column_});
      while (pos_ < text_.size() && !EndsBraces(text_[pos_]) && !IsBlank(text_[pos_])) {
        word.text += text_[pos_];
        Advance();
      }
    }
    if (pos_ >= text_.size() || text_[pos_] != '}') {
      Fail("'{' without '}'", openLine, openColumn);
      return;
    }
    Advance();
    if (words.empty()) {
      Fail("empty braces", openLine, openColumn);
      return;
    }
    Named(words, openLine, openColumn);
  }

  // Needs at least one word, which Braces has checked. Only the first word is put in upper case,
  // so {enter} works and a shot name keeps its case.
  void Named(const std::vector<Word>& words, int line, int column) {
    std::string name = Upper(words[0].text);
    std::string keys;
    if (KeyByName(name, &keys)) {
      if (Arguments(words, 0, name, line, column)) AddKeys(keys, line, column);
      return;
    }
    for (const MouseName& m : kMouseNames) {
      if (name == m.name) return Mouse(m, words, line, column);
    }
    if (name == "WAIT" || name == "PACE") return Milliseconds(name, words, line, column);
    if (name == "SHOT") return Shot(words, line, column);
    if (name == "CLOSE") {
      if (Arguments(words, 0, name, line, column)) Add(EventType::kClose, line, column);
      return;
    }
    Fail("unknown name {" + words[0].text + "}", words[0].line, words[0].column);
  }

  // The count leaves out the name itself, hence the + 1 below. It also indexes the message table,
  // so it must not exceed two.
  bool Arguments(const std::vector<Word>& words, std::size_t count, const std::string& name,
                 int line, int column) {
    if (words.size() == count + 1) return true;
    static const char* const kCounts[] = {"no arguments", "one argument", "two arguments"};
    Fail("{" + name + "} takes " + kCounts[count], line, column);
    return false;
  }

  bool Number(const Word& word, long max, long* value) {
    const std::string& t = word.text;
    // Nine digits fit even a 32-bit long, so stol cannot overflow. A sign is not a digit, so
    // negative numbers are refused too.
    bool digits = !t.empty() && t.size() <= 9 &&
                  std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(c); });
    if (digits) *value = std::stol(t);
    if (!digits || *value > max) {
      Fail("bad number '" + t + "' (0 to " + std::to_string(max) + ")", word.line, word.column);
      return false;
    }
    return true;
  }

  void Mouse(const MouseName& m, const std::vector<Word>& words, int line, int column) {
    if (!Arguments(words, m.takesPosition ? 2 : 0, m.name, line, column)) return;
    long x = 0, y = 0;
    // Coordinates start at 0, so the largest valid one is the width or height less one. The x
    // value is checked first, and its error is the one reported when both are bad.
    if (m.takesPosition &&
        (!Number(words[1], gfx::kWidth - 1, &x) || !Number(words[2], gfx::kHeight - 1, &y)))
      return;
    Event& e = Add(EventType::kMouse, line, column);
    e.moves = m.takesPosition;
    e.x = static_cast<int>(x);
    e.y = static_cast<int>(y);
    e.buttons = m.press;
    // {CLICK 10 20} gives a move to 10,20 with button state 1, then an event with state 0 that
    // does not move. The first event must be filled in before this Add, which may invalidate its
    // reference.
    if (m.thenRelease) Add(EventType::kMouse, line, column).buttons = 0;
  }

  void Milliseconds(const std::string& name, const std::vector<Word>& words, int line, int column) {
    long ms = 0;
    if (!Arguments(words, 1, name, line, column) || !Number(words[1], kMaxWaitMs, &ms)) return;
    Add(name == "WAIT" ? EventType::kWait : EventType::kPace, line, column).ms =
        static_cast<unsigned>(ms);
  }

  // A shot name becomes a file name in the shots directory, so it may not leave it.
  void Shot(const std::vector<Word>& words, int line, int column) {
    if (!Arguments(words, 1, "SHOT", line, column)) return;
    const Word& w = words[1];
    // Path separators are not in the permitted set, and refusing a leading dot rules out the names
    // '.' and '..'.
    bool safe =
        w.text.front() != '.' && std::all_of(w.text.begin(), w.text.end(), [](char c) {
          return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
        });
    if (!safe) {
      Fail("bad shot name '" + w.text + "' (letters, digits, '-', '_' and '.')", w.line, w.column);
      return;
    }
    Add(EventType::kShot, line, column).name = w.text;
  }

  std::string_view text_;
  ScriptForm form_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
  ParseResult result_;
};

}  // namespace

ParseResult ParseScript(std::string_view text, ScriptForm form) {
  return Parser(text, form).Run();
}

// Turns key codes into text that ParseScript reads back as the same keys: the letter a followed by
// a zero and the code for up gives a{UP}. One code that cannot be written makes the whole result
// nullopt.
std::optional<std::string> ScriptKeys(std::string_view codes) {
  std::string out;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const char code = codes[i];
    std::string name;
    if (code == 0) {
      // A zero announces a scan code, so a zero at the very end is incomplete.
      if (++i >= codes.size()) return std::nullopt;
      // Scan codes above 127 may be negative as a char; the cast restores the number the tables
      // hold.
      name = ExtendedName(static_cast<unsigned char>(codes[i]));
    } else {
      // Special characters are looked up before the printable range, so '{' comes out as {LBRACE}
      // and '#' as {HASH}, which reads the same in both script forms.
      name = PlainName(code);
      if (name.empty()) {
        const auto c = static_cast<unsigned char>(code);
        // Only printable ASCII goes out as it stands; a control code without a name cannot be
        // expressed.
        if (c < 32 || c > 126) return std::nullopt;
        out += code;
        continue;
      }
    }
    if (name.empty()) return std::nullopt;
    out += "{" + name + "}";
  }
  return out;
}

std::string FormatScriptError(std::string_view where, const ScriptError& error) {
  // Empty braces in --keys=ab{} are reported as --keys:1:3: empty braces.
  return std::string(where) + ":" + std::to_string(error.line) + ":" +
         std::to_string(error.column) + ": " + error.message;
}

}  // namespace harness
