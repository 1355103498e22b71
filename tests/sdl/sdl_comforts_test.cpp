// The file that remembers the window's place.
#include "sdl_fixture.h"

namespace {

TEST(WindowPlace, TheFileReadsBackWhatWasWritten) {
  const sdlfw::WindowPlace places[] = {
      {140, 90, 900, 700, false, false},
      {-1200, -40, 320, 240, true, true},  // on a monitor left of the first
      {3000, 0, 65535, 65535, false, true},
  };
  // The text is not compared with anything fixed; only the round trip counts. The places include a
  // negative position, the 320 x 240 size and 65535, which the parser must therefore accept.
  for (const sdlfw::WindowPlace& place : places) {
    const std::string text = sdlfw::FormatWindowPlace(place);
    EXPECT_EQ(sdlfw::ParseWindowPlace(text), place) << text;
  }
}

TEST(WindowPlace, ADamagedFileIsPassedOver) {
  const std::string good = sdlfw::FormatWindowPlace({140, 90, 900, 700, true, false});
  // Swaps the first occurrence only. If the wanted text is not there, find gives npos and replace
  // throws, so a changed file format cannot turn a damaged case into an undamaged one unnoticed.
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Each entry spoils the good text in one way, and one fault is enough to refuse the whole file.
  const std::string damaged[] = {
      "",
      "\x01\x02garbage\n",
      good.substr(0, good.size() / 2),         // cut short
      good + "x 5\n",                          // a field twice
      with("width 900", "width 90"),           // below the window's minimum
      with("height 700", "height 70000"),      // beyond any screen
      with("x 140", "x 14O"),                  // not a number
      with("y 90", "y 90 "),                   // trailing blank
      with("y 90", "y 99999999999999999999"),  // overflow
      with("maximised yes", "maximised 1"),    // yes or no only
      with("fullscreen no", "fullscreen"),     // no value
  };
  for (const std::string& text : damaged)
    EXPECT_EQ(sdlfw::ParseWindowPlace(text), std::nullopt) << text;
  // What a later version may add, and comments, are passed over.
  EXPECT_TRUE(sdlfw::ParseWindowPlace(good + "# a note\ndisplay 2\n\n").has_value());
  // Only the first line gets the CR LF ending here, so mixed line endings are accepted too.
  EXPECT_TRUE(sdlfw::ParseWindowPlace(with("\n", "\r\n")).has_value());
}

TEST(WindowPlace, LivesInTheConfigurationFolder) {
  struct Case {
    const char* config;  // nullptr: unset
    const char* home;
    const char* path;
  };
  const Case cases[] = {
      {"/c", "/h", "/c/finwater/window"},
      {nullptr, "/h", "/h/.config/finwater/window"},
      {"", "/h", "/h/.config/finwater/window"},
      {"relative", "/h", "/h/.config/finwater/window"},  // only an absolute path counts
      {nullptr, nullptr, ""},
  };
  // Copies the value, since the pointer from getenv may not survive the setenv calls below. An
  // unset variable stays distinct from an empty one, so that restore can unset it again.
  const auto saved = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const auto restore = [](const char* name, const std::optional<std::string>& value) {
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  };
  const std::optional<std::string> config = saved("XDG_CONFIG_HOME"), home = saved("HOME");
  for (const Case& c : cases) {
    c.config ? setenv("XDG_CONFIG_HOME", c.config, 1) : unsetenv("XDG_CONFIG_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(sdlfw::WindowPlacePath(), c.path) << (c.config ? c.config : "(unset)");
  }
  // The environment belongs to the whole process, and the fixture points XDG_CONFIG_HOME at the
  // test's own folder, so later tests need the old values back.
  restore("XDG_CONFIG_HOME", config);
  restore("HOME", home);
}

}  // namespace
