/*
 * Drives a text box's Qt widget with synthetic key, input-method and mouse events and compares the
 * result with the same probe dialog driven through the core's input calls. The fixture loads one
 * probe into a runtime hosted by Qt and one into a runtime with no host. It puts the focus on
 * Text1 in both and then clears both logs. Each test acts on both sides and compares the logs, the
 * core texts and the widget's shown text.
 */
#include "platform/qt/text_binding.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/input.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_host.h"
#include "platform/scripted_ui.h"
#include "qt_test_forms.h"

using namespace platform;
using qttest::DialogProbe;

namespace {

// A key as the keyboard gives it: the key code and the text it types.
struct Key {
    int key;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// sendEvent delivers each event straight to the widget, so no event loop has to run.
void press(QWidget* w, const Key& k) {
    QKeyEvent down(QEvent::KeyPress, k.key, k.modifiers, k.text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, k.key, k.modifiers, k.text);
    QApplication::sendEvent(w, &up);
}

// The same probe twice: one shown through the Qt layer and driven with Qt events, one driven
// through the core's input calls. What a person does to the first must log what the second logs.
struct TextBindingTest : ::testing::Test {
    ScriptedUi uiQt, uiCore;
    qt::QtHost host;
    qttest::TestRuntime viaQt{uiQt};
    qttest::TestRuntime viaCore{uiCore};
    DialogProbe* a = nullptr;
    DialogProbe* b = nullptr;

    void SetUp() override {
        // The host is set before the form is loaded, so that only the Qt side's probe gets a
        // window and bindings.
        viaQt.setHost(&host);
        a = &viaQt.form<DialogProbe>();
        b = &viaCore.form<DialogProbe>();
        a->show();
        b->show();
        QWidget* window = host.windowOf(*a)->window();
        QApplication::setActiveWindow(window);
        input::focus(a->Text1);
        input::focus(b->Text1);
        edit(a->Text1)->setFocus();
        // The logs are cleared after the focus is set, so the focus entries from this setup never
        // enter the comparisons.
        a->log.clear();
        b->log.clear();
    }

