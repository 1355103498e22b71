// The window's comforts that need no desktop: Print Screen's picture and the file that
// remembers the window's place.
#include <png.h>

#include <algorithm>
#include <optional>
#include <regex>

#include "sdl_fixture.h"

namespace {

namespace fs = std::filesystem;
using Codes = std::vector<int>;

std::vector<fs::path> Pictures() {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(PicturesFolder())) found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

// The picture as 0xRRGGBB values, row by row; empty when it is no 640 x 350 PNG.
std::vector<std::uint32_t> ReadPicture(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (image.width != 640 || image.height != 350 ||
      !png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
    return {};
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < rgb.size(); i += 3)
    out.push_back(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
  return out;
}

TEST_F(SdlBackend, PrintScreenTakesTheVisualPageAndTellsTheGameNothing) {
  gfx::SetFillStyle(gfx::kSolidFill, 14);
  gfx::Bar(10, 10, 50, 50);
  gfx::SetActivePage(1);  // drawn but not shown: not in the picture
  gfx::SetFillStyle(gfx::kSolidFill, 4);
  gfx::Bar(0, 0, 639, 349);
  gfx::SetActivePage(0);
  for (const fs::path& old : Pictures()) fs::remove(old);

  PushKey(SDLK_PRINTSCREEN, 0);
  PushKey(SDLK_PRINTSCREEN, KMOD_LSHIFT);
  PushKey(SDLK_a, 0);
  PushText("a");
  EXPECT_EQ(ReadAllKeys(), Codes{'a'}) << "only the key typed after reaches the game";

  const std::vector<fs::path> shots = Pictures();
  ASSERT_EQ(shots.size(), 2u) << "two presses in a second: two pictures, none replaced";
  const std::regex name(R"(Finwater-\d{8}-\d{6}(-2)?\.png)");
  for (const fs::path& shot : shots) {
    EXPECT_TRUE(std::regex_match(shot.filename().string(), name)) << shot;
    const std::vector<std::uint32_t> pixels = ReadPicture(shot);
    ASSERT_EQ(pixels.size(), 640u * 350u) << shot;
    EXPECT_EQ(pixels[20 * 640 + 20], 0xFFFF55u) << "the yellow box of the visual page";
    EXPECT_EQ(pixels[200 * 640 + 200], 0x000000u) << "none of the hidden page's red";
  }
}

// The shots a Print Screen leaves in a directory.
std::vector<fs::path> ShotsIn(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".png") found.push_back(entry.path());
  return found;
}

// Sets an environment variable for one scope, then puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A new user's desktop: the pictures folder never set up (xdg-user-dir then answers the
// home directory), or set to the home directory itself, which the desktop counts as none.
// Either way the shot goes to the play directory, the game's current one, not loose into
// the home directory.
TEST_F(SdlBackend, PrintScreenWithoutAPicturesFolderWritesIntoThePlayDirectory) {
  const fs::path work = fs::current_path() / "print-screen-no-pictures";
  const fs::path before = fs::current_path();
  for (const char* setup : {"", "XDG_PICTURES_DIR=\"$HOME/\"\n"}) {
    fs::remove_all(work);
    const fs::path home = work / "home";
    const fs::path play = work / "play";
    fs::create_directories(home / ".config");
    fs::create_directories(play);
    if (*setup) std::ofstream(home / ".config" / "user-dirs.dirs") << setup;
    const ScopedEnv homeEnv("HOME", home.string());
    const ScopedEnv config("XDG_CONFIG_HOME", (home / ".config").string());
    fs::current_path(play);
    PushKey(SDLK_PRINTSCREEN, 0);
    EXPECT_EQ(ReadAllKeys(), Codes{});
    fs::current_path(before);
    EXPECT_EQ(ShotsIn(play).size(), 1u) << "set up as '" << setup << "'";
    EXPECT_EQ(ShotsIn(home).size(), 0u) << "set up as '" << setup << "'";
  }
  fs::remove_all(work);
}

TEST(WindowPlace, TheFileReadsBackWhatWasWritten) {
  const sdlfw::WindowPlace places[] = {
      {140, 90, 900, 700, false, false},
      {-1200, -40, 320, 240, true, true},  // on a monitor left of the first
      {3000, 0, 65535, 65535, false, true},
  };
  for (const sdlfw::WindowPlace& place : places) {
    const std::string text = sdlfw::FormatWindowPlace(place);
    EXPECT_EQ(sdlfw::ParseWindowPlace(text), place) << text;
  }
}

TEST(WindowPlace, ADamagedFileIsPassedOver) {
  const std::string good = sdlfw::FormatWindowPlace({140, 90, 900, 700, true, false});
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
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
  restore("XDG_CONFIG_HOME", config);
  restore("HOME", home);
}

}  // namespace
