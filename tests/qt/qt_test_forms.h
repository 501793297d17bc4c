/*
 * Test forms built on the test runtime. Desk is a top-level window with one menu, one submenu item
 * and a one-button toolbar. Probe wires every control's event callbacks into a shared log, and
 * DialogProbe is a fixed-border, non-child Probe. Other counts its activations. Control members
 * are constructed before the constructor bodies run, so Probe's loop over allControls sees all of
 * them.
 */
#pragma once

// Small forms for driving the Qt layer: a main window and a form whose controls log their events.

#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/runtime.h"
#include "support/test_forms.h"

namespace qttest {

using TestRuntime = testforms::TestRuntime;

// A main window: a menu and a toolbar.
class Desk : public platform::Form {
public:
    // setMdiChild(false) makes Desk a window of its own rather than a child window.
    explicit Desk(TestRuntime& rt) : platform::Form(rt, "Desk", 12000, 9000) {
        setMdiChild(false);
        setCaption("Desk");
        Bar.addButton({"one", "One", "the first", 1});
    }
    platform::MenuItem Men_A{*this, "Men_A", "&A"};
    // Passing &Men_A makes this item a submenu entry under A.
    platform::MenuItem Men_A1{*this, "Men_A1", "A&1", &Men_A};
    platform::Toolbar Bar{*this, "Bar", {0, 0, 12000, 600}};
};

// Logs every event of its controls in order: "Text1.KeyPress 13", "Text1.Change 12", "optA.Click".
class Probe : public platform::Form {
public:
    explicit Probe(TestRuntime& rt, std::string name = "Probe")
        : platform::Form(rt, std::move(name), 6000, 4500) {
        for (platform::Control* c : allControls()) watch(*c);
        // The tab order is Text2, Text1, cmd1, which differs from the declaration order, so focus
        // tests can tell the two apart.
        Text1.setTabIndex(2);
        Text2.setTabIndex(1);
        cmd1.setTabIndex(3);
        cbo2.addItem("D13");
        cbo2.addItem("D16");
    }

    platform::TextBox Text1{*this, "Text1", {120, 120, 1500, 300}};
    platform::TextBox Text2{*this, "Text2", {120, 600, 1500, 300}};
    platform::Frame Frame1{*this, "Frame1", {2000, 120, 2400, 1500}, "Frame"};
    platform::OptionButton optA{Frame1, "optA", {120, 300, 1500, 255}, "A"};
    platform::OptionButton optB{Frame1, "optB", {120, 700, 1500, 255}, "B"};
    platform::OptionButton optC{Frame1, "optC", {120, 1100, 1500, 255}, "C"};
    platform::CheckBox chk1{*this, "chk1", {120, 1100, 1500, 255}, "check"};
    platform::ComboBox cbo1{*this, "cbo1", {120, 1500, 1500, 300}};
    platform::ComboBox cbo2{*this, "cbo2", {120, 1900, 1500, 300}, platform::ComboBox::Style::dropDownList};
    platform::CommandButton cmd1{*this, "cmd1", {120, 2400, 1200, 375}, "OK"};
    platform::Label Label1{*this, "Label1", {2000, 1800, 2400, 255}, "A&B <b>"};
    platform::Line Line1{*this, "Line1", 0, 3000, 6000, 3000};

    // The log lists entries in firing order as "name.Event", with the key code or the current text
    // appended where there is one.
    std::vector<std::string> log;
    // Enter in a text box is swallowed, as the screens do.
    bool swallowEnter = true;

private:
    // Each callback captures the control's name by value; onChange also keeps a reference to the
    // control so it can read the text when the event fires.
    void watch(platform::Control& c) {
        const std::string n = c.name();
        c.onClick = [this, n] { log.push_back(n + ".Click"); };
        c.onDblClick = [this, n] { log.push_back(n + ".DblClick"); };
        c.onGotFocus = [this, n] { log.push_back(n + ".GotFocus"); };
        c.onLostFocus = [this, n] { log.push_back(n + ".LostFocus"); };
        c.onChange = [this, n, &c] { log.push_back(n + ".Change " + textOf(c)); };
        c.onKeyPress = [this, n](int& key) {
            log.push_back(n + ".KeyPress " + std::to_string(key));
            // The key is cleared only after it is logged, so the log still shows 13; setting
            // swallowEnter to false lets Enter through.
            if (key == 13 && swallowEnter) key = 0;
        };
    }
    // Only text boxes and combo boxes have text; any other control logs "name.Change " with a
    // trailing space.
    static std::string textOf(const platform::Control& c) {
        if (c.kind() == platform::ControlKind::textBox)
            return static_cast<const platform::TextBox&>(c).text();
        if (c.kind() == platform::ControlKind::comboBox)
            return static_cast<const platform::ComboBox&>(c).text();
        return {};
    }
};

// A probe that is a dialog rather than a child window.
class DialogProbe : public Probe {
public:
    // Passing its own name lets tests tell the dialog's controls apart from a Probe's in the
    // runtime.
    explicit DialogProbe(TestRuntime& rt) : Probe(rt, "DialogProbe") {
        setMdiChild(false);
        setBorder(platform::FormBorder::fixedDialog);
        setCaption("Probe dialog");
    }
};

// A second child window.
class Other : public platform::Form {
public:
    explicit Other(TestRuntime& rt) : platform::Form(rt, "Other", 3000, 2000) {}
    int activations = 0;
    // Each activation adds one, so tests can count how often the window came to the front.
    void Form_Activate() override { ++activations; }
};

}  // namespace qttest
