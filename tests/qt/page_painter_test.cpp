#include "platform/qt/page_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinterInfo>
#include <QRawFont>

#include "platform/number_text.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_printer.h"
#include "report/page_conventions.h"

using namespace platform;

namespace {

constexpr double kDpi = 300;
constexpr QSizeF kA4Twips(11906, 16838);
constexpr double kValueBase = 5050;  // base column of the value cells
const double kValues[] = {3.141, 12.5, 123.456, 1234.567};
constexpr double kFirstRowY = 3000;
constexpr double kRowStep = 300;

double px(double twips) { return twips * kDpi / 1440; }

// A page in the manner of the report: heading, flowing text, a 10-pt table whose numbers are
// right-aligned by their magnitude, lines of the three styles, a failing line and the page number.
PageRecorder samplePage() {
    PageRecorder page;
    report::printBlankLines(page);
    page.print({"          ", "§１．設計条件（常時）"});
    page.print();
    page.print({"              ・形　式 ： 片持梁式鉄筋コンクリート造擁壁"});
    page.setFontSize(10);
    const char* labels[] = {"壁体(1)", "壁体(2)", "底版", "ｶﾞｰﾄﾞ"};
    for (int i = 0; i < 4; ++i) {
        const double y = kFirstRowY + i * kRowStep;
        page.setCurrentX(1000);
        page.setCurrentY(y);
        page.print({labels[i]});
        page.setCurrentX(2100);
        page.setCurrentY(y);
        page.print({"0.350×4.200"});
        page.setCurrentX(4500);
        page.setCurrentY(y);
        page.print({"＝"});
        const double r = report::round4(kValues[i]);
        page.setCurrentX(report::alignedX(kValueBase, r, 3));
        page.setCurrentY(y);
        page.print({formatNumber(r, "0.0000")});
    }
    page.setFontSize(11);
    page.line(900, 2900, 6000, 2900);
    page.setDrawStyle(kDotted);
    page.line(900, 4150, 6000, 4150);
    page.setDrawStyle(kDashDotDot);
    page.line(6500, 2900, 6500, 4150);
    page.setDrawStyle(kSolid);
    page.print();
    report::printFailingCheck(page, [](auto& lines) {
        lines.print({"                               σmax > ", "200.0", "kN/m2  ∴ NG"});
    });
    page.setCurrentX(5500);
    page.setCurrentY(15600);
    page.print({"－ ", "1", " －"});
    return page;
}

bool dark(QRgb c) { return qGray(c) < 128; }

// Rightmost column with ink in the rows [top, bottom) between the columns [left, right).
int rightmostInk(const QImage& image, int left, int right, int top, int bottom) {
    for (int x = right - 1; x >= left; --x)
        for (int y = top; y < bottom; ++y)
            if (dark(image.pixel(x, y))) return x;
    return -1;
}

int darkInRow(const QImage& image, int y, int left, int right) {
    int n = 0;
    for (int x = left; x < right; ++x) n += dark(image.pixel(x, y));
    return n;
}

QRectF inkOf(char32_t c, double emPixels) {
    QRawFont raw = QRawFont::fromFont(qt::mapFont("ＭＳ 明朝", 12));
    raw.setPixelSize(emPixels);
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
    return raw.boundingRect(glyphs.at(0));
}

TEST(PagePainter, ReportFaceIsIpaMinchoWithTheJapaneseGlyphs) {
    const QRawFont raw = QRawFont::fromFont(qt::mapFont("ＭＳ 明朝", 11));
    EXPECT_EQ(raw.familyName(), "IPAMincho");
    for (QChar c : QString::fromUtf8("§１．設計条件（常時）形式片持梁式鉄筋造擁壁σ∴－×＝ｶﾞｰﾄﾞ°"))
        EXPECT_TRUE(raw.supportsCharacter(c)) << "U+" << std::hex << unsigned(c.unicode());
    EXPECT_EQ(QRawFont::fromFont(qt::mapFont("ＭＳ ゴシック", 9)).familyName(), "IPAGothic");
}

TEST(PagePainter, SamplePageInkLandsWhereTheRecorderPlacedIt) {
    const PageRecorder page = samplePage();
    const QImage image = qt::renderPage(page.displayList(), kA4Twips, kDpi);
    ASSERT_EQ(image.width(), static_cast<int>(std::ceil(px(kA4Twips.width()))));
    const QString pngPath = QDir::temp().filePath("kuretamu-sample-page.png");
    ASSERT_TRUE(image.save(pngPath));
    EXPECT_GT(QFileInfo(pngPath).size(), 10000);

    // Every value ends in "0": the ink of the last digit ends where the fixed advance puts it, the
    // same for every row.
    const QRectF zero = inkOf(U'0', px(200));
    for (int i = 0; i < 4; ++i) {
        const double y = kFirstRowY + i * kRowStep;
        const std::string text = formatNumber(report::round4(kValues[i]), "0.0000");
        const double start = report::alignedX(kValueBase, report::round4(kValues[i]), 3);
        const double expected = px(start + (text.size() - 1) * 100) + zero.right();
        const int ink = rightmostInk(image, int(px(4600)), int(px(6400)), int(px(y)), int(px(y + 200)));
        EXPECT_NEAR(ink, expected, 1.5) << text;
    }

    // The solid rule is one unbroken row, the dotted one is broken, the dash-dot-dot one is vertical.
    const int left = int(px(900)) + 1, right = int(px(6000)) - 1;
    const int solidRow = int(std::lround(px(2900)));
    int best = 0;
    for (int y = solidRow - 1; y <= solidRow + 1; ++y)
        best = std::max(best, darkInRow(image, y, left, right));
    EXPECT_EQ(best, right - left);
    const int dottedRow = int(std::lround(px(4150)));
    best = 0;
    for (int y = dottedRow - 1; y <= dottedRow + 1; ++y)
        best = std::max(best, darkInRow(image, y, left, right));
    EXPECT_GT(best, (right - left) / 5);
    EXPECT_LT(best, (right - left) * 4 / 5);
    int dashColumn = 0;
    for (int y = int(px(2900)) + 1; y < int(px(4150)) - 1; ++y)
        dashColumn += dark(image.pixel(int(std::lround(px(6500))), y)) ||
                      dark(image.pixel(int(std::lround(px(6500))) - 1, y));
    EXPECT_GT(dashColumn, 0);
    EXPECT_LT(dashColumn, int(px(1250)) - 2);

    // The failing line is light magenta.
    const double failY = 4150 + 220;
    bool magenta = false;
    for (int y = int(px(failY)); y < int(px(failY + 220)) && !magenta; ++y)
        for (int x = 0; x < image.width() && !magenta; ++x) {
            const QRgb c = image.pixel(x, y);
            magenta = qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) > 200;
        }
    EXPECT_TRUE(magenta);
}

