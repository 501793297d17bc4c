#pragma once

#include <QMdiSubWindow>
#include <memory>

#include "platform/qt/form_window.h"
#include "platform/qt/menus.h"

namespace platform::qt {

class MainFormWindow;

// A child window in the main window's MDI area, placed at the form's twips place in the client area,
// its client area at the form's client size; frameless for a form without border, without a close
// box when the form has no control box.
class ChildFormWindow : public FormWindow {
public:
    ChildFormWindow(Form& form, MainFormWindow& main);
    ~ChildFormWindow() override;

    QWidget* window() const override;
    QMdiSubWindow* subWindow() const;
    // The form's own menu bar, which replaces the main window's while this window is active.
    FormMenus* menus() const { return menus_.get(); }
    // Whether the window last took the focus for a press of the mouse in it (its frame or its
    // background; a control that takes the focus moves the form's focus itself); asks once.
    bool takeMouseFocus();

protected:
    void showWindow() override;
    void hideWindow() override;
    void placeWindow() override;
    void menusChanged() override;

private:
    QPointer<MainFormWindow> main_;
    QPointer<QMdiSubWindow> sub_;
    std::unique_ptr<FormMenus> menus_;
};

}  // namespace platform::qt
