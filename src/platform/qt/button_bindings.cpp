#include "platform/qt/button_bindings.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/input.h"
#include "platform/qt/convert.h"

namespace platform::qt {
namespace {

// Reports the focus Qt gives the button to its binding.
template <class Base>
class FocusReporting : public Base {
public:
    explicit FocusReporting(QWidget* parent) : Base(parent) {}
    void setBinding(WidgetBinding* binding) { binding_ = binding; }

protected:
    void focusInEvent(QFocusEvent* e) override {
        Base::focusInEvent(e);
        if (binding_) binding_->focusArrived(e->reason());
    }

private:
    QPointer<WidgetBinding> binding_;
};

class PushButton : public FocusReporting<QPushButton> {
public:
    using FocusReporting::FocusReporting;

protected:
    // Enter presses the focused button, in a dialog as in a child window.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            e->accept();
            click();
            return;
        }
        FocusReporting::keyPressEvent(e);
    }
};

// Qt toggles these on a click before it reports it; the binding then shows the core's state again.
using RadioButton = FocusReporting<QRadioButton>;
using CheckWidget = FocusReporting<QCheckBox>;

template <class Widget>
std::unique_ptr<ButtonBinding> bind(Control& control, QWidget* parent) {
    auto binding = std::make_unique<ButtonBinding>(control);
    auto* widget = new Widget(parent);
    widget->setBinding(binding.get());
    binding->setButton(widget);
    return binding;
}

const std::string& captionOf(const Control& c) {
    switch (c.kind()) {
        case ControlKind::OptionButton:
            return static_cast<const OptionButton&>(c).caption();
        case ControlKind::CheckBox:
            return static_cast<const CheckBox&>(c).caption();
        default:
            return static_cast<const CommandButton&>(c).caption();
    }
}

}  // namespace

ButtonBinding::ButtonBinding(Control& control) : WidgetBinding(control) {}

void ButtonBinding::setButton(QAbstractButton* button) {
    button_ = button;
    setWidget(button);
    if (auto* push = qobject_cast<QPushButton*>(button)) push->setAutoDefault(false);
    if (auto* radio = qobject_cast<QRadioButton*>(button)) radio->setAutoExclusive(false);
    if (auto* check = qobject_cast<QCheckBox*>(button)) check->setTristate(true);
    button->setCheckable(control().kind() != ControlKind::CommandButton);
    connect(button, &QAbstractButton::clicked, this, [this] {
        if (act([this] { input::click(control()); })) showState();
    });
}

void ButtonBinding::refresh(Property p) {
    switch (p) {
        case Property::Text:
            button_->setText(qs(captionOf(control())));
            break;
        case Property::Value:
            showState();
            break;
        default:
            break;
    }
}

void ButtonBinding::applyColors() {
    // A command button keeps the face of the desktop; options and check boxes sit on the form.
    if (control().kind() != ControlKind::CommandButton) WidgetBinding::applyColors();
}

void ButtonBinding::showState() {
    const QSignalBlocker block(button_);
    switch (control().kind()) {
        case ControlKind::OptionButton:
            button_->setChecked(static_cast<const OptionButton&>(control()).value());
            break;
        case ControlKind::CheckBox: {
            const int value = static_cast<const CheckBox&>(control()).value();
            static_cast<QCheckBox*>(button_)->setCheckState(value == 1   ? Qt::Checked
                                                            : value == 2 ? Qt::PartiallyChecked
                                                                         : Qt::Unchecked);
            break;
        }
        default:
            break;
    }
}

std::unique_ptr<ButtonBinding> bindCommandButton(CommandButton& button, QWidget* parent) {
    return bind<PushButton>(button, parent);
}

std::unique_ptr<ButtonBinding> bindOptionButton(OptionButton& option, QWidget* parent) {
    return bind<RadioButton>(option, parent);
}

std::unique_ptr<ButtonBinding> bindCheckBox(CheckBox& box, QWidget* parent) {
    return bind<CheckWidget>(box, parent);
}

}  // namespace platform::qt
