// The wall chapter's pages painted at print resolution: everything inside the printable area of an
// A4 sheet, and PNGs to look at (written to the temporary folder).

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <string>
#include <variant>

#include "platform/page_recorder.h"
#include "platform/qt/page_painter.h"
#include "platform/utf8.h"
#include "support/wall_pages.h"

namespace {

using conditions::Form25;

// The printable area of an A4 sheet with the usual 10-pt margins.
const QSizeF kPrintable(11499, 16438);

// Right end of a text run by the fixed advances.
double rightEnd(const platform::TextRun& t) {
    double x = t.x;
    for (char32_t c : platform::utf8::decode(t.text)) x += platform::charAdvance(c, t.size);
    return x;
}

void expectInsidePage(const platform::DisplayList& list) {
    for (const auto& op : list) {
        if (const auto* t = std::get_if<platform::TextRun>(&op)) {
            EXPECT_GE(t->x, 0) << t->text;
            EXPECT_LE(rightEnd(*t), kPrintable.width()) << t->text;
            EXPECT_LE(t->y + platform::lineHeight(t->size), kPrintable.height()) << t->text;
        } else if (const auto* l = std::get_if<platform::LineOp>(&op)) {
            for (double x : {l->x1, l->x2}) EXPECT_TRUE(x >= 0 && x <= kPrintable.width()) << x;
            for (double y : {l->y1, l->y2}) EXPECT_TRUE(y >= 0 && y <= kPrintable.height()) << y;
        }
    }
}

void paint(const platform::DisplayList& list, const std::string& name) {
    const QImage image = platform::qt::renderPage(list, kPrintable, 300);
    ASSERT_TRUE(image.save(QDir::temp().filePath(QString::fromStdString("kuretamu-" + name + ".png"))));
}

TEST(WallChapterPages, NormalCaseInsideThePage) {
    conditionstest::Screen s;
    wallpages::PageCase c;
    c.wall = wallpages::fullWall();
    c.fence = true;
    wallpages::enter(s, c);
    const auto pages = wallpages::record(s);
    expectInsidePage(pages.wallFigure);
    expectInsidePage(pages.earthPressure);
    paint(pages.wallFigure, "wall-figure-normal");
    paint(pages.earthPressure, "earth-pressure-normal");
}

TEST(WallChapterPages, SeismicCaseInsideThePage) {
    conditionstest::Screen s;
    wallpages::PageCase c;
    c.method = &Form25::opt_D1;
    c.beta = "10";
    c.deriveDelta = true;
    c.wall = wallpages::fullWall();
    c.surchargeInertiaHeight = "3.0";
    wallpages::enter(s, c);
    const auto pages = wallpages::record(s);
    expectInsidePage(pages.wallFigure);
    expectInsidePage(pages.earthPressure);
    paint(pages.wallFigure, "wall-figure-seismic");
    paint(pages.earthPressure, "earth-pressure-seismic");
}

}  // namespace
