#include "sdl_fixture.h"

namespace {

using Codes = std::vector<int>;

// One key press as SDL delivers it: the key, and the text it types when it types any.
struct Press {
  SDL_Keycode sym;
  Uint16 mod;
  const char* text;  // nullptr: no text input follows
};

struct KeyCase {
  const char* what;
  std::vector<Press> presses;
  Codes codes;
};

const KeyCase kKeyCases[] = {
    {"plain letter", {{SDLK_a, 0, "a"}}, {'a'}},
    {"shifted letter", {{SDLK_a, KMOD_LSHIFT, "A"}}, {'A'}},
    {"digit and punctuation", {{SDLK_4, 0, "4"}, {SDLK_PERIOD, 0, "."}}, {'4', '.'}},
    {"space", {{SDLK_SPACE, 0, " "}}, {' '}},
    {"layout's own character", {{SDLK_2, KMOD_LSHIFT, "@"}}, {'@'}},
    {"text without a key press", {{SDLK_UNKNOWN, 0, "x"}}, {'x'}},
    {"ALT-Q even when text follows", {{SDLK_q, KMOD_LALT, "q"}}, {0, 16}},
    {"ALT letters",
     {{SDLK_w, KMOD_LALT, nullptr},
      {SDLK_s, KMOD_RALT, nullptr},
      {SDLK_l, KMOD_LALT, nullptr},
      {SDLK_z, KMOD_LALT, nullptr},
      {SDLK_c, KMOD_LALT, nullptr}},
     {0, 17, 0, 31, 0, 38, 0, 44, 0, 46}},
    {"F1 and F10", {{SDLK_F1, 0, nullptr}, {SDLK_F10, 0, nullptr}}, {0, 59, 0, 68}},
    {"ALT-F1 and ALT-F10",
     {{SDLK_F1, KMOD_LALT, nullptr}, {SDLK_F10, KMOD_LALT, nullptr}},
     {0, 104, 0, 113}},
    {"arrows",
     {{SDLK_UP, 0, nullptr},
      {SDLK_DOWN, 0, nullptr},
      {SDLK_LEFT, 0, nullptr},
      {SDLK_RIGHT, 0, nullptr}},
     {0, 72, 0, 80, 0, 75, 0, 77}},
    {"Home PgUp End PgDn Ins Del",
     {{SDLK_HOME, 0, nullptr},
      {SDLK_PAGEUP, 0, nullptr},
      {SDLK_END, 0, nullptr},
      {SDLK_PAGEDOWN, 0, nullptr},
      {SDLK_INSERT, 0, nullptr},
      {SDLK_DELETE, 0, nullptr}},
     {0, 71, 0, 73, 0, 79, 0, 81, 0, 82, 0, 83}},
    {"CTRL-Left and CTRL-Right",
     {{SDLK_LEFT, KMOD_LCTRL, nullptr}, {SDLK_RIGHT, KMOD_RCTRL, nullptr}},
     {0, 115, 0, 116}},
    {"shifted grey arrow stays an arrow", {{SDLK_UP, KMOD_LSHIFT, nullptr}}, {0, 72}},
    {"ENTER ESC BACKSPACE",
     {{SDLK_RETURN, 0, nullptr},
      {SDLK_KP_ENTER, 0, nullptr},
      {SDLK_ESCAPE, 0, nullptr},
      {SDLK_BACKSPACE, 0, nullptr}},
     {13, 13, 27, 8}},
    {"keypad arrows without NUM LOCK",
     {{SDLK_KP_8, 0, nullptr},
      {SDLK_KP_2, 0, nullptr},
      {SDLK_KP_4, 0, nullptr},
      {SDLK_KP_6, 0, nullptr}},
     {0, 72, 0, 80, 0, 75, 0, 77}},
    // The text a system types for a shifted keypad key is not counted twice.
    {"shifted keypad arrows give digits",
     {{SDLK_KP_8, KMOD_LSHIFT, "8"},
      {SDLK_KP_2, KMOD_LSHIFT, "2"},
      {SDLK_KP_4, KMOD_LSHIFT, "4"},
      {SDLK_KP_6, KMOD_LSHIFT, "6"}},
     {'8', '2', '4', '6'}},
    {"keypad with NUM LOCK",
     {{SDLK_KP_8, KMOD_NUM, "8"}, {SDLK_KP_2, KMOD_NUM | KMOD_LSHIFT, nullptr}},
     {'8', 0, 80}},
    {"CTRL letter", {{SDLK_c, KMOD_LCTRL, nullptr}}, {3}},
    {"ALT-ENTER only toggles full screen",
     {{SDLK_RETURN, KMOD_LALT, nullptr}, {SDLK_RETURN, KMOD_LALT, nullptr}},
     {}},
    {"a modifier alone types nothing", {{SDLK_LSHIFT, KMOD_LSHIFT, nullptr}}, {}},
};

TEST_F(SdlBackend, KeysArriveAsDosCodesExactlyOnce) {
  for (const KeyCase& c : kKeyCases) {
    for (const Press& p : c.presses) {
      if (p.sym != SDLK_UNKNOWN) PushKey(p.sym, p.mod);
      if (p.text) PushText(p.text);
    }
    EXPECT_EQ(ReadAllKeys(), c.codes) << c.what;
  }
}

struct WheelCase {
  const char* what;
  int x, y;  // as SDL reports a turn
  Codes codes;
};

const WheelCase kWheelCases[] = {
    {"a step up is the Up key", 0, 1, {0, 72}},
    {"a step down is the Down key", 0, -1, {0, 80}},
    {"a quick turn gives a key a step", 0, -3, {0, 80, 0, 80, 0, 80}},
    {"a sideways tilt gives nothing", 2, 0, {}},
};

TEST_F(SdlBackend, TheWheelTurnsAsTheUpAndDownKeys) {
  for (const WheelCase& c : kWheelCases) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.x = c.x;
    e.wheel.y = c.y;
    SDL_PushEvent(&e);
    EXPECT_EQ(ReadAllKeys(), c.codes) << c.what;
  }
}

