#include "platform/qt/dialog_window.h"

#include <QCloseEvent>
#include <QScreen>

#include "platform/input.h"
#include "platform/qt/convert.h"
#include "platform/qt/tab_order.h"
#include "platform/runtime.h"

namespace platform::qt {
namespace {

class DialogFrame : public QDialog {
public:
    DialogFrame(QWidget* parent, Qt::WindowFlags flags, FormWindow* owner)
        : QDialog(parent, flags), owner_(owner) {}

protected:
    // The form decides; hiding or unloading it ends the dialog.
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (owner_) owner_->requestClose();
    }
    // Esc is a key like others: only the form's own buttons end the dialog.
    void reject() override {}

private:
    QPointer<FormWindow> owner_;
};

}  // namespace

DialogFormWindow::DialogFormWindow(Form& form, QWidget* parent) : FormWindow(form) {
    const Qt::WindowFlags base = Qt::Dialog;
    dialog_ = new DialogFrame(
        parent, frameFlags(base) & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint), this);
    makeSurface(dialog_);
    dialog_->setWindowTitle(qs(form.caption()));
    placeWindow();
}

DialogFormWindow::~DialogFormWindow() { release(dialog_); }

QWidget* DialogFormWindow::window() const { return dialog_; }

void DialogFormWindow::runModal() {
    if (!dialog_ || !form().visible()) return;
    centre();
    focusFirstControl();
    // The dialog's loop ends when the form's Hidden notice hides it; this object may be gone by then.
    QPointer<QDialog> dialog = dialog_;
    QPointer<QWidget> owner = dialog->parentWidget();
    dialog->exec();
    returnTo(owner);
}

void DialogFormWindow::showWindow() {
    // A modal show runs through runModal, which starts the dialog's own loop.
    if (!dialog_ || form().modal()) return;
    centre();
    dialog_->show();
}

void DialogFormWindow::hideWindow() {
    if (!dialog_) return;
    const bool active = dialog_->isActiveWindow();
    dialog_->hide();
    if (active) returnTo(dialog_->parentWidget());
}

void DialogFormWindow::placeWindow() {
    if (!dialog_) return;
    if (QWidget* s = surface()) {
        s->setFixedSize(px(form().clientWidth()), px(form().clientHeight()));
        dialog_->setFixedSize(s->size());
    }
}

// As the desktop does when a modal dialog is shown: the first control in tab order that can take the focus
// takes it, unless the dialog's own procedures have already put it on one of its controls.
void DialogFormWindow::focusFirstControl() {
    const Control* now = form().runtime().focusedControl();
    if (now && &now->form() == &form()) return;
    if (Control* first = nextInTabOrder(form(), nullptr, true)) input::focus(*first);
}

void DialogFormWindow::centre() {
    // Over the main window, unless the form asks for the middle of the screen.
    QRect area;
    QWidget* owner = dialog_->parentWidget();
    if (owner && owner->isVisible() && !form().centredOnScreen()) {
        area = owner->window()->frameGeometry();
    } else if (const QScreen* screen = dialog_->screen()) {
        area = screen->availableGeometry();
    } else {
        return;
    }
    // The client area is placed: its frame is not known before the window is up.
    QRect client(QPoint(), dialog_->size());
    client.moveCenter(area.center());
    dialog_->setGeometry(client);
}

void returnTo(QWidget* window) {
    // Without a window manager nobody else brings the window back to the front, and it would keep
    // no keyboard focus at all.
    if (!window || !window->isVisible()) return;
    window->activateWindow();
}

}  // namespace platform::qt
