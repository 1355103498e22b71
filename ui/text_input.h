// Typed answers: a line read at the current text position with an underline cursor.
#pragma once

// What a close request does while a line is typed: nothing is typed of it, and the typing
// goes on; or, at the questions before play, where nothing can be lost yet, the program
// ends at once.
enum class CloseWhileTyping { kTypingGoesOn, kEndsProgram };
// Reads a line typed at the current text position into gs.inputText; returns on ENTER with
// the input cursor still drawn.
void ReadTextLine(CloseWhileTyping onClose = CloseWhileTyping::kTypingGoesOn);
void DrawInputCursor();
void EraseInputCursor();
