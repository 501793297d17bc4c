#pragma once

#include <optional>
#include <string>

namespace platform {

class Form;
class Control;

// Answers of a message box.
enum MessageAnswer { kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7 };

// Style values of a message box: buttons + icon + default button, as the screens pass them.
namespace msg {
constexpr int kOkOnly = 0, kOkCancel = 1, kYesNoCancel = 3, kYesNo = 4;
constexpr int kCritical = 16, kQuestion = 32, kExclamation = 48, kInformation = 64;
constexpr int kDefaultButton2 = 256, kDefaultButton3 = 512;
}  // namespace msg

// The caption every window and message box without its own title shows.
inline constexpr const char* kApplicationTitle = "クレタム";

struct FileDialogRequest {
    std::string title;
    std::string initialFolder;
    std::string filter;    // "クレタム(.rcy)|*.rcy"
    std::string fileName;  // proposed name
};

// Everything that needs a person or the desktop. The Qt layer realises it with real widgets; the
// tests use a scripted one that records what the program asked and answers from a queue.
class Ui {
public:
    virtual ~Ui() = default;
    // title: nullopt or an empty title shows the application title.
    virtual int messageBox(const std::string& text, int style, const std::optional<std::string>& title) = 0;
    virtual void beep() = 0;
    // Shows the form modally; returns when it has been hidden or unloaded.
    virtual void runModal(Form& form) = 0;
    // The program's focus moved to this control (nullptr: no control has it).
    virtual void focusChanged(Control* control) = 0;
    virtual std::optional<std::string> openFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFileDialog(const FileDialogRequest& request) = 0;
    // Ends the program at once.
    virtual void quit() = 0;
};

// The title of the program's error boxes.
inline constexpr const char* kErrorTitle = "エラーメッセージ";

// An error box: the text and an OK button under the title "エラーメッセージ".
inline void showError(Ui& ui, const std::string& text) {
    ui.messageBox(text, msg::kOkOnly | msg::kDefaultButton2, kErrorTitle);
}

}  // namespace platform
