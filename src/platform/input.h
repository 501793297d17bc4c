#pragma once

#include <string>
#include <string_view>

namespace platform {

class Control;
class TextBox;
class ComboBox;
class Form;
class MenuItem;

// What a person does, as the sequence of control events it produces. The Qt layer turns real input
// into these calls, and the tests call them directly, so a test says what the real window does.
namespace input {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

// Moves the focus to a control as a click or the Tab key does (LostFocus, then GotFocus).
void focus(Control& control);
// A click: the focus moves first when the control can take it, then the control reacts (an option
// is switched on, a check box toggled) and Click runs. A disabled or hidden control does nothing.
void click(Control& control);
// A double click: Click, then DblClick.
void doubleClick(Control& control);
// One key with a character code: KeyPress (which may replace or swallow the code), then, for a
// text box or an editable combo, the edit it stands for (a character replaces the selection,
// backspace deletes before the caret) and Change when the text changed.
void key(Control& control, int keyAscii);
// Types each character of a UTF-8 text as key().
void type(Control& control, std::string_view text);
// Focus, select all, then type: how an engineer replaces what a box holds.
void retype(TextBox& box, std::string_view text);
// The Delete key: no KeyPress; removes the selection or the character after the caret.
void deleteKey(TextBox& box);
// Picks an entry of a combo's list: the focus moves to it, the index changes and Click runs.
void choose(ComboBox& combo, int index);
// Chooses a menu item (its Click; a disabled item does nothing).
void menu(MenuItem& item);
// A person brings a window to the front.
void activate(Form& form);

}  // namespace input
}  // namespace platform
