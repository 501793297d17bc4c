#include "platform/page_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>

#include "golden.h"
#include "platform/display_dump.h"
#include "platform/utf8.h"

using namespace platform;

namespace {

const TextRun& textAt(const PageRecorder& page, std::size_t i) {
    return std::get<TextRun>(page.displayList().at(i));
}

TEST(PageRecorder, ItemsOfOneStatementAreOneTextAndTheLineEnds) {
    PageRecorder page;
    page.setCurrentX(5500);
    page.setCurrentY(15600);
    page.print({"－ ", "5", " －"});

    ASSERT_EQ(page.displayList().size(), 1u);
    EXPECT_EQ(textAt(page, 0), (TextRun{5500, 15600, 11, kBlack, "－ 5 －"}));
    EXPECT_EQ(page.currentX(), 0);
    EXPECT_EQ(page.currentY(), 15600 + 220);
}

TEST(PageRecorder, FiveEmptyLinesPutTheHeadingOnTheSixthLine) {
    PageRecorder page;
    for (int i = 0; i < 5; ++i) page.print();
    page.print({"          ", "§１．設計条件（常時）"});

    ASSERT_EQ(page.displayList().size(), 1u) << "empty lines leave nothing on the page";
    EXPECT_EQ(textAt(page, 0).x, 0);
    EXPECT_EQ(textAt(page, 0).y, 5 * 220);
    EXPECT_EQ(textAt(page, 0).text, "          §１．設計条件（常時）");
}

TEST(PageRecorder, LineLeavesThePositionAtItsEndPoint) {
    PageRecorder page;
    page.setDrawStyle(kDotted);
    page.line(1000, 2000, 3000, 2500);
    EXPECT_EQ(page.currentX(), 3000);
    EXPECT_EQ(page.currentY(), 2500);

    page.print();
    page.print({"next"});
    ASSERT_EQ(page.displayList().size(), 2u);
    EXPECT_EQ(std::get<LineOp>(page.displayList()[0]), (LineOp{1000, 2000, 3000, 2500, kDotted}));
    EXPECT_EQ(textAt(page, 1).x, 0);
    EXPECT_EQ(textAt(page, 1).y, 2500 + 220);
}

TEST(PageRecorder, StatementAdvancesByALineOfItsOwnFontSize) {
    PageRecorder page;
    page.setCurrentY(1000);
    page.setFontSize(9);
    page.print({"9-pt label"});
    EXPECT_EQ(page.currentY(), 1000 + 180);
    page.setFontSize(10);
    page.print();
    EXPECT_EQ(page.currentY(), 1000 + 180 + 200);
    page.setFontSize(11);
    page.print({"back to 11"});
    EXPECT_EQ(page.currentY(), 1000 + 180 + 200 + 220);

    EXPECT_EQ(textAt(page, 0).size, 9);
    EXPECT_EQ(textAt(page, 1).size, 11);
    EXPECT_EQ(textAt(page, 1).y, 1380);
}

TEST(PageRecorder, SettingOneCoordinateKeepsTheOther) {
    PageRecorder page;
    page.setCurrentY(700.5);
    page.setCurrentX(1234.25);
    EXPECT_EQ(page.currentY(), 700.5);
    page.setCurrentY(800);
    EXPECT_EQ(page.currentX(), 1234.25);
}

TEST(PageRecorder, StyleAppliesToLinesAndColorToText) {
    PageRecorder page;
    page.setForeColor(kLightMagenta);
    page.setDrawStyle(kDashDotDot);
    page.print({"x"});
    page.line(0, 0, 10, 0);
    page.setDrawStyle(kSolid);
    page.line(0, 0, 0, 10);

    EXPECT_EQ(textAt(page, 0).color, kLightMagenta);
    EXPECT_EQ(std::get<LineOp>(page.displayList()[1]).style, kDashDotDot);
    EXPECT_EQ(std::get<LineOp>(page.displayList()[2]).style, kSolid);
}

TEST(PageRecorder, FreshPreviewPageStartsAtItsDesignFontSize) {
    PageRecorder page(DrawState{kPreviewFontSize});
    page.print();
    EXPECT_EQ(page.currentY(), 225);
    EXPECT_EQ(page.drawStyle(), kSolid);
    EXPECT_EQ(page.foreColor(), kBlack);
}

TEST(PageRecorder, ClearErasesThePageButKeepsTheDrawingState) {
    PageRecorder page(DrawState{kPreviewFontSize});
    page.setFontSize(11);
    page.setDrawStyle(kDotted);
    page.setForeColor(kLightMagenta);
    page.setCurrentX(300);
    page.print({"first showing"});
    page.line(0, 0, 100, 100);

    page.clear();
    EXPECT_TRUE(page.displayList().empty());
    EXPECT_EQ(page.currentX(), 0);
    EXPECT_EQ(page.currentY(), 0);
    page.print();
    EXPECT_EQ(page.currentY(), 220) << "the page shown again starts at the 11 pt left on it";
    EXPECT_EQ(page.drawStyle(), kDotted);
    EXPECT_EQ(page.foreColor(), kLightMagenta);
}

TEST(PageRecorder, BeepIsMarkedInOrderAndForwardedToTheSink) {
    PageRecorder page;
    int beeps = 0;
    page.beep();  // no sink yet: only the mark
    page.setBeepSink([&beeps] { ++beeps; });
    page.print({"a"});
    page.beep();
    EXPECT_EQ(beeps, 1);
    ASSERT_EQ(page.displayList().size(), 3u);
    EXPECT_TRUE(std::holds_alternative<BeepMark>(page.displayList()[0]));
    EXPECT_TRUE(std::holds_alternative<BeepMark>(page.displayList()[2]));
}

TEST(PageRecorder, StatementOfOnlyEmptyItemsLeavesNoText) {
    PageRecorder page;
    page.print({"", ""});  // e.g. "##,###" of 0
    EXPECT_TRUE(page.displayList().empty());
    EXPECT_EQ(page.currentY(), 220);
}

TEST(ReportMetrics, HalfWidthIsAsciiAndHalfWidthKatakana) {
    struct Case {
        char32_t c;
        bool half;
    };
    const Case cases[] = {
        {U' ', true},       {U'~', true},   {U'A', true},   {U'\u00B0', false},  // °
        {U'\u3000', false}, {U'あ', false}, {U'－', false}, {U'\uFF60', false},  // before ｡
        {U'｡', true},       {U'･', true},   {U'ﾟ', true},   {U'\uFFA0', false},  // after ﾟ
        {U'Ｃ', false},     {U'σ', false},  {U'∴', false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isHalfWidth(c.c), c.half) << "U+" << std::hex << static_cast<unsigned>(c.c);
        EXPECT_EQ(charAdvance(c.c, 11), c.half ? 110 : 220);
    }
    EXPECT_EQ(charAdvance(U'ｱ', 9), 90);
    EXPECT_EQ(lineHeight(11), 220);
    EXPECT_EQ(lineHeight(11.25), 225);
    EXPECT_EQ(lineHeight(9), 180);
}

// A text's width is its characters' advances, as the text decodes, whatever its bytes.
TEST(ReportMetrics, ATextIsAsWideAsItsCharactersOneByOne) {
    const std::string texts[] = {
        "σ=3,000kN",     "壁高　H＝3.000 m",   "ｱｲｳ(半角)ﾟ", "\xE0\x80\xA0",  // an over-long blank
        "\xE3\x81",      "\xE3\x81\x82\xE3",   "\x80\xBF",   "\xEF\xBD\xA1\xEF\xBE\xA0",
        "tab\there\x7F", "\xF0\x9F\x98\x80字", "",
    };
    const auto advances = [](const std::string& text, double size = 11) {
        double sum = 0;
        for (char32_t c : platform::utf8::decode(text)) sum += charAdvance(c, size);
        return sum;
    };
    for (const std::string& text : texts) EXPECT_EQ(textWidth(text, 11), advances(text)) << text;
    // Every lead byte with a character's worth of bytes after it, cut short or not.
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (const char* rest : {"", "\x80", "\x80\xA0", "\xBE\x9F", "\xBD\xA1 ", "A", "\x81\x82\x83"}) {
            const std::string text = "a" + std::string(1, static_cast<char>(lead)) + rest + "b";
            ASSERT_EQ(textWidth(text, 11), advances(text)) << std::hex << lead << " " << rest;
        }
    }
    // Every byte at each place of four among printable ones, in a size whose half advances round
    // as they are summed: a byte that is not printable ASCII is never taken for one, and the
    // advances add up one by one.
    for (int byte = 0; byte <= 0xFF; ++byte) {
        for (std::size_t at = 0; at < 4; ++at) {
            const std::string text = "xy" + std::string(at, '1') + std::string(1, static_cast<char>(byte)) +
                                     std::string(3 - at, '~') + " z";
            ASSERT_EQ(textWidth(text, 0.123), advances(text, 0.123)) << std::hex << byte << " at " << at;
        }
    }
}

