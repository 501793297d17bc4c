#include "platform/qt/qt_ui.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include "platform/form.h"
#include "platform/qt/binding.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_host.h"

namespace platform::qt {
namespace {

// The window a box or a file dialog belongs to, over whose middle it opens: the modal window up, the
// active window, or else (no window manager has made one active) the main window.
QWidget* ownerWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    }
    return nullptr;
}

}  // namespace

int QtUi::messageBox(const std::string& text, int style, const std::optional<std::string>& title) {
    QPointer<QWidget> owner = ownerWindow();
    const auto box = makeMessageBox(owner, text, style, title);
    box->exec();
    returnTo(owner);
    return answerOf(*box);
}

void QtUi::beep() { QApplication::beep(); }

void QtUi::runModal(Form& form) {
    if (DialogFormWindow* dialog = host_.dialogOf(form)) dialog->runModal();
}

void QtUi::focusChanged(Control* control) {
    if (!control) return;
    if (auto* binding = dynamic_cast<ControlBinding*>(control->view())) binding->takeFocus();
}

// A file dialog, like a message box, gives the keyboard back to the window it opened over, chosen or
// cancelled: nobody else does without a window manager.
std::optional<std::string> QtUi::openFileDialog(const FileDialogRequest& request) {
    QPointer<QWidget> owner = ownerWindow();
    auto chosen = platform::qt::openFileDialog(owner, request);
    returnTo(owner);
    return chosen;
}

std::optional<std::string> QtUi::saveFileDialog(const FileDialogRequest& request) {
    QPointer<QWidget> owner = ownerWindow();
    auto chosen = platform::qt::saveFileDialog(owner, request);
    returnTo(owner);
    return chosen;
}

void QtUi::quit() { QCoreApplication::exit(0); }

}  // namespace platform::qt
