// A page laid out on paper: formula lines continued at an operator when they would pass the
// printable area's right edge, and blank lines shortened when the page would reach the page
// number's band.

#include "report/page_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/page_recorder.h"
#include "support/display_ops.h"

using namespace platform;
using displaytest::textRuns;

namespace {

constexpr double kWidth = 11500;  // A4 on Qt's PDF printer

DisplayList oneLine(const std::string& text, double y = 1100) { return {TextRun{0, y, 11, kBlack, text}}; }

// ---- lines continued at an operator

TEST(PageLayout, ALineThatFitsOrCannotBeBrokenStaysAsItIs) {
    const std::string fits = "                 M=|M1-M2|=|48.160-27.345|×10^5=2081497Ncm/m";
    EXPECT_EQ(report::layOutPage(oneLine(fits), kWidth), oneLine(fits));
    // No "=" to continue under: a heading is never broken.
    const std::string heading(120, 'x');
    EXPECT_EQ(report::layOutPage(oneLine(heading), kWidth), oneLine(heading));
}

// The lines of the stability and member pages that passed the edge: each goes on under its first
// "=" (a comparison or "=" there, one column on for another operator), with its result and verdict
// whole.
TEST(PageLayout, ALongLineGoesOnAfterAnOperatorUnderItsFirstEquals) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> pieces;
        double continuationX;
    };
    const std::string m1 = "                 M1={(W1＋W2)/2＋2･W2}･(B/2)^2/6＋Pv･(B/2)";
    const Case cases[] = {
        // The values and the result together fit on the next line, the formula on the first.
        {"formula, then values",
         m1 + "=(181.000＋2×180.675)×1.100^2/6＋13.085×1.100=109.321kNm/m",
         {m1, "=(181.000＋2×180.675)×1.100^2/6＋13.085×1.100=109.321kNm/m"},
         19 * 110},
        // Only the result is left over.
        {"result alone",
         m1 + "=(81.000＋2×80.675)×1.100^2/6＋13.085×1.100=109.321kNm/m",
         {m1 + "=(81.000＋2×80.675)×1.100^2/6＋13.085×1.100", "=109.321kNm/m"},
         19 * 110},
        // A resultant on the heel side: the comparison goes on, with its verdict.
        {"comparison",
         "                偏　心　距　離  e=(B/2)－d=(2.600/2)－1.368=-0.032m  |e|=0.032m < "
         "B/6=2.600/6=0.433m ∴ O.K",
         {"                偏　心　距　離  e=(B/2)－d=(2.600/2)－1.368=-0.032m  |e|=0.032m",
          "< B/6=2.600/6=0.433m ∴ O.K"},
         16 * 110 + 7 * 220 + 3 * 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(textWidth(c.text, 11), kWidth);
        const std::vector<TextRun> laid = textRuns(report::layOutPage(oneLine(c.text), kWidth));
        ASSERT_EQ(laid.size(), c.pieces.size());
        for (std::size_t i = 0; i < laid.size(); ++i) {
            EXPECT_EQ(laid[i].text, c.pieces[i]);
            EXPECT_EQ(laid[i].x, i == 0 ? 0 : c.continuationX);
            EXPECT_EQ(laid[i].y, 1100 + 220 * double(i));
            EXPECT_LE(laid[i].x + textWidth(laid[i].text, 11), kWidth);
        }
    }
}

// A sum too long for two lines goes on over as many as it needs, each one after its first "=" and
// one column on, broken only before an operator between two terms, never before a sign.
TEST(PageLayout, AVeryLongLineGoesOnOverSeveralLines) {
    std::string text = "                 ΣH=(－1.000)";
    for (int i = 0; i < 24; ++i) text += "＋12.345×(－6.789)";
    text += "=-1234.567kN/m ∴ O.K";
    const std::vector<TextRun> laid = textRuns(report::layOutPage(oneLine(text), kWidth));
    ASSERT_GE(laid.size(), 3u);
    std::string joined;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        SCOPED_TRACE(laid[i].text);
        EXPECT_LE(laid[i].x + textWidth(laid[i].text, 11), kWidth);
        EXPECT_EQ(laid[i].y, 1100 + 220 * double(i));
        if (i > 0) {
            EXPECT_EQ(laid[i].text.rfind("＋", 0), 0u) << "a term, not a sign";
            EXPECT_EQ(laid[i].x, 17 * 110 + 220 + 2 * 110) << "one column after the \"=\"";
        }
        joined += laid[i].text;
    }
    EXPECT_EQ(joined, text);
    EXPECT_NE(laid.back().text.find("=-1234.567kN/m ∴ O.K"), std::string::npos);
}

