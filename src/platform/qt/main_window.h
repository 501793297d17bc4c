#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <memory>
#include <vector>

#include "platform/qt/form_window.h"
#include "platform/qt/menus.h"
#include "platform/qt/toolbar_binding.h"

class QMdiSubWindow;

namespace platform::qt {

// The main window and its child windows know each other, as an MDI area and its sub-windows do: a
// child places itself in the area and has the menu bar follow it; the main window shows the active
// child's menus and activates its form. So each source includes the other's header.
class ChildFormWindow;
class MdiKeys;

// The window of the form that carries the toolbar: a QMainWindow with the form's menu bar, its
// toolbar and an MDI area for the child windows. The menu bar shows the menus of the active child
// window when that has a menu bar of its own, else the main form's.
class MainFormWindow : public FormWindow {
public:
    explicit MainFormWindow(Form& form);
    ~MainFormWindow() override;

    QWidget* window() const override;
    QMainWindow* mainWidget() const;
    QMdiArea* mdiArea() const;
    ToolbarBinding* toolbar() const { return toolbar_; }

    void addChild(ChildFormWindow& child);
    void removeChild(ChildFormWindow& child);
    void refreshMenuBar();
    // Closing the main window: the form's QueryUnload may keep it open.
    void queryClose(QCloseEvent* e);

protected:
    void showWindow() override;
    void hideWindow() override;
    void placeWindow() override;
    void menusChanged() override { refreshMenuBar(); }

private:
    void bindMainControls();
    void subWindowActivated(QMdiSubWindow* sub);
    ChildFormWindow* childOf(const QMdiSubWindow* sub) const;

    QPointer<QMainWindow> widget_;
    QMdiArea* area_ = nullptr;
    MdiKeys* mdiKeys_ = nullptr;
    std::unique_ptr<FormMenus> menus_;
    ToolbarBinding* toolbar_ = nullptr;
    std::vector<QPointer<ChildFormWindow>> children_;
    QPointer<FormMenus> shownMenus_;
    bool menuBarBuilt_ = false;
};

}  // namespace platform::qt
