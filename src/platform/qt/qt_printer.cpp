#include "platform/qt/qt_printer.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/page_painter.h"

namespace platform::qt {
namespace {

constexpr double kTwipsPerPoint = 20;

}  // namespace

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

QtPrinter::QtPrinter(const QString& pdfPath) : QtPrinter() {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdfPath);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(QPageLayout::Portrait);
}

QtPrinter::~QtPrinter() = default;

bool QtPrinter::showPrinterDialog() {
    QPrintDialog dialog(printer_.get(), QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

PageMetrics QtPrinter::pageMetrics() const {
    const QRectF sheet = printer_->paperRect(QPrinter::Point);
    const QRectF printable = printer_->pageRect(QPrinter::Point);
    return {sheet.width() * kTwipsPerPoint,     sheet.height() * kTwipsPerPoint,
            printable.left() * kTwipsPerPoint,  printable.top() * kTwipsPerPoint,
            printable.width() * kTwipsPerPoint, printable.height() * kTwipsPerPoint};
}

bool QtPrinter::send(const std::vector<DisplayList>& sheets) {
    QPainter painter;
    if (!painter.begin(printer_.get())) return false;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (i > 0 && !printer_->newPage()) return false;
        paintPrinterPage(painter, *printer_, sheets[i]);
    }
    return painter.end();
}

}  // namespace platform::qt