// A text's extent on the page, from its first to its last mark: what a layout holds to the paper.
TEST(ReportMetrics, ATextLiesFromItsFirstToItsLastMark) {
    EXPECT_EQ(textWidth("σ=3,000kN", 9), 180 + 8 * 90);
    const TextExtent box = textExtent(1000, 2000, "  3,000　", 9);
    EXPECT_EQ(box.left, 1000 + 2 * 90);
    EXPECT_EQ(box.right, 1000 + 2 * 90 + 5 * 90);
    EXPECT_EQ(box.top, 2000);
    EXPECT_EQ(box.bottom, 2000 + 180);
    const TextExtent blanks = textExtent(1000, 2000, "  　 ", 11);
    EXPECT_LE(blanks.right, blanks.left);
    EXPECT_TRUE(box.overlaps(textExtent(1400, 2170, "800", 9)));
    EXPECT_FALSE(box.overlaps(textExtent(1630, 2000, "800", 9))) << "side by side";
    EXPECT_FALSE(box.overlaps(textExtent(1000, 2180, "800", 9))) << "one under the other";
}

// Only whole blanks are left out at either end: a cut ideographic space is a mark like any other,
// and so is a space with marks after it.
TEST(ReportMetrics, ATextsExtentLeavesOutOnlyWholeBlanks) {
    struct Case {
        std::string text;
        double before;       // half advances of blanks left out before the marks (100 twips at 10 pt)
        std::string marked;  // the text from the first mark to the last
    };
    const std::string cut = "\xE3\x80";  // the first two bytes of an ideographic space
    for (const Case& c : {Case{"　 12 　", 3, "12"}, Case{cut + "12", 0, cut + "12"},
                          Case{"12" + cut, 0, "12" + cut}, Case{" " + cut + " ", 1, cut}, Case{cut, 0, cut},
                          // A space two from the end is inside the marks, not the start of a blank there.
                          Case{"2 kN", 0, "2 kN"}, Case{"x ab ", 0, "x ab"}, Case{"　 5 m　", 3, "5 m"}}) {
        const TextExtent box = textExtent(1000, 0, c.text, 10);
        EXPECT_EQ(box.left, 1000 + c.before * 100) << c.text;
        EXPECT_EQ(box.right, box.left + textWidth(c.marked, 10)) << c.text;
    }
    // Nothing before the first mark moves it: at -0 it starts at 0, as the sum of no advances does.
    EXPECT_FALSE(std::signbit(textExtent(-0.0, 0, "5", 9).left));
}

