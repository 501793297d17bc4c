// The keyboard on the program's screens: every key a person uses leaves the keyboard focus on a
// visible, enabled control of the active window, the one the program holds the focus on; arrows
// move within a group of options; the focused control shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "conditions/form25.h"
#include "qt_test_forms.h"
#include "stability/form14.h"
#include "support/desktop.h"

using namespace platform;
using qttest::Desktop;

namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

const Key kKeys[] = {
    {Qt::Key_Down, Qt::NoModifier, "Down"},     {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},   {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},       {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},   {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"}, {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
};

void press(const Key& k) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (target) QTest::keyClick(target, k.key, k.modifiers);
    QApplication::processEvents();
}

// What is wrong with where the keyboard is, or "" when it is on the control the program holds the
// focus on, visible and enabled, in the active window.
std::string whereTheKeyboardIs(const Desktop& d) {
    QWidget* fw = QApplication::focusWidget();
    if (!fw) return "no widget has the keyboard";
    const std::string name = fw->metaObject()->className();
    if (!fw->isVisible()) return "the keyboard is on a hidden " + name;
    if (!fw->isEnabled()) return "the keyboard is on a disabled " + name;
    const Control* held = d.app.focusedControl();
    if (!held) return "the program holds the focus on no control (keyboard on a " + name + ")";
    const Form* active = d.app.activeForm();
    if (!active || &held->form() != active) return "the focus is held outside the active form";
    QWidget* window = d.windowOf(*active);
    if (!window || !(window == fw || window->isAncestorOf(fw)))
        return "the keyboard is on a " + name + " outside the active window";
    if (d.host.windowOf(*active)->controlShownBy(fw) != held)
        return "the keyboard is on another control than " + held->name();
    return {};
}

// Every key on every control that can take the focus: the screen is opened afresh whenever a key
// took the person elsewhere (a command that moved to another screen, say).
void sweepKeys(const char* screen, const std::function<Form&(Desktop&)>& open) {
    std::unique_ptr<Desktop> d;
    Form* form = nullptr;
    auto reopen = [&] {
        d.reset();
        d = std::make_unique<Desktop>();
        form = &open(*d);
    };
    reopen();
    const std::size_t count = form->allControls().size();
    int failures = 0;
    int checked = 0;
    for (std::size_t i = 0; i < count && failures < 10; ++i) {
        for (const Key& k : kKeys) {
            if (d->app.activeForm() != form) reopen();
            Control& c = *form->allControls()[i];
            if (!c.canFocus()) break;
            input::focus(c);
            QApplication::processEvents();
            if (!c.hasFocus()) break;
            const std::string before = whereTheKeyboardIs(*d);
            if (!before.empty()) {
                ADD_FAILURE() << screen << " " << c.name() << ", focused by the program: " << before;
                ++failures;
                break;
            }
            press(k);
            ++checked;
            const std::string after = whereTheKeyboardIs(*d);
            if (!after.empty()) {
                ADD_FAILURE() << screen << " " << c.name() << ", " << k.name << ": " << after;
                ++failures;
            }
        }
    }
    EXPECT_GT(checked, 50) << screen;
}

TEST(Keyboard, NoKeyLosesTheFocusOnTheConditionsScreen) {
    sweepKeys("conditions", [](Desktop& d) -> Form& { return d.conditions(); });
}

TEST(Keyboard, NoKeyLosesTheFocusOnTheDimensionsScreen) {
    sweepKeys("dimensions", [](Desktop& d) -> Form& { return d.dimensions(); });
}

// The dialogs, shown without their modal loop so that the sweep can drive them.
Form& showDialog(Desktop& d, Form& dialog) {
    dialog.show();
    QApplication::setActiveWindow(d.windowOf(dialog));
    QApplication::processEvents();
    return dialog;
}

TEST(Keyboard, NoKeyLosesTheFocusInTheDialogs) {
    sweepKeys("seismic dialog", [](Desktop& d) -> Form& {
        conditions::Form3& f = d.conditions();
        input::click(f.cmd2);  // the seismic case
        return showDialog(d, d.app.form<conditions::Form25>());
    });
    sweepKeys("check method", [](Desktop& d) -> Form& {
        d.dimensions();
        return showDialog(d, d.app.form<stability::Form14>());
    });
}

