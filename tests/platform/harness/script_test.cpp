// The script language: what each piece of script types or does, and where a fault is
// reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/harness/harness.h"

namespace {

using harness::Event;
using harness::EventType;
using harness::ScriptForm;

// One word per event: "13" or "0.72" for keys, "m10,20" a move, "b1" buttons, "w500",
// "p10", "s:name".
std::string Describe(const std::vector<Event>& events) {
  std::string out;
  for (const Event& e : events) {
    if (!out.empty()) out += ' ';
    switch (e.type) {
      case EventType::kKey:
        for (std::size_t i = 0; i < e.keys.size(); ++i) {
          if (i) out += '.';
          out += std::to_string(static_cast<unsigned char>(e.keys[i]));
        }
        break;
      case EventType::kMouse:
        if (e.moves) out += "m" + std::to_string(e.x) + "," + std::to_string(e.y);
        if (e.buttons >= 0) out += "b" + std::to_string(e.buttons);
        break;
      case EventType::kWait:
        out += "w" + std::to_string(e.ms);
        break;
      case EventType::kPace:
        out += "p" + std::to_string(e.ms);
        break;
      case EventType::kShot:
        out += "s:" + e.name;
        break;
      case EventType::kClose:
        out += "close";
        break;
    }
  }
  return out;
}

struct ParseCase {
  const char* script;
  ScriptForm form;
  const char* events;
};

class ScriptParses : public testing::TestWithParam<ParseCase> {};

TEST_P(ScriptParses, IntoEvents) {
  const ParseCase& c = GetParam();
  harness::ParseResult result = harness::ParseScript(c.script, c.form);
  ASSERT_FALSE(result.error) << result.error->message;
  EXPECT_EQ(Describe(result.events), c.events) << c.script;
}

constexpr ScriptForm kKeys = ScriptForm::kKeys;
constexpr ScriptForm kFile = ScriptForm::kFile;

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptParses,
    testing::Values(
        ParseCase{"aZ 9", kKeys, "97 90 32 57"},
        ParseCase{"{ENTER}{ESC}{BKSP}{TAB}{SPACE}", kKeys, "13 27 8 9 32"},
        ParseCase{"{LBRACE}{RBRACE}{HASH}", kKeys, "123 125 35"},
        ParseCase{"{UP}{DOWN}{LEFT}{RIGHT}", kKeys, "0.72 0.80 0.75 0.77"},
        ParseCase{"{HOME}{END}{PGUP}{PGDN}{INS}{DEL}", kKeys, "0.71 0.79 0.73 0.81 0.82 0.83"},
        ParseCase{"{CTRL-LEFT}{CTRL-RIGHT}", kKeys, "0.115 0.116"},
        ParseCase{"{F1}{F10}{ALT-F1}{ALT-F10}", kKeys, "0.59 0.68 0.104 0.113"},
        ParseCase{"{ALT-Q}{ALT-W}{ALT-S}{ALT-L}{ALT-Z}{ALT-C}{ALT-A}{ALT-M}", kKeys,
                  "0.16 0.17 0.31 0.38 0.44 0.46 0.30 0.50"},
        ParseCase{"{enter}{alt-q}{  Wait   7 }", kKeys, "13 0.16 w7"},
        ParseCase{"{MOUSE 10 20}{PRESS 639 349}{RELEASE}", kKeys, "m10,20 m639,349b1 b0"},
        ParseCase{"{CLICK 5 6}{RCLICK 7 8}{MCLICK 0 0}", kKeys, "m5,6b1 b0 m7,8b2 b0 m0,0b4 b0"},
        ParseCase{"{RPRESS 1 2}{MPRESS 3 4}", kKeys, "m1,2b2 m3,4b4"},
        ParseCase{"{WAIT 500}{SHOT a}{PACE 0}{SHOT lake-1_b.x}", kKeys, "w500 s:a p0 s:lake-1_b.x"},
        ParseCase{"y{close}{CLOSE}", kKeys, "121 close close"},
        // A script file: comments and line ends vanish, blanks are typed.
        ParseCase{"a # the first key {NOT A KEY}\n b{HASH}\r\n", kFile, "97 32 32 98 35"},
        ParseCase{"# only a comment", kFile, ""},
        // On the command line # is an ordinary character.
        ParseCase{"a#b\nc", kKeys, "97 35 98 99"}));

struct ErrorCase {
  const char* script;
  ScriptForm form;
  int line;
  int column;
  const char* message;  // a part of the message
};

class ScriptRejects : public testing::TestWithParam<ErrorCase> {};

TEST_P(ScriptRejects, WithItsPosition) {
  const ErrorCase& c = GetParam();
  harness::ParseResult result = harness::ParseScript(c.script, c.form);
  ASSERT_TRUE(result.error) << c.script;
  EXPECT_EQ(result.error->line, c.line) << c.script;
  EXPECT_EQ(result.error->column, c.column) << c.script;
  EXPECT_NE(result.error->message.find(c.message), std::string::npos) << result.error->message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptRejects,
    testing::Values(ErrorCase{"ab{FOO}", kKeys, 1, 4, "unknown name {FOO}"},
                    ErrorCase{"{F11}{F0}", kKeys, 1, 2, "unknown name"},
                    ErrorCase{"{ALT-1}", kKeys, 1, 2, "unknown name"},
                    ErrorCase{"{WAIT x}", kKeys, 1, 7, "bad number 'x'"},
                    ErrorCase{"{WAIT -5}", kKeys, 1, 7, "bad number"},
                    ErrorCase{"{PACE 99999999999}", kKeys, 1, 7, "bad number"},
                    ErrorCase{"{MOUSE 640 0}", kKeys, 1, 8, "bad number '640'"},
                    ErrorCase{"{CLICK 0 350}", kKeys, 1, 10, "bad number '350'"},
                    ErrorCase{"{MOUSE 1}", kKeys, 1, 1, "takes two arguments"},
                    ErrorCase{"{RELEASE 1 2}", kKeys, 1, 1, "takes no arguments"},
                    ErrorCase{"{ENTER 3}", kKeys, 1, 1, "takes no arguments"},
                    ErrorCase{"{CLOSE now}", kKeys, 1, 1, "takes no arguments"},
                    ErrorCase{"{WAIT}", kKeys, 1, 1, "takes one argument"},
                    ErrorCase{"x}", kKeys, 1, 2, "'}' without '{'"},
                    ErrorCase{"ab{ENTER", kKeys, 1, 3, "'{' without '}'"},
                    ErrorCase{"{ENTER\n}", kFile, 1, 1, "'{' without '}'"},
                    ErrorCase{"{}", kKeys, 1, 1, "empty braces"},
                    ErrorCase{"{SHOT ../up}", kKeys, 1, 7, "bad shot name"},
                    ErrorCase{"{SHOT a/b}", kKeys, 1, 7, "bad shot name"},
                    // Positions count lines and columns of the file, comments included.
                    ErrorCase{"# {BAD}\nab\n  {WAIT 1 2}", kFile, 3, 3, "takes one argument"},
                    ErrorCase{"#\r\n {BAD}", kFile, 2, 3, "unknown name"}));

TEST(ScriptError, FormatsWhereLineAndColumn) {
  EXPECT_EQ(harness::FormatScriptError("play.txt", {"unknown name {X}", 3, 14}),
            "play.txt:3:14: unknown name {X}");
}

}  // namespace