// What stood below a continued line moves down by the lines it gained: text, and the ends of lines
// below it; what stands beside or above it stays.
TEST(PageLayout, WhatStandsBelowAContinuedLineMovesDown) {
    const std::string m1 = "                 M1={(W1＋W2)/2＋2･W2}･(B/2)^2/6＋Pv･(B/2)";
    DisplayList page{
        TextRun{0, 880, 11, kBlack, "                ３）かかと版"},
        TextRun{0, 1100, 11, kBlack, m1 + "=(181.000＋2×180.675)×1.100^2/6＋13.085×1.100=109.321kNm/m"},
        LineOp{9500, 1000, 9500, 2000, kSolid},
        TextRun{0, 1320, 11, kBlack, "                 S1=(W1＋W2)･B/2＋Pv=102.006kN/m"},
        LineOp{9500, 3000, 11000, 3000, kDotted}};
    const DisplayList laid = report::layOutPage(page, kWidth);
    ASSERT_EQ(laid.size(), page.size() + 1);
    EXPECT_EQ(std::get<TextRun>(laid[0]).y, 880);
    EXPECT_EQ(std::get<TextRun>(laid[1]).y, 1100);
    EXPECT_EQ(std::get<TextRun>(laid[2]).y, 1320);
    EXPECT_EQ(std::get<LineOp>(laid[3]), (LineOp{9500, 1000, 9500, 2220, kSolid}));
    EXPECT_EQ(std::get<TextRun>(laid[4]).y, 1540);
    EXPECT_EQ(std::get<LineOp>(laid[5]), (LineOp{9500, 3220, 11000, 3220, kDotted}));
}

// ---- the page number's band

// Lines of 11 pt from 1100 in groups of three with a blank line between, down to `last`.
DisplayList groups(double last, double first = 1100) {
    DisplayList page;
    int n = 0;
    for (double y = first; y <= last; y += 220) {
        if (++n % 4 == 0) continue;
        page.push_back(TextRun{0, y, 11, kBlack, "                 text " + std::to_string(n)});
    }
    return page;
}

double bottom(const DisplayList& page) {
    double b = 0;
    for (const TextRun& t : textRuns(page)) b = std::max(b, t.y + lineHeight(t.size));
    return b;
}

TEST(PageLayout, APageThatClearsTheBandIsLeftAsItIs) {
    const DisplayList page = groups(15180);  // its last line ends at 15400
    EXPECT_EQ(report::layOutPage(page, kWidth), page);
}

// The blank lines nearest the bottom shorten first, each to half a line, just as far as the page
// needs; everything above the highest one shortened stays where it was.
TEST(PageLayout, BlankLinesShortenFromTheBottomUpToClearTheBand) {
    struct Case {
        double last;          // y of the page's last line
        int blanksShortened;  // from the bottom: as many half lines as it reaches into the band
        double first = 1100;  // y of its first line
    };
    // The second ends exactly where the page number starts: a quarter line short of the band.
    for (const Case c : {Case{15400, 1}, Case{15380, 1, 1080}, Case{15620, 3}, Case{16060, 7}}) {
        SCOPED_TRACE(c.last);
        const DisplayList page = groups(c.last, c.first);
        const DisplayList laid = report::layOutPage(page, kWidth);
        EXPECT_LE(bottom(laid), report::kContentBottom);
        EXPECT_GE(bottom(laid), report::kContentBottom - 1);
        const std::vector<TextRun> before = textRuns(page), after = textRuns(laid);
        ASSERT_EQ(before.size(), after.size());
        int moved = 0;
        for (std::size_t i = 1; i < after.size(); ++i) {
            const double gap = after[i].y - after[i - 1].y, was = before[i].y - before[i - 1].y;
            if (was > 220) {
                EXPECT_GE(gap, 220 + 110) << "a blank line keeps half its height";
            }
            if (gap != was) ++moved;
        }
        EXPECT_EQ(moved, c.blanksShortened);
        EXPECT_EQ(after.front().y, c.first);
    }
}

// The lowest end of what leaves a mark: text, as bottom(), and lines.
double lowestMark(const DisplayList& page) {
    double b = bottom(page);
    for (const DisplayOp& op : page)
        if (const auto* line = std::get_if<LineOp>(&op)) b = std::max({b, line->y1, line->y2});
    return b;
}

