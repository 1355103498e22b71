// Choosing the lake at start-up (or restoring the saved game), the player questions, and
// the change-lake command.
#include "shell/lake_select.h"

#include <charconv>
#include <string>

#include "base/upper_case.h"
#include "boat/angler_log.h"
#include "fishing/honor_load.h"
#include "lake/lake_file.h"
#include "lake/lake_list.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "shell/game_state.h"
#include "shell/save_game.h"
#include "ui/draw.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/text_input.h"

namespace {

constexpr int kQuestionX = 350;

// Writes a prompt and leaves the text position just after it, where the answer is typed.
void Prompt(int x, int y, std::string_view text) {
  gfx::MoveTo(x, y);
  gfx::OutText(text);
}

void PromptIn(int colour, int x, int y, std::string_view text) {
  gfx::SetColor(colour);
  Prompt(x, y, text);
}

// Before play nothing can be lost yet: a close request there ends the program at once.
constexpr CloseWhileTyping kBeforePlay = CloseWhileTyping::kEndsProgram;

void ReadAnswer(CloseWhileTyping onClose) {
  ReadTextLine(onClose);
  EraseInputCursor();
}

char FirstCharOf(std::string_view text) {
  return text.empty() ? '\0' : text.front();
}

// The catalogue entry a choice names: its number 1..50 with a file behind it, else 0.
int ListedChoice(std::string_view choice) {
  int n = 0;
  const auto [end, error] = std::from_chars(choice.data(), choice.data() + choice.size(), n);
  if (error != std::errc() || end != choice.data() + choice.size()) return 0;
  if (n < 1 || n > kMaxLakes || gs.lakeFiles[n].empty()) return 0;
  return n;
}

void AskForArea() {
  FillBox(310, 248, 639, 260, 0);
  gs.listTextY = 250;
  PromptIn(15, 310, 250, "Enter the number of the area to fish: ");
  gs.lakeFile = "  ";
  ReadAnswer(kBeforePlay);
}

// Takes the answer; true when it names a lake (listed, or the one of the restored game).
bool TakeAnswer() {
  gs.choiceText = gs.inputText.str();
  if (UpperCase(FirstCharOf(gs.choiceText)) == 'R') {
    gs.restoredGame = false;
    if (!files::Exists(kSaveFileName)) {
      ShowMessageLines({"Cannot find a saved game file.....", "press any key....."});
      return false;
    }
    if (!RestoreGame()) return false;  // a damaged file: RestoreGame has told the player
    gs.restoredGame = true;
    return true;
  }
  const int n = ListedChoice(gs.choiceText);
  if (n == 0) return false;
  gs.lakeFile = gs.lakeFiles[n].str();
  return true;
}

bool LakeFileOpens() {
  if (LakeFileUsable(gs.lakeFile)) return true;
  const int y = gs.listTextY;
  FillBox(200, y + 10, 649, y + 30, 0);
  gs.restoredGame = false;
  gfx::SetColor(14);
  gfx::OutTextXY(200, y + 20, "Cannot find a MAP of that area. Please try again.... ");
  clk::Delay(3500);
  FillBox(195, y + 15, 649, y + 30, 0);
  return false;
}

void ChooseLake() {
  bool answered = !gs.inputText.empty();  // a choice typed at a page pause of the list
  for (;;) {
    if (!answered) AskForArea();
    answered = false;
    if (TakeAnswer() && LakeFileOpens()) return;
  }
}

void AskSkillLevel() {
  const int y = gs.listTextY;
  gfx::SetColor(5);
  gfx::OutTextXY(kQuestionX, y + 10, "There are three skill levels:");
  gfx::OutTextXY(450, y + 18, "0= novice");
  gfx::OutTextXY(450, y + 26, "1= intermediate");
  gfx::OutTextXY(450, y + 34, "2= PRO");
  constexpr std::string_view kQuestion = "Enter your play mode: ";
  do {
    // The band starts where the answer is typed, so a refused answer never stays behind.
    FillBox(kQuestionX + gfx::TextWidth(kQuestion), y + 53, gs.screenMaxX, y + 63, 0);
    PromptIn(15, kQuestionX, y + 53, kQuestion);
    ReadAnswer(kBeforePlay);
    gs.skillLevel = FirstCharOf(gs.inputText);
  } while (gs.skillLevel < '0' || gs.skillLevel > '2');
  gs.anchorNotHolding = gs.skillLevel == '2';
}

void AskName() {
  Prompt(kQuestionX, gs.listTextY + 65, "Enter your name: ");
  ReadAnswer(kBeforePlay);
  gs.upperText = UpperCase(gs.inputText.str());  // its first 30 characters, saved too
  gs.playerName = gs.upperText.str();            // of which the first 25
}

void AskMouse() {
  Prompt(1, gs.screenMaxY - 10, "Would you like to use a mouse? <Y/N> ");
  ReadAnswer(kBeforePlay);
  gs.mouseAnswer = gs.inputText.str();
  gs.mouseInUse = UpperCase(FirstCharOf(gs.mouseAnswer)) == 'Y';
}

}  // namespace

void SelectLake() {
  gs.inputText.clear();
  gfx::SetColor(2);
  gfx::OutTextXY(360, 1, "These areas are available to fish:");
  ListLakes();
  ChooseLake();
  if (!gs.restoredGame) {
    AskSkillLevel();
    AskName();
    AskMouse();
    gfx::ClearDevice();
  }
  LoadLake(gs.lakeFile, true);
  if (!gs.restoredGame) {
    gs.viewColumn = 0;
    gs.viewRow = 0;
  }
  LoadHonorRolls();
}

void ChangeLake() {
  HidePointer();
  gs.previousLakeFile = gs.lakeFile.str();
  gfx::Image saved;
  SaveArea(410, 0, 639, 300, saved);
  DrawPanel(410, 0, 639, 300, 0, 15);
  gs.listInWindow = true;
  ListLakes();  // a choice typed at its page pause is not taken here
  gs.listInWindow = false;
  PromptIn(12, 425, 285, "Enter the area number: ");
  ReadAnswer(CloseWhileTyping::kTypingGoesOn);
  gs.choiceText = gs.inputText.str();
  const int n = ListedChoice(gs.choiceText);
  // A lake that vanished or has no water since the list was made changes nothing either.
  if (n != 0 && LakeFileUsable(gs.lakeFiles[n])) {
    if (gs.lakeFiles[n].str() != gs.lakeFile.str()) LogDayEnded(DayEnd::kLakeChanged, 0.0);
    gs.lakeFile = gs.lakeFiles[n].str();
    LoadLake(gs.lakeFile, false);
  }
  RestoreArea(410, 0, saved);
  if (gs.mouseInUse && !gs.pointerDrawn) ShowPointerShape(kArrowShape);
}
