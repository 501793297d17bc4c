#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/printer.h"

class QPrinter;

namespace platform::qt {

// The printer service on a QPrinter: the system's printer (paper) or a PDF file. Each sheet is
// painted by the page painter, the display list's origin at the corner of the printable area.
class QtPrinter final : public Printer {
public:
    // The system's default printer with its paper; without one, a PDF file on A4 portrait paper with
    // Qt's default margins. The printer is looked up on first use, not at start-up.
    QtPrinter();
    // A PDF file, A4 portrait, chosen in code: its printer dialog asks nothing.
    explicit QtPrinter(const QString& pdfPath);
    ~QtPrinter() override;

    bool showPrinterDialog() override;
    PageMetrics pageMetrics() const override;

protected:
    std::size_t send(const std::vector<DisplayList>& sheets) override;

private:
    QPrinter& device() const;

    mutable std::unique_ptr<QPrinter> printer_;
    bool chosenInCode_ = false;
};

}  // namespace platform::qt
