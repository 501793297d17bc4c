// Printing on Qt's printers: the PDF file printer a machine without printers offers, and the whole
// report of a project printed through File > 印刷 to a PDF file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <functional>

#include "platform/qt/qt_printer.h"
#include "support/printing.h"
#include "support/project_files.h"
#include "support/sheet_layout.h"

namespace {

// The number of pages of a PDF that Qt wrote.
int pdfPages(const QByteArray& pdf) { return pdf.count("/Type /Page\n") + pdf.count("/Type /Page "); }

TEST(QtPrinter, WithoutSystemPrintersTheSheetIsA4Portrait) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has printers";
    platform::qt::QtPrinter printer;
    const platform::PageMetrics m = printer.pageMetrics();
    EXPECT_NEAR(m.sheetWidth, 11906, 20);
    EXPECT_NEAR(m.sheetHeight, 16838, 20);
    EXPECT_GT(m.printableWidth, 10000);
    EXPECT_GT(m.printableHeight, 15000);
}

// The report's layout is held to this sheet in the core's tests.
TEST(PrintToPdf, ThePdfSheetIsTheOneTheLayoutIsHeldTo) {
    platform::qt::QtPrinter pdf(QDir::temp().filePath("kuretamu-sheet.pdf"));
    const platform::PageMetrics m = pdf.pageMetrics();
    EXPECT_NEAR(m.printableLeft, layouttest::kA4Pdf.printableLeft, 1);
    EXPECT_NEAR(m.printableTop, layouttest::kA4Pdf.printableTop, 1);
    EXPECT_NEAR(m.printableWidth, layouttest::kA4Pdf.printableWidth, 1);
    EXPECT_NEAR(m.printableHeight, layouttest::kA4Pdf.printableHeight, 1);
}

TEST(PrintToPdf, TheWholeReportIsAPdfWithEveryPage) {
    struct Case {
        const char* file;
        std::function<void(projecttest::Project&)> enter;
        int pages;
    };
    const Case cases[] = {
        {"kuretamu-report-residential.pdf", [](projecttest::Project& p) { p.residentialWithKey(); }, 10},
        {"kuretamu-report-road.pdf", [](projecttest::Project& p) { p.roadSeismic(); }, 9},
        // Position A carries no load and needs no bars by calculation.
        {"kuretamu-report-unloaded-middle.pdf", [](projecttest::Project& p) { p.unloadedStemMiddle(); }, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = QDir::temp().filePath(c.file);
        QFile::remove(path);
        platform::qt::QtPrinter pdf(path);
        projecttest::Project s(&pdf);
        c.enter(s);
        s.ui.clearLog();
        printtest::printEverything(s);
        EXPECT_TRUE(s.takeMessages().empty());

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        EXPECT_EQ(pdfPages(bytes), c.pages);
        EXPECT_TRUE(bytes.contains("IPAMincho"));
    }
}

}  // namespace
