#include "report/page_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/text_reach.h"
#include "platform/utf8.h"

namespace report {
namespace {

using platform::DisplayList;
using platform::DisplayOp;
using platform::LineOp;
using platform::TextRun;

bool isEquals(char32_t c) { return c == U'=' || c == U'＝'; }
bool isComparison(char32_t c) { return c == U'<' || c == U'>' || c == U'≦' || c == U'≧'; }
bool isSum(char32_t c) { return c == U'＋' || c == U'+' || c == U'－'; }
// The operators a formula line may be broken before. The ASCII hyphen is left out: it is the sign
// of a negative number as often as a minus.
bool isOperator(char32_t c) {
    return isEquals(c) || isComparison(c) || c == U'＋' || c == U'+' || c == U'－' || c == U'×' || c == U'÷';
}
// After these an operator is a sign, not a break.
bool opensOperand(char32_t c) { return c == U'(' || c == U'{' || c == U'[' || c == U'（' || isOperator(c); }

// One formula line broken into lines that fit: each piece's first character and where it starts.
class LineBreaker {
public:
    LineBreaker(const TextRun& run, double width) : run_(run), width_(width) {
        chars_ = platform::utf8::decode(run.text);
        start_.resize(chars_.size() + 1, run.x);
        for (std::size_t i = 0; i < chars_.size(); ++i)
            start_[i + 1] = start_[i] + platform::charAdvance(chars_[i], run.size);
    }

    // The pieces of the line, the first in place; the line itself when it fits or cannot be broken.
    std::vector<TextRun> pieces() {
        if (start_.back() <= width_) return {run_};
        std::size_t first = 0;
        while (first < chars_.size() && (chars_[first] == U' ' || chars_[first] == U'　')) ++first;
        std::size_t eq = first;
        while (eq < chars_.size() && !isEquals(chars_[eq])) ++eq;
        if (eq >= chars_.size()) return {run_};
        const double eqX = start_[eq];
        const double afterEqX = start_[eq + 1];

        std::vector<TextRun> out;
        std::size_t begin = 0;  // first character of the current piece
        double x = run_.x;      // where the current piece starts on the page
        std::size_t earliest = eq + 1;
        for (;;) {
            const double shift = x - start_[begin];
            if (start_.back() + shift <= width_) break;
            const std::optional<std::size_t> cut = breakAt(begin, earliest, shift, eqX, afterEqX);
            if (!cut) break;
            out.push_back(piece(begin, *cut, x, out.size()));
            begin = *cut;
            x = continuationX(chars_[begin], eqX, afterEqX);
            earliest = begin + 1;
        }
        out.push_back(piece(begin, chars_.size(), x, out.size()));
        return out;
    }

private:
    bool breakable(std::size_t i) const { return isOperator(chars_[i]) && !opensOperand(chars_[i - 1]); }

    double continuationX(char32_t first, double eqX, double afterEqX) const {
        return isEquals(first) || isComparison(first) ? eqX : afterEqX;
    }

    // The right end of the characters [from, to) without the blanks before `to`.
    double endOf(std::size_t from, std::size_t to) const {
        while (to > from && (chars_[to - 1] == U' ' || chars_[to - 1] == U'　')) --to;
        return start_[to];
    }

    // Where the piece beginning at `begin` (moved by `shift`) is best broken: before the last
    // comparison whose rest fits on one line, else before the last "=" whose rest fits, else between
    // the last two terms of a sum that keep the piece inside, else before the last operator that does.
    std::optional<std::size_t> breakAt(std::size_t begin, std::size_t earliest, double shift, double eqX,
                                       double afterEqX) const {
        std::optional<std::size_t> comparison, equals, sum, any;
        for (std::size_t i = std::max(earliest, begin + 1); i < chars_.size(); ++i) {
            if (!breakable(i)) continue;
            if (endOf(begin, i) + shift > width_) break;
            const bool restFits =
                continuationX(chars_[i], eqX, afterEqX) + (start_.back() - start_[i]) <= width_;
            if (isComparison(chars_[i]) && restFits) comparison = i;
            if (isEquals(chars_[i]) && restFits) equals = i;
            if (isSum(chars_[i])) sum = i;
            any = i;
        }
        if (comparison) return comparison;
        if (equals) return equals;
        if (sum) return sum;
        return any;
    }

