#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/color.h"
#include "platform/display_list.h"
#include "platform/report_target.h"

namespace platform {

// The fixed metrics the page layouts were made for: a face of fixed advance in which a half-width
// character (ASCII, half-width katakana) takes size x 10 twips, every other character size x 20,
// and a line is size x 20 twips high (11 pt: 220). The painter places every character by them.
bool isHalfWidth(char32_t c);
double charAdvance(char32_t c, double fontSize);
inline double lineHeight(double fontSize) { return fontSize * 20; }
// The advance of a whole text (UTF-8) at a size: where a run printed at x ends is x plus this.
double textWidth(std::string_view text, double fontSize);

// Where a text printed at (x, y) lies on the page: from its first to its last mark (its blanks at
// either end leave none), one line high. Empty (right not past left) for blanks only.
struct TextExtent {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool overlaps(const TextExtent& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};
TextExtent textExtent(double x, double y, std::string_view text, double fontSize);

// Font sizes at the start of a page: the print job sets 11 pt; a fresh preview page picture comes
// with 11.25 pt.
inline constexpr double kPrinterFontSize = 11;
inline constexpr double kPreviewFontSize = 11.25;

// The drawing state a surface starts with (the position always starts at 0, 0).
struct DrawState {
    double fontSize = kPrinterFontSize;
    int drawStyle = kSolid;
    Color foreColor = kBlack;
};

// The report surface every content procedure draws on: records the page as a display list.
class PageRecorder final : public ReportTarget {
public:
    explicit PageRecorder(DrawState start = {});

    // Called on every beep after the mark is recorded; the page owner forwards it to Ui::beep().
    void setBeepSink(std::function<void()> sink);
    // Erases the page and puts the position back at 0, 0. Font size, line style and colour stay as
    // they were left, as on a page picture that is cleared.
    void clear();
    const DisplayList& displayList() const { return list_; }
    // Makes room for `ops` statements at once, so that recording a page that long never moves it.
    void reserve(std::size_t ops) { list_.reserve(ops); }
    // Hands the page over and leaves it empty, the drawing state and position as they are.
    DisplayList takeDisplayList() { return std::exchange(list_, {}); }

    void setCurrentX(double twips) override { x_ = twips; }
    void setCurrentY(double twips) override { y_ = twips; }
    void setFontSize(double points) override { state_.fontSize = points; }
    void setDrawStyle(int style) override { state_.drawStyle = style; }
    void setForeColor(Color color) override { state_.foreColor = color; }
    void line(double x1, double y1, double x2, double y2) override;
    void beep() override;
    // Takes the page's statements as they are, their texts not copied; the beeps sound once the
    // whole page is recorded.
    void draw(DisplayList page) override;
    // As draw(), with nothing to look for in the page.
    void drawRecorded(DisplayList page, std::size_t beeps) override;

    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    double fontSize() const override { return state_.fontSize; }
    int drawStyle() const override { return state_.drawStyle; }
    Color foreColor() const override { return state_.foreColor; }

protected:
    void printItems(std::span<const std::string_view> items) override;

private:
    // The drawing state and position a page leaves, given its last text and its last line (none
    // where it has none).
    void takeStateOf(const DisplayOp* lastRun, const DisplayOp* lastLine);
    // Records the page's statements, its empty texts (where `blank` says it has any) left out, and
    // sounds its beeps.
    void keep(DisplayList page, bool blank, std::size_t beeps);

    DisplayList list_;
    double x_ = 0;
    double y_ = 0;
    DrawState state_;
    std::function<void()> beepSink_;
};

}  // namespace platform
