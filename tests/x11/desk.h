#pragma once

// The program on a real X display, driven by a person's clicks and keys, with a project that has
// every design position: calculated through the section, saved once for all tests of a run.

#include <QString>
#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/qt/qt_ui.h"
#include "support/desktop.h"

namespace x11test {

// The path of the saved project; removed when the tests end.
const std::string& savedProject();

// The real desktop, whose open dialog picks the saved project.
class OpeningUi : public platform::qt::QtUi {
public:
    using QtUi::QtUi;
    std::optional<std::string> openFileDialog(const platform::FileDialogRequest&) override;
};

struct Desk {
    platform::qt::QtHost host;
    OpeningUi ui{host};
    app::Application app{ui};
    qttest::BoxAnswerer boxes{app, host};

    Desk();
    ~Desk();

    // Lets the window system deliver what the last action set off (focus, activation).
    static void settle();
    // Waits, for a few seconds at most, until `done` holds: on a loaded host the window system can take
    // longer than settle() to map a dialog or move the keyboard. Whether it came to hold.
    static bool until(const std::function<bool()>& done);
    // Runs `act` once, from inside the loop of the next modal dialog, when that dialog holds the
    // keyboard: however long the window system takes to show it, `act` never runs before it is open.
    // Gives up after some seconds when no dialog opens.
    static void inDialog(std::function<void()> act);

    platform::qt::MainFormWindow* main() const { return host.mainWindow(); }
    QWidget* widgetOf(const platform::Control& c) const;
    // A press of the left button on the control, as a person makes it.
    void click(const platform::Control& c);
    // A click on a command of the menu bar as it stands (the page window's own while a page is in
    // front), or on an item of one of its menus.
    void menu(const QString& text, const QString& item = {});
    void toolbar(int button);
    // Opens the list of a combo with a click on its arrow and clicks the entry at `index`.
    void pick(const platform::ComboBox& combo, int index);
    // A key on the keyboard: it goes where the window system has the keyboard focus.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Keys typed on the keyboard, one after another.
    static void keys(const QString& text);
    // A click into a box, then its whole text selected and deleted with the keys.
    void clear(const platform::Control& box);
    // Text as an input method commits it, to where the keyboard focus is.
    static void type(const QString& text);

    // The saved project opened and the engineer on screen 1, 2 or 3.
    platform::Form& goTo(int screen);
};

}  // namespace x11test