    TextRun piece(std::size_t from, std::size_t to, double x, std::size_t index) const {
        std::size_t end = to;
        // A piece ending before a break keeps no blanks at its end.
        if (to < chars_.size())
            while (end > from && (chars_[end - 1] == U' ' || chars_[end - 1] == U'　')) --end;
        std::string text;
        for (std::size_t i = from; i < end; ++i) text += platform::utf8::encode(chars_[i]);
        // A continuation starts at its own column: the indentation is its position, not blanks.
        return TextRun{x, run_.y + double(index) * platform::lineHeight(run_.size), run_.size, run_.color,
                       std::move(text)};
    }

    const TextRun& run_;
    double width_;
    std::basic_string<char32_t> chars_;
    std::vector<double> start_;  // x of each character, and of the end
};

// Moves down by dy everything that starts below the level y.
void shiftBelow(DisplayList& page, std::size_t skipFrom, std::size_t skipTo, double y, double dy) {
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (i >= skipFrom && i < skipTo) continue;
        if (auto* run = std::get_if<TextRun>(&page[i])) {
            if (run->y > y) run->y += dy;
        } else if (auto* line = std::get_if<LineOp>(&page[i])) {
            if (line->y1 > y) line->y1 += dy;
            if (line->y2 > y) line->y2 += dy;
        }
    }
}

// Whether each run asked of ends inside a sheet `width` wide.
class EndsInside {
public:
    explicit EndsInside(double width) : before_(width - 1) {}
    bool operator()(const TextRun& run) { return before_(run.x, run.text, run.size); }

private:
    platform::EndsBefore before_;
};

bool blank(const TextRun& run) { return run.text.find_first_not_of(' ') == std::string::npos; }

// Where the page ends: the lowest end of what leaves a mark on it (0 when nothing ends below the
// top). Only an end further down replaces the bottom found (an equal one or not a number never
// does), so the order does not matter: from the last, as pages are printed from the top down, most
// runs end above the bottom found already and need no look for blanks.
double bottomOf(const DisplayList& page) {
    double bottom = 0;
    for (auto op = page.rbegin(); op != page.rend(); ++op) {
        if (const auto* run = std::get_if<TextRun>(&*op)) {
            const double end = run->y + platform::lineHeight(run->size);
            if (bottom < end && !blank(*run)) bottom = end;
        } else if (const auto* line = std::get_if<LineOp>(&*op)) {
            bottom = std::max(bottom, std::max(line->y1, line->y2));
        }
    }
    return bottom;
}

// Breaks the lines from the one at `from` on that pass the sheet's edge, where they can be.
void breakLines(DisplayList& page, std::size_t from, double width, EndsInside& endsInside) {
    for (std::size_t i = from; i < page.size(); ++i) {
        const auto* run = std::get_if<TextRun>(&page[i]);
        if (!run || endsInside(*run)) continue;
        std::vector<TextRun> pieces = LineBreaker(*run, width).pieces();
        if (pieces.size() == 1) continue;
        const double h = platform::lineHeight(run->size);
        const double y = run->y;
        const std::size_t added = pieces.size() - 1;
        page[i] = pieces.front();
        page.insert(page.begin() + std::ptrdiff_t(i) + 1, pieces.begin() + 1, pieces.end());
        // What stood below the broken line stands below its last piece.
        shiftBelow(page, i, i + 1 + added, y + h / 2, double(added) * h);
        i += added;
    }
}

// Breaks the lines that pass the sheet's edge and tells whether the page may then end below
// `limit`: false when nothing on it does, true when a line was broken or something, a run of blanks
// included, ends below it. Most pages end well above: only one that may not has its end found.
bool fitLines(DisplayList& page, double width, double limit) {
    bool below = false;
    EndsInside endsInside(width);
    // Each op told by its kind alone: the walk takes every op of every page.
    for (const DisplayOp& op : page) {
        if (std::holds_alternative<TextRun>(op)) {
            const TextRun& run = std::get<TextRun>(op);
            if (run.y + platform::lineHeight(run.size) > limit) below = true;
            if (!endsInside(run)) {
                breakLines(page, std::size_t(&op - page.data()), width, endsInside);
                return true;
            }
        } else if (std::holds_alternative<LineOp>(op)) {
            const LineOp& line = std::get<LineOp>(op);
            if (std::max(line.y1, line.y2) > limit) below = true;
        }
    }
    return below;
}

// The vertical extent of everything on the page that leaves a mark, and whether it is a line of
// the page's text (11 pt) rather than part of a figure or a table.
struct Mark {
    double top, bottom;
    bool text;
};

std::vector<Mark> marks(const DisplayList& page) {
    std::vector<Mark> out;
    for (const DisplayOp& op : page) {
        if (const auto* run = std::get_if<TextRun>(&op)) {
            if (blank(*run)) continue;
            out.push_back({run->y, run->y + platform::lineHeight(run->size), run->size >= 11});
        } else if (const auto* line = std::get_if<LineOp>(&op)) {
            out.push_back({std::min(line->y1, line->y2), std::max(line->y1, line->y2), false});
        }
    }
    std::sort(out.begin(), out.end(), [](const Mark& a, const Mark& b) { return a.top < b.top; });
    return out;
}

// The empty stretches across the page between two lines of text: the blank lines. A stretch with
// a figure or a table at either side is part of its layout and stays.
std::vector<Mark> blankStretches(const DisplayList& page) {
    std::vector<Mark> out;
    const std::vector<Mark> all = marks(page);
    if (all.empty()) return out;
    double reached = all.front().bottom;
    bool byText = all.front().text;
    for (const Mark& m : all) {
        if (m.top > reached && byText && m.text) out.push_back({reached, m.top, true});
        if (m.bottom > reached) {
            reached = m.bottom;
            byText = m.text;
        } else if (m.bottom == reached) {
            byText = byText && m.text;
        }
    }
    return out;
}

// Shortens the blank stretches from the bottom of the page up, each to no less than `keep`, until
// the page, which ends at `bottom`, ends at `limit`. False when they are too few for it.
bool tighten(DisplayList& page, double bottom, double limit, double keep) {
    double need = bottom - limit;
    if (need <= 0) return true;
    const std::vector<Mark> blanks = blankStretches(page);
    for (auto b = blanks.rbegin(); b != blanks.rend() && need > 0; ++b) {
        const double cut = std::min(need, b->bottom - b->top - keep);
        if (cut <= 0) continue;
        shiftBelow(page, 0, 0, b->top, -cut);
        need -= cut;
    }
    return need <= 0;
}

// Prints the laid-out page, which beeped `beeps` times, on the target and leaves the target as the
// content left the page. Fitted, the page is still as a recorder holds it: no broken line leaves a
// piece without text.
void replay(platform::ReportTarget& target, platform::PageRecorder& page, std::size_t beeps, double width) {
    target.drawRecorded(layOutPage(page.takeDisplayList(), width), beeps);
    target.setFontSize(page.fontSize());
    target.setDrawStyle(page.drawStyle());
    target.setForeColor(page.foreColor());
    target.setCurrentX(page.currentX());
    target.setCurrentY(page.currentY());
}

}  // namespace

