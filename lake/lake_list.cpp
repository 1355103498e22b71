// The lake catalogue and its listing, with a pause after every page of 21 entries.
#include "lake/lake_list.h"

#include <string>
#include <vector>

#include "base/file_limits.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "shell/game_state.h"
#include "ui/draw.h"
#include "ui/message_box.h"
#include "ui/text_input.h"

namespace {

constexpr int kListX = 425;
constexpr int kListTopY = 15;
constexpr int kLineStep = 10;
constexpr int kEntriesPerPage = 21;
constexpr std::size_t kMaxNameLength = 12;  // the catalogue holds 8.3 names

std::string FirstLineOf(const std::string& fileName) {
  std::vector<std::string> lines;
  if (!files::ReadTextLines(fileName, kFileLimits.lakeFile, &lines) || lines.empty()) return "";
  return lines.front();
}

void BuildCatalogue() {
  for (int i = 1; i <= kMaxLakes; ++i) {
    gs.lakeNames[i].clear();
    gs.lakeFiles[i].clear();
  }
  int filled = 0;
  for (const std::string& name : files::FindFiles("*.map")) {
    if (filled == kMaxLakes) break;
    if (name.size() > kMaxNameLength) continue;
    ++filled;
    gs.lakeFiles[filled] = name;
    gs.lakeNames[filled] = FirstLineOf(name);
  }
}

void TextWithCursorAfter(int x, int y, std::string_view text) {
  gfx::MoveTo(x, y);
  gfx::OutText(text);
}

// The page pause. True when the player typed a choice instead of asking for more.
bool PauseAfterPage(int y) {
  gfx::SetColor(15);
  if (!gs.listInWindow) gfx::OutTextXY(kListX, y, "Enter your choice or");
  TextWithCursorAfter(kListX, y + kLineStep, "Press ENTER for more ");
  FlushKeys();
  // At start-up a close request ends the program; in the change-lake window it waits.
  ReadTextLine(gs.listInWindow ? CloseWhileTyping::kTypingGoesOn : CloseWhileTyping::kEndsProgram);
  EraseInputCursor();
  if (!gs.inputText.empty()) return true;
  FillBox(420, 8, gs.screenMaxX - 5, 250, 0);
  if (!gs.listInWindow) gfx::SetColor(2);
  return false;
}

}  // namespace

void ListLakes() {
  BuildCatalogue();
  int y = kListTopY;
  int onPage = 0;
  for (int i = 1; i <= kMaxLakes && !gs.lakeFiles[i].empty(); ++i) {
    // Written in the colour already set: the title's green, or the window's own.
    gfx::OutTextXY(kListX, y, "[" + std::to_string(i) + "] " + gs.lakeNames[i].str());
    y += kLineStep;
    if (++onPage < kEntriesPerPage) continue;
    if (PauseAfterPage(y)) {
      gs.listTextY = static_cast<std::int16_t>(y + kLineStep + 12);
      return;
    }
    y = kListTopY;
    onPage = 0;
  }
  if (!gs.listInWindow) {
    gfx::SetColor(14);
    gfx::OutTextXY(kListX, y, "[R] RESTORE saved game");
    y += kLineStep;
  }
  gs.listTextY = static_cast<std::int16_t>(y - kLineStep + 12);
}
