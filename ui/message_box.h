// The MessageBox and typed input.
#pragma once

#include <initializer_list>
#include <string_view>

// Shows gs.messageLines with the option the caller set (msgWaitKey, msgWaitKeyOrClick,
// msgPauseShort, msgPauseLong; none: a key, a mouse movement or 40 seconds), then puts the
// screen back and empties the lines.
void ShowMessage();
// The wait of the MessageBox, by the option set, for a box drawn in a shape of its own.
void MessageBoxWait();
// Fills lines 1..n with the texts (an empty text leaves its line empty) and shows them.
void ShowMessageLines(std::initializer_list<std::string_view> lines);

// Reads a line typed at the current text position into gs.inputText; returns on ENTER with
// the input cursor still drawn.
void ReadTextLine();
void DrawInputCursor();
void EraseInputCursor();
// Returns after a key (in gs.lastKey, read by ReadWholeKey) or a mouse button pressed and
// changed again.
void WaitKeyOrClick();
// Waits for one key press and returns its character. An extended key is one press too: it
// comes as 0 and then its scan code, both are taken and 0 is returned. One key answers one
// question whole: its scan code neither answers the next question nor runs as a command
// (the Down arrow's reads as P). Every wait that takes "a key" reads it here; only windows
// that give the extended keys a meaning of their own (the list windows' arrows) read them
// apart.
char ReadWholeKey();
// Reads and throws away all waiting keys; the last goes to gs.flushedKey.
void FlushKeys();
// Upper-cases gs.upperText in place (letters a..z only).
void UpperCaseText();