    QLineEdit* edit(TextBox& box) {
        // Looks the binding up in a's window only, so it serves boxes of a; the cast assumes a
        // TextBinding.
        return static_cast<qt::TextBinding*>(host.windowOf(*a)->bindingOf(box))->edit();
    }
    void expectSame() {
        EXPECT_EQ(a->log, b->log);
        EXPECT_EQ(a->Text1.text(), b->Text1.text());
        EXPECT_EQ(edit(a->Text1)->text().toStdString(), a->Text1.text())
            << "the widget shows the core's text";
    }
};

TEST_F(TextBindingTest, TypingGivesKeyPressThenTheEditThenChange) {
    for (const Key& k :
         {Key{Qt::Key_1, "1"}, Key{Qt::Key_2, "2"}, Key{Qt::Key_Period, "."}, Key{Qt::Key_5, "5"},
          Key{Qt::Key_Return, "\r"}, Key{Qt::Key_Backspace, "\b"}, Key{Qt::Key_unknown, "あ"}}) {
        press(edit(a->Text1), k);
    }
    for (int code : {int{'1'}, int{'2'}, int{'.'}, int{'5'}, 13, 8, 0x3042}) input::key(b->Text1, code);
    expectSame();
    // Trace: 1, 2, . and 5 give 12.5, the Enter is swallowed, Backspace removes the 5 and the last
    // key appends its character. 12.5 appears once in the Change log because Enter adds no change
    // of its own.
    EXPECT_EQ(a->Text1.text(), "12.あ");
    const std::vector<std::string> enter{"Text1.KeyPress 13"};
    EXPECT_NE(std::search(a->log.begin(), a->log.end(), enter.begin(), enter.end()), a->log.end());
    EXPECT_EQ(std::count(a->log.begin(), a->log.end(), "Text1.Change 12.5"), 1)
        << "the swallowed Enter changes nothing";
}

TEST_F(TextBindingTest, EnterThatTheHandlerKeepsStillEditsNothing) {
    a->swallowEnter = b->swallowEnter = false;
    press(edit(a->Text1), {Qt::Key_7, "7"});
    // The keypad Enter behaves like Return: the handler sees 13 and the single-line box inserts
    // nothing.
    press(edit(a->Text1), {Qt::Key_Enter, "\r", Qt::KeypadModifier});
    input::type(b->Text1, "7");
    input::key(b->Text1, 13);
    expectSame();
    EXPECT_EQ(a->Text1.text(), "7");
}

TEST_F(TextBindingTest, CaretKeysMoveTheCoresSelectionAndTypingReplacesIt) {
    input::type(a->Text1, "abc");
    input::type(b->Text1, "abc");
    press(edit(a->Text1), {Qt::Key_Left, {}});
    EXPECT_EQ(a->Text1.selStart(), 2);
    // After abc the caret is at 3. Left moves it to 2, and Shift+Left selects b, giving start 1
    // and length 1. X then replaces b to give aXc with the caret at 2.
    press(edit(a->Text1), {Qt::Key_Left, {}, Qt::ShiftModifier});
    EXPECT_EQ(a->Text1.selStart(), 1);
    EXPECT_EQ(a->Text1.selLength(), 1);
    press(edit(a->Text1), {Qt::Key_X, "X"});
    b->Text1.setSelStart(1);
    b->Text1.setSelLength(1);
    input::key(b->Text1, 'X');
    expectSame();
    EXPECT_EQ(a->Text1.text(), "aXc");
    EXPECT_EQ(a->Text1.selStart(), 2);
}

TEST_F(TextBindingTest, DeleteRemovesTheCharacterAfterTheCaretWithoutKeyPress) {
    input::type(a->Text1, "xyz");
    input::type(b->Text1, "xyz");
    press(edit(a->Text1), {Qt::Key_Home, {}});
    press(edit(a->Text1), {Qt::Key_Delete, {}});
    b->Text1.setSelStart(0);
    // Home puts the caret at 0 on the Qt side, so both sides remove x and leave yz.
    input::deleteKey(b->Text1);
    expectSame();
    EXPECT_EQ(a->Text1.text(), "yz");
}

TEST_F(TextBindingTest, CodeThatSelectsTheWholeTextShowsInTheWidget) {
    input::type(a->Text1, "1234");
    a->Text1.selectAll();
    EXPECT_EQ(edit(a->Text1)->selectedText(), "1234");
    a->Text1.setText("56");
    EXPECT_EQ(edit(a->Text1)->text(), "56");
    EXPECT_FALSE(edit(a->Text1)->hasSelectedText());
}

TEST_F(TextBindingTest, PasteReplacesTheSelectionWithTheFirstLineInOneChange) {
    input::type(a->Text1, "12");
    a->Text1.selectAll();
    a->log.clear();
    QGuiApplication::clipboard()->setText("3.5\r\nsecond line");
    // The pasted text stops at the line break and replaces the selected 12 in one step, so the log
    // holds a single Change and no KeyPress.
    press(edit(a->Text1), {Qt::Key_V, "\x16", Qt::ControlModifier});
    EXPECT_EQ(a->Text1.text(), "3.5");
    EXPECT_EQ(a->log, std::vector<std::string>{"Text1.Change 3.5"});
    EXPECT_EQ(edit(a->Text1)->text(), "3.5");
}

TEST_F(TextBindingTest, WhatTheInputMethodCommitsIsTypedCharacterByCharacter) {
    QInputMethodEvent composing("かんじ", {});
    QApplication::sendEvent(edit(a->Text1), &composing);
    EXPECT_EQ(a->Text1.text(), "") << "the composition is not yet text";
    QInputMethodEvent commit;
    // A preedit string changes no core text; only the commit is typed, the same way input::type
    // does it.
    commit.setCommitString("漢字");
    QApplication::sendEvent(edit(a->Text1), &commit);
    input::type(b->Text1, "漢字");
    expectSame();
    EXPECT_EQ(a->Text1.text(), "漢字");
}

TEST_F(TextBindingTest, AClickIsClickAndADoubleClickAddsDblClickOnly) {
    QLineEdit* e = edit(a->Text1);
    const QPointF at(5, 5);
    const QPointF global = e->mapToGlobal(at);
    auto mouse = [&](QEvent::Type type) {
        QMouseEvent ev(type, at, global, Qt::LeftButton,
                       type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &ev);
    };
    mouse(QEvent::MouseButtonPress);
    mouse(QEvent::MouseButtonRelease);
    mouse(QEvent::MouseButtonDblClick);
    mouse(QEvent::MouseButtonRelease);
    input::doubleClick(b->Text1);
    expectSame();
    // The second press arrives as the double-click event, so it adds DblClick without a second
    // Click.
    EXPECT_EQ(a->log, (std::vector<std::string>{"Text1.Click", "Text1.DblClick"}));
}

TEST_F(TextBindingTest, TabFollowsTabIndexAcrossTheForm) {
    // TabIndex: Text2 1, Text1 2, cmd1 3; the others 0 and first.
    press(edit(a->Text1), {Qt::Key_Tab, "\t"});
    // Text1's index is 2, so Tab goes to cmd1 at 3, and the old control's LostFocus is logged
    // before the new one's GotFocus.
    EXPECT_EQ(viaQt.focusedControl(), &a->cmd1);
    EXPECT_EQ(a->log, (std::vector<std::string>{"Text1.LostFocus", "cmd1.GotFocus"}));
    a->log.clear();
    input::focus(a->Text2);
    press(edit(a->Text2), {Qt::Key_Backtab, {}, Qt::ShiftModifier});
    EXPECT_EQ(viaQt.focusedControl()->name(), "cbo2") << "back to the last control of TabIndex 0";
}

TEST_F(TextBindingTest, TheWidgetsUseTheScreenFace) {
    EXPECT_EQ(QFontInfo(edit(a->Text1)->font()).family(), "IPAGothic");
    // 9 × 96 / 72 = 12 pixels.
    EXPECT_EQ(edit(a->Text1)->font().pixelSize(), 12) << "9 pt at 96 dpi";
}

}  // namespace