TEST(Keyboard, ArrowsMoveAlongAGroupOfOptionsSwitchingEachOn) {
    qt::QtHost host;
    qt::QtUi ui{host};
    qttest::TestRuntime rt{ui};
    rt.setHost(&host);
    auto& f = rt.form<qttest::DialogProbe>();
    f.show();
    QApplication::setActiveWindow(host.windowOf(f)->window());
    f.optC.setEnabled(false);
    input::click(f.optA);
    f.log.clear();
    const Key down{Qt::Key_Down, Qt::NoModifier, "Down"};
    const Key up{Qt::Key_Up, Qt::NoModifier, "Up"};
    press(down);
    EXPECT_TRUE(f.optB.hasFocus());
    EXPECT_TRUE(f.optB.value());
    EXPECT_FALSE(f.optA.value());
    press(down);  // past the disabled option, round to the first
    EXPECT_TRUE(f.optA.hasFocus());
    press(up);
    EXPECT_TRUE(f.optB.hasFocus());
    EXPECT_EQ(f.log, (std::vector<std::string>{"optA.LostFocus", "optB.GotFocus", "optB.Click",
                                               "optB.LostFocus", "optA.GotFocus", "optA.Click",
                                               "optA.LostFocus", "optB.GotFocus", "optB.Click"}));
    EXPECT_EQ(QApplication::focusWidget(),
              host.windowOf(f)->bindingOf(f.optB)
                  ? static_cast<qt::WidgetBinding*>(host.windowOf(f)->bindingOf(f.optB))->widget()
                  : nullptr);
}

// The trial on the conditions screen: Enter from the site box, Down on the standard's option, then
// typing and Tab go on where the program put the focus.
TEST(Keyboard, DownOnTheStandardSwitchesItAndTypingGoesOn) {
    Desktop d;
    conditions::Form3& f = d.conditions();
    input::focus(f.Text1);
    QApplication::processEvents();
    press({Qt::Key_Return, Qt::NoModifier, "Enter"});
    ASSERT_TRUE(f.opt_T.hasFocus());
    press({Qt::Key_Down, Qt::NoModifier, "Down"});
    EXPECT_TRUE(f.opt_D.value());
    EXPECT_EQ(whereTheKeyboardIs(d), "");
    ASSERT_TRUE(f.Text2.hasFocus()) << "the standard's click moves on to the strength";
    QTest::keyClicks(QApplication::focusWidget(), "24");
    EXPECT_EQ(f.Text2.text(), "24");
    press({Qt::Key_Tab, Qt::NoModifier, "Tab"});
    EXPECT_FALSE(f.Text2.hasFocus());
    EXPECT_EQ(whereTheKeyboardIs(d), "");
}

// Enter on the real widgets: a command button is pressed; an option, a check box and a button that
// is an option's caption keep their choice and the keyboard.
TEST(Keyboard, EnterPressesCommandsAndChangesNoChoice) {
    Desktop d;
    stability::Form4& f4 = d.dimensions();
    auto& f3 = d.app.form<conditions::Form3>();
    const auto enterOn = [&d](Control& c) {
        input::focus(c);
        QApplication::processEvents();
        press({Qt::Key_Return, Qt::NoModifier, "Enter"});
    };
    struct Choice {
        Control* control;
        std::function<bool()> kept;
    };
    const Choice choices[] = {
        {&f4.chk_F, [&f4] { return f4.chk_F.value() == 0; }},
        {&f4.opt2, [&f4] { return f4.opt2.value(); }},
        {&f4.opt1, [&f4] { return !f4.opt1.value() && f4.opt2.value(); }},
    };
    input::click(f4.opt2);
    for (const Choice& c : choices) {
        enterOn(*c.control);
        EXPECT_TRUE(c.kept()) << c.control->name();
        EXPECT_EQ(QApplication::focusWidget(), d.widgetOf(*c.control)) << c.control->name();
    }

    input::click(f4.cmd2);  // back to the conditions
    QApplication::processEvents();
    enterOn(f3.cmd2);  // "地震時", the caption of the seismic case's option
    EXPECT_TRUE(f3.opt3.value());
    EXPECT_EQ(QApplication::focusWidget(), d.widgetOf(f3.cmd2));
    enterOn(f3.cmd3);  // "寸法の入力 >" is a command: Enter hands the conditions over
    EXPECT_EQ(d.app.activeForm(), &f4);
}

// The focused control looks different from the same control without the focus, whether the focus
// came by a click, by a key or from the program.
TEST(Keyboard, EveryControlThatTakesTheFocusShowsIt) {
    for (bool dimensions : {false, true}) {
        Desktop d;
        Form* form = dimensions ? static_cast<Form*>(&d.dimensions()) : &d.conditions();
        ASSERT_EQ(d.app.activeForm(), form);
        std::vector<Control*> focusable;
        for (Control* c : form->allControls()) {
            if (c->canFocus()) focusable.push_back(c);
        }
        ASSERT_GT(focusable.size(), 5u);
        for (std::size_t i = 0; i < focusable.size(); ++i) {
            Control& c = *focusable[i];
            input::focus(*focusable[(i + 1) % focusable.size()]);
            QApplication::processEvents();
            const QImage without = d.widgetOf(c)->grab().toImage();
            input::focus(c);
            QApplication::processEvents();
            ASSERT_TRUE(c.hasFocus()) << c.name();
            const QImage with = d.widgetOf(c)->grab().toImage();
            EXPECT_NE(with, without) << form->name() << "." << c.name() << " shows no focus";
        }
    }
}

}  // namespace
