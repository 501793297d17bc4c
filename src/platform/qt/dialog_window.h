#pragma once

#include <QDialog>

#include "platform/qt/form_window.h"

namespace platform::qt {

// A form that is neither the main window nor a child window: a dialog, centred on the main window (on
// the screen when the form asks for it or there is no main window), with no minimize or maximize
// button; shown modally through runModal.
class DialogFormWindow : public FormWindow {
public:
    // parent: the main window, over which the dialog stays, or nullptr.
    DialogFormWindow(Form& form, QWidget* parent);
    ~DialogFormWindow() override;

    QWidget* window() const override;
    // Runs the dialog with its own event loop; returns once the form is hidden or unloaded.
    void runModal();

protected:
    void showWindow() override;
    void hideWindow() override;
    void placeWindow() override;

private:
    void centre();
    void focusFirstControl();
    QPointer<QDialog> dialog_;
};

// Brings a window back to the front once a modal window of its own has closed, so the keyboard is
// with it again.
void returnTo(QWidget* window);

}  // namespace platform::qt
