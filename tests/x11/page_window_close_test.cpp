// Closing the preview or the drawing window takes the engineer back to the screen they left, as they
// left it: the same screen in front and current, the same screens shown, the same contents, and no
// activation of a screen they did not choose. On a real display, because the fault lies in where the
// window system puts the keyboard when a window goes: the offscreen platform gives no window the
// keyboard then, so it never shows a screen taking it and activating itself.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <string>

#include "app/page_windows.h"
#include "platform/qt/child_window.h"
#include "qt/desktop_support.h"
#include "section/form7.h"
#include "support/form_state.h"
#include "support/project_files.h"

using namespace platform;

namespace {

// A project with a heel, a toe and a key, calculated through the section, saved once for all tests
// and removed at the end.
struct SavedProject {
    std::string path =
        (std::filesystem::temp_directory_path() / ("kuretamu_close_" + std::to_string(::getpid()) + ".rcy"))
            .string();
    SavedProject() {
        projecttest::Project p;
        p.residentialWithKey();
        p.ui.files.push_back(path);
        input::menu(p.app.mdi().Men_FSav);
    }
    ~SavedProject() { std::filesystem::remove(path); }
};

const std::string& savedProject() {
    static const SavedProject project;
    return project.path;
}

// The real desktop, whose open dialog picks the saved project.
class OpeningUi : public qt::QtUi {
public:
    using QtUi::QtUi;
    std::optional<std::string> openFileDialog(const FileDialogRequest&) override { return savedProject(); }
};

struct Desk {
    qt::QtHost host;
    OpeningUi ui{host};
    app::Application app{ui};
    qttest::BoxAnswerer boxes{app, host};

    Desk() {
        app.setHost(&host);
        app.mdi();
        main()->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main()->window()));
    }
    ~Desk() { settle(); }

    // Lets the window system deliver what the last action set off (focus, activation).
    static void settle() { QTest::qWait(150); }

    qt::MainFormWindow* main() const { return host.mainWindow(); }
    QWidget* widgetOf(const Control& c) const {
        auto* b = dynamic_cast<qt::WidgetBinding*>(host.windowOf(c.form())->bindingOf(c));
        return b ? b->widget() : nullptr;
    }
    void click(const Control& c) {
        QTest::mouseClick(widgetOf(c), Qt::LeftButton);
        settle();
    }
    // A click on a command of the menu bar as it stands (the page window's own while a page is in
    // front).
    void menu(const QString& text) {
        QMenuBar* bar = main()->mainWidget()->menuBar();
        for (QAction* a : bar->actions()) {
            if (a->text() == text) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(a).center());
                settle();
                return;
            }
        }
        ADD_FAILURE() << "no menu " << text.toStdString();
    }
    void toolbar(int button) {
        auto* t = main()->toolbar();
        QTest::mouseClick(t->toolbarWidget()->widgetForAction(t->buttonAction(button)), Qt::LeftButton);
        settle();
    }

    // The project opened and the engineer on screen 1, 2 or 3.
    Form& goTo(int screen) {
        input::menu(app.mdi().Men_FOpn);
        settle();
        Form* front = &app.form<conditions::Form3>();
        if (screen >= 2) {
            click(app.form<conditions::Form3>().cmd3);
            front = &app.form<stability::Form4>();
        }
        if (screen >= 3) {
            click(app.form<stability::Form4>().cmd1);
            front = &app.form<section::Form7>();
        }
        return *front;
    }
};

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

// The engineer is back at `front` as they left it, the keyboard on `focus`, and Qt shows the same:
// that screen's window is the active child window and holds the keyboard.
void expectBackAt(const Desk& d, const Form& front, const Place& before, const Control* focus,
                  const std::string& how) {
    SCOPED_TRACE(how);
    const Place after = placeOf(d);
    EXPECT_EQ(after.currentScreen, before.currentScreen);
    EXPECT_EQ(after.active, &front);
    EXPECT_EQ(after.focus, focus);
    EXPECT_EQ(formstate::changes(before.screens, after.screens), "");
    auto* child = static_cast<qt::ChildFormWindow*>(d.host.windowOf(front));
    EXPECT_EQ(d.main()->mdiArea()->activeSubWindow(), child->subWindow());
    EXPECT_TRUE(focus && QApplication::focusWidget() == d.widgetOf(*focus));
    EXPECT_FALSE(d.main()->toolbar()->toolbarWidget()->isHidden());
}

const QString kNext = "次のﾍﾟｰｼﾞ(&N)", kPrevious = "前のﾍﾟｰｼﾞ(&F)";

TEST(PageWindowClose, ThePreviewClosedOnItsFirstOrALaterPageReturnsToTheScreenItLeft) {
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

TEST(PageWindowClose, TheDrawingClosedReturnsToTheSectionScreen) {
    Desk d;
    Form& front = d.goTo(3);
    const Place before = placeOf(d);
    auto& form7 = d.app.form<section::Form7>();
    d.click(form7.cmd7);
    ASSERT_TRUE(d.app.isLoaded<app::Form24>());
    d.menu("閉じる(&C)");
    expectBackAt(d, front, before, &form7.cmd7, "drawing");
}

}  // namespace
