#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "platform/qt/form_window.h"
#include "platform/qt/menus.h"

namespace platform::qt {

// A child window in the main window's MDI area, placed at the form's twips place in the client area,
// its client area at the form's client size; frameless for a form without border, without a close
// box when the form has no control box. It knows nothing of the main window: the window that holds
// the area follows it through its signals.
class ChildFormWindow : public FormWindow {
    Q_OBJECT

public:
    ChildFormWindow(Form& form, QMdiArea& area);
    ~ChildFormWindow() override;

    QWidget* window() const override;
    QMdiSubWindow* subWindow() const;
    // The form's own menu bar, which replaces the main window's while this window is active.
    FormMenus* menus() const { return menus_.get(); }
    // Whether the window last took the focus for a press of the mouse in it (its frame or its
    // background; a control that takes the focus moves the form's focus itself); asks once.
    bool takeMouseFocus();

signals:
    // Shown, hidden or given other menus: the menu bar that follows the active child is stale.
    void menusStale();
    // The window is going: whoever keeps it lets go of it.
    void leaving(ChildFormWindow* child);

protected:
    void showWindow() override;
    void hideWindow() override;
    void placeWindow() override;
    void menusChanged() override;

private:
    QPointer<QMdiArea> area_;
    QPointer<QMdiSubWindow> sub_;
    std::unique_ptr<FormMenus> menus_;
};

}  // namespace platform::qt
