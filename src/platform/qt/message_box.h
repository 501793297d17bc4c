#pragma once

#include <QMessageBox>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::qt {

// What a message-box style value asks for: the buttons (as the answers they give, in the order they
// stand), the answer of the button that has the focus first, and the icon.
struct MessageButtons {
    std::vector<int> answers;
    int defaultAnswer = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    friend bool operator==(const MessageButtons&, const MessageButtons&) = default;
};

MessageButtons styleToButtons(int style);

// The box of one question, not yet shown; its buttons carry their answers (see answerOf).
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const std::string& text, int style,
                                            const std::optional<std::string>& title);
// The answer of the button the person pressed in a box made by makeMessageBox.
int answerOf(const QMessageBox& box);

}  // namespace platform::qt
