// After Enter in a list box, typed or chosen from its list, the keys go to the box the screen shows
// with the focus. On a real display, because the fault lies in what happens when the keyboard
// leaves an editable list box: Qt takes a typed entry's text for a pick from the list then, and the
// pick brings the focus back. The offscreen platform moves no keyboard between boxes, so it never
// shows the box losing it.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "section/form7.h"
#include "x11/desk.h"

using namespace platform;

namespace {

using x11test::Desk;

std::string nameOf(const Control* c) { return c ? c->name() : "none"; }

// The program and the window system agree on where the keyboard is, and it is on `box`.
void expectKeyboardOn(const Desk& d, const Control& box) {
    EXPECT_EQ(nameOf(d.app.focusedControl()), box.name());
    EXPECT_EQ(QApplication::focusWidget(), d.widgetOf(box)) << "the window system's keyboard";
}

TEST(ListBoxEnter, TheSoilKindTypedOrChosenThenEnterSendsTheKeysToTheNextBox) {
    const struct {
        ComboBox conditions::Form3::*list;
        const char* kind;
        int entry;  // the kind's place in the list; -1: typed
        TextBox conditions::Form3::*next;
        const char* typed;
    } cases[] = {
        {&conditions::Form3::cbo1, "砂質土", -1, &conditions::Form3::Text7, "5"},
        {&conditions::Form3::cbo1, "砂質土", 2, &conditions::Form3::Text7, "5"},
        {&conditions::Form3::cbo2, "粘土", -1, &conditions::Form3::Text14, "9"},
        {&conditions::Form3::cbo2, "粘土", 4, &conditions::Form3::Text14, "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.entry < 0 ? " typed" : " chosen"));
        Desk d;
        input::menu(d.app.mdi().Men_FNew);
        Desk::settle();
        auto& f = d.app.form<conditions::Form3>();
        ComboBox& list = f.*c.list;
        TextBox& next = f.*c.next;
        if (c.entry < 0) {
            d.click(list);
            Desk::type(QString::fromUtf8(c.kind));
        } else {
            d.pick(list, c.entry);
        }
        ASSERT_EQ(list.text(), c.kind);
        Desk::key(Qt::Key_Return);
        expectKeyboardOn(d, next);
        Desk::type(c.typed);
        EXPECT_EQ(list.text(), c.kind);
        EXPECT_EQ(next.text(), c.typed);
    }
}

TEST(ListBoxEnter, ABarChosenThenEnterKeepsTheKeysInItsList) {
    Desk d;
    auto& form7 = static_cast<section::Form7&>(d.goTo(3));
    for (ComboBox* bar : {&form7.Combo1, &form7.Combo2, &form7.Combo3, &form7.Combo4, &form7.Combo5,
                          &form7.Combo6, &form7.Combo7}) {
        SCOPED_TRACE(bar->name());
        d.pick(*bar, 3);
        ASSERT_EQ(bar->listIndex(), 3);
        Desk::key(Qt::Key_Return);
        expectKeyboardOn(d, *bar);
        // The next key moves along the list of the same box.
        Desk::key(Qt::Key_Down);
        EXPECT_EQ(bar->listIndex(), 4);
    }
}

}  // namespace
