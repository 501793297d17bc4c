#pragma once

#include <vector>

#include "platform/printer.h"

namespace platform {

// The printer of headless runs: keeps the display list of every sheet of every job that ended.
class RecordingPrinter final : public Printer {
public:
    // An A4 portrait sheet; the printable area is the whole sheet unless given.
    explicit RecordingPrinter(PageMetrics metrics = a4());
    static PageMetrics a4();

    bool showPrinterDialog() override;
    PageMetrics pageMetrics() const override { return metrics_; }

    // The answer to the next printer dialogs (true: a printer chosen).
    bool dialogAnswer = true;
    int dialogsShown = 0;
    // Whether the device takes the sheets; false makes end() fail at the sheet failingSheet.
    bool deviceWorks = true;
    std::size_t failingSheet = 0;
    // The sheets of each job the device took, in order.
    std::vector<std::vector<DisplayList>> jobs;

protected:
    std::size_t send(const std::vector<DisplayList>& sheets) override;

private:
    PageMetrics metrics_;
};

}  // namespace platform
