// The keyboard, mouse and close requests of the headless game: every poll and read goes
// through the harness, which paces the script in virtual time (the clock is the harness's
// own), or, in a replay, to the recording.
#include "platform/harness/harness.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/program.h"
#include "platform/record/answers.h"

namespace kbd {

bool KeyPressed() {
  return record::AnsweredValue(record::Ask::kKeyTest,
                               [] { return harness::Current().KeyPressed(); });
}
char ReadKey() {
  return static_cast<char>(record::AnsweredValue(record::Ask::kReadKey, [] {
    return static_cast<unsigned char>(harness::Current().ReadKey());
  }));
}
int DiscardKeys(char* last) {
  return record::AnsweredDiscard(last, [](char* l) { return harness::Current().DiscardKeys(l); });
}
bool WaitForKeyOrClose() {
  return record::AnsweredValue(record::Ask::kKeyOrClose,
                               [] { return harness::Current().WaitForKeyOrClose(); });
}

}  // namespace kbd

// The script's {CLOSE} stands for the window's close button.
namespace program {

bool CloseRequested() {
  return record::AnsweredValue(record::Ask::kCloseTest,
                               [] { return harness::Current().CloseRequested(); });
}
bool TakeCloseRequest() {
  return record::AnsweredValue(record::Ask::kCloseTake,
                               [] { return harness::Current().TakeCloseRequest(); });
}

}  // namespace program

namespace mouse {
namespace {
bool Present() {
  return harness::SessionOptions().mouse;
}
}  // namespace

// Without --mouse the driver is absent: the game then never reads it, and scripted button
// changes are dropped as on a machine without a mouse.
bool Reset() {
  return record::AnsweredValue(record::Ask::kMouseReset, [] {
    if (!Present()) return false;
    harness::Current().ResetMouse();
    return true;
  });
}

void Read(int* buttons, int* x, int* y) {
  record::AnsweredMouseRead(buttons, x, y, [](int* b, int* px, int* py) {
    harness::MouseState state;
    if (Present()) state = harness::Current().ReadMouse();
    *b = state.buttons;
    *px = state.x;
    *py = state.y;
  });
}

void SetPosition(int x, int y) {
  record::AnsweredRequest(record::Ask::kMouseMove, {x, y, 0, 0}, [=] {
    if (Present()) harness::Current().SetMousePosition(x, y);
  });
}

void SetRange(int x1, int x2, int y1, int y2) {
  record::AnsweredRequest(record::Ask::kMouseRange, {x1, x2, y1, y2}, [=] {
    if (Present()) harness::Current().SetMouseRange(x1, x2, y1, y2);
  });
}

}  // namespace mouse