namespace {
bool passes = true;
// The statements of a page: the longest pages of the report hold about as many.
constexpr std::size_t kPageRoom = 256;
}  // namespace

void setLayoutPasses(bool on) { passes = on; }
bool layoutPasses() { return passes; }

DisplayList layOutPage(DisplayList page, double width) {
    if (fitLines(page, width, kContentBottom) &&
        !tighten(page, bottomOf(page), kContentBottom, platform::lineHeight(11) / 2))
        tighten(page, bottomOf(page), kContentBottom, 0);
    return page;
}

void printLaidOut(platform::ReportTarget& target, double width,
                  const std::function<void(platform::ReportTarget&)>& content) {
    // Without the passes the page goes straight to the target, as it did before there were any.
    if (!layoutPasses()) return content(target);
    platform::PageRecorder page({target.fontSize(), target.drawStyle(), target.foreColor()});
    // Room made once: a page recorded aside seldom moves as it grows.
    page.reserve(kPageRoom);
    // The beeps are counted as they are recorded; they sound when the page reaches the target.
    std::size_t beeps = 0;
    page.setBeepSink([&beeps] { ++beeps; });
    try {
        content(page);
    } catch (...) {
        // What the content printed before it failed still reaches the target.
        replay(target, page, beeps, width);
        throw;
    }
    replay(target, page, beeps, width);
}

}  // namespace report