TEST(PagePainter, GlyphSitsInsideItsLineBox) {
    DisplayList list{TextRun{1440, 1440, 11, kBlack, "■■"}};
    const QImage image = qt::renderPage(list, QSizeF(4000, 3000), kDpi);
    int top = image.height(), bottom = -1, leftInk = image.width(), rightInk = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (dark(image.pixel(x, y))) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                leftInk = std::min(leftInk, x);
                rightInk = std::max(rightInk, x);
            }
    EXPECT_GE(top, px(1440) - 0.5);
    EXPECT_LE(bottom, px(1440 + 220) + 0.5);
    EXPECT_GT(bottom - top, px(220) * 0.7) << "a full square is most of the line";
    EXPECT_NEAR((top + bottom) / 2.0, px(1440 + 110), px(220) * 0.04) << "and sits in its middle";
    EXPECT_GE(leftInk, px(1440) - 0.5);
    EXPECT_LE(rightInk, px(1440 + 440) + 0.5);
    EXPECT_GT(rightInk - leftInk, px(220) * 1.5) << "the second square follows one full advance on";
}

// The dots and dashes are measured on the page: at the screen's resolution and at a printer's they
// make the same pattern, so a dotted line never prints solid. Along a line of 3600 twips: a dot of
// 15 twips every 45, or a dash of 60 and two dots every 180.
TEST(PagePainter, DottedLinesAreDottedAtEveryResolution) {
    struct Style {
        int style;
        int marksPerPeriod;
        double period, ink;  // twips
    };
    for (const Style s : {Style{kDotted, 1, 45, 15}, Style{kDashDotDot, 3, 180, 90}}) {
        for (const double dpi : {96.0, 300.0, 1200.0}) {
            SCOPED_TRACE(testing::Message() << "style " << s.style << " at " << dpi << " dpi");
            const DisplayList list{LineOp{720, 720, 720 + 3600, 720, s.style}};
            const QImage image = qt::renderPage(list, QSizeF(5040, 1440), dpi);
            const double pixels = dpi / 1440;
            const int row = int(std::lround(720 * pixels));
            int marks = 0, ink = 0;
            bool inMark = false;
            for (int x = int(720 * pixels); x < int((720 + 3600) * pixels); ++x) {
                bool on = false;
                for (int y = row - 1; y <= row + 1; ++y) on = on || dark(image.pixel(x, y));
                marks += on && !inMark;
                ink += on;
                inMark = on;
            }
            EXPECT_NEAR(marks, 3600 / s.period * s.marksPerPeriod, s.marksPerPeriod);
            EXPECT_NEAR(ink / pixels, 3600 / s.period * s.ink, 3600 * 0.05);
        }
    }
}

