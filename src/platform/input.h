#pragma once

#include <string>
#include <string_view>

namespace platform {

class Control;
class TextBox;
class ComboBox;
class Form;
class MenuItem;
class ScrollBar;
class Toolbar;

// What a person does, as the sequence of control events it produces. The Qt layer turns real input
// into these calls, and the tests call them directly, so a test says what the real window does.
namespace input {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

// Whether a person can reach the control at all: shown, and it and its frames enabled.
bool reachable(const Control& control);
// Moves the focus to a control as a click or the Tab key does (LostFocus, then GotFocus).
void focus(Control& control);
// A click: the focus moves first when the control can take it, then the control reacts (an option
// is switched on, a check box toggled) and Click runs. A disabled or hidden control does nothing.
void click(Control& control);
// A double click: Click, then DblClick.
void doubleClick(Control& control);
// The second press of a double click, which a window reports after the first click: DblClick only.
void secondClick(Control& control);
// One key with a character code: KeyPress (which may replace or swallow the code), then, for a
// text box or an editable combo, the edit it stands for (a character replaces the selection,
// backspace deletes before the caret) and Change when the text changed. Enter that KeyPress leaves
// presses a command button, except one that stands for an option; on an option button or a check
// box it changes nothing, so the choice changes only by a click, Space or the arrow keys.
void key(Control& control, int keyAscii);
// Types each character of a UTF-8 text as key().
void type(Control& control, std::string_view text);
// Focus, select all, then type: how an engineer replaces what a box holds.
void retype(TextBox& box, std::string_view text);
// The Delete key on a text box or an editable combo: no KeyPress; removes the selection or the
// character after the caret.
void deleteKey(Control& control);
// Pasting: the text replaces the selection without KeyPress (Change when the text changed).
void paste(Control& control, std::string_view text);
// An edit the window made on its own (an input method's composition): the whole new text and the
// caret, with Change when the text changed.
void edited(Control& control, std::string_view text, int caret);
// Moving a scroll bar: Change when the value changed.
void scroll(ScrollBar& bar, int value);
// Picks an entry of a combo's list: the focus moves to it, the index changes and Click runs.
void choose(ComboBox& combo, int index);
// Chooses a menu item (its Click; a disabled item does nothing).
void menu(MenuItem& item);
// Clicks a toolbar button by its 1-based index (ButtonClick); a disabled button, a separator or a
// toolbar that is disabled or hidden does nothing.
void toolbarButton(Toolbar& toolbar, int index);
// The close box of a child window or dialog (or Ctrl+F4): a form without a close box ignores it;
// otherwise its QueryUnload (mode 0) may keep it, and else the form is unloaded.
void closeBox(Form& form);
// The close box of the main window: its QueryUnload (mode 0) may keep it. True when it closes,
// which ends the program.
bool closeMainWindow(Form& form);
// A person brings a window to the front.
void activate(Form& form);

}  // namespace input
}  // namespace platform
