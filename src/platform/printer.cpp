/*
 * Records a print job on one PageRecorder, keeping each closed sheet's display list only when it
 * holds more than beeps, and passes the kept sheets to send() at end().
 */
#include "platform/printer.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// A beep leaves nothing on the paper.
bool hasOutput(const DisplayList& list) {
    return std::any_of(list.begin(), list.end(),
                       [](const DisplayOp& op) { return !std::holds_alternative<BeepMark>(op); });
}

}  // namespace

void Printer::start() {
    sheets_.clear();
    sheet_ = PageRecorder();
    // The fresh recorder has no beep sink of its own, so the one kept here is handed on again.
    sheet_.setBeepSink(beepSink_);
    printing_ = true;
}

void Printer::setBeepSink(std::function<void()> sink) {
    beepSink_ = std::move(sink);
    sheet_.setBeepSink(beepSink_);
}

void Printer::closeSheet() {
    if (hasOutput(sheet_.displayList())) sheets_.push_back(sheet_.displayList());
    sheet_.clear();
}

void Printer::newPage() { closeSheet(); }

bool Printer::end() {
    closeSheet();
    std::vector<DisplayList> sheets = std::move(sheets_);
    sheets_.clear();
    printing_ = false;
    // With no sheets send() is never called: zero are sent, and end() returns true.
    sheetsSent_ = sheets.empty() ? 0 : send(sheets);
    return sheetsSent_ == sheets.size();
}

void Printer::abort() {
    sheets_.clear();
    sheet_.clear();
    printing_ = false;
}

}  // namespace platform
