/*
 * Checks how forms map onto Qt windows. The fixture shows Desk, which creates the main window;
 * other forms shown in it become MDI subwindows, and a modal form becomes a dialog. Tests either
 * act on the Qt side and check the runtime's active form, loaded state and focus, or act on the
 * core and check the widgets. Modal tests queue their checks on a zero-time timer, because
 * showModal returns only when its own loop ends.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include "platform/input.h"
#include "platform/qt/child_window.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_ui.h"
#include "platform/qt/text_binding.h"
#include "qt_test_forms.h"

using namespace platform;
using qttest::Desk;
using qttest::DialogProbe;
using qttest::Other;
using qttest::Probe;

namespace {

// A page-like child window: two commands on its own menu bar, no border, no close box.
class Page : public Form {
public:
    explicit Page(qttest::TestRuntime& rt) : Form(rt, "Page", 4000, 3000) {
        // With no border the subwindow is frameless, which the menu test checks.
        setBorder(FormBorder::none);
        setControlBox(false);
    }
    MenuItem Men_Nex{*this, "Men_Nex", "次のﾍﾟｰｼﾞ(&N)"};
    MenuItem Men_Cls{*this, "Men_Cls", "閉じる(&C)"};
};

struct WindowsTest : ::testing::Test {
    qt::QtHost host;
    qt::QtUi ui{host};
    qttest::TestRuntime rt{ui};
    qt::MainFormWindow* main = nullptr;

    void SetUp() override {
        rt.setHost(&host);
        // The ASSERT stops a test that has no main window. processEvents lets the main window's
        // activation settle before the test starts.
        rt.form<Desk>().show();
        main = host.mainWindow();
        ASSERT_NE(main, nullptr);
        QApplication::setActiveWindow(main->window());
        QApplication::processEvents();
    }

    QMdiSubWindow* subOf(const Form& f) {
        // The cast assumes the form is shown as an MDI child window.
        return static_cast<qt::ChildFormWindow*>(host.windowOf(f))->subWindow();
    }
    QStringList menuTitles() {
        QStringList out;
        for (QAction* a : main->mainWidget()->menuBar()->actions()) out << a->text();
        return out;
    }
};

TEST_F(WindowsTest, ThePersonActivatingAChildWindowActivatesItsForm) {
    Other& other = rt.form<Other>();
    other.show();
    Probe& probe = rt.form<Probe>();
    probe.show();
    EXPECT_EQ(rt.activeForm(), &probe);
    const int before = other.activations;
    // A press of the mouse on the other window's frame: Qt gives the window the focus for it.
    QMdiSubWindow* sub = subOf(other);
    // The mouse focus reason stands for a person's click; the runtime answers by making Other
    // active and counting one activation.
    sub->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), sub);
    EXPECT_EQ(rt.activeForm(), &other);
    EXPECT_EQ(other.activations, before + 1);
}

TEST_F(WindowsTest, HidingAFormActivatesNoOtherFormBehindTheCoresBack) {
    Other& other = rt.form<Other>();
    other.show();
    Probe& probe = rt.form<Probe>();
    probe.show();
    const int before = other.activations;
    probe.hide();
    // Another window (a message box, say) comes and goes: the main window is activated again, and
    // Qt activates the child window that is left.
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    QApplication::setActiveWindow(main->window());
    QApplication::processEvents();
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), subOf(other));
    EXPECT_FALSE(subOf(probe)->isVisible());
    EXPECT_EQ(other.activations, before);
    // Qt's reactivation of the remaining subwindow does not become a form activation, so no form
    // is active.
    EXPECT_EQ(rt.activeForm(), nullptr);
}

TEST_F(WindowsTest, AChildWithAMenuBarReplacesTheMainMenusWhileItIsActive) {
    EXPECT_EQ(menuTitles(), QStringList{"&A"});
    Page& page = rt.form<Page>();
    page.show();
    EXPECT_EQ(menuTitles(), (QStringList{"次のﾍﾟｰｼﾞ(&N)", "閉じる(&C)"}));
    EXPECT_TRUE(subOf(page)->windowFlags() & Qt::FramelessWindowHint);
    bool closed = false;
    page.Men_Cls.onClick = [&] { closed = true; };
    // Action 1 is Page's second item, Men_Cls, so triggering it runs that item's handler.
    main->mainWidget()->menuBar()->actions().at(1)->trigger();
    EXPECT_TRUE(closed);
    rt.unloadForm(page);
    EXPECT_EQ(menuTitles(), QStringList{"&A"});
}

TEST_F(WindowsTest, TheCloseBoxOfAChildAsksItsFormThenUnloadsIt) {
    Probe& probe = rt.form<Probe>();
    probe.show();
    QMdiSubWindow* sub = subOf(probe);
    EXPECT_TRUE(sub->windowFlags() & Qt::WindowCloseButtonHint);
    sub->close();
    EXPECT_FALSE(rt.isLoaded<Probe>());
}

TEST_F(WindowsTest, AChildWithoutACloseBoxCannotBeClosedByItsFrame) {
    Probe& probe = rt.form<Probe>();
    probe.setControlBox(false);
    probe.show();
    QMdiSubWindow* sub = subOf(probe);
    // With no control box the close is refused, and the form stays loaded and visible.
    sub->close();  // what Ctrl+F4 does
    EXPECT_TRUE(rt.isLoaded<Probe>());
    EXPECT_TRUE(probe.visible());
}

TEST_F(WindowsTest, TheCoresFocusMovesTheKeyboardFocus) {
    Probe& probe = rt.form<Probe>();
    probe.show();
    input::focus(probe.Text2);
    auto* binding = static_cast<qt::TextBinding*>(host.windowOf(probe)->bindingOf(probe.Text2));
    EXPECT_EQ(binding->edit()->window()->focusWidget(), binding->edit());
}

TEST_F(WindowsTest, AModalDialogRunsItsOwnLoopUntilItsFormIsHidden) {
    DialogProbe& dialog = rt.form<DialogProbe>();
    dialog.cmd1.onClick = [&dialog] { dialog.hide(); };
    bool sawIt = false;
    // The timer fires inside the dialog's own loop once it is up, because showModal blocks until
    // that loop ends.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<QDialog*>(host.windowOf(dialog)->window());
        ASSERT_NE(window, nullptr);
        sawIt = window->isVisible() && window->isModal();
        EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        const QRect over = main->window()->frameGeometry();
        // The centres are compared by Manhattan distance, with 2 pixels allowed.
        EXPECT_LE((window->geometry().center() - over.center()).manhattanLength(), 2)
            << "over the main window";
        EXPECT_EQ(window->size(), QSize(400, 300));
        // Clicking cmd1 runs the handler that hides the form, which ends the loop and lets
        // showModal return.
        input::click(dialog.cmd1);
    });
    dialog.showModal();
    EXPECT_TRUE(sawIt);
    EXPECT_FALSE(dialog.visible());
    EXPECT_TRUE(rt.isLoaded<DialogProbe>()) << "hidden, not unloaded";
}

TEST_F(WindowsTest, UnloadingAModalDialogFromItsOwnButtonEndsTheLoop) {
    DialogProbe& dialog = rt.form<DialogProbe>();
    // The form is unloaded from inside its own click handler while the modal loop is still
    // running.
    dialog.cmd1.onClick = [this, &dialog] { rt.unloadForm(dialog); };
    QTimer::singleShot(0, [&dialog] { input::click(dialog.cmd1); });
    dialog.showModal();
    EXPECT_FALSE(rt.isLoaded<DialogProbe>());
}

// A modal dialog opens with the keyboard on its first control in tab order that can take it (here
// past a disabled box), or where its own procedures put it.
TEST_F(WindowsTest, AModalDialogOpensWithTheFocusOnItsFirstTabStop) {
    // In the first pass no focus is set beforehand, so it lands on chk1, the next stop after the
    // disabled Text1. In the second pass Text2 is focused before showModal, and that focus must be
    // kept.
    for (const bool loadSetsFocus : {false, true}) {
        DialogProbe& dialog = rt.form<DialogProbe>();
        platform::setTabOrder({&dialog.Text1, &dialog.chk1, &dialog.Text2, &dialog.optA, &dialog.optB,
                               &dialog.optC, &dialog.cbo1, &dialog.cbo2, &dialog.cmd1});
        dialog.Text1.setEnabled(false);
        if (loadSetsFocus) {
            dialog.show();
            input::focus(dialog.Text2);
        }
        const platform::Control* expected =
            loadSetsFocus ? static_cast<platform::Control*>(&dialog.Text2) : &dialog.chk1;
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(rt.focusedControl(), expected) << loadSetsFocus;
            // The runtime's record and the widget that holds Qt's keyboard focus must name the
            // same control.
            EXPECT_EQ(host.windowOf(dialog)->controlShownBy(host.windowOf(dialog)->window()->focusWidget()),
                      expected)
                << loadSetsFocus;
            // Unloading here ends the modal loop, so the next pass can begin.
            rt.unloadForm(dialog);
        });
        dialog.showModal();
    }
}

}  // namespace
