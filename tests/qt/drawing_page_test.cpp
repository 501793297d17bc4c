// The reinforcement drawing painted as the printer gets it, written to PNG for a person to look at.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "platform/page_recorder.h"
#include "platform/qt/page_painter.h"
#include "report/drawing/reinforcement_drawing.h"
#include "support/drawing_walls.h"

namespace {

constexpr double kDpi = 150;

bool dark(QRgb c) { return qGray(c) < 128; }

// Paints fixture walls over the printable area of an A4 sheet and keeps the pictures (in the temp
// folder) for a person to look at.
TEST(DrawingPage, PaintsTheFixtureWalls) {
    for (const char* name : {"double_heel_toe_key_haunch", "single_heel_toe_key_haunch",
                             "double_key_under_toe", "single_heel_in_tension_below_key"}) {
        SCOPED_TRACE(name);
        const auto& f = drawingtest::fixture(name);
        const auto d = drawingtest::drawingOf(f.dimensions, f.bars);
        platform::PageRecorder page;
        drawing::drawReinforcementPage(page, d.wall, d.section, d.choices);
        const QSizeF area(drawingtest::kPageWidth, drawingtest::kPageHeight);
        const QImage image = platform::qt::renderPage(page.displayList(), area, kDpi);
        const QString path = QDir::temp().filePath(QString("kuretamu-drawing-%1.png").arg(name));
        ASSERT_TRUE(image.save(path));
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) ink += dark(image.pixel(x, y));
        EXPECT_GT(ink, 5000);
    }
}

}  // namespace