// Whatever leaves a mark in the band takes the page into it, a line drawn either way included; a
// run of blanks leaves none, and a page whose text clears the band stays as it is beside one.
TEST(PageLayout, OnlyAMarkInTheBandShortensBlankLines) {
    struct Case {
        const char* name;
        DisplayOp lowest;
        bool shortens;
    };
    const Case cases[] = {
        {"text", TextRun{0, 15500, 11, kBlack, "   end"}, true},
        {"a line drawn down", LineOp{9500, 14000, 9500, 15600, kSolid}, true},
        {"a line drawn up", LineOp{9500, 15600, 9500, 14000, kSolid}, true},
        {"blanks", TextRun{0, 15500, 11, kBlack, "      "}, false},
        {"a line above the band", LineOp{9500, 14000, 9500, 15500, kSolid}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayList page = groups(15180);  // its last line ends at 15400
        page.push_back(c.lowest);
        const DisplayList laid = report::layOutPage(page, kWidth);
        if (c.shortens) {
            EXPECT_NE(laid, page);
            EXPECT_LE(lowestMark(laid), report::kContentBottom);
        } else {
            EXPECT_EQ(laid, page);
        }
    }
}

// Half lines are not enough: the blank lines close altogether before the band is reached.
TEST(PageLayout, BlankLinesCloseWhenHalfLinesAreNotEnough) {
    const DisplayList laid = report::layOutPage(groups(20500), kWidth);
    EXPECT_GT(bottom(laid), report::kContentBottom) << "the page cannot clear the band";
    const std::vector<TextRun> after = textRuns(laid);
    for (std::size_t i = 1; i < after.size(); ++i) EXPECT_EQ(after[i].y - after[i - 1].y, 220);
}

// The space beside a figure or a table is part of its layout: only blank lines between lines of
// text shorten.
TEST(PageLayout, TheSpaceAroundAFigureStays) {
    DisplayList page;
    page.push_back(TextRun{0, 1100, 11, kBlack, "            heading"});
    page.push_back(LineOp{1000, 2000, 9000, 2000, kSolid});   // a figure 680 below the heading
    page.push_back(TextRun{1200, 2300, 9, kBlack, "3,000"});  // its label
    for (double y = 3000; y <= 15500; y += 220) page.push_back(TextRun{0, y, 11, kBlack, "   line"});
    const DisplayList laid = report::layOutPage(page, kWidth);
    EXPECT_EQ(laid, page) << "no blank line between lines of text: nothing to shorten";
}

// ---- the page on its surface

TEST(PageLayout, ThePageReachesItsSurfaceLaidOutWithItsBeepsAndLastState) {
    PageRecorder target;
    int beeps = 0;
    target.setBeepSink([&] { ++beeps; });
    const std::string m1 = "                 M1={(W1＋W2)/2＋2･W2}･(B/2)^2/6＋Pv･(B/2)";
    report::printLaidOut(target, kWidth, [&](ReportTarget& page) {
        page.setDrawStyle(kDotted);
        page.line(100, 200, 300, 400);
        page.setCurrentY(1100);
        page.setForeColor(kLightMagenta);
        page.print({m1, "=(181.000＋2×180.675)×1.100^2/6＋13.085×1.100=109.321kNm/m"});
        page.beep();
        page.setForeColor(kBlack);
        page.setFontSize(9);
    });
    const DisplayList& list = target.displayList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(std::get<LineOp>(list[0]), (LineOp{100, 200, 300, 400, kDotted}));
    EXPECT_EQ(std::get<TextRun>(list[1]).color, kLightMagenta);
    EXPECT_EQ(std::get<TextRun>(list[2]).color, kLightMagenta);
    EXPECT_EQ(std::get<TextRun>(list[2]).y, 1320);
    EXPECT_TRUE(std::holds_alternative<BeepMark>(list[3]));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(target.fontSize(), 9);
    EXPECT_EQ(target.drawStyle(), kDotted);
    EXPECT_EQ(target.foreColor(), kBlack);
    EXPECT_EQ(target.currentX(), 0);
    EXPECT_EQ(target.currentY(), 1320);
}

TEST(PageLayout, AContentThatFailsLeavesWhatItPrintedBeforeTheFailure) {
    PageRecorder target;
    EXPECT_THROW(report::printLaidOut(target, kWidth,
                                      [](ReportTarget& page) {
                                          page.print({"            heading"});
                                          throw std::runtime_error("division by zero");
                                      }),
                 std::runtime_error);
    ASSERT_EQ(textRuns(target.displayList()).size(), 1u);
    EXPECT_EQ(textRuns(target.displayList())[0].text, "            heading");
}

}  // namespace
