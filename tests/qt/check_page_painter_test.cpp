// The stability-check page as printed: a passing residential wall with a key and a failing seismic
// road wall, painted at print resolution. The PNGs are left in the temporary folder for review.

#include <gtest/gtest.h>

#include <QDir>

#include "platform/page_recorder.h"
#include "platform/qt/page_painter.h"
#include "support/check_page_walls.h"

namespace {

using namespace stabilitytest;
using namespace stabilitytest::checkpage;

constexpr double kDpi = 300;
constexpr QSizeF kA4Twips(11906, 16838);

int px(double twips) { return static_cast<int>(twips * kDpi / 1440); }

bool magenta(QRgb c) { return qRed(c) > 200 && qGreen(c) < 100 && qBlue(c) > 200; }
bool ink(QRgb c) { return qGray(c) < 128; }

int count(const QImage& image, const QRect& area, bool (*test)(QRgb)) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

QImage paint(Project& p, const char* file) {
    EXPECT_TRUE(p.run());
    platform::PageRecorder page;
    p.form4.KENTOU(page);
    QImage image = platform::qt::renderPage(page.displayList(), kA4Twips, kDpi);
    EXPECT_TRUE(image.save(QDir::temp().filePath(file)));
    return image;
}

// The sketch's frame: its lines within x 9500..11000, y 3550..5400, its labels from x 9000.
const QRect kSketch(px(8990), px(3490), px(11100) - px(8990), px(5420) - px(3490));
// Just right of the sketch, where nothing of the page stands.
const QRect kRightOfSketch(px(11150), px(3400), px(11800) - px(11150), px(5500) - px(3400));

TEST(CheckPagePainting, PassingResidentialWallWithKey) {
    Project p;
    p.form4.Text1.setText("２");
    p.residentialLand();
    p.type(sturdyWall());
    soilConditions(p, false);
    p.form14().opt1.setValue(true);
    p.key({"0.3", "1.2", "0.3"});
    const QImage image = paint(p, "kuretamu-check-page-residential-key.png");
    EXPECT_EQ(count(image, image.rect(), magenta), 0);
    EXPECT_GT(count(image, kSketch, ink), 500);
    EXPECT_EQ(count(image, kRightOfSketch, ink), 0);
}

TEST(CheckPagePainting, FailingSeismicRoadWall) {
    Project p;
    p.form4.Text1.setText("２");
    p.roadEarthwork();
    p.type(slenderWall());
    soilConditions(p, false);
    seismicInertia(p, 0.1f);
    p.form21().opt10.setValue(true);
    p.form21().opt6.setValue(true);
    const QImage image = paint(p, "kuretamu-check-page-seismic-road.png");
    EXPECT_GT(count(image, image.rect(), magenta), 1000);
    EXPECT_GT(count(image, kSketch, ink), 200);
    EXPECT_EQ(count(image, kRightOfSketch, ink), 0);
}

// The key block's "∑H" is in the Shift-JIS set but not in the report face: it is drawn as Σ.
TEST(CheckPagePainting, SummationSignIsDrawnAsSigma) {
    const auto render = [](const char* text) {
        platform::PageRecorder page;
        page.print({text});
        return platform::qt::renderPage(page.displayList(), QSizeF(1000, 300), kDpi);
    };
    const QImage summation = render("∑H"), sigma = render("ΣH");
    EXPECT_GT(count(summation, summation.rect(), ink), 50);
    EXPECT_EQ(summation, sigma);
}

}  // namespace
