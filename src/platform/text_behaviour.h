#pragma once

// What the input boxes of every screen do alike: the whole text selected on a click and on gaining
// the focus, the caret placed by a double click, and Enter moving on to the next input.

namespace platform {

class Control;
class TextBox;

// Selects the whole text, so that what is typed next replaces it.
void selectAllText(TextBox& box);

// A double click: the selection starts at `position` (the end of a shorter text) and runs to the end
// of the text, so a short value ends with the caret after it and a long one keeps its head.
void doubleClickCaret(TextBox& box, int position);

// When `keyAscii` is Enter: swallows it (it inserts nothing) and moves the focus to `next`, whose
// whole text is then selected when it is a text box. Returns whether the key was Enter; any other
// key is left to the box.
bool enterMovesTo(int& keyAscii, Control& next);

}  // namespace platform
