/*
 * Implements the headless printer: it counts printer dialogs, answers them with dialogAnswer, and
 * keeps each job's sheets while deviceWorks is true.
 */
#include "platform/recording_printer.h"

#include <algorithm>

namespace platform {

RecordingPrinter::RecordingPrinter(PageMetrics metrics) : metrics_(metrics) {}

PageMetrics RecordingPrinter::a4() {
    // 210 mm x 297 mm.
    return {11906, 16838, 0, 0, 11906, 16838};
}

bool RecordingPrinter::showPrinterDialog() {
    ++dialogsShown;
    return dialogAnswer;
}

std::size_t RecordingPrinter::send(const std::vector<DisplayList>& sheets) {
    // A failing device reports failingSheet sheets sent, capped by std::min: 5 with 3 sheets gives
    // 2.
    if (!deviceWorks) return std::min(failingSheet, sheets.size() - 1);
    jobs.push_back(sheets);
    return sheets.size();
}

}  // namespace platform
