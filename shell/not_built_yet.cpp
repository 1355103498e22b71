// Placeholders for the commands of this subsystem that are not built yet: each is a weak
// definition that does nothing, replaced by the real one as it lands. The file goes when
// the subsystem is complete.
#include "platform/program.h"
#include "shell/boss.h"
#include "shell/lake_select.h"
#include "shell/main_loop.h"
#include "shell/quit.h"
#include "shell/random.h"
#include "shell/save_game.h"
#include "shell/startup.h"

[[gnu::weak]] void ShowBossScreen() {}
[[gnu::weak]] void SelectLake() {}
[[gnu::weak]] void ChangeLake() {}
[[gnu::weak]] void DayStart() {}
[[gnu::weak]] void ResumeRestored() {}
[[gnu::weak]] [[noreturn]] void MainLoop() { program::Exit(99); }
[[gnu::weak]] void DispatchKey(char) {}
[[gnu::weak]] void DispatchExtendedKey(int) {}
[[gnu::weak]] void DispatchClick(int) {}
[[gnu::weak]] void Beep() {}
[[gnu::weak]] void StartNewDay() {}
[[gnu::weak]] void QuitGame() {}
[[gnu::weak]] [[noreturn]] void FatalGraphicsError(std::string_view) { program::Exit(99); }
[[gnu::weak]] [[noreturn]] void FatalFileError(std::string_view, std::string_view) { program::Exit(99); }
[[gnu::weak]] void Randomize() {}
[[gnu::weak]] void SetRandomSeed(std::uint32_t) {}
// (no placeholder for std::uint32_t RandomSeed)
[[gnu::weak]] int Random(int) { return 0; }
[[gnu::weak]] void SaveGame() {}
[[gnu::weak]] bool RestoreGame() { return false; }
[[gnu::weak]] [[noreturn]] void StartUp() { program::Exit(99); }
[[gnu::weak]] void ExitHandler() {}
