#pragma once

#include <memory>

#include "platform/controls.h"
#include "platform/qt/binding.h"

class QAbstractButton;

namespace platform::qt {

// Command buttons, option buttons and check boxes: a click goes through input::click, and the state
// shown is always the core's, whatever Qt made of the click.
class ButtonBinding : public WidgetBinding {
public:
    explicit ButtonBinding(Control& control);
    QAbstractButton* button() const { return button_; }
    // Takes the widget that shows the button (made by the bind functions below).
    void setButton(QAbstractButton* button);
    // An arrow key on an option: the next (or previous) option of its group takes the focus and is
    // switched on, wrapping around; options that cannot take the focus are passed over.
    void moveInGroup(bool forward);
    // Enter on the button: a key of the control, with what the program makes of it.
    void enterPressed();

protected:
    void refresh(Property p) override;
    void applyColors() override;

private:
    void showState();
    QAbstractButton* button_ = nullptr;
};

std::unique_ptr<ButtonBinding> bindCommandButton(CommandButton& button, QWidget* parent);
std::unique_ptr<ButtonBinding> bindOptionButton(OptionButton& option, QWidget* parent);
std::unique_ptr<ButtonBinding> bindCheckBox(CheckBox& box, QWidget* parent);

}  // namespace platform::qt
