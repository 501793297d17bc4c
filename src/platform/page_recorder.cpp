#include "platform/page_recorder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <variant>

#include "platform/utf8.h"

namespace platform {

bool isHalfWidth(char32_t c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F); }

double charAdvance(char32_t c, double fontSize) { return fontSize * (isHalfWidth(c) ? 10 : 20); }

namespace {

// Whether each of four bytes is printable ASCII (20-7E): none has its high bit set, none reaches
// it when one is added, and none below 20 borrows when 20 is taken from each (the lowest that does
// is marked, whatever those above it do).
bool allPrintable(std::uint32_t four) {
    constexpr std::uint32_t ones = 0x01010101, highs = 0x80808080;
    return ((four | (four + ones) | (four - 0x20 * ones)) & highs) == 0;
}

}  // namespace

double textWidth(std::string_view text, double fontSize) {
    // As charAdvance() for each character: fitting a page to the sheet measures every line of it.
    const double half = fontSize * 10, full = fontSize * 20;
    double width = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Four printable ASCII characters at a time, as most numbers and labels are: each adds its
        // half advance in turn, as one at a time would.
        if (text.size() - i >= 4) {
            std::uint32_t four;
            std::memcpy(&four, text.data() + i, 4);
            if (allPrintable(four)) {
                width += half;
                width += half;
                width += half;
                width += half;
                i += 4;
                continue;
            }
        }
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

// Whether a blank starts at `at`, inside the text: a space, or a whole ideographic space. Told byte
// by byte, as every label and number measured asks it at both ends.
bool ideographicSpaceAt(std::string_view text, std::size_t at) {
    return text.size() - at >= 3 && text[at] == '\xE3' && text[at + 1] == '\x80' && text[at + 2] == '\x80';
}
bool blankAt(std::string_view text, std::size_t at) {
    return text[at] == ' ' || ideographicSpaceAt(text, at);
}

}  // namespace

TextExtent textExtent(double x, double y, std::string_view text, double fontSize) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && blankAt(text, begin)) begin += text[begin] == ' ' ? 1 : 3;
    while (end > begin && (text[end - 1] == ' ' || (end >= begin + 3 && ideographicSpaceAt(text, end - 3))))
        end -= text[end - 1] == ' ' ? 1 : 3;
    // Most texts start with a mark: no blanks before it to measure.
    const double left = x + (begin == 0 ? 0.0 : textWidth(text.substr(0, begin), fontSize));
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

void PageRecorder::draw(DisplayList page) {
    // One pass over the page finds what the statements would not record (the text of a run with
    // none, of which only the line ends, and a beep's sound) and its last text and last line, which
    // leave the drawing state and the position.
    std::size_t beeps = 0;
    bool blank = false;
    const DisplayOp* lastRun = nullptr;
    const DisplayOp* lastLine = nullptr;
    for (const DisplayOp& op : page) {
        // Told by the kind alone, and whether a run is blank without a branch: most runs are not.
        if (std::holds_alternative<TextRun>(op)) {
            blank |= std::get<TextRun>(op).text.empty();
            lastRun = &op;
        } else if (std::holds_alternative<LineOp>(op)) {
            lastLine = &op;
        } else {
            beeps += std::holds_alternative<BeepMark>(op);
        }
    }
    takeStateOf(lastRun, lastLine);
    keep(std::move(page), blank, beeps);
}

void PageRecorder::drawRecorded(DisplayList page, std::size_t beeps) { keep(std::move(page), false, beeps); }

void PageRecorder::keep(DisplayList page, bool blank, std::size_t beeps) {
    // A page drawn on a fresh sheet, as every page is, becomes its list as it stands.
    if (list_.empty() && !blank) {
        list_ = std::move(page);
    } else {
        if (list_.capacity() < list_.size() + page.size())
            list_.reserve(std::max(2 * list_.capacity(), list_.size() + page.size()));
        for (DisplayOp& op : page) {
            const auto* run = std::get_if<TextRun>(&op);
            if (!run || !run->text.empty()) list_.push_back(std::move(op));
        }
    }
    for (; beeps > 0 && beepSink_; --beeps) beepSink_();
}

void PageRecorder::takeStateOf(const DisplayOp* lastRun, const DisplayOp* lastLine) {
    // The last text sets the font and colour, the last line the line style, and whichever of them
    // comes later the position.
    if (lastRun) {
        const TextRun& run = *std::get_if<TextRun>(lastRun);
        state_.fontSize = run.size;
        state_.foreColor = run.color;
    }
    if (lastLine) state_.drawStyle = std::get_if<LineOp>(lastLine)->style;
    if (lastRun && (!lastLine || lastRun > lastLine)) {
        const TextRun& run = *std::get_if<TextRun>(lastRun);
        x_ = 0;
        y_ = run.y + lineHeight(run.size);
    } else if (lastLine) {
        const LineOp& l = *std::get_if<LineOp>(lastLine);
        x_ = l.x2;
        y_ = l.y2;
    }
}

void PageRecorder::beep() {
    list_.push_back(BeepMark{});
    if (beepSink_) beepSink_();
}

}  // namespace platform
