#pragma once

#include <QList>
#include <QObject>
#include <memory>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/binding.h"

class QAction;
class QMenu;

namespace platform::qt {

// The menu bar of one form: a QMenu for every top-level item that has items (opening it runs the
// item's Click, so its enabling rule runs before the items appear) and a plain action for one that
// has none (it acts on a click). The window that shows the form puts barActions() in a menu bar.
class FormMenus : public QObject {
public:
    explicit FormMenus(const Form& form);
    ~FormMenus() override;

    QList<QAction*> barActions() const { return barActions_; }
    bool empty() const { return barActions_.isEmpty(); }

private:
    QAction* build(MenuItem& item, QMenu* into);

    std::vector<std::unique_ptr<QMenu>> menus_;
    std::vector<std::unique_ptr<ControlBinding>> bindings_;
    QList<QAction*> barActions_;
};

}  // namespace platform::qt
