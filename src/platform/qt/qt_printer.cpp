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
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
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
    QPrintDialog dialog(&device(), QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

PageMetrics QtPrinter::pageMetrics() const {
    const QRectF sheet = device().paperRect(QPrinter::Point);
    const QRectF printable = device().pageRect(QPrinter::Point);
    return {sheet.width() * kTwipsPerPoint,     sheet.height() * kTwipsPerPoint,
            printable.left() * kTwipsPerPoint,  printable.top() * kTwipsPerPoint,
            printable.width() * kTwipsPerPoint, printable.height() * kTwipsPerPoint};
}

bool QtPrinter::send(const std::vector<DisplayList>& sheets) {
    QPrinter& printer = device();
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (i > 0 && !printer.newPage()) return false;
        paintPrinterPage(painter, printer, sheets[i]);
    }
    return painter.end();
}

}  // namespace platform::qt
