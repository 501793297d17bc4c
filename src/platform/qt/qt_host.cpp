/*
 * Gives each created form a main, child or dialog window; windows_ owns them all, while dialogs_
 * and main_ are plain pointers into it. Erasing a windows_ entry destroys its window, so
 * formUnloading clears those pointers first, and a child needs the main window's MDI area to
 * exist.
 */
#include "platform/qt/qt_host.h"

#include <algorithm>
#include <stdexcept>

#include "platform/qt/child_window.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/main_window.h"

namespace platform::qt {
namespace {

bool carriesToolbar(const Form& form) {
    const auto controls = form.allControls();
    return std::any_of(controls.begin(), controls.end(),
                       [](const Control* c) { return c->kind() == ControlKind::toolbar; });
}

}  // namespace

QtHost::QtHost() = default;

QtHost::~QtHost() {
    // Child windows first: they live in the main window.
    while (!windows_.empty()) {
        // Each pass unloads a window other than the main one; the main one goes only when it is
        // the last entry, and every formUnloading erases one entry, so the loop ends.
        auto it = std::find_if(windows_.begin(), windows_.end(),
                               [this](const auto& entry) { return entry.second.get() != main_; });
        if (it == windows_.end()) it = windows_.begin();
        formUnloading(it->second->form());
    }
}

void QtHost::formCreated(Form& form) {
    std::unique_ptr<FormWindow> window;
    if (!form.mdiChild() && carriesToolbar(form)) {
        // A second qualifying form throws rather than replacing main_.
        if (main_) throw std::logic_error("a second main window: " + form.name());
        auto mainWindow = std::make_unique<MainFormWindow>(form);
        main_ = mainWindow.get();
        window = std::move(mainWindow);
    } else if (form.mdiChild()) {
        if (!main_) throw std::logic_error("a child window before the main window: " + form.name());
        auto child = std::make_unique<ChildFormWindow>(form, *main_->mdiArea());
        main_->addChild(*child);
        window = std::move(child);
    } else {
        // A dialog made before the main window has no parent window.
        auto dialog = std::make_unique<DialogFormWindow>(form, main_ ? main_->window() : nullptr);
        dialogs_[&form] = dialog.get();
        window = std::move(dialog);
    }
    windows_[&form] = std::move(window);
}

void QtHost::formUnloading(Form& form) {
    const auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    if (it->second.get() == main_) main_ = nullptr;
    dialogs_.erase(&form);
    windows_.erase(it);
}

FormWindow* QtHost::windowOf(const Form& form) const {
    const auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.get();
}

DialogFormWindow* QtHost::dialogOf(const Form& form) const {
    const auto it = dialogs_.find(&form);
    return it == dialogs_.end() ? nullptr : it->second;
}

}  // namespace platform::qt
