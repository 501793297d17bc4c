#include "platform/qt/qt_printer.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/page_painter.h"

namespace platform::qt {
namespace {

constexpr double kTwipsPerPoint = 20;

}  // namespace

QtPrinter::QtPrinter() = default;

QtPrinter::QtPrinter(const QString& pdfPath)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), chosenInCode_(true) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdfPath);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(QPageLayout::Portrait);
}

QtPrinter::~QtPrinter() = default;

QPrinter& QtPrinter::device() const {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Without a system printer Qt prints to a PDF file on the locale's paper; the preview's pages
        // and the report's layout are A4 portrait.
        if (QPrinterInfo::defaultPrinter().isNull()) {
            printer_->setPageSize(QPageSize(QPageSize::A4));
            printer_->setPageOrientation(QPageLayout::Portrait);
        }
    }
    return *printer_;
}

bool QtPrinter::showPrinterDialog() {
    if (chosenInCode_) return true;
    // The whole chosen range is printed: the dialog offers no selection and no page range. Its
    // printers include Qt's PDF file printer.
    QPrintDialog dialog(&device(), QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

PageMetrics QtPrinter::pageMetrics() const {
    const QRectF sheet = device().paperRect(QPrinter::Point);
    const QRectF printable = device().pageRect(QPrinter::Point);
    return {sheet.width() * kTwipsPerPoint,     sheet.height() * kTwipsPerPoint,
            printable.left() * kTwipsPerPoint,  printable.top() * kTwipsPerPoint,
            printable.width() * kTwipsPerPoint, printable.height() * kTwipsPerPoint};
}

std::size_t QtPrinter::send(const std::vector<DisplayList>& sheets) {
    QPrinter& printer = device();
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (i > 0 && !printer.newPage()) return i;
        paintPrinterPage(painter, printer, sheets[i]);
    }
    // The document is finished only here: a failure now loses its last sheet.
    return painter.end() ? sheets.size() : sheets.size() - 1;
}

}  // namespace platform::qt
