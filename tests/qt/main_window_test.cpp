/*
 * Drives the Qt main window through a fixture that supplies main, app, host and ui as used below.
 * Each test reads the menu bar and toolbar from the live Qt widgets, triggers actions as a person
 * would, then checks the widgets together with the application's state: which forms are loaded,
 * which items are enabled, and which messages the scripted ui recorded. The tests cover the
 * start-up layout, the File menu's enabling rule, the New command, the reference window, closing
 * with a confirmation and a saved picture of the window.
 */
#include "platform/qt/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>

#include "app/application.h"
#include "app/form10.h"
#include "app/mdi_form1.h"
#include "conditions/form3.h"
#include "platform/input.h"
#include "platform/qt/child_window.h"
#include "platform/qt/qt_host.h"
#include "platform/scripted_ui.h"
#include "support/desktop.h"

using namespace platform;

namespace {

struct MainWindowTest : qttest::MainWindowFixture {
    QList<QAction*> bar() const { return main->mainWidget()->menuBar()->actions(); }
    QMenu* fileMenu() const { return bar().at(0)->menu(); }
    // Matches the exact text including its mnemonic, so '印刷(&P)' must be written with '&P';
    // returns null when no item matches.
    QAction* fileItem(const char* text) const {
        for (QAction* a : fileMenu()->actions()) {
            if (a->text() == QString::fromUtf8(text)) return a;
        }
        return nullptr;
    }
    std::vector<bool> toolbarEnabled() const {
        std::vector<bool> out;
        // Toolbar buttons are numbered from 1, and number 4 is a separator, so the fourth entry of
        // the vector is that separator's state.
        for (int i = 1; i <= 6; ++i) out.push_back(main->toolbar()->buttonAction(i)->isEnabled());
        return out;
    }
};

TEST_F(MainWindowTest, StartsWithTitleThreeMenusAndTheResultButtonsDisabled) {
    EXPECT_EQ(main->window()->windowTitle(), "クレタム");
    EXPECT_TRUE(main->window()->isVisible());
    QStringList titles;
    for (QAction* a : bar()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"ﾌｧｲﾙ(&F)", "参考(&S)", "ﾍﾙﾌﾟ(&H)"}));
    EXPECT_NE(bar().at(0)->menu(), nullptr);
    EXPECT_EQ(bar().at(1)->menu(), nullptr) << "Reference acts on a click";
    EXPECT_EQ(fileMenu()->actions().size(), 11);
    EXPECT_TRUE(fileMenu()->actions().at(3)->isSeparator());

    // Only the first, second and fourth positions start enabled; the third, fifth and sixth stay
    // off until there is a result.
    EXPECT_EQ(toolbarEnabled(), (std::vector<bool>{true, true, false, true, false, false}));
    QToolBar* toolbar = main->toolbar()->toolbarWidget();
    EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_TRUE(main->toolbar()->buttonAction(4)->isSeparator());
    EXPECT_EQ(main->toolbar()->buttonAction(5)->text(), "印刷ｲﾒｰｼﾞ");
    EXPECT_EQ(main->toolbar()->buttonAction(5)->toolTip(), "[ファイル]-[印刷ｲﾒｰｼﾞ]");
    for (int i : {1, 2, 3, 5, 6}) EXPECT_FALSE(main->toolbar()->buttonAction(i)->icon().isNull()) << i;
}

TEST_F(MainWindowTest, OpeningTheFileMenuRunsItsEnablingRuleFirst) {
    // Emitting aboutToShow by hand runs the same enabling rule that opening the menu would,
    // without showing a popup.
    emit fileMenu()->aboutToShow();
    EXPECT_FALSE(fileItem("印刷イメージ(&I)")->isEnabled());
    EXPECT_FALSE(fileItem("名前を付けて保存(&A)")->isEnabled());
    EXPECT_TRUE(fileItem("新規作成(&N)")->isEnabled());
    // Changing checkDone flips the print items on the next opening, so the rule reads the
    // application state each time the menu opens.
    app.stability.checkDone = true;
    emit fileMenu()->aboutToShow();
    EXPECT_TRUE(fileItem("印刷イメージ(&I)")->isEnabled());
    EXPECT_TRUE(fileItem("印刷(&P)")->isEnabled());
}

