#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/control.h"

namespace platform::qt {

// The Qt side of one control: mirrors the control's properties and turns a person's input into the
// core's input calls. The core stays the owner of every value; a binding only shows it.
class ControlBinding : public QObject, public ControlView {
public:
    explicit ControlBinding(Control& control);
    ~ControlBinding() override;

    Control& control() const { return control_; }
    // Shows every property, as after creation.
    virtual void refreshAll() = 0;
    // The core moved its focus to this control.
    virtual void takeFocus() {}

protected:
    // Runs a person's action through the core; false when the binding went away meanwhile (the
    // action unloaded the form), so the caller must not touch its members any more.
    template <class Fn>
    bool act(Fn&& fn) {
        QPointer<ControlBinding> self(this);
        fn();
        return !self.isNull();
    }

private:
    Control& control_;
};

// A control shown as a widget of its own at its twips place in its container.
class WidgetBinding : public ControlBinding {
public:
    explicit WidgetBinding(Control& control);

    QWidget* widget() const { return widget_; }
    void propertyChanged(Property p) final;
    void refreshAll() final;
    void takeFocus() override;
    // Qt moved the keyboard focus into the widget: a person's move goes to the core; a focus Qt
    // gives on its own (a window coming to the front) yields to the core's focus.
    void focusArrived(Qt::FocusReason reason);

protected:
    // Derived classes make their widget in their constructor body, once this object is complete.
    void setWidget(QWidget* widget) { widget_ = widget; }
    // Properties of the control's own kind.
    virtual void refresh(Property p) = 0;
    // Foreground and background; the default fills the widget with the control's back colour.
    virtual void applyColors();
    // A double click after the click that its first press and release gave (DblClick only).
    void doubleClicked();

private:
    QPointer<QWidget> widget_;
    bool settingFocus_ = false;
};

}  // namespace platform::qt
