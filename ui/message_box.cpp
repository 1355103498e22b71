// The MessageBox: up to eight lines in a framed box at the top left, over whatever is shown.
#include "ui/message_box.h"

#include <algorithm>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/program.h"
#include "shell/game_state.h"
#include "ui/draw.h"
#include "ui/pointer.h"

namespace {

constexpr int kLines = 8;

int BoxWidthInChars() {
  int width = gs.messageLines[1].size() + 1;
  for (int k = 2; k <= kLines; ++k) {
    if (gs.messageLines[k].size() > width) width = gs.messageLines[k].size() + 1;
  }
  return width;
}

int FilledLines() {
  int n = 0;
  for (const auto& line : gs.messageLines) n += line.empty() ? 0 : 1;
  return n;
}

void ReadMouseAndShape() {
  ReadMouse();
  gs.cursorShape = gs.mouseX < 115 ? kHandShape : kArrowShape;
}

// No option: a key, a mouse movement of more than 10 pixels, 200 pauses of 200 ms, or a
// close request.
void WaitForAnything(int x0, int y0) {
  for (int pass = 0; pass < 200 && !kbd::KeyPressed() && !program::CloseRequested(); ++pass) {
    if (gs.mouseInUse) {
      ReadMouseAndShape();
      if (std::abs(gs.mouseX - x0) > 10 || std::abs(gs.mouseY - y0) > 10) return;  // no flush
    }
    clk::Delay(200);
  }
  FlushKeys();  // the key that ended the wait is not a command
}

// A pause in short steps, so that a close request cuts it short; a run of steps lasts as
// long as the one delay would.
void PauseUnlessClosed(unsigned ms) {
  constexpr unsigned kStepMs = 50;
  for (unsigned waited = 0; waited < ms && !program::CloseRequested(); waited += kStepMs)
    clk::Delay(std::min(kStepMs, ms - waited));
}

// How a box that waits for a key meets a close request.
struct CloseAtKey {
  bool endsWait;  // false: a question, which only its answer ends
  char answer;    // the key the close stands for when it ends the wait
};
constexpr CloseAtKey kCloseEndsBox{true, 0};

void WaitInBox(CloseAtKey onClose) {
  clk::Delay(350);
  int x0 = 0, y0 = 0;
  if (gs.mouseInUse) {
    ReadMouseAndShape();
    x0 = gs.mouseX;
    y0 = gs.mouseY;
  }
  if (gs.msgWaitKey) {
    // Deliberately leaves msgWaitKeyOrClick as it was.
    gs.msgPauseLong = gs.msgPauseShort = gs.msgWaitKey = false;
    gs.lastKey = onClose.endsWait ? ReadWholeKeyOrClose().value_or(onClose.answer) : ReadWholeKey();
  } else if (gs.msgWaitKeyOrClick) {
    gs.msgPauseLong = gs.msgPauseShort = gs.msgWaitKey = gs.msgWaitKeyOrClick = false;
    WaitKeyOrClick();
  } else if (gs.msgPauseShort || gs.msgPauseLong) {
    PauseUnlessClosed(gs.msgPauseShort ? 3000 : 7000);
    FlushKeys();
    gs.msgWaitKey = gs.msgPauseLong = gs.msgPauseShort = false;
  } else {
    WaitForAnything(x0, y0);
  }
}

// The option goes into the state record, where the wait reads it. Without one the fields
// are left as they are: the box closes on anything unless an option is still set.
void SetOption(BoxCloses closes) {
  switch (closes) {
    case BoxCloses::kOnAnything:
      break;
    case BoxCloses::kOnKey:
      gs.msgWaitKey = true;
      break;
    case BoxCloses::kOnKeyOrClick:
      gs.msgWaitKeyOrClick = true;
      break;
    case BoxCloses::kAfterThreeSeconds:
      gs.msgPauseShort = true;
      break;
    case BoxCloses::kAfterSevenSeconds:
      gs.msgPauseLong = true;
      break;
  }
}

void FillLines(std::initializer_list<std::string_view> lines) {
  int k = 1;
  for (std::string_view text : lines) {
    if (k > kLines) break;
    gs.messageLines[k++] = text;
  }
}

void ShowBox(CloseAtKey onClose) {
  const int width = BoxWidthInChars();
  const int lines = FilledLines();
  HidePointer();
  const int x2 = 8 * width + 40;
  const int y2 = 10 * lines + 30;
  SaveArea(5, 5, x2, y2, gs.messageSave);
  DrawPanel(5, 5, x2, y2, gs.colourMessageFill, gs.colourMessageText);
  for (int k = 1; k <= kLines; ++k) {
    // A line keeps its row even when lines above it are empty.
    if (!gs.messageLines[k].empty())
      TextAt(20, 10 + 10 * k, gs.colourMessageText, gs.messageLines[k]);
  }
  WaitInBox(onClose);
  RestoreArea(5, 5, gs.messageSave);
  ShowPointer();
  for (auto& line : gs.messageLines) line.clear();
}

}  // namespace

void MessageBoxWait(BoxCloses closes) {
  SetOption(closes);
  WaitInBox(kCloseEndsBox);
}

void ShowMessage(BoxCloses closes) {
  SetOption(closes);
  ShowBox(kCloseEndsBox);
}

void ShowMessageLines(std::initializer_list<std::string_view> lines, BoxCloses closes) {
  FillLines(lines);
  ShowMessage(closes);
}

char AskQuestion(std::initializer_list<std::string_view> lines, char closeAnswer) {
  FillLines(lines);
  SetOption(BoxCloses::kOnKey);
  ShowBox({closeAnswer != kKeepAsking, closeAnswer});
  return gs.lastKey;
}

void WaitKeyOrClick() {
  // A window opened by a click would take that click's release as its answer and close
  // the moment it opened: the answer is a new click, so the buttons must be up first.
  AwaitButtonsUp();
  gs.mouseButtons = 0;
  do {
    if (gs.mouseInUse) {
      ReadMouseAndShape();
      if (gs.mouseButtons != gs.previousButtons) gs.previousButtons = gs.mouseButtons;
    }
  } while (!kbd::KeyPressed() && gs.mouseButtons <= 0 && !program::CloseRequested());
  if (gs.mouseButtons <= 0 && !kbd::KeyPressed()) {
    gs.lastKey = 0;  // a close request: neither a key nor a click
    return;
  }
  if (gs.mouseInUse && !kbd::KeyPressed()) {
    do {
      ReadMouse();  // until the button is released
    } while (gs.mouseButtons == gs.previousButtons && !program::CloseRequested());
  }
  if (kbd::KeyPressed()) gs.lastKey = ReadWholeKey();
}

char ReadWholeKey() {
  const char key = kbd::ReadKey();
  // The keyboard makes both codes pending together; asking first keeps a lone 0 (a run
  // that has ended) from waiting for a second key.
  if (key == 0 && kbd::KeyPressed()) kbd::ReadKey();
  return key;
}

std::optional<char> ReadWholeKeyOrClose() {
  if (!kbd::WaitForKeyOrClose()) return std::nullopt;
  return ReadWholeKey();
}

void FlushKeys() {
  char last = gs.flushedKey;
  kbd::DiscardKeys(&last);
  gs.flushedKey = last;
}
