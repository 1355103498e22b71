// The SDL backend started once per test program under SDL's dummy drivers, with events
// pushed into SDL's queue as a real window would deliver them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/program.h"
#include "platform/sdl/sdl_internal.h"

inline std::filesystem::path PicturesFolder() {
  return std::filesystem::current_path() / "pictures";
}

inline void StartBackendOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The window remembers its place in the player's configuration and puts screenshots in
  // the player's pictures: here, folders of the test's own.
  const std::filesystem::path config = std::filesystem::current_path() / "config";
  std::filesystem::remove_all(config);
  std::filesystem::create_directories(config);
  std::filesystem::remove_all(PicturesFolder());
  std::filesystem::create_directories(PicturesFolder());
  std::ofstream(config / "user-dirs.dirs")
      << "XDG_PICTURES_DIR=\"" << PicturesFolder().string() << "\"\n";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  char name[] = "sdl_test";
  char* argv[] = {name, nullptr};
  ASSERT_EQ(program::Init(1, argv), -1);
}

class SdlBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    StartBackendOnce();
    gfx::InitGraph(gfx::kEga, gfx::kEgaHiMode);
    ASSERT_EQ(gfx::GraphResult(), gfx::kGrOk);
    kbd::DiscardKeys(nullptr);
  }
  void TearDown() override { gfx::CloseGraph(); }

  static void PushKey(SDL_Keycode sym, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }
  static void PushText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
  }
  static void PushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }
  // Every code the game can read now, as numbers 0..255.
  static std::vector<int> ReadAllKeys() {
    std::vector<int> codes;
    while (kbd::KeyPressed()) codes.push_back(static_cast<unsigned char>(kbd::ReadKey()));
    return codes;
  }
};
