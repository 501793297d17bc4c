#include "platform/page_recorder.h"

#include <utility>

#include "platform/utf8.h"

namespace platform {

bool isHalfWidth(char32_t c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F); }

double charAdvance(char32_t c, double fontSize) { return fontSize * (isHalfWidth(c) ? 10 : 20); }

double textWidth(std::string_view text, double fontSize) {
    // As charAdvance() for each character: fitting a page to the sheet measures every line of it.
    const double half = fontSize * 10, full = fontSize * 20;
    double width = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Most of a page's text is ASCII: one byte, one character.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            width += isHalfWidth(c) ? half : full;
            ++i;
        } else if ((c >> 4) == 0xE && c != 0xE0 && c != 0xEF && i + 3 <= text.size()) {
            // A whole three-byte character led by E1-EE lies in U+1000-U+EFFF: full width, as are
            // the kana and kanji of a page. E0 may hide an ASCII character, EF the half-width forms.
            width += full;
            i += 3;
        } else {
            width += isHalfWidth(utf8::next(text, i)) ? half : full;
        }
    }
    return width;
}

namespace {

bool blankAt(std::string_view text, std::size_t at) {
    return text.substr(at, 1) == " " || text.substr(at, 3) == "　";
}

}  // namespace

TextExtent textExtent(double x, double y, std::string_view text, double fontSize) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && blankAt(text, begin)) begin += text[begin] == ' ' ? 1 : 3;
    while (end > begin && (text[end - 1] == ' ' || (end >= begin + 3 && blankAt(text, end - 3))))
        end -= text[end - 1] == ' ' ? 1 : 3;
    const double left = x + textWidth(text.substr(0, begin), fontSize);
    return {left, y, left + textWidth(text.substr(begin, end - begin), fontSize), y + lineHeight(fontSize)};
}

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
