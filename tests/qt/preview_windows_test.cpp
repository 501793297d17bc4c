// The preview's page windows in the real main window: their commands in place of the main menus, the
// toolbar away, the page at the printer's size on white, moved by real scroll bars.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QToolBar>

#include "app/application.h"
#include "app/mdi_form1.h"
#include "app/page_windows.h"
#include "platform/input.h"
#include "platform/qt/binding.h"
#include "platform/qt/child_window.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_host.h"
#include "platform/scripted_ui.h"
#include "support/desktop.h"

using namespace platform;

namespace {

struct PreviewWindows : qttest::MainWindowFixture {
    void SetUp() override {
        MainWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        // A new project: the design-conditions screen in front, whose chapter the preview opens at,
        // with the preview offered as a stability check offers it.
        input::menu(app.mdi().Men_FNew);
        app.mdi().Toolbar1.setButtonEnabled(app::kToolbarPreview, true);
    }

    QStringList menuBar() const {
        QStringList titles;
        for (QAction* a : main->mainWidget()->menuBar()->actions()) titles << a->text();
        return titles;
    }
    QWidget* widgetOf(const Control& c) const { return qttest::widgetOf(host, c); }
};

TEST_F(PreviewWindows, ThePageCommandsReplaceTheMenusAndTheToolbarGoesUntilTheClose) {
    input::toolbarButton(app.mdi().Toolbar1, app::kToolbarPreview);
    QApplication::processEvents();
    ASSERT_TRUE(app.isLoaded<app::Form1>());
    auto& page = app.form<app::Form1>();
    auto* child = static_cast<qt::ChildFormWindow*>(host.windowOf(page));
    EXPECT_TRUE(child->subWindow()->isVisible());
    EXPECT_TRUE(child->subWindow()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(child->subWindow()->geometry(), QRect(0, 0, 728, 490));
    EXPECT_EQ(menuBar(), (QStringList{"次のﾍﾟｰｼﾞ(&N)", "印刷(&P)", "閉じる(&C)"}));
    EXPECT_TRUE(main->toolbar()->toolbarWidget()->isHidden());

    // The close command: the main menus and the toolbar again.
    main->mainWidget()->menuBar()->actions().at(2)->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(app.isLoaded<app::Form1>());
    EXPECT_EQ(menuBar(), (QStringList{"ﾌｧｲﾙ(&F)", "参考(&S)", "ﾍﾙﾌﾟ(&H)"}));
    EXPECT_FALSE(main->toolbar()->toolbarWidget()->isHidden());
}

TEST_F(PreviewWindows, ThePageIsWhiteAtTheSheetSizeAndTheBarsMoveIt) {
    input::toolbarButton(app.mdi().Toolbar1, app::kToolbarPreview);
    QApplication::processEvents();
    auto& page = app.form<app::Form1>();
    QWidget* picture = widgetOf(page.Picture2);
    ASSERT_NE(picture, nullptr);
    // A4 at 15 twips a pixel.
    EXPECT_EQ(picture->size(), QSize(794, 1123));
    const QImage image = picture->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), QColor(Qt::white));
    int dark = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    }
    EXPECT_GT(dark, 100) << "the design conditions' heading is drawn";

    auto* vertical = static_cast<QScrollBar*>(widgetOf(page.VScroll1));
    EXPECT_EQ(vertical->maximum(), 9743);
    EXPECT_EQ(vertical->pageStep(), 4872);
    EXPECT_EQ(vertical->singleStep(), 487);
    vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QApplication::processEvents();
    EXPECT_EQ(page.VScroll1.value(), 4872);
    EXPECT_NEAR(picture->y(), -4872 / 15.0, 1);
    auto* horizontal = static_cast<QScrollBar*>(widgetOf(page.HScroll1));
    horizontal->triggerAction(QAbstractSlider::SliderToMaximum);
    QApplication::processEvents();
    EXPECT_EQ(page.HScroll1.value(), 1241);
    // The page's right edge meets the viewport's.
    EXPECT_NEAR(picture->x() + picture->width(), widgetOf(page.Picture1)->width(), 1);
}

}  // namespace