TEST(DisplayDump, FormatsEveryOperationOnOneLine) {
    DisplayList list{
        TextRun{5500, 15600, 11, kBlack, "－ 5 －"},
        TextRun{2912.5, 1234.56789, 11.25, kLightMagenta, "say \"a\\b\"\n"},
        LineOp{-0.0001, 2000, 3000.25, 2500, kDashDotDot},
        BeepMark{},
    };
    EXPECT_EQ(dumpDisplayList(list),
              "text 5500 15600 11 #000000 \"－ 5 －\"\n"
              "text 2912.5 1234.568 11.25 #FF00FF \"say \\\"a\\\\b\\\"\\n\"\n"
              "line 0 2000 3000.25 2500 4\n"
              "beep\n");
}

// A page in the manner of the report: empty lines, heading, flowing and positioned text, a 9-pt
// table with lines, a formula line followed by text continuing below it, a failing check.
TEST(PageRecorder, SamplePageMatchesGolden) {
    PageRecorder page;
    for (int i = 0; i < 5; ++i) page.print();
    page.print({"          ", "§２．安定計算"});
    page.print();
    page.print({"            ", "２－１ 自重"});
    page.setFontSize(9);
    page.setCurrentX(1000);
    page.setCurrentY(2200);
    page.print({"区分"});
    page.setCurrentX(4850);
    page.setCurrentY(2200);
    page.print({"123.4567"});
    page.setFontSize(11);
    page.line(900, 2400, 6000, 2400);
    page.setDrawStyle(kDotted);
    page.line(900, 2600, 6000, 2600);
    page.setDrawStyle(kSolid);
    page.line(1500, 3000, 2500, 3000);
    page.print();
    page.print({"                ", "ΣV=", "123.456", "kN/m"});
    page.setForeColor(kLightMagenta);
    page.print({"                               σmax > ", "200.0", "kN/m2  ∴ NG"});
    page.beep();
    page.setForeColor(kBlack);
    page.setCurrentX(5500);
    page.setCurrentY(15600);
    page.print({"－ ", "5", " －"});
    expectGolden("page_recorder_sample", dumpDisplayList(page.displayList()));
}

}  // namespace

