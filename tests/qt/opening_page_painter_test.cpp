// The first page of the section chapter painted at print resolution for a normal, a seismic, a
// heel-pressed and a heavily loaded wall: every text inside the printable area of an A4 sheet, and
// PNGs to look at (in the temporary folder).

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <functional>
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

struct Painted {
    const char* name;
    std::function<void(sectiontest::Wall&)> setUp;
};

TEST(OpeningPagePainted, EachInsideThePage) {
    using namespace stabilitytest::checkpage;
    const auto fence = [](sectiontest::Wall& w) {
        w.p.form4.Text15.setText("1.2");
        w.c.run.fencePresent = true;
    };
    for (const Painted& k : {
             Painted{"normal",
                     [&](sectiontest::Wall& w) {
                         w.p.type(sturdyWall());
                         soilConditions(w.p, false);
                         fence(w);
                     }},
             Painted{"seismic",
                     [&](sectiontest::Wall& w) {
                         w.p.type(sturdyWall());
                         soilConditions(w.p, false);
                         fence(w);
                         w.seismic(conditions::SeismicLoadMethod::seismicEarthPressure, 0.2f);
                     }},
             // The vertical earth pressure on the heel end, pressed there.
             Painted{"heel-pressed",
                     [&](sectiontest::Wall& w) {
                         w.p.type(heelPressedWall());
                         soilConditions(w.p, true);
                     }},
             // A triangle pressed at the heel end, contact inside the heel.
             Painted{"heel-triangle",
                     [&](sectiontest::Wall& w) {
                         w.p.type(sturdyWall());
                         soilConditions(w.p, false);
                         w.eccentricity = -1.2f;
                     }},
             // q1 of about 620 kN/m2: the text goes below the deep diagram.
             Painted{"large-q1",
                     [&](sectiontest::Wall& w) {
                         auto wall = sturdyWall();
                         wall.frontSurcharge = "600";
                         w.p.type(wall);
                         soilConditions(w.p, false);
                     }},
         }) {
        sectiontest::Wall w;
        k.setUp(w);
        w.computeKA();
        w.setUp();
        platform::PageRecorder recorder;
        section::printSectionOpeningPage(recorder, w.pageRecords(), w.openingChoices());
        for (const auto& op : recorder.displayList()) {
            if (const auto* t = std::get_if<platform::TextRun>(&op)) {
                EXPECT_LE(rightEnd(*t), kPrintable.width()) << k.name << t->text;
                EXPECT_LE(t->y + platform::lineHeight(t->size), kPrintable.height()) << k.name << t->text;
            }
        }
        const QImage image = platform::qt::renderPage(recorder.displayList(), kPrintable, 150);
        ASSERT_TRUE(image.save(QDir::temp().filePath(QString("kuretamu-opening-%1.png").arg(k.name))));
    }
}

}  // namespace
