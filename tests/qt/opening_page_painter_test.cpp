// The first page of the section chapter painted at print resolution, for a normal and a seismic wall:
// every text inside the printable area of an A4 sheet, and PNGs to look at (in the temporary folder).

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <string>
#include <variant>

#include "platform/page_recorder.h"
#include "platform/qt/page_painter.h"
#include "platform/utf8.h"
#include "report/section/opening_page.h"
#include "support/check_page_walls.h"
#include "support/section_wall.h"

namespace {

const QSizeF kPrintable(11499, 16438);

double rightEnd(const platform::TextRun& t) {
    double x = t.x;
    for (char32_t c : platform::utf8::decode(t.text)) x += platform::charAdvance(c, t.size);
    return x;
}

TEST(OpeningPagePainted, NormalAndSeismicInsideThePage) {
    for (const bool seismic : {false, true}) {
        sectiontest::Wall w;
        w.p.type(stabilitytest::checkpage::sturdyWall());
        stabilitytest::checkpage::soilConditions(w.p, false);
        w.p.form4.Text15.setText("1.2");
        w.c.run.fencePresent = true;
        if (seismic) w.seismic(conditions::SeismicLoadMethod::seismicEarthPressure, 0.2f);
        w.computeKA();
        w.setUp();
        platform::PageRecorder recorder;
        section::printSectionOpeningPage(recorder, w.pageRecords(), w.openingChoices());
        for (const auto& op : recorder.displayList()) {
            if (const auto* t = std::get_if<platform::TextRun>(&op)) {
                EXPECT_LE(rightEnd(*t), kPrintable.width()) << t->text;
                EXPECT_LE(t->y + platform::lineHeight(t->size), kPrintable.height()) << t->text;
            }
        }
        const QImage image = platform::qt::renderPage(recorder.displayList(), kPrintable, 150);
        ASSERT_TRUE(image.save(
            QDir::temp().filePath(QString("kuretamu-opening-%1.png").arg(seismic ? "seismic" : "normal"))));
    }
}

}  // namespace
