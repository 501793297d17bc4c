/*
 * Splits a line into the pieces that stay drawn once the stretches near its container's captions
 * are cut out. captionBox measures each caption line's inked span, shifts it by the label's
 * alignment, and merges the per-line boxes into one. drawnParts clips the whole line against each
 * visible sibling label's box twice: the narrower touch margin decides whether to cut, and the
 * wider clearance margin decides how much. The surviving stretches are kept as parameter intervals
 * along the line.
 */
#include "platform/line_clearance.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/controls.h"
#include "platform/page_recorder.h"
#include "platform/utf8.h"

namespace platform {
namespace {

// The ideographic space counts as blank too, so a caption of full-width spaces has no ink.
bool blank(char32_t c) { return c == U' ' || c == U'\u3000'; }

// The span [from, to) of a line of text that holds characters other than blanks, as advances.
std::optional<std::pair<double, double>> inkOf(std::string_view text, double size) {
    // from stays -1 until a non-blank sets it, and to ends after the last non-blank, so edge
    // blanks drop out: " ab " at advance 10 each gives [10, 30).
    double x = 0, from = -1, to = 0;
    for (char32_t c : utf8::decode(text)) {
        const double advance = charAdvance(c, size);
        if (!blank(c)) {
            if (from < 0) from = x;
            to = x + advance;
        }
        x += advance;
    }
    if (from < 0) return std::nullopt;
    return std::pair{from, to};
}

void unite(std::optional<Rect>& box, const Rect& r) {
    if (!box) {
        box = r;
        return;
    }
    // The far edges are taken before left and top move, since width and height are measured from
    // the old origin.
    const int right = std::max(box->left + box->width, r.left + r.width);
    const int bottom = std::max(box->top + box->height, r.top + r.height);
    box->left = std::min(box->left, r.left);
    box->top = std::min(box->top, r.top);
    box->width = right - box->left;
    box->height = bottom - box->top;
}

// The parameters t in [0, 1] between which the segment runs inside the box; none when it does not
// enter the box's inside (touching an edge is not entering).
std::optional<std::pair<double, double>> inside(const Segment& s, double left, double top, double right,
                                                double bottom) {
    // Each side gives p·t <= q for inside points: p < 0 raises the entry, p > 0 lowers the exit. A
    // segment from (0,0) to (100,0) against left 20, right 60, top -10, bottom 10 gives [0.2,
    // 0.6).
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    double from = 0, to = 1;
    const std::pair<double, double> sides[] = {
        {-dx, s.x1 - left}, {dx, right - s.x1}, {-dy, s.y1 - top}, {dy, bottom - s.y1}};
    for (const auto& [p, q] : sides) {
        if (p == 0) {
            // A segment parallel to a side and not strictly within it, even lying along the edge,
            // never enters.
            if (q <= 0) return std::nullopt;
            continue;
        }
        const double t = q / p;
        if (p < 0) {
            from = std::max(from, t);
        } else {
            to = std::min(to, t);
        }
    }
    // Strict, so meeting the box at a single point gives none.
    if (!(from < to)) return std::nullopt;
    return std::pair{from, to};
}

Segment piece(const Segment& s, double from, double to) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    return {s.x1 + from * dx, s.y1 + from * dy, s.x1 + to * dx, s.y1 + to * dy};
}

}  // namespace

std::optional<Rect> captionBox(const Label& label) {
    const double size = label.font().size, room = label.width();
    std::optional<Rect> box;
    double top = label.top();
    std::string_view rest = label.caption();
    // A caption ending in '\n' yields a final empty line, which only moves top down.
    for (bool more = true; more;) {
        const std::size_t end = rest.find('\n');
        const std::string_view text = rest.substr(0, end);
        more = end != std::string_view::npos;
        if (more) rest.remove_prefix(end + 1);
        const double width = textWidth(text, size);
        double from = 0, to = room;
        int rows = 1;
        // room > 0 keeps the division defined; a wrapped line is taken as spanning from 0 to room.
        if (width > room && room > 0) {
            // A line wider than the label wraps across its whole width.
            rows = static_cast<int>(std::ceil(width / room));
        } else if (const auto ink = inkOf(text, size)) {
            // With room 1000, width 400 and ink [10, 390), centring shifts by 300, giving [310,
            // 690).
            double shift = 0;
            if (label.alignment() == Alignment::center) shift = (room - width) / 2;
            if (label.alignment() == Alignment::right) shift = room - width;
            from = shift + ink->first;
            to = shift + ink->second;
        } else {
            // A blank line still takes its height but adds no box.
            top += lineHeight(size);
            continue;
        }
        const double height = rows * lineHeight(size);
        unite(box, {static_cast<int>(std::floor(label.left() + from)), static_cast<int>(std::floor(top)),
                    static_cast<int>(std::ceil(to - from)), static_cast<int>(std::ceil(height))});
        top += height;
    }
    return box;
}

std::vector<Segment> drawnParts(const Line& line) {
    const Segment whole{double(line.x1()), double(line.y1()), double(line.x2()), double(line.y2())};
    // The pieces of the line, as parameters along it, that stay.
    std::vector<std::pair<double, double>> kept{{0, 1}};
    for (const Control* c : line.parent().children()) {
        if (c->kind() != ControlKind::label || !c->visible()) continue;
        const auto box = captionBox(static_cast<const Label&>(*c));
        if (!box) continue;
        // The clearance box holds the touch box, so once the line enters the touch box, cut has a
        // value.
        const double t = kCaptionTouch, m = kCaptionClearance;
        if (!inside(whole, box->left - t, box->top - t, box->left + box->width + t,
                    box->top + box->height + t))
            continue;
        const auto cut = inside(whole, box->left - m, box->top - m, box->left + box->width + m,
                                box->top + box->height + m);
        std::vector<std::pair<double, double>> next;
        // Stretches wholly outside the cut pass unchanged; {0, 1} cut at {0.2, 0.6} leaves {0,
        // 0.2} and {0.6, 1}.
        for (const auto& [from, to] : kept) {
            if (from < cut->first) next.push_back({from, std::min(to, cut->first)});
            if (to > cut->second) next.push_back({std::max(from, cut->second), to});
        }
        kept = std::move(next);
    }
    std::vector<Segment> parts;
    for (const auto& [from, to] : kept) {
        // Stretches left empty by the cuts are dropped.
        if (from < to) parts.push_back(piece(whole, from, to));
    }
    return parts;
}

}  // namespace platform
