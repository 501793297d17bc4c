#pragma once

#include "platform/controls.h"
#include "platform/qt/binding.h"

class QAbstractButton;

namespace platform::qt {

// Command buttons, option buttons and check boxes: a click goes through input::click, and the state
// shown is always the core's (Qt never toggles an option or a check box by itself).
class ButtonBinding : public WidgetBinding {
public:
    ButtonBinding(Control& control, QAbstractButton* button);
    QAbstractButton* button() const { return button_; }

protected:
    void refresh(Property p) override;
    void applyColors() override;

private:
    void showState();
    QAbstractButton* button_;
};

std::unique_ptr<ButtonBinding> bindCommandButton(CommandButton& button, QWidget* parent);
std::unique_ptr<ButtonBinding> bindOptionButton(OptionButton& option, QWidget* parent);
std::unique_ptr<ButtonBinding> bindCheckBox(CheckBox& box, QWidget* parent);

}  // namespace platform::qt