TEST_F(SdlBackend, AnExtendedKeysCodesArePendingTogether) {
  PushKey(SDLK_F2, 0);
  ASSERT_TRUE(kbd::KeyPressed());
  EXPECT_EQ(kbd::ReadKey(), 0);
  // The scan code is there at once, without another event or wait.
  EXPECT_TRUE(kbd::KeyPressed());
  EXPECT_EQ(kbd::ReadKey(), kbd::kF2);
  EXPECT_FALSE(kbd::KeyPressed());
}

TEST_F(SdlBackend, DiscardKeysThrowsAwayWhatWasTyped) {
  PushKey(SDLK_x, 0);
  PushText("x");
  PushKey(SDLK_F3, 0);
  char last = 'n';
  EXPECT_EQ(kbd::DiscardKeys(&last), 3);  // 'x', then 0 and the scan code
  EXPECT_EQ(last, kbd::kF3);
  EXPECT_FALSE(kbd::KeyPressed());
  last = 'n';
  EXPECT_EQ(kbd::DiscardKeys(&last), 0);
  EXPECT_EQ(last, 'n');
}

// The window's close is noted apart from the keyboard: nothing is typed, a flush leaves it,
// a second close while it is pending is the same request, and only taking it clears it.
TEST_F(SdlBackend, ClosingTheWindowIsACloseRequestAndNoKey) {
  program::TakeCloseRequest();
  PushKey(SDLK_x, 0);
  PushText("x");
  PushQuit();
  EXPECT_EQ(ReadAllKeys(), Codes{'x'});
  EXPECT_TRUE(program::CloseRequested());
  PushQuit();
  EXPECT_EQ(kbd::DiscardKeys(nullptr), 0);
  EXPECT_TRUE(program::CloseRequested());
  EXPECT_TRUE(program::TakeCloseRequest());
  EXPECT_FALSE(program::CloseRequested());
  EXPECT_FALSE(program::TakeCloseRequest());
}

TEST_F(SdlBackend, TheWaitForAKeyOrACloseEndsOnEither) {
  program::TakeCloseRequest();
  PushQuit();
  EXPECT_FALSE(kbd::WaitForKeyOrClose());
  EXPECT_FALSE(kbd::KeyPressed());
  program::TakeCloseRequest();
  PushKey(SDLK_y, 0);
  PushText("y");
  EXPECT_TRUE(kbd::WaitForKeyOrClose());
  EXPECT_EQ(kbd::ReadKey(), 'y');
  EXPECT_FALSE(program::CloseRequested());
}

}  // namespace
