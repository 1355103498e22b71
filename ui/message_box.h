// The MessageBox and typed input.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

// A close request from the desktop (program::CloseRequested) is no key. The waits here
// treat it by what they wait for: a box or window that only shows something ends without a
// key (gs.lastKey 0), and so does a pause; a question, a typed line or a list keeps waiting
// for its answer. Either way the request stays pending until a command loop takes it and
// asks "Are you sure you want to QUIT?", so a pending request also ends at once every such
// box that follows it.

// How a MessageBox goes away. The state record keeps the option while the box is shown, in
// its msgWaitKey, msgWaitKeyOrClick, msgPauseShort and msgPauseLong fields, and the box
// clears them as it closes.
enum class BoxCloses {
  kOnAnything,         // a key, a mouse movement or 40 seconds; no option of its own is set
  kOnKey,              // msgWaitKey: a key, which stays in gs.lastKey
  kOnKeyOrClick,       // msgWaitKeyOrClick
  kAfterThreeSeconds,  // msgPauseShort: the keys typed meanwhile are thrown away
  kAfterSevenSeconds,  // msgPauseLong: as the short pause
};

// Shows gs.messageLines until the box goes as `closes` says, then puts the screen back and
// empties the lines. The box only tells something: a close request ends it.
void ShowMessage(BoxCloses closes = BoxCloses::kOnAnything);
// The wait of the MessageBox, for a box drawn in a shape of its own.
void MessageBoxWait(BoxCloses closes = BoxCloses::kOnAnything);
// Fills lines 1..n with the texts (an empty text leaves its line empty) and shows them.
void ShowMessageLines(std::initializer_list<std::string_view> lines,
                      BoxCloses closes = BoxCloses::kOnAnything);
// Shows the lines as a question and waits for the key that answers it; returns it, and
// leaves it in gs.lastKey. A close request answers no question: the box keeps waiting,
// unless closeAnswer names the answer a close gives (the quit question: closing the window
// while it is asked means yes).
constexpr char kKeepAsking = 0;
char AskQuestion(std::initializer_list<std::string_view> lines, char closeAnswer = kKeepAsking);

// Returns after a key (in gs.lastKey, read by ReadWholeKey), a mouse button pressed and
// changed again, or a close request (gs.lastKey 0).
void WaitKeyOrClick();
// Waits for one key press and returns its character. An extended key is one press too: it
// comes as 0 and then its scan code, both are taken and 0 is returned. One key answers one
// question whole: its scan code neither answers the next question nor runs as a command
// (the Down arrow's reads as P). Every wait that takes "a key" reads it here; only windows
// that give the extended keys a meaning of their own (the list windows' arrows) read them
// apart. A close request does not end this wait: it is for answers.
char ReadWholeKey();
// ReadWholeKey for a window that only shows something: nothing when a close request came
// first (or was pending), and no key is taken then.
std::optional<char> ReadWholeKeyOrClose();
// Reads and throws away all waiting keys; the last goes to gs.flushedKey.
void FlushKeys();
