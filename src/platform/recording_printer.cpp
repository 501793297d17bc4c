#include "platform/recording_printer.h"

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

bool RecordingPrinter::send(const std::vector<DisplayList>& sheets) {
    if (!deviceWorks) return false;
    jobs.push_back(sheets);
    return true;
}

}  // namespace platform