TEST_F(MainWindowTest, NewPlacesTheConditionsScreenAtTheTopLeftAtItsSize) {
    main->toolbar()->buttonAction(1)->trigger();
    ASSERT_TRUE(app.isLoaded<conditions::Form3>());
    auto* child = static_cast<qt::ChildFormWindow*>(host.windowOf(app.form<conditions::Form3>()));
    QMdiSubWindow* sub = child->subWindow();
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    EXPECT_EQ(child->surface()->size(), QSize(728, 463));
    EXPECT_EQ(main->mdiArea()->currentSubWindow(), sub);
}

TEST_F(MainWindowTest, TheReferenceWindowIsFramelessAndTakesMenusAndToolbarUntilClosed) {
    // The second bar item has no menu, so triggering it opens the reference form directly.
    bar().at(1)->trigger();
    ASSERT_TRUE(app.isLoaded<app::Form10>());
    auto& form10 = app.form<app::Form10>();
    auto* child = static_cast<qt::ChildFormWindow*>(host.windowOf(form10));
    EXPECT_TRUE(child->subWindow()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(child->subWindow()->geometry(), QRect(0, 0, 728, 490));
    // While the reference form is up the menus are disabled and the toolbar hidden; its own close
    // button restores both and the host drops its window.
    EXPECT_FALSE(bar().at(0)->isEnabled());
    EXPECT_FALSE(bar().at(1)->isEnabled());
    EXPECT_TRUE(main->toolbar()->toolbarWidget()->isHidden());

    auto* close = child->surface()->findChild<QPushButton*>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "閉じる");
    close->click();
    EXPECT_FALSE(app.isLoaded<app::Form10>());
    EXPECT_EQ(host.windowOf(form10), nullptr);
    EXPECT_TRUE(bar().at(0)->isEnabled());
    EXPECT_FALSE(main->toolbar()->toolbarWidget()->isHidden());
}

TEST_F(MainWindowTest, ClosingTheMainWindowAsksAndNoKeepsItOpen) {
    // Stops QApplication quitting when the Yes case does close the window; the default is put back
    // at the end for later tests.
    QApplication::setQuitOnLastWindowClosed(false);
    // The scripted ui answers the next confirmation with No, so close() is refused and the window
    // stays shown.
    ui.answers = {kNo};
    EXPECT_FALSE(main->window()->close());
    EXPECT_TRUE(main->window()->isVisible());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "終了してもよろしいですか?");
    EXPECT_EQ(ui.messages()[0].style, 4);
    EXPECT_EQ(ui.messages()[0].title, std::nullopt);
    EXPECT_FALSE(ui.quitRequested);
    // With Yes the close goes through, and the quit is only recorded on the scripted ui.
    ui.answers = {kYes};
    EXPECT_TRUE(main->window()->close());
    EXPECT_TRUE(ui.quitRequested);
    QApplication::setQuitOnLastWindowClosed(true);
}

TEST_F(MainWindowTest, APictureOfTheMainWindowIsWritten) {
    QTemporaryDir dir;
    const QString file = dir.filePath("main.png");
    // Saved to a temporary file and read back, so the PNG round trip is checked as well as the
    // grab.
    ASSERT_TRUE(main->window()->grab().save(file, "PNG"));
    const QImage image(file);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(760, 560));
    // Not one flat colour: the menus and the toolbar are drawn.
    const QRgb corner = image.pixel(image.width() - 1, image.height() - 1);
    bool drawn = false;
    // Searches the top-left 200 by 60 pixels, where the menus and toolbar lie, for any pixel
    // unlike the bottom-right corner, stopping at the first one found.
    for (int y = 0; y < 60 && !drawn; ++y) {
        for (int x = 0; x < 200 && !drawn; ++x) drawn = image.pixel(x, y) != corner;
    }
    EXPECT_TRUE(drawn);
}

}  // namespace
