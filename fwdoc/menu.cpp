#include "fwdoc/menu.h"

#include "fwdoc/items.h"
#include "fwdoc/screen.h"
#include "fwdoc/search.h"
#include "platform/console.h"

namespace fwdoc {
namespace {

constexpr char kQuit = '5';

void ShowMenu() {
  console::SetAttribute(console::kLightGrayOnBlack);
  console::SetWindow(1, 1, console::kColumns, console::kRows - 1);
  console::ClearScreen();
  ShowBottomLine("Finwater Document Printer/Viewer", 20);
  for (std::string_view line : {"", "", "[1] Print Entire Manual", "[2] Unpack Manual To DISK FILE",
                                "[3] Print Registration Form",
                                "[4] Find And Display Something In The Manual", "[5] QUIT"}) {
    console::WriteLine(line);
  }
}

// Every key but 1 to 5, Q and q is ignored, extended keys included.
char ReadChoice() {
  for (;;) {
    console::GotoXY(1, 10);
    console::ClearToEol();
    console::Write("Please enter your choice number...");
    const Key key = ReadWholeKey();
    // Must precede the character tests: the scan code of PgDn is 81, the same as 'Q', and would
    // quit.
    if (key.extended) continue;
    if (key.code == 'Q' || key.code == 'q') return kQuit;
    if (key.code >= '1' && key.code <= '5') return key.code;
  }
}

}  // namespace

void RunMenu() {
  static constexpr void (*kItems[])() = {PrintManual, UnpackManual, PrintFormSection,
                                         FindAndDisplay};
  for (;;) {
    ShowMenu();
    const char choice = ReadChoice();
    if (choice == kQuit) break;
    // '5' has already left the loop, so the index stays within 0 to 3; '3' gives 2,
    // PrintFormSection.
    kItems[choice - '1']();
  }
  console::SetWindow(1, 1, console::kColumns, console::kRows);
  console::SetAttribute(console::kLightGrayOnBlack);
  console::ClearScreen();
}

}  // namespace fwdoc
