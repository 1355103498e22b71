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
// Returns after a key (in gs.lastKey) or a mouse button pressed and changed again.
void WaitKeyOrClick();
// After a wait that read its key into gs.lastKey: a 0 there is an extended key whose scan
// code is still pending. Takes it, so one key answers one question whole and its scan code
// does not answer the next or run as a command (the Down arrow's reads as P). True when
// it took one.
bool TakeScanCodeOfExtendedKey();
// Reads and throws away all waiting keys; the last goes to gs.flushedKey.
void FlushKeys();
// Upper-cases gs.upperText in place (letters a..z only).
void UpperCaseText();
