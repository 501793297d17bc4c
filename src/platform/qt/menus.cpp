/*
 * Turns a form's menu tree into Qt objects: build recurses through every item, making a QAction
 * for a leaf and a QMenu for an item with sub-items, and gives each a MenuItemBinding so it
 * follows its item's caption, enabling and visibility; top-level actions are collected in
 * barActions_ for the window's menu bar.
 */
#include "platform/qt/menus.h"

#include <QAction>
#include <QMenu>

#include "platform/form.h"
#include "platform/input.h"
#include "platform/qt/convert.h"

namespace platform::qt {
namespace {

class MenuItemBinding : public ControlBinding {
public:
    MenuItemBinding(MenuItem& item, QAction* action) : ControlBinding(item), item_(item), action_(action) {}

    void propertyChanged(Property p) override {
        switch (p) {
            case Property::text:
                action_->setSeparator(item_.isSeparator());
                if (!item_.isSeparator()) action_->setText(qs(item_.caption()));
                break;
            case Property::enabled: action_->setEnabled(item_.enabled()); break;
            case Property::visible: action_->setVisible(item_.visible()); break;
            default: break;
        }
    }
    void refreshAll() override {
        for (Property p : {Property::text, Property::enabled, Property::visible}) propertyChanged(p);
    }

private:
    MenuItem& item_;
    QPointer<QAction> action_;
};

}  // namespace

FormMenus::FormMenus(const Form& form) {
    for (MenuItem* item : form.menuBar()) barActions_.append(build(*item, nullptr));
}

FormMenus::~FormMenus() = default;

QAction* FormMenus::build(MenuItem& item, QMenu* into) {
    QAction* action = nullptr;
    if (item.items().empty()) {
        action = new QAction(this);
        // The lambda holds the item by reference, so the MenuItem must outlive this FormMenus.
        connect(action, &QAction::triggered, this, [&item] { input::menu(item); });
        if (into) into->addAction(action);
    } else {
        auto menu = std::make_unique<QMenu>();
        connect(menu.get(), &QMenu::aboutToShow, this, [&item] { input::menu(item); });
        for (MenuItem* sub : item.items()) build(*sub, menu.get());
        action = menu->menuAction();
        if (into) into->addMenu(menu.get());
        // Kept in menus_ so the QMenu lives as long as the FormMenus; its menuAction is what the
        // parent menu or the bar shows.
        menus_.push_back(std::move(menu));
    }
    auto binding = std::make_unique<MenuItemBinding>(item, action);
    // Applies caption, enabling and visibility once, before any change is reported.
    binding->refreshAll();
    bindings_.push_back(std::move(binding));
    return action;
}

}  // namespace platform::qt
