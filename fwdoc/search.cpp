// Item 4: find a word or phrase and show each hit in a block of the manual.
#include "fwdoc/search.h"

#include <string>

#include "fwdoc/manual.h"
#include "fwdoc/render.h"
#include "fwdoc/screen.h"
#include "platform/console.h"

namespace fwdoc {
namespace {

constexpr int kSearchLength = 80;
constexpr int kBlockRows = 22;

// Writes one row and the line end; the first occurrence of the search text in the row is
// written over in light cyan. The search text is upper case, so the hit deliberately shows in
// capitals whatever the manual's spelling.
void ShowRow(const std::string& row, const std::string& searchText) {
  const int rowNumber = console::WhereY();
  console::Write(row);
  const auto hit = UpperCase(row).find(searchText);
  if (hit != std::string::npos) {
    console::GotoXY(static_cast<int>(hit) + 1, rowNumber);
    console::SetAttribute(console::kLightCyanOnBlack);
    console::Write(searchText);
    console::SetAttribute(console::kLightGrayOnBlack);
  }
  console::WriteLine("");
}

// Shows the lines from `first` on while fewer than 22 rows are used; a "~" line may take the
// block to 23 rows, which still fits the window.
void ShowBlock(std::span<const std::string_view> manual, std::size_t first,
               const std::string& searchText) {
  console::ClearScreen();
  int rowsUsed = 0;
  for (std::size_t i = first; i < manual.size() && rowsUsed < kBlockRows; ++i) {
    for (const std::string& row : ScreenRows(manual[i])) {
      ShowRow(row, searchText);
      ++rowsUsed;
    }
  }
}

}  // namespace

void FindAndDisplay() {
  console::ClearScreen();
  console::WriteLine("Please enter the word or phrase to find, then press ENTER:");
  const std::string searchText = UpperCase(console::ReadLine(kSearchLength));
  ShowBottomLine(" Press ESC to cancel search, any other key to continue....", 1);
  if (searchText.empty()) return;  // an empty text is found nowhere
  const std::span<const std::string_view> manual = ManualLines();
  for (std::size_t i = 0; i < manual.size(); ++i) {
    if (UpperCase(manual[i]).find(searchText) == std::string::npos) continue;
    ShowBlock(manual, i, searchText);
    if (IsEscape(ReadWholeKey())) return;
  }
}

}  // namespace fwdoc
