/*
 * Turns a person's actions into control events: each action checks that the control is reachable
 * and runs its reaction as one step dispatched on the control's form. The edit helpers cast to
 * TextBox or ComboBox, so they rely on editable() having been checked first. A key runs KeyPress
 * before anything else, and the code KeyPress leaves decides whether Enter presses a button or a
 * character edits the text. The close-box and activation actions dispatch on the form itself.
 */
#include "platform/input.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/runtime.h"
#include "platform/utf8.h"

namespace platform::input {
namespace {

// Runs a person's action as one outermost step of the control's form.
template <class Fn>
void step(Control& c, Fn&& fn) {
    c.runtime().dispatch(c.form(), std::forward<Fn>(fn));
}

// Text boxes and editable combos edit alike; these reach the edit part of either.
bool editable(const Control& c) {
    if (c.kind() == ControlKind::textBox) return true;
    return c.kind() == ControlKind::comboBox &&
           static_cast<const ComboBox&>(c).style() == ComboBox::Style::dropDownCombo;
}

// Any control that is not a text box is cast to ComboBox, so callers must have passed editable()
// first.
void replaceSelectionOf(Control& c, const std::string& s) {
    if (c.kind() == ControlKind::textBox) {
        static_cast<TextBox&>(c).replaceSelection(s);
    } else {
        static_cast<ComboBox&>(c).replaceSelection(s);
    }
}

// Selects the character beside an empty selection (before it for Backspace, after it for Delete).
template <class Edit>
void widenEmptySelection(Edit& e, bool before) {
    if (e.selLength() != 0) return;
    if (before) {
        // At the start of the text Backspace selects nothing, so replacing the empty selection
        // leaves the text as it is; with the caret at 3 it selects the character from 2 and
        // removes it.
        if (e.selStart() == 0) return;
        e.setSelStart(e.selStart() - 1);
    }
    e.setSelLength(1);
}

void widenEmptySelectionOf(Control& c, bool before) {
    if (c.kind() == ControlKind::textBox) {
        widenEmptySelection(static_cast<TextBox&>(c), before);
    } else {
        widenEmptySelection(static_cast<ComboBox&>(c), before);
    }
}

template <class Edit>
void setTextAndCaret(Edit& e, const std::string& s, int caret) {
    e.setText(s);
    e.setSelStart(caret);
}

void setTextOf(Control& c, const std::string& s, int caret) {
    if (c.kind() == ControlKind::textBox) {
        setTextAndCaret(static_cast<TextBox&>(c), s, caret);
    } else {
        setTextAndCaret(static_cast<ComboBox&>(c), s, caret);
    }
}

bool pressedByEnter(const Control& c) {
    return c.kind() == ControlKind::commandButton && !static_cast<const CommandButton&>(c).standsForOption();
}

void editText(Control& c, int code) {
    if (!editable(c)) return;
    if (code == kBackspace) {
        widenEmptySelectionOf(c, true);
        replaceSelectionOf(c, "");
        return;
    }
    // Space (32) and every higher code is typed; the code is UTF-8 encoded, so one code may add
    // several bytes.
    if (code < 32) return;  // Enter and other control codes change no single-line text
    replaceSelectionOf(c, utf8::encode(static_cast<char32_t>(code)));
}

}  // namespace

bool reachable(const Control& c) { return c.isReachable(); }

void focus(Control& control) {
    if (!reachable(control) || !control.canFocus()) return;
    step(control, [&control] { control.runtime().moveFocus(control); });
}

void click(Control& control) {
    if (!reachable(control)) return;
    step(control, [&control] {
        // The focus moves first so that LostFocus and GotFocus run before the control reacts.
        if (control.canFocus()) control.runtime().moveFocus(control);
        // The focus moving may disable or hide the control (a LostFocus handler elsewhere): then the
        // button is not pressed, as a disabled control takes no click.
        if (!reachable(control)) return;
        switch (control.kind()) {
            case ControlKind::optionButton: {
                auto& opt = static_cast<OptionButton&>(control);
                if (!opt.value()) {
                    opt.setValue(true);  // runs Click
                    return;
                }
                return;  // a click on the option that is on already changes nothing
            }
            case ControlKind::checkBox: {
                auto& box = static_cast<CheckBox&>(control);
                // Any value other than 1 becomes 1: a box at 2 goes to 1, not 0.
                box.setValue(box.value() == 1 ? 0 : 1);  // runs Click
                return;
            }
            default:
                if (control.onClick) control.onClick();
        }
    });
}

void doubleClick(Control& control) {
    // These are two separate steps; secondClick checks reachability again, so a Click handler that
    // disables the control stops DblClick.
    click(control);
    secondClick(control);
}

void secondClick(Control& control) {
    if (reachable(control) && control.onDblClick) step(control, control.onDblClick);
}

void key(Control& control, int keyAscii) {
    if (!reachable(control)) return;
    step(control, [&control, keyAscii] {
        int code = keyAscii;
        // KeyPress gets the code by reference: setting it to 0 swallows the key, and the code it
        // leaves is the one checked below.
        if (control.onKeyPress) control.onKeyPress(code);
        // A button pressed by Enter gets only Click; Enter on any other control falls through to
        // editText, which ignores codes below 32.
        if (code == kEnter && pressedByEnter(control)) {
            if (control.onClick) control.onClick();
            return;
        }
        if (code != 0) editText(control, code);
    });
}

void type(Control& control, std::string_view text) {
    // Each code point is its own key() and so its own step, with a KeyPress for each.
    for (char32_t c : utf8::decode(text)) key(control, static_cast<int>(c));
}

void retype(TextBox& box, std::string_view text) {
    click(box);
    // The selection is made between the click step and the first key, outside any dispatched step.
    box.selectAll();
    type(box, text);
}

void deleteKey(Control& control) {
    if (!reachable(control) || !editable(control)) return;
    step(control, [&control] {
        widenEmptySelectionOf(control, false);
        replaceSelectionOf(control, "");
    });
}

void paste(Control& control, std::string_view text) {
    if (!reachable(control) || !editable(control)) return;
    // The text is copied into the lambda so that the step owns it rather than holding the caller's
    // view.
    step(control, [&control, s = std::string(text)] { replaceSelectionOf(control, s); });
}

void edited(Control& control, std::string_view text, int caret) {
    if (!reachable(control) || !editable(control)) return;
    step(control, [&control, s = std::string(text), caret] { setTextOf(control, s, caret); });
}

void scroll(ScrollBar& bar, int value) {
    if (!reachable(bar)) return;
    step(bar, [&bar, value] { bar.setValue(value); });
}

void choose(ComboBox& combo, int index) {
    if (!reachable(combo)) return;
    step(combo, [&combo, index] {
        combo.runtime().moveFocus(combo);
        if (index == combo.listIndex()) {
            if (combo.onClick) combo.onClick();  // picking the chosen entry again still clicks
            return;
        }
        combo.setListIndex(index);
    });
}

void menu(MenuItem& item) {
    // Walks up through the parent menus; a disabled or hidden item anywhere on the way blocks the
    // choice.
    for (const MenuItem* m = &item; m; m = m->menu()) {
        if (!m->enabled() || !m->visible()) return;
    }
    if (item.onClick) step(item, item.onClick);
}

void toolbarButton(Toolbar& toolbar, int index) {
    // Indexes are 1-based: 0, or anything above the count, returns before button() is called.
    if (index < 1 || index > toolbar.buttonCount()) return;
    const Toolbar::Button& b = toolbar.button(index);
    if (!b.enabled || b.separator || !toolbar.isReachable() || !toolbar.onButtonClick) return;
    step(toolbar, [&toolbar, index] { toolbar.onButtonClick(index); });
}

void closeBox(Form& form) {
    if (!form.controlBox()) return;
    Runtime& runtime = form.runtime();
    runtime.dispatch(form, [&form, &runtime] {
        int cancel = 0;
        form.Form_QueryUnload(cancel, 0);
        // Any nonzero cancel from QueryUnload keeps the form loaded.
        if (cancel == 0) runtime.unloadForm(form);
    });
}

bool closeMainWindow(Form& form) {
    int cancel = 0;
    // Only QueryUnload runs; nothing is unloaded here, and the caller acts on the result.
    form.runtime().dispatch(form, [&form, &cancel] { form.Form_QueryUnload(cancel, 0); });
    return cancel == 0;
}

void activate(Form& form) {
    form.runtime().dispatch(form, [&form] { form.runtime().activate(form); });
}

}  // namespace platform::input
