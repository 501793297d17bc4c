#include "x11/desk.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <filesystem>

#include "section/form7.h"
#include "support/project_files.h"

using namespace platform;

namespace x11test {
namespace {

struct SavedProject {
    std::string path =
        (std::filesystem::temp_directory_path() / ("kuretamu_x11_" + std::to_string(::getpid()) + ".rcy"))
            .string();
    SavedProject() {
        projecttest::Project p;
        p.residentialWithKey();
        p.ui.files.push_back(path);
        input::menu(p.app.mdi().Men_FSav);
    }
    ~SavedProject() { std::filesystem::remove(path); }
};

}  // namespace

const std::string& savedProject() {
    static const SavedProject project;
    return project.path;
}

std::optional<std::string> OpeningUi::openFileDialog(const FileDialogRequest&) { return savedProject(); }

Desk::Desk() {
    app.setHost(&host);
    app.mdi();
    main()->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(main()->window()));
}

Desk::~Desk() { settle(); }

void Desk::settle() { QTest::qWait(150); }

bool Desk::until(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }

void Desk::inDialog(std::function<void()> act) {
    // Polled, not waited for: a wait inside a timer would hold up the very steps that open the dialog.
    // A file dialog reads the file types as it opens, which under the sanitizers on a loaded host
    // takes many seconds: the wait is long. A dialog still not active by then fails the test and is
    // closed, or its own loop would hold the run for good.
    auto* poll = new QTimer;
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act), deadline = QDeadlineTimer(60000)] {
        QWidget* dialog = QApplication::activeModalWidget();
        const bool open = dialog && dialog->isActiveWindow();
        if (!open && !deadline.hasExpired()) return;
        poll->stop();
        if (open) {
            act();
        } else {
            ADD_FAILURE() << "no dialog became active";
            if (dialog) dialog->close();
        }
        poll->deleteLater();
    });
    poll->start();
}

QWidget* Desk::widgetOf(const Control& c) const { return qttest::widgetOf(host, c); }

void Desk::click(const Control& c) {
    // A person clicks only what is shown: on a loaded host a dialog maps some time after it opens.
    QWidget* w = widgetOf(c);
    until([&] {
        return w->isVisible() && w->window()->windowHandle() && w->window()->windowHandle()->isExposed();
    });
    QTest::mouseClick(w, Qt::LeftButton);
    settle();
}

void Desk::menu(const QString& text, const QString& item) {
    QMenuBar* bar = main()->mainWidget()->menuBar();
    for (QAction* a : bar->actions()) {
        if (a->text() != text) continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(a).center());
        settle();
        if (item.isEmpty()) return;
        QMenu* m = a->menu();
        if (m) until([&] { return m->windowHandle() && m->windowHandle()->isExposed(); });
        for (QAction* i : m ? m->actions() : QList<QAction*>{}) {
            if (i->text() == item) {
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(i).center());
                settle();
                return;
            }
        }
        ADD_FAILURE() << "no item " << item.toStdString();
        return;
    }
    ADD_FAILURE() << "no menu " << text.toStdString();
}

void Desk::toolbar(int button) {
    auto* t = main()->toolbar();
    QTest::mouseClick(t->toolbarWidget()->widgetForAction(t->buttonAction(button)), Qt::LeftButton);
    settle();
}

void Desk::pick(const ComboBox& combo, int index) {
    auto* box = qobject_cast<QComboBox*>(widgetOf(combo));
    ASSERT_TRUE(box);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    // A list takes no click until a double click's time after it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());
    const QRect entry = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    settle();
}

void Desk::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    settle();
}

void Desk::keys(const QString& text) {
    QTest::keyClicks(static_cast<QWidget*>(nullptr), text);
    settle();
}

void Desk::clear(const Control& box) {
    // The keys below go where the keyboard is: the box's window must hold it first.
    until([&] { return widgetOf(box)->window()->isActiveWindow(); });
    click(box);
    until([&] { return QApplication::focusWidget() == widgetOf(box); });
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Delete);
}

void Desk::type(const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    if (QObject* target = QGuiApplication::focusObject()) QApplication::sendEvent(target, &commit);
    settle();
}

Form& Desk::goTo(int screen) {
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

}  // namespace x11test
