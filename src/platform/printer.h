#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/page_recorder.h"

namespace platform {

// A sheet of the printer in twips: the whole sheet, and the printable area on it measured from the
// sheet's top-left corner. The report's positions are twips of the printable area.
struct PageMetrics {
    double sheetWidth = 0;
    double sheetHeight = 0;
    double printableLeft = 0;
    double printableTop = 0;
    double printableWidth = 0;
    double printableHeight = 0;
    friend bool operator==(const PageMetrics&, const PageMetrics&) = default;
};

// The printer service: a print job of sheets, each drawn through a ReportTarget. A sheet exists
// only once something is printed or drawn on it, so a new page that nothing follows (at the end of
// a job, or twice in a row) never gives a blank sheet, and a job with no output prints nothing.
// The job is kept until it ends, so an aborted job prints nothing at all.
class Printer {
public:
    virtual ~Printer() = default;

    // The printer dialog: the person chooses the printer and its settings. False when cancelled.
    virtual bool showPrinterDialog() = 0;
    virtual PageMetrics pageMetrics() const = 0;

    // Starts a job (dropping one that was never ended) on a fresh sheet with the printer's starting
    // font size (11 pt), solid lines and black text.
    void start();
    // The current sheet. A new sheet starts at 0, 0 with the font size, line style and colour the
    // last one left.
    ReportTarget& target() { return sheet_; }
    // Ends the current sheet; the next starts with the next output.
    void newPage();
    // Sends the job's sheets to the device. False when the device failed; the job is over either way.
    bool end();
    // How many sheets of the last ended job the device took, in order: all of them unless end()
    // failed, else the index of the sheet it failed at.
    std::size_t sheetsSent() const { return sheetsSent_; }
    // Drops the job: nothing of it is printed.
    void abort();
    bool printing() const { return printing_; }
    // Where a failing check's beep goes while a sheet is printed (the platform's beep).
    void setBeepSink(std::function<void()> sink);

protected:
    // Puts the finished sheets (at least one) on the device, in order; returns how many it took.
    virtual std::size_t send(const std::vector<DisplayList>& sheets) = 0;

private:
    // Keeps the current sheet when something was printed or drawn on it, and starts the next.
    void closeSheet();

    PageRecorder sheet_;
    std::vector<DisplayList> sheets_;
    std::function<void()> beepSink_;
    std::size_t sheetsSent_ = 0;
    bool printing_ = false;
};

}  // namespace platform
