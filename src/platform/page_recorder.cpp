#include "platform/page_recorder.h"

#include <utility>

namespace platform {

bool isHalfWidth(char32_t c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F); }

double charAdvance(char32_t c, double fontSize) { return fontSize * (isHalfWidth(c) ? 10 : 20); }

double lineHeight(double fontSize) { return fontSize * 20; }

PageRecorder::PageRecorder(DrawState start) : state_(start) {}

void PageRecorder::setBeepSink(std::function<void()> sink) { beepSink_ = std::move(sink); }

void PageRecorder::clear() {
    list_.clear();
    x_ = 0;
    y_ = 0;
}

void PageRecorder::printItems(std::span<const std::string_view> items) {
    std::string text;
    for (std::string_view item : items) text += item;
    // Empty text leaves no mark on the page; only the line ends.
    if (!text.empty()) list_.push_back(TextRun{x_, y_, state_.fontSize, state_.foreColor, std::move(text)});
    x_ = 0;
    y_ += lineHeight(state_.fontSize);
}

void PageRecorder::line(double x1, double y1, double x2, double y2) {
    list_.push_back(LineOp{x1, y1, x2, y2, state_.drawStyle});
    x_ = x2;
    y_ = y2;
}

void PageRecorder::beep() {
    list_.push_back(BeepMark{});
    if (beepSink_) beepSink_();
}

}  // namespace platform
