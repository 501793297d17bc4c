#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <memory>
#include <vector>

#include "platform/qt/child_window.h"
#include "platform/qt/form_window.h"
#include "platform/qt/menus.h"
#include "platform/qt/toolbar_binding.h"

class QMdiSubWindow;

namespace platform::qt {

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

    // A child placed in the MDI area: the menu bar follows it until it goes.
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
