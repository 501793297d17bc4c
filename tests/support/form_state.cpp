/*
 * Turns a form into a map of short strings keyed by the form's name and by "Form.control", and
 * lists the keys whose strings differ between two such maps. Because the map is ordered, both the
 * snapshot and the list of differences come out in key order, so two runs over the same screens
 * give the same text.
 */
#include "support/form_state.h"

#include "platform/controls.h"

namespace formstate {

State of(const platform::Form& form) {
    using platform::ControlKind;
    State out;
    out[form.name()] = form.visible() ? "shown" : "hidden";
    for (const platform::Control* c : form.allControls()) {
        // Each entry starts with a visibility flag and an enabled flag. A visible but disabled
        // text box holding "3.2" gives "v" + "- " + "3.2" = "v- 3.2".
        std::string s = c->visible() ? "v" : "-";
        s += c->enabled() ? "e " : "- ";
        switch (c->kind()) {
            case ControlKind::textBox: s += static_cast<const platform::TextBox*>(c)->text(); break;
            case ControlKind::label: s += static_cast<const platform::Label*>(c)->caption(); break;
            case ControlKind::comboBox: s += static_cast<const platform::ComboBox*>(c)->text(); break;
            case ControlKind::optionButton:
                s += static_cast<const platform::OptionButton*>(c)->value() ? "on" : "off";
                break;
            case ControlKind::checkBox:
                s += std::to_string(static_cast<const platform::CheckBox*>(c)->value());
                break;
            // Other kinds of control record only the two flags.
            default: break;
        }
        out[form.name() + "." + c->name()] = s;
    }
    return out;
}

// Changed keys and keys missing from `after` (shown as "(gone)") come first in key order, then
// keys that only `after` has, shown coming from "(none)".
std::string changes(const State& before, const State& after) {
    std::string out;
    for (const auto& [key, value] : before) {
        const auto it = after.find(key);
        const std::string now = it == after.end() ? "(gone)" : it->second;
        if (now != value) out += key + ": " + value + " -> " + now + "\n";
    }
    for (const auto& [key, value] : after) {
        if (!before.count(key)) out += key + ": (none) -> " + value + "\n";
    }
    return out;
}

}  // namespace formstate