namespace {

// What a surface holds after a page is drawn on it: its list, its state and the beeps it sounded.
struct Drawn {
    DisplayList list;
    double x, y, size;
    int style;
    Color color;
    int beeps;
    friend bool operator==(const Drawn&, const Drawn&) = default;
};

// How a page reaches a recorder: taken whole, statement by statement as any other surface draws it,
// or as a recorder holds it, its beeps counted, on the recorder or on any other surface.
enum class How { whole, byStatement, recorded, recordedByStatement };

// `page` drawn on a fresh recorder or on one that already holds a text.
Drawn drawnOn(const DisplayList& page, bool fresh, How how) {
    PageRecorder target(DrawState{9, kDotted, kLightMagenta});
    int beeps = 0;
    target.setBeepSink([&] { ++beeps; });
    if (!fresh) {
        target.setCurrentX(100);
        target.print({"before"});
    }
    target.setCurrentX(700);
    const auto marks = std::size_t(std::count_if(
        page.begin(), page.end(), [](const DisplayOp& op) { return std::holds_alternative<BeepMark>(op); }));
    switch (how) {
        case How::whole: target.draw(page); break;
        case How::byStatement: target.ReportTarget::draw(page); break;
        case How::recorded: target.drawRecorded(page, marks); break;
        case How::recordedByStatement: target.ReportTarget::drawRecorded(page, marks); break;
    }
    return {target.displayList(),
            target.currentX(),
            target.currentY(),
            target.fontSize(),
            target.drawStyle(),
            target.foreColor(),
            beeps};
}

}  // namespace

TEST(PageRecorder, APageDrawnOnItIsTakenAsItsStatementsWouldRecordIt) {
    const TextRun heading{0, 1100, 11, kBlack, "§１．設計条件（常時）"},
        small{500, 2000, 9, kLightMagenta, "ｈ＝1.50"};
    const TextRun blank{300, 2500, 10, kBlack, ""};  // a line end only: nothing to record
    const LineOp dotted{0, 0, 100, 50, kDotted}, solid{10, 20, 30, 40, kSolid};
    const DisplayList pages[] = {
        {},
        {heading},
        {heading, dotted, small, BeepMark{}, solid},
        {solid, BeepMark{}, BeepMark{}, heading},  // ends on a text: the line below it
        {small, blank},                            // ends on an empty text, at its size
        {dotted, blank, solid},
        {small, solid, BeepMark{}},  // ends on a beep: where the line before it ends
        {heading, BeepMark{}},
        {dotted, solid},  // lines only: the size and colour as they were
        {BeepMark{}},     // beeps only: the state as it was
    };
    for (const DisplayList& page : pages)
        for (const bool fresh : {true, false}) {
            const Drawn whole = drawnOn(page, fresh, How::whole),
                        byStatement = drawnOn(page, fresh, How::byStatement);
            EXPECT_EQ(whole, byStatement)
                << "a page of " << page.size() << (fresh ? " on a fresh sheet" : "");
        }
}

// A page as a recorder holds it, no text of it empty, is taken as draw() takes it, beeps and all;
// on a recorder the drawing state and position stay as they were, for the caller to set.
TEST(PageRecorder, APageAsARecorderHoldsItIsTakenAsDrawnLeavingTheStateToTheCaller) {
    const TextRun heading{0, 1100, 11, kBlack, "§１．設計条件（常時）"},
        small{500, 2000, 9, kLightMagenta, "ｈ＝1.50"};
    const LineOp dotted{0, 0, 100, 50, kSolid};
    const DisplayList pages[] = {
        {}, {heading}, {heading, dotted, small, BeepMark{}}, {BeepMark{}, small, BeepMark{}}, {dotted},
    };
    for (const DisplayList& page : pages)
        for (const bool fresh : {true, false}) {
            const Drawn whole = drawnOn(page, fresh, How::whole),
                        recorded = drawnOn(page, fresh, How::recorded);
            const std::string what =
                "a page of " + std::to_string(page.size()) + (fresh ? " on a fresh sheet" : "");
            EXPECT_EQ(recorded.list, whole.list) << what;
            EXPECT_EQ(recorded.beeps, whole.beeps) << what;
            const Drawn before = drawnOn({}, fresh, How::whole);
            EXPECT_EQ(std::tie(recorded.x, recorded.y, recorded.size, recorded.style, recorded.color),
                      std::tie(before.x, before.y, before.size, before.style, before.color))
                << what;
            EXPECT_EQ(drawnOn(page, fresh, How::recordedByStatement), drawnOn(page, fresh, How::byStatement))
                << what;
        }
}
