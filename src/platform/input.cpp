#include "platform/input.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/runtime.h"
#include "platform/utf8.h"

namespace platform::input {
namespace {

bool reachable(const Control& c) {
    if (!c.isShowing()) return false;
    for (const Control* p = &c; p; p = p->parent().asControl()) {
        if (!p->enabled()) return false;
    }
    return true;
}

// Runs a person's action as one outermost step of the control's form.
template <class Fn>
void step(Control& c, Fn&& fn) {
    c.runtime().dispatch(c.form(), std::forward<Fn>(fn));
}

void editText(Control& c, int code) {
    std::string insert;
    if (code == kBackspace) {
        if (c.kind() == ControlKind::TextBox) {
            auto& box = static_cast<TextBox&>(c);
            if (box.selLength() == 0 && box.selStart() > 0) {
                box.setSelStart(box.selStart() - 1);
                box.setSelLength(1);
            }
            box.replaceSelection("");
        } else if (c.kind() == ControlKind::ComboBox) {
            auto& combo = static_cast<ComboBox&>(c);
            if (combo.selLength() == 0 && combo.selStart() > 0) {
                combo.setSelStart(combo.selStart() - 1);
                combo.setSelLength(1);
            }
            combo.replaceSelection("");
        }
        return;
    }
    if (code < 32) return;  // Enter and other control codes change no single-line text
    insert = utf8::encode(static_cast<char32_t>(code));
    if (c.kind() == ControlKind::TextBox) {
        auto& box = static_cast<TextBox&>(c);
        if (!box.locked()) box.replaceSelection(insert);
    } else if (c.kind() == ControlKind::ComboBox) {
        auto& combo = static_cast<ComboBox&>(c);
        if (combo.style() == ComboBox::Style::DropDownCombo) combo.replaceSelection(insert);
    }
}

}  // namespace

void focus(Control& control) {
    if (!reachable(control) || !control.canFocus()) return;
    step(control, [&control] { control.runtime().moveFocus(control); });
}

void click(Control& control) {
    if (!reachable(control)) return;
    step(control, [&control] {
        if (control.canFocus()) control.runtime().moveFocus(control);
        switch (control.kind()) {
            case ControlKind::OptionButton: {
                auto& opt = static_cast<OptionButton&>(control);
                if (!opt.value()) {
                    opt.setValue(true);  // runs Click
                    return;
                }
                return;  // a click on the option that is on already changes nothing
            }
            case ControlKind::CheckBox: {
                auto& box = static_cast<CheckBox&>(control);
                box.setValue(box.value() == 1 ? 0 : 1);  // runs Click
                return;
            }
            default:
                if (control.onClick) control.onClick();
        }
    });
}

void doubleClick(Control& control) {
    click(control);
    if (!reachable(control)) return;
    if (control.onDblClick) step(control, control.onDblClick);
}

void key(Control& control, int keyAscii) {
    if (!reachable(control)) return;
    step(control, [&control, keyAscii] {
        int code = keyAscii;
        if (control.onKeyPress) control.onKeyPress(code);
        if (code != 0) editText(control, code);
    });
}

void type(Control& control, std::string_view text) {
    for (char32_t c : utf8::decode(text)) key(control, static_cast<int>(c));
}

void retype(TextBox& box, std::string_view text) {
    click(box);
    box.selectAll();
    type(box, text);
}

void deleteKey(TextBox& box) {
    if (!reachable(box) || box.locked()) return;
    step(box, [&box] {
        if (box.selLength() == 0) box.setSelLength(1);
        box.replaceSelection("");
    });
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
    for (const MenuItem* m = &item; m; m = m->menu()) {
        if (!m->enabled() || !m->visible()) return;
    }
    if (item.onClick) step(item, item.onClick);
}

void activate(Form& form) {
    form.runtime().dispatch(form, [&form] { form.runtime().activate(form); });
}

}  // namespace platform::input
