// The member pages painted at print resolution: every line inside the printable area of an A4 sheet,
// and PNGs to look at (written to the temporary folder).

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <string>
#include <variant>

#include "calc/section_engine.h"
#include "platform/page_recorder.h"
#include "platform/qt/page_painter.h"
#include "platform/utf8.h"
#include "report/section/member_pages.h"
#include "support/check_page_walls.h"
#include "support/stability_wall.h"

namespace {

using namespace section;

// Width and height, in the units of TextRun positions, that every run's right end and bottom must
// stay inside; renderPage also stretches this extent over the PNG.
const QSizeF kPrintable(11499, 16438);

// The run's right end is its start x plus the advance of each decoded code point at the run's
// size, so width comes from the layout metrics, not from the drawn ink. If two characters each
// advanced 110, a run at x=1000 would end at 1220.
double rightEnd(const platform::TextRun& t) {
    double x = t.x;
    for (char32_t c : platform::utf8::decode(t.text)) x += platform::charAdvance(c, t.size);
    return x;
}

// A project is built and its stability run; then each existing position is designed, and each kind
// of member page is printed into its own recorder for checking and saving.
TEST(MemberPagesPainted, EachKindInsideThePage) {
    stabilitytest::Project p;
    p.form4.Text1.setText("２");
    p.residentialLand();
    p.type(stabilitytest::checkpage::sturdyWall());
    stabilitytest::checkpage::soilConditions(p, false);
    p.form14().opt1.setValue(true);
    p.key({"0.3", "1.2", "0.3"});
    auto& d = p.app.design;
    d.sectionWallFrictionAngle = 20;
    d.allowableSteelStressLong = d.allowableSteelStress = 180;
    d.allowableBondStress = 1.6f;
    d.allowableConcreteCompression = 8;
    d.allowableConcreteShear = 0.05f;  // the shear checks fail: their lines coloured
    // The section records the pages read are filled only after a successful run.
    ASSERT_TRUE(p.run());
    MemberPageChoices c;
    c.run.standard = conditions::DesignStandard::residentialLand;
    c.run.calculationCase = conditions::CalculationCase::normal;
    c.run.frontSoilIncluded = stability::Choice::yes;
    c.run.sectionKAText = "0.333";
    c.kaTyped = true;
    SectionRecords r{p.app.geometry, p.app.stability, p.app.design, p.app.section};
    // Positions the geometry lacks are skipped, and each remaining position's design spacing is
    // copied into the choices after it is checked, so the pages print the spacing the run chose.
    for (int i = 0; i < kPositionCount; ++i) {
        const auto pos = static_cast<DesignPosition>(i);
        if (!positionExists(pos, p.app.geometry)) continue;
        const RowInput row{4, "60", "250"};
        memberRun(pos, row, c.run, r);
        checkStresses(pos, row, c.run, r);
        c.designSpacing[pos] = p.app.section.designSpacing[pos];
    }
    const MemberPageRecords pr{p.app.geometry, p.app.stability, p.app.design, p.app.section};
    // The name labels failure messages and the PNG file, and print draws the page on any report
    // target.
    struct Page {
        const char* name;
        std::function<void(platform::ReportTarget&)> print;
    };
    for (const Page& page :
         {Page{"stem",
               [&](auto& t) { printStemPage(t, kPositionA, pr, c), printStemPage(t, kPositionB, pr, c); }},
          Page{"heel",
               [&](auto& t) { printHeelPage(t, kPositionC, pr, c), printHeelPage(t, kPositionD, pr, c); }},
          Page{"toe", [&](auto& t) { printToePage(t, kPositionE, pr, c); }},
          Page{"key", [&](auto& t) { printKeyPage(t, pr, c); }}}) {
        // A fresh recorder for each kind keeps the checks and the image limited to that kind's
        // output.
        platform::PageRecorder recorder;
        page.print(recorder);
        for (const auto& op : recorder.displayList()) {
            if (const auto* t = std::get_if<platform::TextRun>(&op)) {
                EXPECT_LE(rightEnd(*t), kPrintable.width()) << page.name << t->text;
                // A run's bottom is its y plus the line height at its size.
                EXPECT_LE(t->y + platform::lineHeight(t->size), kPrintable.height()) << page.name << t->text;
            }
        }
        const QImage image = platform::qt::renderPage(recorder.displayList(), kPrintable, 150);
        ASSERT_TRUE(image.save(QDir::temp().filePath(QString("kuretamu-member-%1.png").arg(page.name))));
    }
}

}  // namespace
