#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/form.h"
#include "platform/qt/control_factory.h"

namespace platform::qt {

// The window that shows one form: the main window, a child window in its MDI area or a dialog.
// It mirrors the form's show, hide, place and caption and owns the bindings of its controls.
class FormWindow : public QObject, public FormView {
public:
    ~FormWindow() override;

    Form& form() const { return form_; }
    // The top-level widget of the form: what a screenshot grabs.
    virtual QWidget* window() const = 0;
    // The client area that holds the controls (none for the main window, whose client area is the
    // MDI area).
    QWidget* surface() const { return surface_; }
    // The control whose widget is (or holds) `w`, or nullptr.
    Control* controlShownBy(const QWidget* w) const;
    // The binding of a control of this form, or nullptr.
    ControlBinding* bindingOf(const Control& c) const;

    void formChanged(FormProperty p) override;
    // The person closes the window by its frame: the form's QueryUnload decides, then it unloads.
    void requestClose();

protected:
    explicit FormWindow(Form& form);

    // Makes the client area at the form's client size, with the form's controls on it.
    QWidget* makeSurface(QWidget* parent);
    // Lets go of the form and drops the widgets: bindings first, so that nothing Qt does while the
    // window goes (focus moving elsewhere) reaches the form any more.
    void release(QWidget* top);
    // Window flags of the form's border and title-bar buttons, on top of `base`.
    Qt::WindowFlags frameFlags(Qt::WindowFlags base) const;

    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;
    virtual void placeWindow() = 0;
    virtual void menusChanged() {}

    Bindings bindings_;

private:
    Form& form_;
    QPointer<QWidget> surface_;
    bool released_ = false;
};

}  // namespace platform::qt
