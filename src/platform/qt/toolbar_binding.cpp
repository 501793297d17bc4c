/*
 * Builds a fixed QToolBar at the top of a main window for a Toolbar control, keeping one QAction
 * per button in actions_, in the control's order; a change of the buttons rebuilds the actions
 * when their count differs, then sets each one's enabled state, and refreshAll replays every
 * property it handles.
 */
#include "platform/qt/toolbar_binding.h"

#include <QAction>
#include <QMainWindow>

#include "platform/input.h"
#include "platform/qt/convert.h"
#include "platform/qt/toolbar_icons.h"

namespace platform::qt {

ToolbarBinding::ToolbarBinding(Toolbar& toolbar, QMainWindow& window)
    : ControlBinding(toolbar), toolbar_(toolbar), widget_(new QToolBar(qs(toolbar.name()), &window)) {
    widget_->setObjectName(qs(toolbar.name()));
    widget_->setMovable(false);
    widget_->setFloatable(false);
    widget_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    widget_->setIconSize(QSize(16, 16));
    // The toolbar is shown and hidden by the program only.
    widget_->toggleViewAction()->setEnabled(false);
    window.addToolBar(Qt::TopToolBarArea, widget_);
}

QAction* ToolbarBinding::buttonAction(int index) const {
    // Indexes run from 1, as the control's buttons do; any index out of range gives nullptr.
    if (index < 1 || index > static_cast<int>(actions_.size())) return nullptr;
    return actions_[static_cast<std::size_t>(index - 1)];
}

void ToolbarBinding::propertyChanged(Property p) {
    // widget_ is a QPointer, so it is nullptr once the toolbar widget has been destroyed; changes
    // after that are ignored.
    if (!widget_) return;
    switch (p) {
        case Property::buttons:
            // Only a different number of buttons rebuilds; otherwise the existing actions stay and
            // are only enabled or disabled.
            if (static_cast<int>(actions_.size()) != toolbar_.buttonCount()) buildButtons();
            showButtonStates();
            break;
        case Property::visible: widget_->setVisible(toolbar_.visible()); break;
        case Property::enabled: widget_->setEnabled(toolbar_.enabled()); break;
        case Property::font: widget_->setFont(qfont(toolbar_.font())); break;
        default: break;
    }
}

void ToolbarBinding::refreshAll() {
    for (Property p : {Property::buttons, Property::visible, Property::enabled, Property::font})
        propertyChanged(p);
}

void ToolbarBinding::buildButtons() {
    // Separators get an action too, so actions_[index - 1] always belongs to the button of that
    // index.
    for (QAction* a : actions_) delete a;
    actions_.clear();
    widget_->clear();
    for (int index = 1; index <= toolbar_.buttonCount(); ++index) {
        const Toolbar::Button& b = toolbar_.button(index);
        QAction* action = nullptr;
        if (b.separator) {
            action = widget_->addSeparator();
        } else {
            action = widget_->addAction(toolbarIcon(b.image), qs(b.caption));
            action->setToolTip(qs(b.toolTip));
            connect(action, &QAction::triggered, this,
                    [this, index] { input::toolbarButton(toolbar_, index); });
        }
        actions_.push_back(action);
    }
}

void ToolbarBinding::showButtonStates() {
    for (int index = 1; index <= toolbar_.buttonCount(); ++index) {
        actions_[static_cast<std::size_t>(index - 1)]->setEnabled(toolbar_.button(index).enabled);
    }
}

}  // namespace platform::qt
