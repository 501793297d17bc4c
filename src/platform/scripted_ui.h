#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace platform {

// The Ui of headless runs: records what the program asked of a person and answers from queues.
class ScriptedUi : public Ui {
public:
    enum class Kind { message, beep, modal, focus, openDialog, saveDialog, quit };
    struct Event {
        Kind kind;
        std::string text;  // message text, form name of a modal show, control name of a focus change
        int style = 0;
        std::optional<std::string> title;
    };

    int messageBox(const std::string& text, int style, const std::optional<std::string>& title) override;
    void beep() override;
    void runModal(Form& form) override;
    void focusChanged(Control* control) override;
    std::optional<std::string> openFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileDialog(const FileDialogRequest& request) override;
    void quit() override;

    // Answers of the next message boxes; without one a box is answered with its default button.
    std::deque<int> answers;
    // What the person does inside the next modal dialogs; without one the dialog just stays up.
    std::deque<std::function<void(Form&)>> modalActions;
    // Files the person picks in the next file dialogs; nullopt is Cancel.
    std::deque<std::optional<std::string>> files;

    std::vector<Event> events;
    std::vector<FileDialogRequest> fileRequests;
    bool quitRequested = false;

    std::vector<Event> messages() const;
    int beeps() const;
    // Forgets what was recorded (not the queues).
    void clearLog();
};

// The button a message box of this style answers when Enter is pressed.
int defaultAnswer(int style);

}  // namespace platform
