#include "platform/qt/button_bindings.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>
#include <type_traits>
#include <vector>

#include "platform/input.h"
#include "platform/qt/convert.h"

namespace platform::qt {
namespace {

// Reports the focus Qt gives the button to its binding, and hands Enter to the program, which says
// what it does: a command button is pressed, an option or a check box keeps its choice.
template <class Base>
class FocusReporting : public Base {
public:
    explicit FocusReporting(QWidget* parent) : Base(parent) {}
    void setBinding(ButtonBinding* binding) { binding_ = binding; }
    ButtonBinding* binding() const { return binding_; }

protected:
    void focusInEvent(QFocusEvent* e) override {
        Base::focusInEvent(e);
        if (binding_) binding_->focusArrived(e->reason());
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            e->accept();
            if (binding_) binding_->enterPressed();
            return;
        }
        Base::keyPressEvent(e);
    }

private:
    QPointer<ButtonBinding> binding_;
};

// An option or check box whose caption is wider than the room beside the indicator wraps it onto
// the lines its height holds, as the screens' two-line captions expect; Qt draws one line only.
template <class Base>
class Captioned : public FocusReporting<Base> {
public:
    using FocusReporting<Base>::FocusReporting;

protected:
    void paintEvent(QPaintEvent* e) override {
        constexpr bool radio = std::is_same_v<Base, QRadioButton>;
        QStyleOptionButton option;
        this->initStyleOption(&option);
        QStyle* style = this->style();
        const QRect room = style->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, this);
        if (this->fontMetrics().horizontalAdvance(withoutMnemonic(option.text)) <= room.width()) {
            Base::paintEvent(e);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton indicator = option;
        indicator.rect = style->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, this);
        painter.drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox,
                              indicator);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        painter.drawItemText(room, flags, option.palette, this->isEnabled(), option.text,
                             QPalette::WindowText);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = this->fontMetrics().boundingRect(room, flags, option.text).intersected(this->rect());
            focus.backgroundColor = option.palette.color(QPalette::Window);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
};

using PushButton = FocusReporting<QPushButton>;

// The arrow keys move along the option's group, switching the next option on, as the desktop does;
// Qt's own arrows would leave unbound options grouped by nothing.
class RadioButton : public Captioned<QRadioButton> {
public:
    using Captioned::Captioned;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
            case Qt::Key_Up:
            case Qt::Key_Left:
                e->accept();
                if (ButtonBinding* b = binding()) b->moveInGroup(false);
                return;
            case Qt::Key_Down:
            case Qt::Key_Right:
                e->accept();
                if (ButtonBinding* b = binding()) b->moveInGroup(true);
                return;
            default: Captioned::keyPressEvent(e);
        }
    }
};

// Qt toggles these on a click before it reports it; the binding then shows the core's state again.
using CheckWidget = Captioned<QCheckBox>;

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
        case ControlKind::optionButton: return static_cast<const OptionButton&>(c).caption();
        case ControlKind::checkBox: return static_cast<const CheckBox&>(c).caption();
        default: return static_cast<const CommandButton&>(c).caption();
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
    // Qt fills a button with the button colour; an option or check box fills with its back colour,
    // which is its form's unless it has one of its own.
    if (control().kind() != ControlKind::commandButton) button->setBackgroundRole(QPalette::Window);
    button->setCheckable(control().kind() != ControlKind::commandButton);
    connect(button, &QAbstractButton::clicked, this, [this] {
        if (act([this] { input::click(control()); })) showState();
    });
}

void ButtonBinding::refresh(Property p) {
    switch (p) {
        case Property::text: button_->setText(qs(captionOf(control()))); break;
        case Property::value: showState(); break;
        default: break;
    }
}

void ButtonBinding::applyColors() {
    // A command button keeps the face of the desktop; options and check boxes sit on the form.
    if (control().kind() != ControlKind::commandButton) WidgetBinding::applyColors();
}

void ButtonBinding::moveInGroup(bool forward) {
    // The options of one container form a group, in their tab order.
    std::vector<Control*> group;
    for (Control* c : control().parent().children()) {
        if (c->kind() == ControlKind::optionButton && (c == &control() || c->canFocus())) group.push_back(c);
    }
    std::stable_sort(group.begin(), group.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    if (group.size() < 2) return;
    const auto at = std::find(group.begin(), group.end(), &control()) - group.begin();
    const auto n = static_cast<std::ptrdiff_t>(group.size());
    input::click(*group[static_cast<std::size_t>(((forward ? at + 1 : at - 1) % n + n) % n)]);
}

void ButtonBinding::enterPressed() {
    act([this] { input::key(control(), input::kEnter); });
}

void ButtonBinding::showState() {
    const QSignalBlocker block(button_);
    switch (control().kind()) {
        case ControlKind::optionButton:
            button_->setChecked(static_cast<const OptionButton&>(control()).value());
            break;
        case ControlKind::checkBox: {
            const int value = static_cast<const CheckBox&>(control()).value();
            static_cast<QCheckBox*>(button_)->setCheckState(value == 1   ? Qt::Checked
                                                            : value == 2 ? Qt::PartiallyChecked
                                                                         : Qt::Unchecked);
            break;
        }
        default: break;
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
