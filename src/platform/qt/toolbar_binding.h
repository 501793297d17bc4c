#pragma once

#include <QToolBar>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/binding.h"

class QAction;
class QMainWindow;

namespace platform::qt {

// The main window's toolbar: a button for each of the control's buttons (caption under its image,
// tool tip), enabled per button, shown or hidden as a whole; a click goes to input::toolbarButton.
class ToolbarBinding : public ControlBinding {
public:
    ToolbarBinding(Toolbar& toolbar, QMainWindow& window);
    QToolBar* toolbarWidget() const { return widget_; }
    // The action of the button with this index (from 1), for tests and screenshots.
    QAction* buttonAction(int index) const;

    void propertyChanged(Property p) override;
    void refreshAll() override;

private:
    void buildButtons();
    void showButtonStates();

    Toolbar& toolbar_;
    QPointer<QToolBar> widget_;
    std::vector<QAction*> actions_;
};

}  // namespace platform::qt
