#include "platform/qt/binding.h"

#include <QPalette>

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
        case Qt::ShortcutFocusReason:
            return true;
        default:
            return false;
    }
}

}  // namespace

ControlBinding::ControlBinding(Control& control) : control_(control) { control_.attachView(this); }

ControlBinding::~ControlBinding() {
    if (control_.view() == this) control_.attachView(nullptr);
}

WidgetBinding::WidgetBinding(Control& control) : ControlBinding(control) {}

void WidgetBinding::propertyChanged(Property p) {
    if (!widget_) return;
    const Control& c = control();
    switch (p) {
        case Property::Geometry:
            widget_->setGeometry(px(c.left()), px(c.top()), px(c.width()), px(c.height()));
            break;
        case Property::Enabled:
            widget_->setEnabled(c.enabled());
            break;
        case Property::Visible:
            widget_->setVisible(c.visible());
            break;
        case Property::Colors:
            applyColors();
            break;
        case Property::Font:
            widget_->setFont(qfont(c.font()));
            break;
        case Property::ToolTip:
            widget_->setToolTip(qs(c.toolTip()));
            break;
        case Property::TabIndex:  // the order is taken from the controls when Tab is pressed
        case Property::Focus:     // the core's focus arrives through the Ui
            break;
        default:
            refresh(p);
    }
}

void WidgetBinding::refreshAll() {
    for (Property p :
         {Property::Geometry, Property::Text, Property::Value, Property::List, Property::Enabled,
          Property::Visible, Property::BorderStyle, Property::Colors, Property::Font, Property::Alignment,
          Property::Selection, Property::ImeMode, Property::Drawing, Property::ToolTip, Property::Buttons}) {
        propertyChanged(p);
    }
}

void WidgetBinding::applyColors() {
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, qcolor(control().backColor()));
    pal.setColor(QPalette::WindowText, qcolor(control().foreColor()));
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
    if (byPerson(reason)) {
        input::focus(c);
        return;
    }
    Control* held = runtime.focusedControl();
    if (held && &held->form() == &c.form()) {
        if (auto* binding = dynamic_cast<ControlBinding*>(held->view())) binding->takeFocus();
    }
}

void WidgetBinding::doubleClicked() { input::secondClick(control()); }

}  // namespace platform::qt
