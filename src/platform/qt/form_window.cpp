/*
 * Builds and drives the window of one form. The constructor makes the window the form's view; a
 * subclass then calls makeSurface, which creates the FormSurface and fills bindings_ with the
 * form's controls. formChanged passes the form's notices to the subclass's showWindow, hideWindow
 * and placeWindow. release lets go of the form by clearing the bindings, detaching the view and
 * then dropping the top widget; the destructor does this only when no subclass has already called
 * it. FormSurface paints the form's lines and moves Tab through TabIndex order.
 */
#include "platform/qt/form_window.h"

#include <QApplication>
#include <QPainter>

#include "platform/input.h"
#include "platform/qt/convert.h"
#include "platform/qt/lines.h"
#include "platform/qt/tab_order.h"
#include "platform/runtime.h"

namespace platform::qt {
namespace {

// The client area of a form: its back colour, the lines drawn on it, and Tab in TabIndex order.
class FormSurface : public QWidget {
public:
    // owner_ is a QPointer, so painting and Tab stop reaching the form once the window object is
    // gone.
    FormSurface(QWidget* parent, FormWindow* owner) : QWidget(parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (!owner_) return;
        QPainter painter(this);
        paintLines(painter, owner_->form());
    }

    // Returning true keeps Qt from moving the focus itself. The start is the runtime's focused
    // control when it is on this form, else the control under Qt's focus widget.
    bool focusNextPrevChild(bool next) override {
        if (!owner_) return QWidget::focusNextPrevChild(next);
        Form& form = owner_->form();
        const Control* from = form.runtime().focusedControl();
        if (!from || &from->form() != &form) from = owner_->controlShownBy(QApplication::focusWidget());
        if (Control* to = nextInTabOrder(form, from, next)) input::focus(*to);
        return true;
    }

private:
    QPointer<FormWindow> owner_;
};

}  // namespace

FormWindow::FormWindow(Form& form) : form_(form) { form_.attachView(this); }

FormWindow::~FormWindow() {
    // Covers windows that never handed their top widget to release; only the form is let go here.
    if (!released_) release(nullptr);
}

void FormWindow::release(QWidget* top) {
    released_ = true;
    bindings_.clear();
    // Another view may already be attached to the form; only this one's own attachment is undone.
    if (form_.view() == this) form_.attachView(nullptr);
    if (!top) return;
    top->hide();
    // deleteLater waits until control is back in the event loop, so a handler still running on the
    // widget is not deleted under itself.
    top->deleteLater();
}

QWidget* FormWindow::makeSurface(QWidget* parent) {
    auto* surface = new FormSurface(parent, this);
    surface->setFixedSize(px(form_.clientWidth()), px(form_.clientHeight()));
    QPalette pal = surface->palette();
    pal.setColor(QPalette::Window, qcolor(form_.backColor()));
    surface->setPalette(pal);
    surface->setAutoFillBackground(true);
    surface->setFont(qfont(form_.font()));
    surface_ = surface;
    bindControls(form_, surface, bindings_);
    return surface;
}

Qt::WindowFlags FormWindow::frameFlags(Qt::WindowFlags base) const {
    if (form_.border() == FormBorder::none) return base | Qt::FramelessWindowHint;
    // CustomizeWindowHint makes only the listed hints apply: controlBox on, minButton off,
    // maxButton on gives base, Customize, Title, SystemMenu, Close and Maximize.
    Qt::WindowFlags flags = base | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!form_.controlBox()) return flags;
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form_.minButton()) flags |= Qt::WindowMinimizeButtonHint;
    if (form_.maxButton()) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

Control* FormWindow::controlShownBy(const QWidget* w) const {
    if (!w) return nullptr;
    for (const auto& b : bindings_) {
        // The dynamic_cast skips bindings that are not a WidgetBinding.
        const auto* wb = dynamic_cast<const WidgetBinding*>(b.get());
        if (wb && wb->widget() && (wb->widget() == w || wb->widget()->isAncestorOf(w))) {
            // A frame holds other controls: the innermost match wins, and those come later.
            if (b->control().kind() != ControlKind::frame) return &b->control();
        }
    }
    return nullptr;
}

ControlBinding* FormWindow::bindingOf(const Control& c) const {
    for (const auto& b : bindings_) {
        if (&b->control() == &c) return b.get();
    }
    return nullptr;
}

void FormWindow::formChanged(FormProperty p) {
    switch (p) {
        case FormProperty::shown: showWindow(); break;
        case FormProperty::hidden: hideWindow(); break;
        case FormProperty::geometry: placeWindow(); break;
        case FormProperty::caption:
            if (QWidget* w = window()) w->setWindowTitle(qs(form_.caption()));
            break;
        case FormProperty::menu: menusChanged(); break;
    }
}

void FormWindow::requestClose() {
    // A window without a close box is closed by its own commands only (not by Ctrl+F4 either).
    input::closeBox(form_);
}

}  // namespace platform::qt
