// Closing a child window (the preview, the drawing, a reference window, a dialog) takes the engineer
// back to the screen they left, as they left it: the same screen in front and current, the same
// screens shown, the same contents, the keyboard on the same control, and no activation of a screen
// they did not choose. On a real display, because the fault lies in where the
// window system puts the keyboard when a window goes: the offscreen platform gives no window the
// keyboard then, so it never shows a screen taking it and activating itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <string>

#include "app/form10.h"
#include "app/form13.h"
#include "app/form15.h"
#include "app/page_windows.h"
#include "conditions/form25.h"
#include "platform/qt/child_window.h"
#include "section/form22.h"
#include "section/form7.h"
#include "stability/form14.h"
#include "stability/form19.h"
#include "stability/form23.h"
#include "support/form_state.h"
#include "x11/desk.h"

using namespace platform;

namespace {

using x11test::Desk;

// What the engineer sees of the input screens: which are shown, and every control's state.
formstate::State screens(const app::Application& app) {
    formstate::State out;
    const Form* forms[] = {app.loaded<conditions::Form3>(), app.loaded<stability::Form4>(),
                           app.loaded<section::Form7>()};
    for (const Form* f : forms) {
        if (f) out.merge(formstate::of(*f));
    }
    return out;
}

struct Place {
    int currentScreen;
    formstate::State screens;
    const Form* active;
    const Control* focus;
};

Place placeOf(const Desk& d) {
    return {d.app.state.currentScreen, screens(d.app), d.app.activeForm(), d.app.focusedControl()};
}

std::string nameOf(const Form* f) { return f ? f->name() : "none"; }
std::string nameOf(const Control* c) { return c ? c->form().name() + "." + c->name() : "none"; }

// The engineer is back at `front` as they left it, the keyboard on `focus`, and Qt shows the same:
// that screen's window is the active child window and holds the keyboard.
void expectBackAt(const Desk& d, const Form& front, const Place& before, const Control* focus,
                  const std::string& how) {
    SCOPED_TRACE(how);
    auto* child = static_cast<qt::ChildFormWindow*>(d.host.windowOf(front));
    // A loaded host may hand the keyboard back late; once it has, a settle more shows a screen that
    // would take it after all.
    if (Desk::until([&] {
            return d.app.focusedControl() == focus &&
                   d.main()->mdiArea()->activeSubWindow() == child->subWindow() && focus &&
                   QApplication::focusWidget() == d.widgetOf(*focus);
        }))
        Desk::settle();
    const Place after = placeOf(d);
    EXPECT_EQ(after.currentScreen, before.currentScreen);
    EXPECT_EQ(nameOf(after.active), nameOf(&front));
    EXPECT_EQ(nameOf(after.focus), nameOf(focus));
    EXPECT_EQ(formstate::changes(before.screens, after.screens), "");
    EXPECT_EQ(d.main()->mdiArea()->activeSubWindow(), child->subWindow());
    EXPECT_TRUE(focus && QApplication::focusWidget() == d.widgetOf(*focus));
    EXPECT_FALSE(d.main()->toolbar()->toolbarWidget()->isHidden());
}

const QString kNext = "次のﾍﾟｰｼﾞ(&N)", kPrevious = "前のﾍﾟｰｼﾞ(&F)";

TEST(ChildWindowClose, ThePreviewClosedOnItsFirstOrALaterPageReturnsToTheScreenItLeft) {
    const struct {
        int screen;
        QStringList pages;  // the page commands before the close
    } cases[] = {
        {1, {}},
        {1, {kNext, kNext}},
        {2, {}},
        {2, {kNext, kNext}},
        {3, {}},
        {3, {kNext, kNext}},
        // Back to the earth pressure and on to the stability checks, a step that hides the section
        // screen on the way.
        {3, {kPrevious, kPrevious, kNext}},
    };
    for (const auto& c : cases) {
        Desk d;
        Form& front = d.goTo(c.screen);
        ASSERT_EQ(d.app.activeForm(), &front) << c.screen;
        const Place before = placeOf(d);
        d.toolbar(app::kToolbarPreview);
        for (const QString& page : c.pages) d.menu(page);
        d.menu("閉じる(&C)");
        expectBackAt(d, front, before, before.focus,
                     "screen " + std::to_string(c.screen) + " then " + c.pages.join(", ").toStdString());
    }
}

TEST(ChildWindowClose, TheDrawingClosedReturnsToTheSectionScreen) {
    Desk d;
    Form& front = d.goTo(3);
    const Place before = placeOf(d);
    auto& form7 = d.app.form<section::Form7>();
    d.click(form7.cmd7);
    ASSERT_TRUE(d.app.isLoaded<app::Form24>());
    d.menu("閉じる(&C)");
    expectBackAt(d, front, before, &form7.cmd7, "drawing");
}

TEST(ChildWindowClose, AReferenceWindowClosedReturnsToTheScreenItWasOpenedFrom) {
    for (int screen : {1, 2, 3}) {
        Desk d;
        Form& front = d.goTo(screen);
        const Place before = placeOf(d);
        d.menu("参考(&S)");
        ASSERT_TRUE(d.app.isLoaded<app::Form10>());
        d.click(d.app.form<app::Form10>().cmd1);
        expectBackAt(d, front, before, before.focus, "reference from screen " + std::to_string(screen));
    }
}

// A modal dialog opened by `open` and closed by a click on the button `closer` gives back.
struct DialogCase {
    const char* name;
    int screen;
    std::function<void(Desk&)> open;
    std::function<const Control&(Desk&)> closer;
    // The control with the keyboard afterwards: the one that opened the dialog, or (none) the one
    // that had it before.
    std::function<const Control*(Desk&)> focus;
};

TEST(ChildWindowClose, ADialogClosedReturnsToTheScreenItWasOpenedFrom) {
    const auto none = [](Desk&) -> const Control* { return nullptr; };
    const DialogCase cases[] = {
        {"about", 1, [](Desk& d) { d.menu("ﾍﾙﾌﾟ(&H)", "ﾊﾞｰｼﾞｮﾝ情報(&A)"); },
         [](Desk& d) -> const Control& { return d.app.form<app::Form13>().cmd1; }, none},
        {"about", 3, [](Desk& d) { d.menu("ﾍﾙﾌﾟ(&H)", "ﾊﾞｰｼﾞｮﾝ情報(&A)"); },
         [](Desk& d) -> const Control& { return d.app.form<app::Form13>().cmd1; }, none},
        {"print range", 2, [](Desk& d) { d.toolbar(app::kToolbarPrint); },
         [](Desk& d) -> const Control& { return d.app.form<app::Form15>().cmd2; }, none},
        {"print range", 3, [](Desk& d) { d.menu("ﾌｧｲﾙ(&F)", "印刷(&P)"); },
         [](Desk& d) -> const Control& { return d.app.form<app::Form15>().cmd2; }, none},
        {"seismic", 1, [](Desk& d) { d.click(d.app.form<conditions::Form3>().cmd4); },
         [](Desk& d) -> const Control& { return d.app.form<conditions::Form25>().cmd2; },
         [](Desk& d) -> const Control* { return &d.app.form<conditions::Form3>().cmd4; }},
        {"surcharge note", 2, [](Desk& d) { d.click(d.app.form<stability::Form4>().cmd6); },
         [](Desk& d) -> const Control& { return d.app.form<stability::Form23>().cmd1; },
         [](Desk& d) -> const Control* { return &d.app.form<stability::Form4>().cmd6; }},
        {"check method", 2, [](Desk& d) { d.click(d.app.form<stability::Form4>().cmd4); },
         [](Desk& d) -> const Control& { return d.app.form<stability::Form14>().cmd2; },
         // The dialog hands the keyboard on to the stability check.
         [](Desk& d) -> const Control* { return &d.app.form<stability::Form4>().cmd3; }},
        {"key", 2, [](Desk& d) { d.click(d.app.form<stability::Form4>().cmd5); },
         [](Desk& d) -> const Control& { return d.app.form<stability::Form19>().cmd2; },
         [](Desk& d) -> const Control* { return &d.app.form<stability::Form4>().cmd5; }},
        {"cover", 3, [](Desk& d) { d.click(d.app.form<section::Form7>().cmd6); },
         [](Desk& d) -> const Control& { return d.app.form<section::Form22>().cmd2; },
         [](Desk& d) -> const Control* { return &d.app.form<section::Form7>().cmd6; }},
    };
    for (const DialogCase& c : cases) {
        Desk d;
        d.boxes.closeDialogs = false;
        Form& front = d.goTo(c.screen);
        // The seismic dialog's button serves the seismic case only.
        if (c.screen == 1) d.click(d.app.form<conditions::Form3>().cmd2);
        const Place before = placeOf(d);
        bool closed = false;
        // The dialog's own loop runs until the button is clicked in it.
        Desk::inDialog([&] {
            d.click(c.closer(d));
            closed = true;
        });
        c.open(d);
        const Control* focus = c.focus(d) ? c.focus(d) : before.focus;
        Desk::settle();
        EXPECT_TRUE(closed) << c.name;
        expectBackAt(d, front, before, focus,
                     std::string(c.name) + " from screen " + std::to_string(c.screen));
    }
}

TEST(ChildWindowClose, TheSaveDialogCancelledReturnsToTheScreen) {
    for (int screen : {1, 3}) {
        Desk d;
        Form& front = d.goTo(screen);
        const Place before = placeOf(d);
        bool closed = false;
        // The file dialog's own loop runs until Esc closes it.
        Desk::inDialog([&] {
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
            closed = true;
        });
        d.menu("ﾌｧｲﾙ(&F)", "名前を付けて保存(&A)");
        Desk::settle();
        EXPECT_TRUE(closed);
        expectBackAt(d, front, before, before.focus, "save dialog from screen " + std::to_string(screen));
    }
}

}  // namespace
