// The text console of the manual viewer: an 80 x 25 screen with a window, two attributes,
// cursor positioning, clearing and the keyboard. Rows and columns count from 1.
#pragma once

#include <string>
#include <string_view>

namespace console {

constexpr int kColumns = 80;
constexpr int kRows = 25;

// Attributes: foreground colour + 16 x background colour, as on the PC text screen.
constexpr int kLightGrayOnBlack = 0x07;
constexpr int kBlackOnLightGray = 0x70;
constexpr int kLightCyanOnBlack = 0x0B;

bool Init();      // takes the terminal; false when there is none
void Shutdown();  // gives the terminal back as it was

void SetWindow(int left, int top, int right, int bottom);  // output and clearing stay inside
void SetAttribute(int attribute);
void ClearScreen();                // the window, with the current attribute; cursor to its top left
void ClearToEol();                 // from the cursor to the window's right edge
void GotoXY(int column, int row);  // relative to the window
int WhereX();
int WhereY();
// Writes text at the cursor; the window scrolls when the text passes its bottom.
void Write(std::string_view text);
void WriteLine(std::string_view text);  // text, then a line end
void Refresh();                         // shows what was written (also done by every key test)

bool KeyPressed();
char ReadKey();  // DOS form: extended keys as 0 and the scan code
// Reads a line of at most maxLength characters with echo and backspace, ended by ENTER.
std::string ReadLine(int maxLength);

}  // namespace console
