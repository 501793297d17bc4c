#pragma once

#include <map>
#include <memory>

#include "platform/qt/form_window.h"
#include "platform/runtime.h"

namespace platform::qt {

class DialogFormWindow;
class MainFormWindow;

// Builds a window for every form the runtime creates and drops it when the form unloads. Which
// window a form gets follows from its properties: a form that is no child window and carries a
// toolbar is the main window; a child window goes into the main window's MDI area; any other form
// is a dialog. The host must outlive the runtime it serves (make it first).
class QtHost : public FormHost {
public:
    QtHost();
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    void formCreated(Form& form) override;
    void formUnloading(Form& form) override;

    // The window of a loaded form, or nullptr.
    FormWindow* windowOf(const Form& form) const;
    // The dialog window of a loaded form that is a dialog, or nullptr.
    DialogFormWindow* dialogOf(const Form& form) const;
    MainFormWindow* mainWindow() const { return main_; }

private:
    std::map<const Form*, std::unique_ptr<FormWindow>> windows_;
    std::map<const Form*, DialogFormWindow*> dialogs_;
    MainFormWindow* main_ = nullptr;
};

}  // namespace platform::qt
