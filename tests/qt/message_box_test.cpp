/*
 * These tests check the Qt message box layer in three steps: a style number mapped to buttons,
 * default button and icon; the box that makeMessageBox builds from text, style and optional title;
 * and QtUi running that box modally and returning the pressed button. The modal tests call
 * answerNextBox before messageBox because its zero-delay timer fires only once the box's own event
 * loop is running.
 */
#include "platform/qt/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_ui.h"
#include "platform/ui.h"

using namespace platform;
using platform::qt::MessageButtons;

namespace {

// Read across the table, the style number alone picks the buttons, the default and the icon: 4 and
// 260 give the same Yes/No buttons but move the default from Yes to No, and 260 and 276 differ
// only in the icon.
TEST(MessageBox, StyleValuesGiveButtonsIconAndDefault) {
    struct Case {
        int style;
        MessageButtons expected;
    };
    const Case cases[] = {
        {0, {{kOk}, kOk, QMessageBox::NoIcon}},
        {4, {{kYes, kNo}, kYes, QMessageBox::NoIcon}},
        {256, {{kOk}, kOk, QMessageBox::NoIcon}},
        {257, {{kOk, kCancel}, kCancel, QMessageBox::NoIcon}},
        {260, {{kYes, kNo}, kNo, QMessageBox::NoIcon}},
        {276, {{kYes, kNo}, kNo, QMessageBox::Critical}},
        {289, {{kOk, kCancel}, kCancel, QMessageBox::Question}},
        {3 + 48, {{kYes, kNo, kCancel}, kYes, QMessageBox::Warning}},
        {3 + 64 + 512, {{kYes, kNo, kCancel}, kCancel, QMessageBox::Information}},
    };
    // Comparing whole MessageButtons values needs their equality operator, and streaming the style
    // names the failing row.
    for (const Case& c : cases) EXPECT_EQ(qt::styleToButtons(c.style), c.expected) << "style " << c.style;
}

// Texts are collected in box.buttons() order, so the comparisons below also check the order of the
// buttons.
std::vector<QString> buttonTexts(const QMessageBox& box) {
    std::vector<QString> texts;
    for (QAbstractButton* b : box.buttons()) texts.push_back(b->text());
    return texts;
}

// A std::nullopt title and an empty title both fall back to the application's title, while a given
// title is used as it stands.
TEST(MessageBox, TheBoxCarriesJapaneseButtonsAndTheTitleRule) {
    const auto exitBox = qt::makeMessageBox(nullptr, "終了してもよろしいですか?", 4, std::nullopt);
    EXPECT_EQ(exitBox->windowTitle(), "クレタム") << "no title of its own: the application's";
    EXPECT_EQ(exitBox->text(), "終了してもよろしいですか?");
    EXPECT_EQ(buttonTexts(*exitBox), (std::vector<QString>{"はい(&Y)", "いいえ(&N)"}));
    EXPECT_EQ(exitBox->defaultButton()->text(), "はい(&Y)");

    const auto closeBox = qt::makeMessageBox(nullptr, "閉じてもよろしいですか？", 289, std::string("確認"));
    EXPECT_EQ(closeBox->windowTitle(), "確認");
    EXPECT_EQ(closeBox->icon(), QMessageBox::Question);
    EXPECT_EQ(closeBox->defaultButton()->text(), "キャンセル");

    const auto untitled = qt::makeMessageBox(nullptr, "鉄筋の種類を選択してください。", 256, std::string());
    // A window system shows no empty title: it would put the name of the program's file there.
    EXPECT_EQ(untitled->windowTitle(), "クレタム") << "an empty title: the application's";
    EXPECT_EQ(buttonTexts(*untitled), std::vector<QString>{"OK"});
}

// Answers a box that the Ui is about to run, from inside its loop.
void answerNextBox(const std::function<void(QMessageBox&)>& person) {
    // The timer is queued before messageBox starts and fires inside the box's loop, where
    // activeModalWidget is the box; an ASSERT failure in the lambda only leaves the lambda.
    QTimer::singleShot(0, [person] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        person(*box);
    });
}

// With style 260 the buttons are Yes then No, so index 1 must answer kNo and index 0 kYes.
TEST(MessageBox, TheUiRunsTheBoxModallyAndReturnsThePressedButton) {
    qt::QtHost host;
    qt::QtUi ui{host};
    answerNextBox([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "確認");
        // Clicking ends the modal loop, which lets messageBox return.
        box.buttons().at(1)->click();
    });
    EXPECT_EQ(ui.messageBox("終了してもよろしいですか？", 260, std::string("確認")), kNo);
    answerNextBox([](QMessageBox& box) { box.buttons().at(0)->click(); });
    EXPECT_EQ(ui.messageBox("終了してもよろしいですか？", 260, std::string("確認")), kYes);
}

// Style 257 has OK and Cancel buttons, and Escape must give kCancel even though no button was
// clicked.
TEST(MessageBox, EscapeAnswersCancel) {
    qt::QtHost host;
    qt::QtUi ui{host};
    answerNextBox([](QMessageBox& box) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The key is sent straight to the box, so the outcome does not depend on which window has
        // keyboard focus.
        QApplication::sendEvent(&box, &esc);
    });
    EXPECT_EQ(ui.messageBox("上書き保存してもよろしいですか？", 257, std::string("確認")), kCancel);
}

}  // namespace
