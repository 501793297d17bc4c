// A step that fails inside a modal dialog's own event loop, with real clicks and keys: the failure
// ends that step with its one message, nothing escapes into Qt's event loop, and the dialog and
// the program go on.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>

#include "app/form15.h"
#include "support/desktop.h"

using namespace platform;
using qttest::Desktop;

namespace {

void clickOn(Desktop& d, const Control& c) {
    QWidget* w = d.widgetOf(c);
    ASSERT_NE(w, nullptr) << c.name();
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

// Runs `person` from inside the loop of the dialog of F once it is up.
template <class F>
void whenDialogUp(Desktop& d, std::function<void(F&)> person) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [&d, poll, person] {
        F* form = d.app.loaded<F>();
        QWidget* w = form ? d.windowOf(*form) : nullptr;
        if (!w || QApplication::activeModalWidget() != w) return;
        poll->deleteLater();
        poll->stop();
        person(*form);
    });
    poll->start(5);
}

TEST(HandlerErrors, AFailingOkInThePrintDialogEndsInOneMessageAndTheDialogGoesOn) {
    Desktop d;
    d.boxes.closeDialogs = false;
    d.conditions();
    d.app.mdi().Toolbar1.setButtonEnabled(app::kToolbarPrint, true);  // as a stability check offers it
    bool dialogStayed = false;
    bool cancelled = false;
    std::size_t messagesAfterOk = 0;
    whenDialogUp<app::Form15>(d, [&](app::Form15& f) {
        clickOn(d, f.opt1);
        clickOn(d, f.chk_P);
        QTest::keyClicks(d.widgetOf(f.txt_P), "1e39");
        clickOn(d, f.cmd1);  // a number no page can carry
        messagesAfterOk = d.boxes.texts.size();
        dialogStayed = d.app.isLoaded<app::Form15>() && f.visible() && d.windowOf(f)->isVisible();
        clickOn(d, f.cmd1);  // again: the same one message, and still no print
        clickOn(d, f.cmd2);
        cancelled = !d.app.isLoaded<app::Form15>();
    });
    auto* toolbar = d.host.mainWindow()->toolbar();
    QTest::mouseClick(toolbar->toolbarWidget()->widgetForAction(toolbar->buttonAction(app::kToolbarPrint)),
                      Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_EQ(messagesAfterOk, 1u);
    EXPECT_EQ(d.boxes.texts.size(), 2u);
    EXPECT_TRUE(dialogStayed);
    EXPECT_TRUE(cancelled) << "キャンセル after the message closes the dialog";
    EXPECT_EQ(d.app.state.pagesPrinted, 0);
    // The program goes on: the screen under the dialog takes a person's keys again.
    auto& form3 = d.app.form<conditions::Form3>();
    clickOn(d, form3.Text2);
    QTest::keyClicks(d.widgetOf(form3.Text2), "21");
    EXPECT_EQ(form3.Text2.text(), "21");
}

}  // namespace
