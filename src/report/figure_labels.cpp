#include "report/figure_labels.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/page_recorder.h"

namespace report {
namespace {

using platform::TextExtent;

// What a dimension line keeps clear of a number it would pass through, on either side.
constexpr double kLineClearance = 40;
// What a moved label keeps clear of the labels beside it: labels that abut read as one.
constexpr double kLabelGap = 60;

// A label's box with the gap it keeps to its sides.
TextExtent widened(const TextExtent& b) { return {b.left - kLabelGap, b.top, b.right + kLabelGap, b.bottom}; }

}  // namespace

bool FigureLabels::clear(const TextExtent& box) const {
    return std::none_of(placed_.begin(), placed_.end(),
                        [&](const PlacedLabel& p) { return widened(p.box).overlaps(box); });
}

FigureLabels::Place FigureLabels::reserve(double x, double y, std::string_view text) {
    const TextExtent box = platform::textExtent(x, y, text, target_.fontSize());
    if (box.right <= box.left) return {};
    Place best;
    if (!clear(box)) {
        // The moves that bring an edge of the label to an edge of a label in its way, then the
        // least of them that clears every label.
        std::vector<Place> moves;
        for (const PlacedLabel& p : placed_) {
            const TextExtent o = widened(p.box);
            moves.push_back({o.right - box.left, 0});
            moves.push_back({o.left - box.right, 0});
            moves.push_back({0, o.bottom - box.top});
            moves.push_back({0, o.top - box.bottom});
        }
        std::sort(moves.begin(), moves.end(), [](const Place& a, const Place& b) {
            return std::abs(a.dx) + std::abs(a.dy) < std::abs(b.dx) + std::abs(b.dy);
        });
        const auto moved = [&](const Place& m) {
            return TextExtent{box.left + m.dx, box.top + m.dy, box.right + m.dx, box.bottom + m.dy};
        };
        const auto fit = std::find_if(moves.begin(), moves.end(), [&](const Place& m) {
            const TextExtent b = moved(m);
            return b.left >= 0 && b.top >= 0 && clear(b);
        });
        if (fit != moves.end()) best = *fit;
    }
    placed_.push_back({{box.left + best.dx, box.top + best.dy, box.right + best.dx, box.bottom + best.dy},
                       std::string(text)});
    return best;
}

FigureLabels::Place FigureLabels::print(double x, double y, std::string_view text) {
    const Place place = reserve(x, y, text);
    target_.setCurrentX(x + place.dx);
    target_.setCurrentY(y + place.dy);
    target_.print({text});
    return place;
}

namespace {

// The stretch [t0, t1] of the segment from (x1, y1) along (dx, dy), t from 0 to 1, that lies inside
// the box; none when the segment passes outside it or only along its edge.
std::optional<std::pair<double, double>> through(const TextExtent& b, double x1, double y1, double dx,
                                                 double dy) {
    double t0 = 0, t1 = 1;
    const auto clip = [&](double d, double from, double lo, double hi) {
        if (d == 0) return from > lo && from < hi;
        double a = (lo - from) / d, c = (hi - from) / d;
        if (a > c) std::swap(a, c);
        t0 = std::max(t0, a);
        t1 = std::min(t1, c);
        return t0 < t1;
    };
    if (clip(dx, x1, b.left, b.right) && clip(dy, y1, b.top, b.bottom)) return std::pair{t0, t1};
    return std::nullopt;
}

}  // namespace

void FigureLabels::dimensionLine(double x1, double y1, double x2, double y2) {
    // The stretches of the line that pass through a label, each with a clearance either side.
    std::vector<std::pair<double, double>> hidden;
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    for (const PlacedLabel& p : placed_) {
        const auto inside = through(p.box, x1, y1, dx, dy);
        if (!inside || length == 0) continue;
        const TextExtent around{p.box.left - kLineClearance, p.box.top - kLineClearance,
                                p.box.right + kLineClearance, p.box.bottom + kLineClearance};
        if (const auto wider = through(around, x1, y1, dx, dy)) hidden.push_back(*wider);
    }
    std::sort(hidden.begin(), hidden.end());
    double from = 0;
    for (const auto& [t0, t1] : hidden) {
        if (t0 > from) target_.line(x1 + dx * from, y1 + dy * from, x1 + dx * t0, y1 + dy * t0);
        from = std::max(from, t1);
    }
    if (from < 1) target_.line(x1 + dx * from, y1 + dy * from, x2, y2);
    // The position ends at the line's end, as after a line drawn whole.
    target_.setCurrentX(x2);
    target_.setCurrentY(y2);
}

}  // namespace report
