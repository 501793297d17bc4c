#include "platform/qt/qt_ui.h"

#include <QApplication>
#include <QWidget>

#include "platform/form.h"
#include "platform/qt/binding.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"

namespace platform::qt {
namespace {

// The window a box or a file dialog belongs to.
QWidget* ownerWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

}  // namespace

int QtUi::messageBox(const std::string& text, int style, const std::optional<std::string>& title) {
    const auto box = makeMessageBox(ownerWindow(), text, style, title);
    box->exec();
    return answerOf(*box);
}

void QtUi::beep() { QApplication::beep(); }

void QtUi::runModal(Form& form) {
    if (auto* dialog = dynamic_cast<DialogFormWindow*>(form.view())) dialog->runModal();
}

void QtUi::focusChanged(Control* control) {
    if (!control) return;
    if (auto* binding = dynamic_cast<ControlBinding*>(control->view())) binding->takeFocus();
}

std::optional<std::string> QtUi::openFileDialog(const FileDialogRequest& request) {
    return platform::qt::openFileDialog(ownerWindow(), request);
}

std::optional<std::string> QtUi::saveFileDialog(const FileDialogRequest& request) {
    return platform::qt::saveFileDialog(ownerWindow(), request);
}

void QtUi::quit() { QCoreApplication::exit(0); }

}  // namespace platform::qt
