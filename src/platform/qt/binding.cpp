#include "platform/qt/binding.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>

#include "platform/form.h"
#include "platform/input.h"
#include "platform/qt/convert.h"
#include "platform/runtime.h"

namespace platform::qt {
namespace {

bool byPerson(Qt::FocusReason reason) {
    switch (reason) {
        case Qt::MouseFocusReason:
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason: return true;
        default: return false;
    }
}

// The widget a press of the mouse is on, until its release. A window that was not active takes the
// press, and Qt gives the pressed widget the focus only once the window has come to the front; that
// focus is the person's, though Qt names the window as its reason.
class PressWatch : public QObject {
public:
    static PressWatch& instance() {
        static auto* watch = new PressWatch(qApp);
        return *watch;
    }
    bool pressing(const QWidget* w) const { return pressed_ && (pressed_ == w || w->isAncestorOf(pressed_)); }

protected:
    bool eventFilter(QObject* object, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && object->isWidgetType())
            pressed_ = static_cast<QWidget*>(object);
        else if (e->type() == QEvent::MouseButtonRelease)
            pressed_ = nullptr;
        return false;
    }

private:
    explicit PressWatch(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }
    QPointer<QWidget> pressed_;
};

}  // namespace

ControlBinding::ControlBinding(Control& control) : control_(control) { control_.attachView(this); }

ControlBinding::~ControlBinding() {
    if (control_.view() == this) control_.attachView(nullptr);
}

WidgetBinding::WidgetBinding(Control& control) : ControlBinding(control) { PressWatch::instance(); }

void WidgetBinding::propertyChanged(Property p) {
    if (!widget_) return;
    const Control& c = control();
    switch (p) {
        case Property::geometry:
            widget_->setGeometry(px(c.left()), px(c.top()), px(c.width()), px(c.height()));
            refresh(p);  // what depends on the size (a caption's fit)
            break;
        case Property::enabled: widget_->setEnabled(c.enabled()); break;
        case Property::visible: widget_->setVisible(c.visible()); break;
        case Property::colors: applyColors(); break;
        case Property::font:
            widget_->setFont(qfont(c.font()));
            refresh(p);
            break;
        case Property::toolTip: widget_->setToolTip(qs(c.toolTip())); break;
        case Property::tabIndex:  // the order is taken from the controls when Tab is pressed
        case Property::focus:     // the core's focus arrives through the Ui
            break;
        default: refresh(p);
    }
}

void WidgetBinding::refreshAll() {
    for (Property p :
         {Property::geometry, Property::text, Property::value, Property::list, Property::enabled,
          Property::visible, Property::borderStyle, Property::colors, Property::font, Property::alignment,
          Property::selection, Property::imeMode, Property::drawing, Property::toolTip, Property::buttons}) {
        propertyChanged(p);
    }
}

void WidgetBinding::applyColors() {
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, qcolor(control().backColor()));
    setTextColor(pal, QPalette::WindowText, control().foreColor());
    widget_->setPalette(pal);
    widget_->setAutoFillBackground(true);
}

void WidgetBinding::takeFocus() {
    if (!widget_) return;
    settingFocus_ = true;
    widget_->setFocus(Qt::OtherFocusReason);
    settingFocus_ = false;
}

void WidgetBinding::focusArrived(Qt::FocusReason reason) {
    if (settingFocus_) return;
    Control& c = control();
    Runtime& runtime = c.runtime();
    if (runtime.focusedControl() == &c) return;
    if (byPerson(reason) || (widget_ && PressWatch::instance().pressing(widget_))) {
        input::focus(c);
        return;
    }
    Control* held = runtime.focusedControl();
    if (held && &held->form() == &c.form()) {
        if (auto* binding = dynamic_cast<ControlBinding*>(held->view())) binding->takeFocus();
        return;
    }
    // The window is back after a dialog of its own took the focus away: the control that had the
    // focus in it has it again, with its GotFocus, so that the program and the keyboard agree.
    Control* last = c.form().activeControl();
    const Form* active = runtime.activeForm();
    if (!held && last && (!active || active == &c.form()) && input::reachable(*last) && last->canFocus())
        input::focus(*last);  // the Ui moves the keyboard there
}

void WidgetBinding::doubleClicked() { input::secondClick(control()); }

}  // namespace platform::qt
