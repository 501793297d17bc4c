// After a message about a box's value the keys typed next go into that box: the engineer reads the
// message, closes it and types the correction. On a real display, because the message box takes the
// keyboard and the window system gives it back when the box goes; the offscreen platform moves no
// keyboard between windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <string>

#include "app/form15.h"
#include "section/form22.h"
#include "section/form7.h"
#include "x11/desk.h"

using namespace platform;

namespace {

using x11test::Desk;

struct Case {
    const char* name;
    int screen;
    // Opens the dialog the box is in and waits in its loop; none for a box of a screen.
    std::function<void(Desk&)> open;
    std::function<TextBox&(Desk&)> box;
    // What the engineer does before the message: the box's text as it is typed, then the command.
    QString typed;
    std::function<const Control&(Desk&)> command;
    QString correction;
    // Closes the dialog, when there is one.
    std::function<const Control&(Desk&)> close;
    // What the engineer does in the dialog before the box, when anything.
    std::function<void(Desk&)> first;
};

TEST(MessageFocus, TheCorrectionTypedAfterAMessageGoesIntoTheBoxItNames) {
    const auto printRange = [](Desk& d) {
        d.click(d.app.form<app::Form15>().opt1);
        d.click(d.app.form<app::Form15>().chk_P);
    };
    const Case cases[] = {
        {"a first page number beyond any number", 2, [](Desk& d) { d.toolbar(app::kToolbarPrint); },
         [](Desk& d) -> TextBox& { return d.app.form<app::Form15>().txt_P; }, "1e400",
         [](Desk& d) -> const Control& { return d.app.form<app::Form15>().cmd1; }, "3",
         [](Desk& d) -> const Control& { return d.app.form<app::Form15>().cmd2; }, printRange},
        {"no first page number", 2, [](Desk& d) { d.toolbar(app::kToolbarPrint); },
         [](Desk& d) -> TextBox& { return d.app.form<app::Form15>().txt_P; }, "",
         [](Desk& d) -> const Control& { return d.app.form<app::Form15>().cmd1; }, "2",
         [](Desk& d) -> const Control& { return d.app.form<app::Form15>().cmd2; }, printRange},
        {"no stem cover", 3, [](Desk& d) { d.click(d.app.form<section::Form7>().cmd6); },
         [](Desk& d) -> TextBox& { return d.app.form<section::Form22>().Text1; }, "",
         [](Desk& d) -> const Control& { return d.app.form<section::Form22>().cmd1; }, "60",
         [](Desk& d) -> const Control& { return d.app.form<section::Form22>().cmd2; }, nullptr},
        {"no design spacing", 3, nullptr,
         [](Desk& d) -> TextBox& { return d.app.form<section::Form7>().Text1; }, "",
         [](Desk& d) -> const Control& { return d.app.form<section::Form7>().cmd1; }, "150", nullptr,
         nullptr},
        {"no unit weight of the soil", 1, nullptr,
         [](Desk& d) -> TextBox& { return d.app.form<conditions::Form3>().Text5; }, "",
         [](Desk& d) -> const Control& { return d.app.form<conditions::Form3>().cmd3; }, "18", nullptr,
         nullptr},
        {"no heel length", 2, nullptr,
         [](Desk& d) -> TextBox& { return d.app.form<stability::Form4>().Text12; }, "",
         [](Desk& d) -> const Control& { return d.app.form<stability::Form4>().cmd3; }, "1.6", nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Desk d;
        d.boxes.closeDialogs = false;
        d.goTo(c.screen);
        std::string corrected;
        bool keyboardInBox = false;
        const auto inside = [&] {
            TextBox& box = c.box(d);
            d.clear(box);
            Desk::keys(c.typed);
            const std::size_t before = d.boxes.texts.size();
            d.click(c.command(d));
            EXPECT_EQ(d.boxes.texts.size(), before + 1) << "one message";
            // The window system gives the keyboard back when the message goes, late on a loaded host.
            keyboardInBox = Desk::until([&] { return QApplication::focusWidget() == d.widgetOf(box); });
            Desk::keys(c.correction);
            corrected = box.text();
            if (c.close) d.click(c.close(d));
        };
        if (c.open) {
            // The dialog's own loop runs until its button is clicked in it.
            Desk::inDialog([&] {
                if (c.first) c.first(d);
                inside();
            });
            c.open(d);
        } else {
            inside();
        }
        EXPECT_TRUE(keyboardInBox);
        EXPECT_EQ(corrected, c.correction.toStdString());
    }
}

}  // namespace
