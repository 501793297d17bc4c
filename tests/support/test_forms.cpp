/*
 * Wires up Probe's event log: each control's click, double-click, focus, change and key-press
 * handlers append "name.Event" to log, so tests can read the exact order in which events fired.
 */
#include "support/test_forms.h"

namespace testforms {

Probe::Probe(TestRuntime& rt) : platform::Form(rt, "Probe", 6000, 4000) {
    auto record = [this](platform::Control& c, const char* event) {
        return [this, &c, event] { log.push_back(c.name() + "." + event); };
    };
    for (platform::Control* c : allControls()) {
        c->onClick = record(*c, "Click");
        c->onDblClick = record(*c, "DblClick");
        c->onGotFocus = record(*c, "GotFocus");
        c->onLostFocus = record(*c, "LostFocus");
        c->onChange = record(*c, "Change");
        // Key presses also log the code and, with swallowEnter set, zero an Enter (13) through the
        // reference.
        c->onKeyPress = [this, c](int& k) {
            log.push_back(c->name() + ".KeyPress " + std::to_string(k));
            if (swallowEnter && k == 13) k = 0;
        };
    }
    cbo1.addItem("砂質土");
    cbo1.addItem("粘土");
}

}  // namespace testforms