// A preview page picture has the printer's page size and the printable area's twips stretched over
// it, so a point of the printable area lands at the same fraction of the picture.
TEST(PagePainter, ExtentIsStretchedOverTheTarget) {
    DisplayList list{LineOp{6000, 0, 6000, 16000, kSolid}, LineOp{0, 8000, 12000, 8000, kSolid}};
    QImage image(1200, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        qt::paintDisplayList(painter, list, QRectF(0, 0, 1200, 800), QSizeF(12000, 16000));
    }
    EXPECT_EQ(darkInRow(image, 400, 0, 1200) + darkInRow(image, 399, 0, 1200), 1200 + 1);
    int column = 0;
    for (int y = 0; y < 800; ++y) column += dark(image.pixel(600, y)) || dark(image.pixel(599, y));
    EXPECT_EQ(column, 800);
}

// The printer service on a PDF file: one sheet per page that has output, the report face embedded.
TEST(QtPrinter, PdfHasOneSheetPerPageWithTheReportFaceEmbedded) {
    const QString path = QDir::temp().filePath("kuretamu-sample-report.pdf");
    QFile::remove(path);
    qt::QtPrinter printer(path);
    const PageMetrics m = printer.pageMetrics();
    EXPECT_NEAR(m.sheetWidth, kA4Twips.width(), 20);
    EXPECT_NEAR(m.sheetHeight, kA4Twips.height(), 20);
    EXPECT_GE(m.printableLeft, 0);
    EXPECT_LE(m.printableLeft + m.printableWidth, m.sheetWidth + 1);
    EXPECT_LE(m.printableTop + m.printableHeight, m.sheetHeight + 1);

    const PageRecorder sample = samplePage();
    printer.start();
    for (const DisplayOp& op : sample.displayList()) {
        if (const auto* run = std::get_if<TextRun>(&op)) {
            printer.target().setCurrentX(run->x);
            printer.target().setCurrentY(run->y);
            printer.target().setFontSize(run->size);
            printer.target().print({run->text});
        }
    }
    printer.newPage();
    printer.target().print({"２ページ目"});
    printer.newPage();  // nothing follows: no third sheet
    ASSERT_TRUE(printer.end());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 5000);
    EXPECT_TRUE(pdf.contains("IPAMincho"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 2);
}

TEST(QtPrinter, AJobWithoutOutputWritesNothingAndAnUnwritableFileFails) {
    const QString path = QDir::temp().filePath("kuretamu-empty-report.pdf");
    QFile::remove(path);
    qt::QtPrinter empty(path);
    empty.start();
    empty.newPage();
    EXPECT_TRUE(empty.end());
    EXPECT_FALSE(QFile::exists(path));

    qt::QtPrinter nowhere(QDir::temp().filePath("no-such-folder/report.pdf"));
    nowhere.start();
    nowhere.target().print({"a"});
    EXPECT_FALSE(nowhere.end());
}

// The system's printer sizes the preview's pages; a machine without one gets A4 portrait.
TEST(QtPrinter, WithoutASystemPrinterThePageIsA4Portrait) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    const qt::QtPrinter printer;
    const PageMetrics m = printer.pageMetrics();
    EXPECT_NEAR(m.sheetWidth, kA4Twips.width(), 20);
    EXPECT_NEAR(m.sheetHeight, kA4Twips.height(), 20);
    // Qt's margins: a printable area inside the sheet, and most of it.
    EXPECT_GT(m.printableWidth, m.sheetWidth * 0.8);
    EXPECT_GT(m.printableHeight, m.sheetHeight * 0.8);
    EXPECT_LE(m.printableLeft + m.printableWidth, m.sheetWidth + 1);
    EXPECT_LE(m.printableTop + m.printableHeight, m.sheetHeight + 1);
}

}  // namespace
