#pragma once

#include "platform/ui.h"

namespace platform::qt {

class QtHost;

// The services a person and the desktop give, realised with Qt: message boxes, beep, modal
// dialogs, the keyboard focus, the file dialogs and the end of the program.
class QtUi : public Ui {
public:
    // The host whose windows the modal forms are shown in.
    explicit QtUi(const QtHost& host) : host_(host) {}

    int messageBox(const std::string& text, int style, const std::optional<std::string>& title) override;
    void beep() override;
    void runModal(Form& form) override;
    void focusChanged(Control* control) override;
    std::optional<std::string> openFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileDialog(const FileDialogRequest& request) override;
    // Leaves every event loop at once: no window is asked again whether it may close.
    void quit() override;

private:
    const QtHost& host_;
};

}  // namespace platform::qt
