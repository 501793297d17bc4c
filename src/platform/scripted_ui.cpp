/*
 * Answers each Ui request from its public queue, front first, and appends an Event to `events` for
 * every request. When a queue is empty, a fixed answer is given instead: the default button, no
 * file, or a modal that does nothing. messages and beeps only filter that log afterwards, and
 * clearLog empties it.
 */
#include "platform/scripted_ui.h"

#include "platform/control.h"
#include "platform/form.h"

namespace platform {

// The low three style bits pick the row and bits 8 and 9 pick the column. For example, style 0x104
// gives row 4, column 1, which is kNo.
int defaultAnswer(int style) {
    const int buttons = style & 0x7;
    const int which = (style & 0x300) >> 8;  // 0 first, 1 second, 2 third
    static const int table[6][3] = {
        {kOk, kOk, kOk},      {kOk, kCancel, kCancel}, {kAbort, kRetry, kIgnore},
        {kYes, kNo, kCancel}, {kYes, kNo, kNo},        {kRetry, kCancel, kCancel},
    };
    // The table has rows 0 to 5 only, so a larger button value falls back to kOk before the table
    // is indexed.
    if (buttons > 5) return kOk;
    return table[buttons][which];
}

int ScriptedUi::messageBox(const std::string& text, int style, const std::optional<std::string>& title) {
    events.push_back({Kind::message, text, style, title});
    // The event is logged before the answer is chosen, so boxes answered by default appear in the
    // log too.
    if (answers.empty()) return defaultAnswer(style);
    const int a = answers.front();
    answers.pop_front();
    return a;
}

void ScriptedUi::beep() { events.push_back({Kind::beep, {}, 0, {}}); }

void ScriptedUi::runModal(Form& form) {
    events.push_back({Kind::modal, form.name(), 0, {}});
    if (modalActions.empty()) return;
    // The action leaves the queue before it runs, so a modal shown inside it takes the next
    // action, not this one.
    auto action = std::move(modalActions.front());
    modalActions.pop_front();
    action(form);
}

void ScriptedUi::focusChanged(Control* control) {
    // A null control, meaning no box has the focus, is logged with empty text.
    events.push_back({Kind::focus, control ? control->form().name() + "." + control->name() : "", 0, {}});
}

std::optional<std::string> ScriptedUi::openFileDialog(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    events.push_back({Kind::openDialog, request.title, 0, {}});
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

std::optional<std::string> ScriptedUi::saveFileDialog(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    events.push_back({Kind::saveDialog, request.title, 0, {}});
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

void ScriptedUi::quit() {
    quitRequested = true;
    events.push_back({Kind::quit, {}, 0, {}});
}

std::vector<ScriptedUi::Event> ScriptedUi::messages() const {
    std::vector<Event> out;
    for (const Event& e : events) {
        if (e.kind == Kind::message) out.push_back(e);
    }
    return out;
}

int ScriptedUi::beeps() const {
    int n = 0;
    for (const Event& e : events) n += e.kind == Kind::beep;
    return n;
}

// The answer queues and quitRequested are kept, so a script can still check for a quit after
// clearing the log.
void ScriptedUi::clearLog() {
    events.clear();
    fileRequests.clear();
}

}  // namespace platform
