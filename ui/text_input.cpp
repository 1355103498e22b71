// Typed answers: a line read at the current text position with an underline cursor.
#include "ui/text_input.h"

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/program.h"
#include "shell/game_state.h"

namespace {

constexpr int kCursorColour = 15;

void DropLastCharacter() {
  const int x = gfx::GetX();
  const int y = gfx::GetY();
  EraseInputCursor();
  const int background = gfx::GetPixel(x, y);
  gfx::MoveTo(x - 8, y);
  gfx::SetFillStyle(gfx::kSolidFill, background);
  gfx::Bar(x - 8, y, x, y + 8);
  std::string text = gs.inputText;
  text.pop_back();
  gs.inputText = text;
  DrawInputCursor();
}

void AppendCharacter(char key) {
  gs.inputText += std::string_view(&key, 1);  // the buffer keeps its first 255 characters
  EraseInputCursor();
  gfx::OutText(std::string_view(&key, 1));
  DrawInputCursor();
}

}  // namespace

void ReadTextLine(CloseWhileTyping onClose) {
  gs.inputText.clear();
  DrawInputCursor();
  for (;;) {
    if (onClose == CloseWhileTyping::kEndsProgram && !kbd::WaitForKeyOrClose()) program::Exit(0);
    const char key = kbd::ReadKey();
    if (key == kbd::kEnter) return;
    if (key == kbd::kBackspace) {
      if (!gs.inputText.empty()) DropLastCharacter();
      continue;
    }
    // No filter: control characters and both codes of an extended key are kept too.
    AppendCharacter(key);
  }
}

void DrawInputCursor() {
  const int x = gfx::GetX();
  const int y = gfx::GetY();
  gfx::SetColor(kCursorColour);
  gfx::Line(x + 1, y + 8, x + 8, y + 8);
  gfx::MoveTo(x, y);
}

void EraseInputCursor() {
  const int x = gfx::GetX();
  const int y = gfx::GetY();
  gfx::SetColor(gfx::GetPixel(x + 8, y));
  gfx::Line(x + 1, y + 8, x + 8, y + 8);
  gfx::SetColor(kCursorColour);
  gfx::MoveTo(x, y);
}
