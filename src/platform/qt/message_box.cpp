#include "platform/qt/message_box.h"

#include <QAbstractButton>
#include <QPushButton>

#include "platform/qt/convert.h"
#include "platform/scripted_ui.h"
#include "platform/ui.h"

namespace platform::qt {
namespace {

constexpr const char* kAnswerProperty = "kuretamuAnswer";

std::vector<int> buttonsOf(int style) {
    switch (style & 0x7) {
        case msg::kOkCancel: return {kOk, kCancel};
        case msg::kYesNoCancel: return {kYes, kNo, kCancel};
        case msg::kYesNo: return {kYes, kNo};
        default: return {kOk};
    }
}

QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
        case msg::kCritical: return QMessageBox::Critical;
        case msg::kQuestion: return QMessageBox::Question;
        case msg::kExclamation: return QMessageBox::Warning;
        case msg::kInformation: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

QString buttonText(int answer) {
    switch (answer) {
        case kCancel: return QStringLiteral("キャンセル");
        case kYes: return QStringLiteral("はい(&Y)");
        case kNo: return QStringLiteral("いいえ(&N)");
        default: return QStringLiteral("OK");
    }
}

QMessageBox::ButtonRole roleOf(int answer) {
    switch (answer) {
        case kCancel: return QMessageBox::RejectRole;
        case kYes: return QMessageBox::YesRole;
        case kNo: return QMessageBox::NoRole;
        default: return QMessageBox::AcceptRole;
    }
}

}  // namespace

MessageButtons styleToButtons(int style) {
    MessageButtons b;
    b.answers = buttonsOf(style);
    // The same rule answers a box in the headless runs.
    b.defaultAnswer = defaultAnswer(style);
    b.icon = iconOf(style);
    return b;
}

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const std::string& text, int style,
                                            const std::optional<std::string>& title) {
    const MessageButtons buttons = styleToButtons(style);
    auto box = std::make_unique<QMessageBox>(parent);
    // A box without a title of its own, or with an empty one, shows the program's: the window system
    // would show the name of the program's file in an empty title bar.
    box->setWindowTitle(qs(title && !title->empty() ? *title : kApplicationTitle));
    box->setText(qs(text));
    box->setTextFormat(Qt::PlainText);
    box->setIcon(buttons.icon);
    for (int answer : buttons.answers) {
        QPushButton* button = box->addButton(buttonText(answer), roleOf(answer));
        button->setProperty(kAnswerProperty, answer);
        if (answer == buttons.defaultAnswer) box->setDefaultButton(button);
    }
    return box;
}

int answerOf(const QMessageBox& box) {
    // Esc and the close box count as Qt's escape button (Cancel, No or the only button); a box that
    // was never run answers with its default button.
    const QAbstractButton* pressed = box.clickedButton() ? box.clickedButton() : box.defaultButton();
    return pressed->property(kAnswerProperty).toInt();
}

}  // namespace platform::qt
