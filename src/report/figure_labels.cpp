#include "report/figure_labels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/page_recorder.h"
#include "report/farthest_within.h"
#include "report/grid_masks.h"
#include "report/held_run.h"
#include "report/leader_samples.h"
#include "report/least_first.h"
#include "report/length_bound.h"
#include "report/nearest_anchor.h"
#include "report/nearest_first.h"
#include "report/page_layout.h"
#include "report/partition_search.h"
#include "report/reach_groups.h"
#include "report/ruled_out.h"
#include "report/run_end.h"
#include "report/strip_clip.h"
#include "report/walked_steps.h"

namespace report {
namespace {

using platform::TextExtent;
using Kind = FigureLine::Kind;
using Place = FigureLabels::Place;

// What a label keeps clear of a line beside it, and a dimension line of a number it would pass
// through, on either side.
constexpr double kLineClearance = 40;
// What a label's text and another label's leader keep between them: a leader's shelf close over a
// text reads as underlining it.
constexpr double kLeaderClearance = 110;
// What a moved label keeps clear of the labels beside it: labels that abut read as one.
constexpr double kLabelGap = 60;
// Numbers (and labels of different things) standing level closer than this read as one.
constexpr double kRowsApart = 180;
// How far from its mark a label naming it stands at most.
constexpr double kNear = 150;
// How far short of its label a leader from a part or a mark ends.
constexpr double kLeaderShort = 20;
// Where a label with a leader looks for room, around the leader's anchor, and in what steps.
constexpr double kLeaderReach = 2500;
constexpr double kLeaderStep = 50;
// The steps of a named label's search for a place near where the figure puts it.
constexpr double kNameStep = 10;
// How much of a figure's width of its line a number shows to either side at least.
constexpr double kShownBeside = 0.8;
// How far past its line's end a number stands: first this far, at most the second.
constexpr double kPastGap = 60;
constexpr double kPastFarthest = 250;
constexpr double kPastFarOut = 1500;
// How far past its line's end a number still reads as its line's: farther out, over the row's
// other stretches, it would read as theirs or as a dimension of nothing.
constexpr double kPastStillOwn = 300;
// The steps a number moves along its line in.
constexpr double kAlongStep = 10;
// How far from its line's middle a number may stand, beyond half its length and a sixth of its line's.
constexpr double kNearMiddle = 150;
// Farther than any page reaches: a band across the whole figure.
constexpr double kFar = 1e7;
// Lengths this much longer (relatively) than another are longer whatever their rounding.
constexpr double kFarther = 1e-9;
// Coordinates reach the page in single precision: a line this close to a box's edge runs along it.
constexpr double kRounding = 0.5;
// How much deeper than a box's edge a segment is taken to pass through it surely: far more than
// sums of coordinates within kFar ever round by, far less than the least step of a search.
constexpr double kSurely = 1;
// Past every move.
constexpr double kEndless = std::numeric_limits<double>::infinity();
// How closely a leader's search finds where its first stretch stops coming near a label.
constexpr double kHeldStep = 10;
// How many moves in turn a line, or a label, rules out before a label's search looks for the run
// of moves that it rules out: finding the run costs about as many tests.
constexpr std::size_t kLineRunAfter = 8;
constexpr std::size_t kLabelRunAfter = 2;
// The most edges a number up a line moved across it tells apart its places by.
constexpr std::size_t kMostEdges = 256;

TextExtent grown(const TextExtent& b, double by) {
    return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}
// A label's box with the gap it keeps to its sides.
TextExtent widened(const TextExtent& b) { return {b.left - kLabelGap, b.top, b.right + kLabelGap, b.bottom}; }
TextExtent shifted(const TextExtent& b, Place m) {
    return {b.left + m.dx, b.top + m.dy, b.right + m.dx, b.bottom + m.dy};
}
TextExtent hull(const TextExtent& a, const TextExtent& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// How far a label may move from where the figure puts it and still be tested against the lines
// near there only: the places a search tries first lie within it.
constexpr double kNearby = 500;

// Bit for bit: a move of -0 lands a box at 0 on -0, which a move of +0 does not.
bool sameMove(Place a, Place b) {
    return std::bit_cast<std::array<std::uint64_t, 2>>(a) == std::bit_cast<std::array<std::uint64_t, 2>>(b);
}

// Whether two boxes overlap, TextExtent::overlaps() term for term, told without a branch: a search
// asks it of box after box, and whether they overlap follows no pattern a branch could guess.
bool overlapping(const TextExtent& a, const TextExtent& b) {
    return (a.left < b.right) & (b.left < a.right) & (a.top < b.bottom) & (b.top < a.bottom);
}

// Where a line must reach to be near a label's box: a box within `within` of it may meet the line
// there, at the widest clearance a label keeps.
TextExtent nearArea(const TextExtent& box, double within = kNearby) {
    return grown(box, within + kLeaderClearance + 1);
}
// Of the two axes, those along which the line reaches the area: a bit each, across the first. It
// reaches the area where it does along both (3).
unsigned axesReached(const FigureLine& l, const TextExtent& area) {
#if defined(__SSE2__)
    // Across and down at once, term for term: minpd(b, a) is std::min(a, b) and maxpd(b, a) is
    // std::max(a, b), even where one is not a number; cmpge and cmple are false where either is not one.
    const __m128d from = _mm_set_pd(l.y1, l.x1), to = _mm_set_pd(l.y2, l.x2);
    const __m128d reached =
        _mm_and_pd(_mm_cmpge_pd(_mm_max_pd(to, from), _mm_set_pd(area.top, area.left)),
                   _mm_cmple_pd(_mm_min_pd(to, from), _mm_set_pd(area.bottom, area.right)));
    return static_cast<unsigned>(_mm_movemask_pd(reached));
#else
    const bool across = (std::max(l.x1, l.x2) >= area.left) & (std::min(l.x1, l.x2) <= area.right);
    const bool down = (std::max(l.y1, l.y2) >= area.top) & (std::min(l.y1, l.y2) <= area.bottom);
    return static_cast<unsigned>(across) | static_cast<unsigned>(down) << 1;
#endif
}
bool reaches(const FigureLine& l, const TextExtent& area) { return axesReached(l, area) == 3; }
// Writes from `out` on (room for `count`) the indices below `count` for which `axes` gives both
// axes (3), in order; how many. Each index is written and kept or not by the value, (axes + 1) / 4
// being 1 for both and 0 for less: which are kept follows no pattern a branch could guess. Two a
// turn: the loop's count and test come once for both.
template <class Axes>
std::size_t keepBoth(std::size_t count, std::size_t* out, Axes axes) {
    std::size_t kept = 0, i = 0;
    for (; i + 2 <= count; i += 2) {
        out[kept] = i;
        kept += (axes(i) + 1) >> 2;
        out[kept] = i + 1;
        kept += (axes(i + 1) + 1) >> 2;
    }
    if (i < count) {
        out[kept] = i;
        kept += (axes(i) + 1) >> 2;
    }
    return kept;
}
// The lines of the figure that a label's box within `within` of `box` may meet, written from `out`
// on (room for every line); how many. The others cannot make such a place wrong.
std::size_t linesNear(const std::vector<FigureLine>& lines, const TextExtent& box, std::size_t* out,
                      double within) {
    const TextExtent area = nearArea(box, within);
    return keepBoth(lines.size(), out, [&](std::size_t i) { return axesReached(lines[i], area); });
}
// Of the two axes, those along which two boxes overlap, as overlapping() tells: a bit each, across
// the first. They overlap where they do along both (3).
unsigned axesOverlapping(const TextExtent& a, const TextExtent& b) {
#if defined(__SSE2__)
    const __m128d met = _mm_and_pd(_mm_cmplt_pd(_mm_set_pd(a.top, a.left), _mm_set_pd(b.bottom, b.right)),
                                   _mm_cmplt_pd(_mm_set_pd(b.top, b.left), _mm_set_pd(a.bottom, a.right)));
    return static_cast<unsigned>(_mm_movemask_pd(met));
#else
    const bool across = (a.left < b.right) & (b.left < a.right),
               down = (a.top < b.bottom) & (b.top < a.bottom);
    return static_cast<unsigned>(across) | static_cast<unsigned>(down) << 1;
#endif
}
// The labels that a label's box within `within` of `box` may meet or stand level beside, written
// from `out` on (room for every label); how many.
std::size_t labelsNear(const std::vector<PlacedLabel>& labels, const TextExtent& box, std::size_t* out,
                       double within = kNearby) {
    const TextExtent area = grown(box, within + kRowsApart + kLabelGap + 1);
    return keepBoth(labels.size(), out, [&](std::size_t i) { return axesOverlapping(labels[i].box, area); });
}
// Whether each edge of `b` stands within `within` of the same edge of `from`.
bool withinNearby(const TextExtent& from, const TextExtent& b, double within = kNearby) {
    return std::abs(b.left - from.left) <= within && std::abs(b.top - from.top) <= within &&
           std::abs(b.right - from.right) <= within && std::abs(b.bottom - from.bottom) <= within;
}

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
// Of the two axes, those along which the line lies wholly beyond the area's span, by its bounds
// alone: a bit each, across the first. All four sides are told at once, without a branch: which
// side a line lies beyond, if any, is seldom the same from one line to the next.
[[gnu::always_inline]] inline unsigned axesBeyond(const FigureLine& l, const TextExtent& area) {
#if defined(__SSE2__)
    // Across and down at once, as in reaches(); cmplt and cmpgt are false where either is not a number.
    const __m128d from = _mm_set_pd(l.y1, l.x1), to = _mm_set_pd(l.y2, l.x2);
    const __m128d beyond = _mm_or_pd(_mm_cmplt_pd(_mm_max_pd(to, from), _mm_set_pd(area.top, area.left)),
                                     _mm_cmpgt_pd(_mm_min_pd(to, from), _mm_set_pd(area.bottom, area.right)));
    return static_cast<unsigned>(_mm_movemask_pd(beyond));
#else
    const bool across = (std::max(l.x1, l.x2) < area.left) | (std::min(l.x1, l.x2) > area.right);
    const bool down = (std::max(l.y1, l.y2) < area.top) | (std::min(l.y1, l.y2) > area.bottom);
    return static_cast<unsigned>(across) | static_cast<unsigned>(down) << 1;
#endif
}
// Whether the line lies wholly outside the area: then it meets nothing in it.
[[gnu::always_inline]] inline bool outside(const FigureLine& l, const TextExtent& area) {
    return axesBeyond(l, area) != 0;
}

std::optional<std::pair<double, double>> through(const TextExtent& b, const FigureLine& l) {
    // The lines asked about here most often lie off one and the same side, which the first test or
    // two tells: unlike outside(), the tests are made in turn.
    if (std::max(l.x1, l.x2) < b.left || std::min(l.x1, l.x2) > b.right || std::max(l.y1, l.y2) < b.top ||
        std::min(l.y1, l.y2) > b.bottom)
        return std::nullopt;
    return through(b, l.x1, l.y1, l.x2 - l.x1, l.y2 - l.y1);
}
// Whether a line's stretch from a1 to a2 along one axis passes through (lo, hi) there, by the very
// sums through() makes along each axis: for a line along an axis, or a point, the two axes' tests
// are the whole of crosses(). Inline: a mask of a grid asks it of each column or row a line passes.
[[gnu::always_inline]] inline bool throughAlong(double a1, double a2, double lo, double hi) {
    if (std::max(a1, a2) < lo || std::min(a1, a2) > hi) return false;
    const double d = a2 - a1;
    if (d == 0) return a1 > lo && a1 < hi;
    double t0 = (lo - a1) / d, t1 = (hi - a1) / d;
    if (t0 > t1) std::swap(t0, t1);
    return std::max(0.0, t0) < std::min(1.0, t1);
}
bool crosses(const FigureLine& l, const TextExtent& b) { return through(b, l).has_value(); }
// What crosses() asks of a box's span (lo, hi) along one axis, of a line running from a1 to a2 along
// it: the stretch of the line (t from the first to the second) that through() clips by the span.
// Where the line's bounds along the axis stay clear of the span, or the line runs across the axis
// outside it, the first lies past the second; where it runs across inside, the stretch is endless.
// A box's clips across and down tell crosses() by crossesBy(): a box's column tells one, its row the
// other.
using Clip = std::pair<double, double>;
Clip clippedAlong(double a1, double a2, double lo, double hi) {
    constexpr Clip kNone{kEndless, -kEndless}, kWhole{-kEndless, kEndless};
    if (std::max(a1, a2) < lo || std::min(a1, a2) > hi) return kNone;
    const double d = a2 - a1;
    if (d == 0) return a1 > lo && a1 < hi ? kWhole : kNone;
    double t0 = (lo - a1) / d, t1 = (hi - a1) / d;
    if (t0 > t1) std::swap(t0, t1);
    return {t0, t1};
}
// The clip across as through() takes it first, from the whole line (t from 0 to 1). Never a NaN: a
// stretch past the line's ends, or none, leaves the first at or past the second.
Clip fromWholeLine(Clip across) { return {std::max(0.0, across.first), std::min(1.0, across.second)}; }
// crosses() from the box's clip across (as fromWholeLine() leaves it) and its clip down, in
// through()'s order: where the clip across leaves nothing, the first stays at or past the second.
bool crossesBy(Clip across, Clip down) {
    return std::max(across.first, down.first) < std::min(across.second, down.second);
}
bool crossesInside(const FigureLine& l, const TextExtent& b) { return crosses(l, grown(b, -kRounding)); }
bool comesNear(const FigureLine& l, const TextExtent& b, double clearance = kLineClearance) {
    return crosses(l, grown(b, clearance - kRounding));
}

bool horizontal(const FigureLine& l) { return l.y1 == l.y2 && l.x1 != l.x2; }
bool vertical(const FigureLine& l) { return l.x1 == l.x2 && l.y1 != l.y2; }

// An outline up a label's side touches its glyphs even where it only meets the box's edge.
bool alongItsSide(const FigureLine& l, const TextExtent& b) {
    return l.kind == Kind::outline && vertical(l) &&
           crosses(l, {b.left - kRounding, b.top + kRounding, b.right + kRounding, b.bottom - kRounding});
}

bool onADimensionLine(const FigureContent& c, double x, double y) {
    const TextExtent dot{x - 1, y - 1, x + 1, y + 1};
    return std::any_of(c.lines.begin(), c.lines.end(),
                       [&](const FigureLine& l) { return l.kind == Kind::dimension && crosses(l, dot); });
}

// An extension line may lose its free end under a label, but not the stretch that reaches its
// dimension line, nor all of itself.
bool freeEndUnder(const FigureContent& c, const FigureLine& l, const TextExtent& ink) {
    const auto s = through(grown(ink, kLineClearance), l);
    if (!s || (s->first <= 0 && s->second >= 1)) return false;
    if (s->first <= 0) return !onADimensionLine(c, l.x1, l.y1);
    if (s->second >= 1) return !onADimensionLine(c, l.x2, l.y2);
    return false;
}
// A dimension line too short to show beside a label over it.
bool tooShortFor(const FigureLine& l, const TextExtent& b) {
    constexpr double kLeastShown = 100;
    const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
    const double across = horizontal(l) ? b.right - b.left : b.bottom - b.top;
    return length - across - 2 * kLineClearance < kLeastShown;
}

// What a line keeps clear of in a label: its glyphs, from a tenth of its height below its top down
// to its baseline; a line may run in the room left for descenders, under the figures. A full-width
// glyph (a circled number, a kanji) fills its whole box.
TextExtent ink(const TextExtent& b, bool fullWidth) {
    if (fullWidth) return b;
    const double h = b.bottom - b.top;
    return {b.left, b.top + h / 10, b.right, b.top + h * 0.8};
}
bool hasFullWidth(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; });
}

// The glyphs of each label, as a line keeps clear of them: `inks` brought up to the labels, of
// which those already there are the first.
void inksOf(const std::vector<PlacedLabel>& labels, std::vector<TextExtent>& inks) {
    // Grown at least twofold: brought up for each name, room for the labels alone would be taken
    // anew and the glyphs moved each time.
    if (inks.capacity() < labels.size()) inks.reserve(std::max(labels.size(), 2 * inks.capacity()));
    for (std::size_t k = inks.size(); k < labels.size(); ++k)
        inks.push_back(ink(labels[k].box, hasFullWidth(labels[k].text)));
}

#if defined(__SSE2__)
// A label's moves of eachClearOf(), two at once, lane by lane the very sums it makes one at a time
// without SSE2: a side less the gap is, to the bit, the side plus the gap negated.
class ClearSums {
public:
    explicit ClearSums(const TextExtent& box)
        : acrossFrom_(_mm_set_pd(box.right, box.left)), downFrom_(_mm_set_pd(box.bottom, box.top)) {}
    __m128d across(const TextExtent& o) const {
        return _mm_sub_pd(_mm_add_pd(_mm_set_pd(o.left, o.right), gap_), acrossFrom_);
    }
    __m128d down(const TextExtent& o) const { return _mm_sub_pd(_mm_set_pd(o.top, o.bottom), downFrom_); }

private:
    const __m128d gap_ = _mm_set_pd(-kLabelGap, kLabelGap);
    const __m128d acrossFrom_, downFrom_;
};
#endif

// The moves that bring an edge of the box to an edge of each label, with its gap: the two across
// given to across() together, the two up or down to down().
template <class Across, class Down>
void eachClearOf(const std::vector<PlacedLabel>& labels, const TextExtent& box, Across across, Down down) {
#if defined(__SSE2__)
    const ClearSums sums(box);
    for (const PlacedLabel& p : labels) {
        const __m128d a = sums.across(p.box), d = sums.down(p.box);
        across(_mm_cvtsd_f64(a), _mm_cvtsd_f64(_mm_unpackhi_pd(a, a)));
        down(_mm_cvtsd_f64(d), _mm_cvtsd_f64(_mm_unpackhi_pd(d, d)));
    }
#else
    for (const PlacedLabel& p : labels) {
        const TextExtent o = widened(p.box);
        across(o.right - box.left, o.left - box.right);
        down(o.bottom - box.top, o.top - box.bottom);
    }
#endif
}
// The same moves, each given to add() whole, in turn.
template <class Add>
void eachClearOf(const std::vector<PlacedLabel>& labels, const TextExtent& box, Add add) {
    eachClearOf(
        labels, box,
        [&] [[gnu::always_inline]] (double dx, double dx2) {
            add({dx, 0});
            add({dx2, 0});
        },
        [&] [[gnu::always_inline]] (double dy, double dy2) {
            add({0, dy});
            add({0, dy2});
        });
}
void clearOfEach(const std::vector<PlacedLabel>& labels, const TextExtent& box, std::vector<Place>& out) {
    eachClearOf(labels, box, [&](Place m) { out.push_back(m); });
}
// Of the same moves, in turn, those no longer than `reach` either way, each given to add(): a label
// none of whose four moves is as short, as most are, is passed over at once.
template <class Add>
void eachClearWithin(const std::vector<PlacedLabel>& labels, const TextExtent& box, double reach, Add add) {
#if defined(__SSE2__)
    // Each move's length told by its magnitude, its sign bit cleared, as std::abs() takes it; a move
    // that is not a number is within no reach. A move across or down stands still the other way,
    // which is within `reach` wherever any move is.
    const ClearSums sums(box);
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
    const __m128d bound = _mm_set1_pd(reach);
    const auto within = [&](__m128d m) {
        return _mm_movemask_pd(_mm_cmple_pd(_mm_and_pd(m, magnitude), bound));
    };
    for (const PlacedLabel& p : labels) {
        const __m128d a = sums.across(p.box), d = sums.down(p.box);
        const int near = within(a) | within(d) << 2;
        if (near == 0) continue;
        if (near & 1) add({_mm_cvtsd_f64(a), 0});
        if (near & 2) add({_mm_cvtsd_f64(_mm_unpackhi_pd(a, a)), 0});
        if (near & 4) add({0, _mm_cvtsd_f64(d)});
        if (near & 8) add({0, _mm_cvtsd_f64(_mm_unpackhi_pd(d, d))});
    }
#else
    eachClearOf(labels, box, [&](Place m) {
        if (std::abs(m.dx) <= reach && std::abs(m.dy) <= reach) add(m);
    });
#endif
}

// Two texts standing level (side by side at one height) closer than a number's width apart.
bool levelBeside(const TextExtent& a, const TextExtent& b, double apart) {
    return a.top < b.bottom && b.top < a.bottom && a.left - apart < b.right && b.left < a.right + apart;
}

// ---- parts and marks

// Whether the edge from a to b crosses the row at y, and where.
bool straddles(LeaderPoint a, LeaderPoint b, double y) { return (a.y > y) != (b.y > y); }
double crossingAt(LeaderPoint a, LeaderPoint b, double y) {
    return (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x;
}

bool insidePolygon(double x, double y, const std::vector<LeaderPoint>& poly) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const LeaderPoint a = poly[i], b = poly[j];
        if (straddles(a, b, y) && x < crossingAt(a, b, y)) in = !in;
    }
    return in;
}
// Where the polygon's edges cross the row at y, as insidePolygon() works them out: a point of the
// row lies inside where an odd number of them lie past it. Worked out once for the many points of
// a row.
void crossingsOf(const std::vector<LeaderPoint>& poly, double y, std::pmr::vector<double>& out) {
    out.clear();
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if (straddles(poly[i], poly[j], y)) out.push_back(crossingAt(poly[i], poly[j], y));
}

FigureLine edge(const std::vector<LeaderPoint>& poly, std::size_t i) {
    const LeaderPoint a = poly[i], b = poly[(i + 1) % poly.size()];
    return {a.x, a.y, b.x, b.y, Kind::outline};
}

// The part's bounds grown by more than rounding: no point outside them is inside the part, and no
// edge of it reaches there.
TextExtent boundsOf(const std::vector<LeaderPoint>& poly) {
    TextExtent out{kFar, kFar, -kFar, -kFar};
    for (const LeaderPoint& p : poly) out = hull(out, {p.x, p.y, p.x, p.y});
    return grown(out, 1);
}

bool boxInside(const TextExtent& b, const std::vector<LeaderPoint>& poly) {
    const TextExtent bounds = boundsOf(poly);
    if (b.left < bounds.left || b.right > bounds.right || b.top < bounds.top || b.bottom > bounds.bottom)
        return false;
    for (double x : {b.left, b.right})
        for (double y : {b.top, b.bottom})
            if (!insidePolygon(x, y, poly)) return false;
    for (std::size_t i = 0; i < poly.size(); ++i)
        if (crossesInside(edge(poly, i), b)) return false;
    return true;
}

// Whether the box reaches into the part.
bool boxMeets(const TextExtent& b, const std::vector<LeaderPoint>& poly) {
    const TextExtent in = grown(b, -kRounding);
    if (!boundsOf(poly).overlaps(in)) return false;
    if (insidePolygon((in.left + in.right) / 2, (in.top + in.bottom) / 2, poly)) return true;
    for (double x : {in.left, in.right})
        for (double y : {in.top, in.bottom})
            if (insidePolygon(x, y, poly)) return true;
    for (std::size_t i = 0; i < poly.size(); ++i)
        if (crosses(edge(poly, i), in)) return true;
    return false;
}

// A segment, measured from many points.
class Segment {
public:
    Segment(LeaderPoint a, LeaderPoint b)
        : a_(a), dx_(b.x - a.x), dy_(b.y - a.y), len2_(dx_ * dx_ + dy_ * dy_) {}
    // From a point to the segment's nearest point, across and down.
    std::pair<double, double> from(LeaderPoint p) const { return from(p, alongAcross(p.x), alongDown(p.y)); }
    // The same, given what the point's x and its y add to its projection on the segment: points
    // sharing a column, or a row, share them.
    std::pair<double, double> from(LeaderPoint p, double across, double down) const {
        const double t = len2_ == 0 ? 0 : std::clamp((across + down) / len2_, 0.0, 1.0);
        return {p.x - (a_.x + t * dx_), p.y - (a_.y + t * dy_)};
    }
    double alongAcross(double x) const { return (x - a_.x) * dx_; }
    double alongDown(double y) const { return (y - a_.y) * dy_; }
    // Lowers each of `n` least squares to the square of the distance from the point x across and
    // ys[j] down (x adding `across` to its projection, and ys[j] downs[j]) where that is less, as
    // from() and std::min(least, dx * dx + dy * dy) give it: two at a time where the machine has them.
    void lower(double* least, double x, double across, const double* ys, const double* downs,
               std::size_t n) const {
        std::size_t j = 0;
#if defined(__SSE2__)
        if (len2_ != 0) {
            const __m128d sum = _mm_set1_pd(across), len2 = _mm_set1_pd(len2_), one = _mm_set1_pd(1);
            const __m128d px = _mm_set1_pd(x), ax = _mm_set1_pd(a_.x), ay = _mm_set1_pd(a_.y);
            const __m128d sx = _mm_set1_pd(dx_), sy = _mm_set1_pd(dy_);
            const auto pair = [&](std::size_t at) {
                const __m128d v = _mm_div_pd(_mm_add_pd(sum, _mm_loadu_pd(downs + at)), len2);
                // As std::clamp(v, 0, 1): 0 below 0, else 1 above 1, else v (a NaN stays).
                const __m128d above = _mm_cmplt_pd(one, v);
                const __m128d t = _mm_andnot_pd(_mm_cmplt_pd(v, _mm_setzero_pd()),
                                                _mm_or_pd(_mm_and_pd(above, one), _mm_andnot_pd(above, v)));
                const __m128d dx = _mm_sub_pd(px, _mm_add_pd(ax, _mm_mul_pd(t, sx)));
                const __m128d dy = _mm_sub_pd(_mm_loadu_pd(ys + at), _mm_add_pd(ay, _mm_mul_pd(t, sy)));
                // minpd keeps its second operand unless the first is less, as std::min(least, square).
                _mm_storeu_pd(least + at, _mm_min_pd(_mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy)),
                                                     _mm_loadu_pd(least + at)));
            };
            for (; j + 2 <= n; j += 2) pair(j);
            // A last row left over goes with the one before it again: a square lowered twice by the
            // same sum stands as lowered once.
            if (j < n && n >= 2) pair(n - 2), j = n;
        }
#endif
        for (; j < n; ++j) {
            const auto [dx, dy] = from({x, ys[j]}, across, downs[j]);
            least[j] = std::min(least[j], dx * dx + dy * dy);
        }
    }

private:
    LeaderPoint a_;
    double dx_, dy_, len2_;
};

// Whether two segments meet.
bool meet(const FigureLine& a, const FigureLine& b) {
    const auto side = [](double x1, double y1, double x2, double y2, double x, double y) {
        const double c = (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1);
        return c > 0 ? 1 : c < 0 ? -1 : 0;
    };
    return side(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1) * side(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2) <= 0 &&
           side(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1) * side(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2) <= 0;
}

// From the box to the point, across and down: none along an axis where the point lies within the
// box's span.
std::pair<double, double> boxToPoint(LeaderPoint p, const TextExtent& b) {
    return {std::max({b.left - p.x, 0.0, p.x - b.right}), std::max({b.top - p.y, 0.0, p.y - b.bottom})};
}

// How near the box comes to the mark: the least of the lengths (std::hypot) from the box to either end
// and from each corner to the mark, taken one after another; none where the mark passes through the
// box or its first end lies within.
double boxToMark(const TextExtent& b, const std::pair<LeaderPoint, LeaderPoint>& m) {
    const auto [a, c] = m;
    const auto [ax, ay] = boxToPoint(a, b);
    if ((ax == 0 && ay == 0) || crosses({a.x, a.y, c.x, c.y, Kind::outline}, b)) return 0;
    const Segment mark(a, c);
    const std::array<std::pair<double, double>, 6> parts{{{ax, ay},
                                                          boxToPoint(c, b),
                                                          mark.from({b.left, b.top}),
                                                          mark.from({b.left, b.bottom}),
                                                          mark.from({b.right, b.top}),
                                                          mark.from({b.right, b.bottom})}};
    // Only the lengths whose square comes within a hair of the least square are measured: any other
    // is longer than the least whatever the rounding. Squares too small or too great to be squared
    // well, or no numbers, tell nothing of the kind: then every length is measured.
    constexpr double kTiny = 1e-200;
    std::array<double, 6> squares;
    double least = kEndless;
    bool tame = true;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        squares[i] = parts[i].first * parts[i].first + parts[i].second * parts[i].second;
        tame = tame && squares[i] < kEndless;
        least = std::min(least, squares[i]);
    }
    const double near = tame && least >= kTiny ? least * kWellApart : kEndless;
    std::optional<double> d;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (squares[i] > near) continue;
        const double length = std::hypot(parts[i].first, parts[i].second);
        d = d ? std::min(*d, length) : length;
    }
    return *d;
}

// Whether the box stands farther than `d` from the mark, whatever the rounding, judged by the
// mark's bounds alone; false where that cannot tell (boxToMark then does).
bool fartherThan(const TextExtent& b, const std::pair<LeaderPoint, LeaderPoint>& m, double d) {
    const auto [a, c] = m;
    const double gx = std::max({std::min(a.x, c.x) - b.right, 0.0, b.left - std::max(a.x, c.x)});
    const double gy = std::max({std::min(a.y, c.y) - b.bottom, 0.0, b.top - std::max(a.y, c.y)});
    const double reach = d * (1 + kFarther);
    return gx * gx + gy * gy > reach * reach;
}

// Lowers each of a column's `n` least squares to the sum of `across` and its row's square where that
// is less, as std::min(least, sum) keeps the least: two rows at a time where the machine has them.
template <std::size_t n>
void lowerColumn(double* least, double across, const double* down) {
    std::size_t j = 0;
#if defined(__SSE2__)
    // minpd takes its first operand only where it is less, else its second: as std::min(least, sum)
    // keeps least unless sum is less, whatever either is.
    const __m128d a = _mm_set1_pd(across);
    for (; j + 2 <= n; j += 2)
        _mm_storeu_pd(least + j, _mm_min_pd(_mm_add_pd(a, _mm_loadu_pd(down + j)), _mm_loadu_pd(least + j)));
#endif
    for (; j < n; ++j) least[j] = std::min(least[j], across + down[j]);
}

// Of `n` least squares (a lattice column's), a bit each: those at or past `tame`, those at or past
// `lo`, and those past `hi`, as the comparisons tell them; two at a time where the machine has them.
struct ColumnSides {
    unsigned tame = 0, atLeast = 0, past = 0;
};
template <std::size_t n>
ColumnSides columnSides(const double* l, double tame, double lo, double hi) {
    ColumnSides out;
    std::size_t j = 0;
#if defined(__SSE2__)
    const __m128d t = _mm_set1_pd(tame), a = _mm_set1_pd(lo), p = _mm_set1_pd(hi);
    for (; j + 2 <= n; j += 2) {
        const __m128d v = _mm_loadu_pd(l + j);
        out.tame |= static_cast<unsigned>(_mm_movemask_pd(_mm_cmpge_pd(v, t))) << j;
        out.atLeast |= static_cast<unsigned>(_mm_movemask_pd(_mm_cmpge_pd(v, a))) << j;
        out.past |= static_cast<unsigned>(_mm_movemask_pd(_mm_cmpgt_pd(v, p))) << j;
    }
#endif
    for (; j < n; ++j) {
        out.tame |= static_cast<unsigned>(l[j] >= tame) << j;
        out.atLeast |= static_cast<unsigned>(l[j] >= lo) << j;
        out.past |= static_cast<unsigned>(l[j] > hi) << j;
    }
    return out;
}

// The greatest of a column's `n` least squares on the rows given, a bit each, or 0: none is below 0
// (nor a number that is not one), so std::max() takes them in any order alike. Most columns give all
// their rows: those two at a time where the machine has them.
template <std::size_t n>
double columnMost(const double* l, unsigned rows) {
    double out = 0;
    std::size_t j = 0;
#if defined(__SSE2__)
    if (rows == (1u << n) - 1) {
        __m128d most = _mm_setzero_pd();
        for (; j + 2 <= n; j += 2) most = _mm_max_pd(most, _mm_loadu_pd(l + j));
        out = std::max(_mm_cvtsd_f64(most), _mm_cvtsd_f64(_mm_unpackhi_pd(most, most)));
    }
#endif
    for (; j < n; ++j)
        if (rows >> j & 1) out = std::max(out, l[j]);
    return out;
}

// Of `n` least squares (a lattice column's), a bit each for those below `tiny` or at or past `near`,
// as the comparisons tell them; two at a time where the machine has them.
template <std::size_t n>
unsigned tinyOrNear(const double* l, double tiny, double near) {
    unsigned out = 0;
    std::size_t j = 0;
#if defined(__SSE2__)
    const __m128d t = _mm_set1_pd(tiny), a = _mm_set1_pd(near);
    for (; j + 2 <= n; j += 2) {
        const __m128d v = _mm_loadu_pd(l + j);
        out |= static_cast<unsigned>(_mm_movemask_pd(_mm_or_pd(_mm_cmplt_pd(v, t), _mm_cmpge_pd(v, a)))) << j;
    }
#endif
    for (; j < n; ++j) out |= static_cast<unsigned>(l[j] < tiny || l[j] >= near) << j;
    return out;
}

// The points a leader into the part may end at: well inside it (half as deep as its deepest point,
// or a label's clearance), in steps over it, column by column, each from its first row. A point whose
// depth alone tells is in doubt until deepEnough() measures it: most are never asked about.
class PartLattice {
public:
    static constexpr std::size_t kLines = 15;  // the columns, and the rows
    static_assert(kLines <= LatticeAnchor::kMost);

    explicit PartLattice(const std::vector<LeaderPoint>& poly);

    const std::array<double, kLines>& columns() const { return xs_; }
    const std::array<double, kLines>& rows() const { return ys_; }
    // Of each column, its rows surely inside, and those in doubt, a bit each.
    const std::array<std::uint16_t, kLines>& rowsOf() const { return rowsOf_; }
    const std::array<std::uint16_t, kLines>& doubtful() const { return doubtful_; }
    // Whether the point in doubt at the column and row is deep enough.
    bool deepEnough(std::size_t i, std::size_t j) const { return depth(i, j) >= enough_; }
    // Every point deep enough, column by column, each from its first row.
    std::vector<LeaderPoint> points() const;

private:
    // A point's depth, once its least square is known: the nearest edge by the squares of the
    // distances, up to rounding; their lengths settle the near ones.
    double depth(std::size_t i, std::size_t j) const;

    std::array<double, kLines> xs_, ys_;
    std::vector<Segment> edges_;
    std::vector<std::size_t> slanting_;  // the edges not along an axis
    // Of the edges along an axis, by edge and then by column or row: the parts and their squares.
    std::vector<double> across_, down_, acrossSquares_, downSquares_;
    std::array<double, kLines * kLines> least_;  // of each point, by column and then row
    double enough_ = 0;
    std::array<std::uint16_t, kLines> rowsOf_{}, doubtful_{};
};

PartLattice::PartLattice(const std::vector<LeaderPoint>& poly) {
    double left = kFar, top = kFar, right = -kFar, bottom = -kFar;
    for (const LeaderPoint& p : poly) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    constexpr int kSteps = static_cast<int>(kLines) + 1;
    for (int i = 1; i < kSteps; ++i) xs_[i - 1] = left + (right - left) * i / kSteps;
    for (int j = 1; j < kSteps; ++j) ys_[j - 1] = top + (bottom - top) * j / kSteps;
    // Of each column, its rows inside, a bit each: found a row at a time, each crossing of the row
    // turning over the bit of every column short of it, as insidePolygon() turns over its point's.
    std::array<std::uint16_t, kLines> rowsIn{};
    for (std::size_t j = 0; j < kLines; ++j) {
        for (std::size_t k = 0, before = poly.size() - 1; k < poly.size(); before = k++) {
            if (!straddles(poly[k], poly[before], ys_[j])) continue;
            const double c = crossingAt(poly[k], poly[before], ys_[j]);
            // Where a crossing is a number the columns never fall: those short of it come first.
            for (std::size_t i = 0; i < kLines && xs_[i] < c; ++i)
                rowsIn[i] ^= static_cast<std::uint16_t>(1u << j);
        }
    }
    // An edge along an axis, or of no length, is measured across by a point's column alone and down
    // by its row alone: the other axis's term of the point's projection on it is a zero, which
    // changes no sum. Such an edge is measured once per column and once per row, the squares of the
    // two parts summed as a point's own measure sums them. Coordinates past any page's could
    // overflow that zero into no number: those are measured point by point.
    constexpr double kTame = 1e100;
    const bool tame = std::all_of(poly.begin(), poly.end(), [](LeaderPoint p) {
        return std::abs(p.x) < kTame && std::abs(p.y) < kTame;
    });
    edges_.reserve(poly.size()), slanting_.reserve(poly.size());
    across_.resize(poly.size() * kLines), down_.resize(poly.size() * kLines);
    acrossSquares_.resize(poly.size() * kLines), downSquares_.resize(poly.size() * kLines);
    least_.fill(kFar * kFar);
    for (std::size_t k = 0; k < poly.size(); ++k) {
        const LeaderPoint a = poly[k], b = poly[(k + 1) % poly.size()];
        const Segment& edge = edges_.emplace_back(a, b);
        if (!tame || (a.x != b.x && a.y != b.y)) {
            slanting_.push_back(k);
            continue;
        }
        // Along the edge's own axis the part is the point's own coordinate less the edge's.
        const std::size_t at = k * kLines;
        for (std::size_t i = 0; i < kLines; ++i) {
            across_[at + i] = a.x == b.x ? xs_[i] - a.x : edge.from({xs_[i], ys_[0]}).first;
            acrossSquares_[at + i] = across_[at + i] * across_[at + i];
        }
        for (std::size_t j = 0; j < kLines; ++j) {
            down_[at + j] = a.y == b.y ? ys_[j] - a.y : edge.from({xs_[0], ys_[j]}).second;
            downSquares_[at + j] = down_[at + j] * down_[at + j];
        }
        for (std::size_t i = 0; i < kLines; ++i)
            lowerColumn<kLines>(least_.data() + i * kLines, acrossSquares_[at + i], downSquares_.data() + at);
    }
    // A depth's square lies within far less than kDoubt (relatively) of its point's least square,
    // but where squares of the smallest numbers lose their digits: only the depths that leave doubt
    // on which side of a test they fall are measured. The deepest is among the points whose least
    // square may reach the greatest.
    constexpr double kDoubt = 1e-6, kTiny = 1e-100;
    // A slanting edge at a time, as each point's least square takes them.
    std::array<double, kLines> byColumn, byRow;
    for (const std::size_t k : slanting_) {
        const Segment& edge = edges_[k];
        for (std::size_t i = 0; i < kLines; ++i) byColumn[i] = edge.alongAcross(xs_[i]);
        for (std::size_t j = 0; j < kLines; ++j) byRow[j] = edge.alongDown(ys_[j]);
        // Every row of a column with a point inside is lowered, a run at once.
        for (std::size_t i = 0; i < kLines; ++i)
            if (rowsIn[i] != 0)
                edge.lower(least_.data() + i * kLines, xs_[i], byColumn[i], ys_.data(), byRow.data(), kLines);
    }
    // The greatest least square of the points inside.
    double most = 0;
    for (std::size_t i = 0; i < kLines; ++i)
        if (rowsIn[i] != 0) most = std::max(most, columnMost<kLines>(least_.data() + i * kLines, rowsIn[i]));
    // A part whose greatest least square passes twice a label's clearance squared, and more than
    // rounding, is deeper than that at that point: then half its depth is past the clearance, and
    // which point is deepest makes no difference.
    constexpr double kDeep = 2 * kLineClearance;
    double deepest = most > kDeep * kDeep * (1 + kDoubt) ? kDeep : 0;
    if (deepest == 0) {
        const double nearMost = most * (1 - kDoubt);
        for (std::size_t i = 0; i < kLines; ++i) {
            if (rowsIn[i] == 0) continue;
            for (unsigned rows = rowsIn[i] & tinyOrNear<kLines>(least_.data() + i * kLines, kTiny, nearMost);
                 rows != 0; rows &= rows - 1)
                deepest = std::max(deepest, depth(i, static_cast<std::size_t>(std::countr_zero(rows))));
        }
    }
    enough_ = std::min(deepest / 2, kLineClearance);
    const double square = enough_ * enough_;
    const double short_ = square * (1 - kDoubt), past = square * (1 + kDoubt);
    // Of each column's points inside, those surely as deep as enough (their squares past a hair over
    // its square), and those whose depth tells: tiny squares, and those within a hair of its square.
    for (std::size_t i = 0; i < kLines; ++i) {
        if (rowsIn[i] == 0) continue;
        const ColumnSides sides = columnSides<kLines>(least_.data() + i * kLines, kTiny, short_, past);
        rowsOf_[i] = static_cast<std::uint16_t>(rowsIn[i] & sides.tame & sides.past);
        doubtful_[i] = static_cast<std::uint16_t>(rowsIn[i] & (~sides.tame | (sides.atLeast & ~sides.past)));
    }
}

std::vector<LeaderPoint> PartLattice::points() const {
    std::vector<LeaderPoint> out;
    for (std::size_t i = 0; i < kLines; ++i) {
        unsigned rows = rowsOf_[i];
        for (unsigned doubt = doubtful_[i]; doubt != 0; doubt &= doubt - 1)
            if (const auto j = static_cast<std::size_t>(std::countr_zero(doubt)); deepEnough(i, j))
                rows |= 1u << j;
        for (; rows != 0; rows &= rows - 1)
            out.push_back({xs_[i], ys_[static_cast<std::size_t>(std::countr_zero(rows))]});
    }
    return out;
}

double PartLattice::depth(std::size_t i, std::size_t j) const {
    const double near = least_[i * kLines + j] * (1 + kFarther);
    double out = kFar;
    // A slanting edge (listed in their order) is measured from the point itself, any other from its
    // column's part and its row's.
    auto next = slanting_.begin();
    for (std::size_t k = 0; k < edges_.size(); ++k) {
        double dx, dy, square;
        if (next != slanting_.end() && *next == k) {
            const auto [x, y] = edges_[k].from({xs_[i], ys_[j]});
            dx = x, dy = y, square = x * x + y * y;
            ++next;
        } else {
            dx = across_[k * kLines + i], dy = down_[k * kLines + j];
            square = acrossSquares_[k * kLines + i] + downSquares_[k * kLines + j];
        }
        if (square <= near) out = std::min(out, std::hypot(dx, dy));
    }
    return out;
}

// Whether the values rise, each past the one before: columns (or rows) of a lattice none of which
// stand together.
bool risingApart(std::span<const double> values) {
    return std::adjacent_find(values.begin(), values.end(), std::greater_equal<>()) == values.end() &&
           std::none_of(values.begin(), values.end(), [](double v) { return std::isnan(v); });
}

// The labels and the lines that ruled out the last places tried. The places a search tries one
// after another lie close together and are most often ruled out by one of the same few: tested
// first, they spare testing the rest.
class Blockers {
public:
    // Whether a label (meets(k)) or a line (near(k)) rules the place out: of the labels listed in
    // `labels`, or of all `labelCount` where none are listed; then of the lines likewise.
    template <class Meets, class Near>
    bool rulesOut(Meets meets, Near near, const std::span<const std::size_t>* labels, std::size_t labelCount,
                  const std::span<const std::size_t>* lines, std::size_t lineCount) {
        return recentRulesOut(meets, near) ||
               firstRulesOut(meets, near, labels, labelCount, lines, lineCount);
    }
    // The same in two steps: those that ruled out the last places, then the others listed.
    template <class Meets, class Near>
    bool recentRulesOut(Meets meets, Near near) {
        return labels_.rulesOut(meets) || lines_.rulesOut(near);
    }
    // The label that ruled out the last place a label ruled out, if any.
    std::optional<std::size_t> lastLabel() const { return labels_.front(); }
    template <class Meets, class Near, class Labels, class Lines>
    bool firstRulesOut(Meets meets, Near near, const Labels* labels, std::size_t labelCount,
                       const Lines* lines, std::size_t lineCount) {
        if (const auto k = first(meets, labels, labelCount)) {
            labels_.keep(*k);
            return true;
        }
        if (const auto k = first(near, lines, lineCount)) {
            lines_.keep(*k);
            return true;
        }
        return false;
    }

private:
    // The last few, the latest first.
    class Recent {
    public:
        template <class Test>
        bool rulesOut(Test test) {
            for (std::size_t n = 0; n < count_; ++n) {
                if (!test(kept_[n])) continue;
                toFront(n);
                return true;
            }
            return false;
        }
        std::optional<std::size_t> front() const {
            return count_ ? std::optional<std::size_t>(kept_[0]) : std::nullopt;
        }
        void keep(std::size_t k) {
            count_ = std::min(count_ + 1, kept_.size());
            toFront(count_ - 1);
            kept_[0] = k;
        }

    private:
        // Moves the n-th to the front, those before it one on. Shifted in place: most often it is the
        // first already, and a call to rotate costs more than the few moves.
        void toFront(std::size_t n) {
            const std::size_t k = kept_[n];
            for (; n > 0; --n) kept_[n] = kept_[n - 1];
            kept_[0] = k;
        }

        std::array<std::size_t, 4> kept_{};
        std::size_t count_ = 0;
    };

    template <class Test, class Listed>
    static std::optional<std::size_t> first(Test test, const Listed* listed, std::size_t count) {
        if (listed) {
            for (const std::size_t k : *listed)
                if (test(k)) return k;
        } else {
            for (std::size_t k = 0; k < count; ++k)
                if (test(k)) return k;
        }
        return std::nullopt;
    }

    Recent labels_, lines_;
};

// The place of one label among what the figure holds.
class Search {
public:
    // `undrawn`: the first of the lines still to be drawn.
    Search(const FigureContent& c, const TextExtent& box, std::string_view text, std::size_t undrawn,
           const std::vector<LeaderPoint>& leader)
        : c_(c),
          box_(box),
          fullWidth_(hasFullWidth(text)),
          ink_(ink(box)),
          undrawn_(undrawn),
          leader_(leader) {
        // A label its leader starts at or beside cannot be cleared by moving.
        if (!leader.empty()) {
            const TextExtent anchor{leader[0].x, leader[0].y, leader[0].x, leader[0].y};
            // Whether the box, grown by a line's clearance, overlaps the anchor, as overlapping()
            // tells it: two sides at a time where the machine has them.
#if defined(__SSE2__)
            const __m128d at = _mm_set_pd(anchor.top, anchor.left), by = _mm_set1_pd(kLineClearance);
            const auto atAnchor = [at, by](const TextExtent& b) {
                const __m128d from = _mm_sub_pd(_mm_set_pd(b.top, b.left), by);
                const __m128d to = _mm_add_pd(_mm_set_pd(b.bottom, b.right), by);
                return _mm_movemask_pd(_mm_and_pd(_mm_cmplt_pd(from, at), _mm_cmplt_pd(at, to))) == 3;
            };
#else
            const auto atAnchor = [&](const TextExtent& b) {
                return overlapping(grown(b, kLineClearance), anchor);
            };
#endif
            leaderKeepsOff_.resize(c.labels.size());
            std::size_t kept = 0;
            for (std::size_t i = 0; i < c.labels.size(); ++i) {
                leaderKeepsOff_[kept] = i;
                kept += !atAnchor(c.labels[i].box);
            }
            leaderKeepsOff_.resize(kept);
        }
    }

    Place find() {
        if (legal(box_, Keep::sides)) return {};
        settle();
        const Stops& stops = stops_;
        const std::optional<Shadow> shadow = leaderShadow();
        {
            // Keeping its sides, the label tries only the moves short of every stop and out of its
            // leader's shadow: the others are not even kept, let alone put in order.
            // Held by value, where the moves written cannot be taken to overlap them.
            LeastFirst open = moves(Open{stops, shadow ? *shadow : Shadow{}});
            if (const auto m = leastMove(open, Keep::sides)) return *m;
        }
        // The least of all the moves joined, those left out too: gathered again, as few labels
        // come this far.
        LeastFirst all = moves(Every{});
        LeastFirst both = twoWays(all, stops);
        if (const auto m = leastMove(both, Keep::sides)) return *m;
        // No room in its part of the figure: clear of the lines wherever that is, else clear of
        // the labels at least.
        if (const auto m = leastMove(all, Keep::clear)) return *m;
        return leastMove(all, Keep::labels).value_or(Place{});
    }

private:
    // How a label keeps to a line: a dimension or extension line still to be drawn that it lies
    // over is broken under it (a dimension line too short to show beside it is not); a line it lies
    // over otherwise it leaves by the shortest way; a line beside it stays on its side (an extension
    // line whose free end it meets may lose that end under it); the others it keeps clear of, never
    // passing over them.
    enum class Rule { underIt, offIt, itsSide, overItsEnd, clearOf };

    // `beside`: the label's box grown by kLeaderClearance; a line wholly outside it neither lies
    // over the label nor comes near it, whatever its kind.
    Rule ruleOf(std::size_t i, const TextExtent& beside) const {
        const FigureLine& l = c_.lines[i];
        if (outside(l, beside)) return Rule::clearOf;
        // A dimension line not yet drawn can be broken under the label, an extension line at its
        // free end.
        const bool breakable = i >= undrawn_ && (l.kind == Kind::dimension ||
                                                 (l.kind == Kind::extension && freeEndUnder(c_, l, ink_)));
        if (crossesInside(l, guarded(l, box_)))
            return breakable && !(l.kind == Kind::dimension && tooShortFor(l, ink_)) ? Rule::underIt
                                                                                     : Rule::offIt;
        if (near(l, box_)) return breakable && l.kind == Kind::extension ? Rule::overItsEnd : Rule::itsSide;
        return Rule::clearOf;
    }
    // What a search that moves the label goes by: the lines and labels near it, each line's rule,
    // and the stops of the lines it keeps its side of or clear of, found in the same pass. Most
    // labels stay where the figure puts them: legal() tests those against each line and label in
    // turn, and needs none of it.
    void settle() {
        std::size_t* const labels = roomFor<std::size_t>(c_.labels.size());
        labelsNearby_ = {labels, labelsNear(c_.labels, box_, labels)};
        // The lines near are listed as linesNear() lists them, in the pass that finds the rules: each
        // line is read once, its bounds shared by both tests.
        const TextExtent area = nearArea(box_), beside = grown(box_, kLeaderClearance);
        const TextExtent inside = grown(ink_, -(kRounding + kSurely));
        const std::size_t count = c_.lines.size();
        // Written in room left unset, every place written before it is read, and found once: the
        // tests on the way could otherwise be taken to move it, and have it looked up again for
        // every line.
        std::size_t* const listed = roomFor<std::size_t>(count);
        Rule* const rules = roomFor<Rule>(count);
        // The lines that may give moves, listed in the same pass: those the label does not lie over
        // that reach a strip it sweeps with a line's clearance, across the figure or up and down
        // it, as moves() tells them first. A line beyond both strips of a leader and both of any
        // other line, told at once by the strips of both, gives none, whatever its kind. Strips
        // with a side that is not a number are taken to reach everywhere.
        std::size_t* const giving = roomFor<std::size_t>(count);
        const Strips strips = stripsOf();
        const TextExtent byLeader = strips.leader.reach(), byOther = strips.other.reach();
        const auto numbers = [](const TextExtent& e) {
            return !(std::isnan(e.left) || std::isnan(e.top) || std::isnan(e.right) || std::isnan(e.bottom));
        };
        const TextExtent eitherStrip = numbers(byLeader) && numbers(byOther)
                                           ? hull(byLeader, byOther)
                                           : TextExtent{-kEndless, -kEndless, kEndless, kEndless};
        std::size_t kept = 0, gives = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const FigureLine& l = c_.lines[i];
            listed[kept] = i;
            kept += reaches(l, area);
            const Rule rule = ruleOf(i, beside);
            rules[i] = rule;
            giving[gives] = i;
            gives += (rule != Rule::underIt) & (axesBeyond(l, eitherStrip) != 3);
            if (rule == Rule::itsSide || rule == Rule::clearOf) stopBy(l, inside, stops_);
        }
        nearby_ = {listed, kept};
        rules_ = {rules, count};
        givingMoves_ = {giving, gives};
        settled_ = true;
    }

    // What a line keeps clear of in the label, with the clearance it keeps, and the strips across
    // and up and down the figure that the line must reach to give a move: for a leader, and for
    // any other line.
    struct Kept {
        TextExtent g;
        double c, top, bottom, left, right;
        // The strips as the sides of one extent: a line beyond it up and down lies off the strip
        // across the figure, and one beyond it across off the strip up and down it.
        TextExtent reach() const { return {left, top, right, bottom}; }
    };
    struct Strips {
        Kept leader, other;
    };
    Strips stripsOf() const {
        const auto keptOf = [](const TextExtent& g, double c) {
            return Kept{g, c, g.top - c, g.bottom + c, g.left - c, g.right + c};
        };
        return {keptOf(box_, kLeaderClearance), keptOf(ink_, kLineClearance)};
    }

    // Room for n values, taken from the room held here (given back with it) and left unset.
    template <class T>
    T* roomFor(std::size_t n) const {
        return static_cast<T*>(memory_.allocate(n * sizeof(T), alignof(T)));
    }

    // What a line keeps clear of in a label at the box: its glyphs, or its whole box where the line
    // is another label's leader.
    TextExtent guarded(const FigureLine& l, const TextExtent& box) const {
        return l.kind == Kind::leader ? box : ink(box);
    }
    // The same where the figure puts the label, whose glyphs are known already.
    const TextExtent& guardedHere(const FigureLine& l) const { return l.kind == Kind::leader ? box_ : ink_; }
    double clearance(const FigureLine& l) const {
        return l.kind == Kind::leader ? kLeaderClearance : kLineClearance;
    }
    bool near(const FigureLine& l, const TextExtent& box) const {
        return comesNear(l, guarded(l, box), clearance(l));
    }

    // The move that brings the label to the box, as its leader goes with it.
    Place moveTo(const TextExtent& b) const { return {b.left - box_.left, b.top - box_.top}; }

    // The leader's stretch to its point i once its label moves by m: the first from the anchor,
    // which stays.
    FigureLine leg(std::size_t i, Place m) const {
        const Place from = i == 1 ? Place{} : m;
        return {leader_[i - 1].x + from.dx, leader_[i - 1].y + from.dy, leader_[i].x + m.dx,
                leader_[i].y + m.dy};
    }

    // The leader once its label moves by m, and where a label must reach to come near it: labels
    // farther from the whole leader than its clearance are clear of each stretch.
    struct LeaderAt {
        Place m;
        TextExtent reach;
    };
    LeaderAt leaderAt(Place m) const {
        TextExtent bounds{kFar, kFar, -kFar, -kFar};
        for (std::size_t i = 1; i < leader_.size(); ++i) {
            const FigureLine l = leg(i, m);
            bounds = hull(bounds, {std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2),
                                   std::max(l.y1, l.y2)});
        }
        return {m, grown(bounds, kLeaderClearance + 1)};
    }
    bool leaderComesNear(const LeaderAt& at, std::size_t label) const {
        const TextExtent& box = c_.labels[label].box;
        const TextExtent& reach = at.reach;
        if (box.right < reach.left || box.left > reach.right || box.bottom < reach.top ||
            box.top > reach.bottom)
            return false;
        for (std::size_t i = 1; i < leader_.size(); ++i)
            if (comesNear(leg(i, at.m), box, kLeaderClearance)) return true;
        return false;
    }
    bool leaderHasWay() const { return !leaderKeepsOff_.empty() && leader_.size() >= 2; }
    // The first label the leader comes near, remembered: the places tried one after another most
    // often bring it near the same one, which is then tested first.
    bool leaderClear(const LeaderAt& at) const {
        for (std::size_t i : leaderKeepsOff_) {
            if (!leaderComesNear(at, i)) continue;
            leaderBlocker_ = i;
            return false;
        }
        return true;
    }

    // The moves across and up or down that turn the first stretch, from anchor a through p, about
    // the anchor to pass each corner of g: across[y][x] for the corner at column x (left, right) and
    // row y (top, bottom), down[x][y] likewise. A corner level with the anchor gives no move
    // across, one straight above or below it none up or down: those sums are made but not taken.
    struct Turns {
        double across[2][2], down[2][2];
    };
    static Turns turnsPast(const TextExtent& g, LeaderPoint a, LeaderPoint p) {
        Turns t;
#if defined(__SSE2__)
        // Two corners at once, lane by lane the very sums made one corner at a time.
        const __m128d ax = _mm_set1_pd(a.x), ay = _mm_set1_pd(a.y);
        const __m128d cx = _mm_sub_pd(_mm_set_pd(g.right, g.left), ax);
        const __m128d cy = _mm_sub_pd(_mm_set_pd(g.bottom, g.top), ay);
        const __m128d acrossBy = _mm_mul_pd(cx, _mm_set1_pd(p.y - a.y));
        const __m128d downBy = _mm_mul_pd(cy, _mm_set1_pd(p.x - a.x));
        const __m128d px = _mm_set1_pd(p.x), py = _mm_set1_pd(p.y);
        for (const int k : {0, 1}) {
            const __m128d rowAt = k ? _mm_unpackhi_pd(cy, cy) : _mm_unpacklo_pd(cy, cy);
            const __m128d columnAt = k ? _mm_unpackhi_pd(cx, cx) : _mm_unpacklo_pd(cx, cx);
            _mm_storeu_pd(t.across[k], _mm_sub_pd(_mm_add_pd(ax, _mm_div_pd(acrossBy, rowAt)), px));
            _mm_storeu_pd(t.down[k], _mm_sub_pd(_mm_add_pd(ay, _mm_div_pd(downBy, columnAt)), py));
        }
#else
        for (const int x : {0, 1}) {
            for (const int y : {0, 1}) {
                const double cx = x ? g.right : g.left, cy = y ? g.bottom : g.top;
                t.across[y][x] = a.x + (cx - a.x) * (p.y - a.y) / (cy - a.y) - p.x;
                t.down[x][y] = a.y + (cy - a.y) * (p.x - a.x) / (cx - a.x) - p.y;
            }
        }
#endif
        return t;
    }

#if defined(__SSE2__)
    // Gives write() the two moves across in the lanes of `across` and the two up or down in those
    // of `down`, the low lane first, each with whether `takes` takes it.
    template <class Takes, class Write>
    [[gnu::always_inline]] static void writeLanes(const Takes& takes, const Write& write, __m128d across,
                                                  __m128d down) {
        const unsigned acrossTaken = takes.acrossBoth(across), downTaken = takes.downBoth(down);
        write({_mm_cvtsd_f64(across), 0}, acrossTaken & 1);
        write({_mm_cvtsd_f64(_mm_unpackhi_pd(across, across)), 0}, acrossTaken >> 1);
        write({0, _mm_cvtsd_f64(down)}, downTaken & 1);
        write({0, _mm_cvtsd_f64(_mm_unpackhi_pd(down, down))}, downTaken >> 1);
    }
#endif

    // The moves that bring the leader to pass a label in its way at its clearance: its first
    // stretch turns about the anchor past a corner; the others go with the label past an edge.
    // Each move is given to write() with whether `takes` takes it, in the order of the turns and
    // then the stretches; `takes` tells them two at a time.
    template <class Takes, class Write>
    void leaderMoves(const Takes& takes, Write write) const {
        if (leader_.size() < 2) return;
        const LeaderPoint a = leader_[0], p = leader_[1];
#if defined(__SSE2__)
        // The bounds of each stretch after the first, made once for every label: (least, most)
        // across, then (least, most) down. A label's moves past a stretch are its grown sides less
        // them, (right, left) less the bounds across and (bottom, top) less those down, lane by lane
        // the very sums made one side at a time.
        __m128d* const bounds = roomFor<__m128d>(2 * (leader_.size() - 2));
        for (std::size_t k = 2; k < leader_.size(); ++k) {
            const LeaderPoint u = leader_[k - 1], v = leader_[k];
            bounds[2 * (k - 2)] = _mm_set_pd(std::max(u.x, v.x), std::min(u.x, v.x));
            bounds[2 * (k - 2) + 1] = _mm_set_pd(std::max(u.y, v.y), std::min(u.y, v.y));
        }
#endif
        for (std::size_t i : leaderKeepsOff_) {
            const TextExtent g = grown(c_.labels[i].box, kLeaderClearance);
            const Turns t = turnsPast(g, a, p);
            // Bit x of across[y] for the move across past the corner at column x and row y, bit y of
            // down[x] for the move up or down past it; none where the corner gives no such move.
            unsigned across[2], down[2];
            for (const int k : {0, 1}) {
                across[k] =
                    (k ? g.bottom : g.top) != a.y ? takes.acrossBoth(t.across[k][0], t.across[k][1]) : 0;
                down[k] = (k ? g.right : g.left) != a.x ? takes.downBoth(t.down[k][0], t.down[k][1]) : 0;
            }
            for (const int x : {0, 1}) {
                for (const int y : {0, 1}) {
                    write({t.across[y][x], 0}, (across[y] >> x) & 1);
                    write({0, t.down[x][y]}, (down[x] >> y) & 1);
                }
            }
#if defined(__SSE2__)
            const __m128d sidesAcross = _mm_set_pd(g.left, g.right), sidesDown = _mm_set_pd(g.top, g.bottom);
            for (const __m128d *b = bounds, *end = bounds + 2 * (leader_.size() - 2); b != end; b += 2) {
                const __m128d across = _mm_sub_pd(sidesAcross, b[0]), down = _mm_sub_pd(sidesDown, b[1]);
                writeLanes(takes, write, across, down);
            }
#else
            for (std::size_t k = 2; k < leader_.size(); ++k) {
                const LeaderPoint u = leader_[k - 1], v = leader_[k];
                const double pastRight = g.right - std::min(u.x, v.x), pastLeft = g.left - std::max(u.x, v.x);
                const double pastBottom = g.bottom - std::min(u.y, v.y), pastTop = g.top - std::max(u.y, v.y);
                const unsigned acrossTaken = takes.acrossBoth(pastRight, pastLeft);
                const unsigned downTaken = takes.downBoth(pastBottom, pastTop);
                write({pastRight, 0}, acrossTaken & 1);
                write({pastLeft, 0}, acrossTaken >> 1);
                write({0, pastBottom}, downTaken & 1);
                write({0, pastTop}, downTaken >> 1);
            }
#endif
        }
    }

    // Moves across, and moves up and down, that bring the leader's first stretch near a label, which
    // rules their places out whatever else holds there: a run of each about the move 0.
    struct Shadow {
        HeldRun across{0, -1}, down{0, -1};
    };
    // The shadow of the labels the first stretch comes near where the label stands. A segment from
    // the anchor to a point of a row passes through a box (convex) for a run of points along the
    // row, and two points at which it passes kSurely deep inside the box bound a run at each point
    // of which it passes through the box itself, however the sums of crosses() round. The stretch
    // ends on one row for every move across, at a point that moves with the move (rounding is
    // monotonic): the moves between two at which it passes that deep bring it near the label. Only
    // the runs' ends are tested, not every move; likewise up and down.
    std::optional<Shadow> leaderShadow() const {
        if (!leaderHasWay()) return std::nullopt;
        // A move across leaves the stretch's clip up and down as it is where the label stands, and
        // a move up or down its clip across: each is made once for a label, as crosses() makes it.
        const FigureLine still = leg(1, moveTo(shifted(box_, {})));
        // The stretch's far end once the label moves by m, by the sums of leg() and moveTo(), from
        // copies: each test below is asked some twenty times, and reads nothing else.
        const auto movedEnd = [box = box_, end = leader_[1]](Place m) {
            const TextExtent b = shifted(box, m);
            return LeaderPoint{end.x + (b.left - box.left), end.y + (b.top - box.top)};
        };
        // Within these bounds no sum overflows and a box stays wide beside how its sides round:
        // every test the clip of the moved stretch makes (of its end against a side, of a t against
        // a t) turns but once as the move grows, each sum and quotient rounding monotonically, and
        // the test holds over one run of moves that never wavers. Its ends are then found from where
        // exact sums put them, tested there only.
        constexpr double kBound = 0x1p23;
        const auto bounded = [](std::initializer_list<double> vs) {
            return std::all_of(vs.begin(), vs.end(), [](double v) { return std::abs(v) <= kBound; });
        };
        const bool stillBounded = bounded({still.x1, still.y1, still.x2, still.y2, box_.left, box_.top});
        std::optional<Shadow> out;
        for (const std::size_t i : leaderKeepsOff_) {
            const TextExtent deep = grown(c_.labels[i].box, kLeaderClearance - kRounding - kSurely);
            // Most labels lie off the stretch's bounds, where either clip would be off: passed over
            // before the clips are made.
            if (outside(still, deep)) continue;
            const AxisClip stillAcross = axisClip(still.x1, still.x2, deep.left, deep.right);
            const AxisClip stillDown = axisClip(still.y1, still.y2, deep.top, deep.bottom);
            if (!clipsThrough(stillAcross, stillDown)) continue;
            const auto across = [from = still.x1, lo = deep.left, hi = deep.right, stillDown,
                                 movedEnd](double dx) {
                return clipsThrough(axisClip(from, movedEnd({dx, 0}).x, lo, hi), stillDown);
            };
            const auto upDown = [from = still.y1, lo = deep.top, hi = deep.bottom, stillAcross,
                                 movedEnd](double dy) {
                return clipsThrough(stillAcross, axisClip(from, movedEnd({0, dy}).y, lo, hi));
            };
            const bool oneRun = stillBounded && bounded({deep.left, deep.top, deep.right, deep.bottom}) &&
                                deep.right - deep.left >= 1 && deep.bottom - deep.top >= 1;
            const Ends acrossEnds = shadowEnds(still.x1, deep.left, deep.right, stillDown, still.x2);
            const Ends downEnds = shadowEnds(still.y1, deep.top, deep.bottom, stillAcross, still.y2);
            const auto toward = [oneRun](double start, double limit, double guess, const auto& holds) {
                return oneRun ? heldTowardGuessed(start, limit, kHeldStep, guess, holds)
                              : heldToward(start, limit, kHeldStep, holds);
            };
            // Each label's run holds the move 0, so together they make one run; a later label's
            // reaches past the runs before only where it holds at their ends.
            const auto onPast = [&](double end, double limit, double guess, const auto& holds) {
                return holds(end) ? toward(end, limit, guess, holds) : end;
            };
            if (!out) {
                out = Shadow{
                    {toward(0, -kFar, acrossEnds.first, across), toward(0, kFar, acrossEnds.last, across)},
                    {toward(0, -kFar, downEnds.first, upDown), toward(0, kFar, downEnds.last, upDown)}};
                continue;
            }
            out->across = {onPast(out->across.from, -kFar, acrossEnds.first, across),
                           onPast(out->across.to, kFar, acrossEnds.last, across)};
            out->down = {onPast(out->down.from, -kFar, downEnds.first, upDown),
                         onPast(out->down.to, kFar, downEnds.last, upDown)};
        }
        return out;
    }
    // The moves along one axis at either end of the run of moves over which the first stretch, from
    // the anchor at `a` to its far end at `end` where the label stands, passes through a box's span
    // (lo, hi) on that axis, by exact sums. The part of the stretch within the box's span on the
    // other axis (t from t0 to t1) reaches a + t·d along the axis: it passes through while its
    // farthest reach lies past lo and its nearest short of hi.
    struct Ends {
        double first, last;
    };
    static Ends shadowEnds(double a, double lo, double hi, const AxisClip& other, double end) {
        const double t0 = other.level ? 0 : std::max(0.0, other.lesser);
        const double t1 = other.level ? 1 : std::min(1.0, other.greater);
        const double first = lo > a ? (lo - a) / t1 : t0 > 0 ? (lo - a) / t0 : -kEndless;
        const double last = hi < a ? (hi - a) / t1 : t0 > 0 ? (hi - a) / t0 : kEndless;
        return {a + first - end, a + last - end};
    }

    // How far the label moves each way before the strip it sweeps surely passes over a line it
    // keeps its side of or clear of. Past a stop every move, with any move the other way too,
    // sweeps over that line (the strip only grows with the move, and a move across and down sweeps
    // at least the strip of each part of it), and is ruled out where the label keeps its sides.
    struct Stops {
        double up = -kEndless, down = kEndless, left = -kEndless, right = kEndless;
        // A move passes a stop where its part across or its part up or down does.
        bool pastAcross(double dx) const { return (dx < left) | (dx > right); }
        bool pastDown(double dy) const { return (dy < up) | (dy > down); }
    };
    // The strip passes over a line surely where a point of the line lies kSurely inside what
    // crossesInside() tests. Its near end is the ink's own once the move is kSurely or more; its
    // far end is the ink's moved, within a rounding, which a further kSurely covers.
    // `inside`: the ink grown by -(kRounding + kSurely), made once for all the lines.
    void stopBy(const FigureLine& l, const TextExtent& inside, Stops& out) const {
        const TextExtent& k = ink_;
        const double in = kRounding + kSurely;
        const double left = std::min(l.x1, l.x2), right = std::max(l.x1, l.x2);
        const double top = std::min(l.y1, l.y2), bottom = std::max(l.y1, l.y2);
        if (!(right < inside.left || left > inside.right)) {
            if (top <= inside.bottom)
                if (const auto y =
                        farthestWithin({l.y1, l.x1, l.y2, l.x2}, inside.left, inside.right, inside.bottom))
                    out.up = std::max(out.up, std::min(*y - k.top - in - kSurely, -kSurely));
            if (bottom >= inside.top)
                if (const auto y =
                        farthestWithin({-l.y1, l.x1, -l.y2, l.x2}, inside.left, inside.right, -inside.top))
                    out.down = std::min(out.down, std::max(-*y - k.bottom + in + kSurely, kSurely));
        }
        if (!(bottom < inside.top || top > inside.bottom)) {
            if (left <= inside.right)
                if (const auto x =
                        farthestWithin({l.x1, l.y1, l.x2, l.y2}, inside.top, inside.bottom, inside.right))
                    out.left = std::max(out.left, std::min(*x - k.left - in - kSurely, -kSurely));
            if (right >= inside.left)
                if (const auto x =
                        farthestWithin({-l.x1, l.y1, -l.x2, l.y2}, inside.top, inside.bottom, -inside.left))
                    out.right = std::min(out.right, std::max(-*x - k.right + in + kSurely, kSurely));
        }
    }

    // The moves, one way only, short of every stop and out of the shadow. Every stop lies some way
    // off the move 0 (at least kSurely), so a move one way only passes no stop of the other way:
    // it is told by that way's stops (as pastAcross() or pastDown() tells them) and run alone. A
    // move of 0 passes no stop and lies in both runs of a shadow or in neither, so either way tells
    // it alike: where a move is made, which way it goes is known and no test of which way is left.
    // Within a way all is told without a branch: the moves come in no order a branch could guess.
    struct Open {
        Open(const Stops& s, const Shadow& shadow) : stops(s), in(shadow) {}
        Stops stops;
        Shadow in;
        bool across(double dx) const {
            return !((dx < stops.left) | (dx > stops.right) |
                     ((in.across.from <= dx) & (dx <= in.across.to)));
        }
        bool down(double dy) const {
            return !((dy < stops.up) | (dy > stops.down) | ((in.down.from <= dy) & (dy <= in.down.to)));
        }
        // Two moves at once, as across() and down() tell each: bit 0 set where the first is taken,
        // bit 1 where the second is.
        unsigned acrossBoth(double a, double b) const {
#if defined(__SSE2__)
            return acrossBoth(_mm_set_pd(b, a));
#else
            return static_cast<unsigned>(across(a)) | (static_cast<unsigned>(across(b)) << 1);
#endif
        }
        unsigned downBoth(double a, double b) const {
#if defined(__SSE2__)
            return downBoth(_mm_set_pd(b, a));
#else
            return static_cast<unsigned>(down(a)) | (static_cast<unsigned>(down(b)) << 1);
#endif
        }
#if defined(__SSE2__)
        // The same of two moves held in a register, the first in its low lane.
        unsigned acrossBoth(__m128d m) const { return acrossLanes_.taken(m); }
        unsigned downBoth(__m128d m) const { return downLanes_.taken(m); }

    private:
        // One way's stops and shadow, each set in both lanes once for all the moves told, not again
        // for every two.
        struct Lanes {
            Lanes(double least, double most, const HeldRun& shadow)
                : least(_mm_set1_pd(least)),
                  most(_mm_set1_pd(most)),
                  from(_mm_set1_pd(shadow.from)),
                  to(_mm_set1_pd(shadow.to)) {}
            // Lane by lane what across() or down() tells, each comparison turned about: cmpnlt,
            // cmpngt and cmpnle are true where either is not a number, as !(<), !(>) and !(<=) are.
            unsigned taken(__m128d m) const {
                const __m128d withinStops = _mm_and_pd(_mm_cmpnlt_pd(m, least), _mm_cmpngt_pd(m, most));
                const __m128d unshaded = _mm_or_pd(_mm_cmpnle_pd(from, m), _mm_cmpnle_pd(m, to));
                return static_cast<unsigned>(_mm_movemask_pd(_mm_and_pd(withinStops, unshaded)));
            }
            __m128d least, most, from, to;
        };
        Lanes acrossLanes_{stops.left, stops.right, in.across}, downLanes_{stops.up, stops.down, in.down};
#endif
    };
    // Every move.
    struct Every {
        static unsigned acrossBoth(double, double) { return 3; }
        static unsigned downBoth(double, double) { return 3; }
#if defined(__SSE2__)
        static unsigned acrossBoth(__m128d) { return 3; }
        static unsigned downBoth(__m128d) { return 3; }
#endif
    };

    // What a place keeps to: the labels only; the lines as well; and its side of every line.
    enum class Keep { labels, clear, sides };

    // Whether line i, reaching the label at b (which sweeps `swept` to get there), rules b out.
    bool reachingRulesOut(std::size_t i, const TextExtent& b, const TextExtent& swept) const {
        const FigureLine& l = c_.lines[i];
        if (!settled_) return rulesOutWhereItStands(i);
        switch (rules_[i]) {
            case Rule::underIt: return false;
            case Rule::offIt: return near(l, b);
            case Rule::itsSide:
                return crossesInside(l, guarded(l, b)) || alongItsSide(l, ink(b)) || crossesInside(l, swept);
            case Rule::overItsEnd: return near(l, b) && !freeEndUnder(c_, l, ink(b));
            case Rule::clearOf: return near(l, b) || crossesInside(l, swept);
        }
        return false;
    }
    // Unsettled, the label stands where the figure puts it (settle() follows its first test): the
    // line's rule is found as it is needed, and what finding it told is not told again. The place
    // is the label's own box and sweeps its own ink, which is what a line other than a leader
    // keeps clear of.
    bool rulesOutWhereItStands(std::size_t i) const {
        const FigureLine& l = c_.lines[i];
        // A line linesNear() would not list is left out (one whose bounds compare with nothing).
        if (!reaches(l, nearArea(box_))) return false;
        const bool leader = l.kind == Kind::leader;
        if (outside(l, grown(box_, kLeaderClearance))) return near(l, box_) || crossesInside(l, ink_);
        const bool breakable = i >= undrawn_ && (l.kind == Kind::dimension ||
                                                 (l.kind == Kind::extension && freeEndUnder(c_, l, ink_)));
        if (crossesInside(l, guardedHere(l)))
            return !(breakable && !(l.kind == Kind::dimension && tooShortFor(l, ink_))) && near(l, box_);
        // Near it, the line is over its end (which is free under it) or beside it; else clear of it.
        if (near(l, box_))
            return !(breakable && l.kind == Kind::extension) &&
                   (alongItsSide(l, ink_) || (leader && crossesInside(l, ink_)));
        return leader && crossesInside(l, ink_);
    }

    bool legal(const TextExtent& b, Keep keep) const {
        lineRuledOut_.reset();
        if (b.left < 0 || b.top < 0) return false;
        // The lists read from copies held here: a test that reaches a line's rule could otherwise
        // be taken to change them, and have them looked up again for every label and line.
        const auto meets = [&, labels = c_.labels.data()](std::size_t k) {
            return overlapping(widened(labels[k].box), b);
        };
        const TextExtent swept = keep == Keep::sides ? hull(ink_, ink(b)) : ink(b);
        // No line outside this meets the label at its clearance or the way it sweeps.
        const TextExtent reach = hull(grown(b, kLeaderClearance + 1), grown(swept, 1));
        // Told inline for each line: most lines lie outside the reach.
        const auto rulesOut = [&, lines = c_.lines.data()] [[gnu::always_inline]] (std::size_t i) {
            const bool out =
                keep != Keep::labels && !outside(lines[i], reach) && reachingRulesOut(i, b, swept);
            if (out) lineRuledOut_ = i;
            return out;
        };
        // A label or line that ruled out the places tried just before most often rules this one out
        // too: told before the leader is moved.
        if (blockers_.recentRulesOut(meets, rulesOut)) return false;
        const bool withLeader = leaderHasWay();
        const LeaderAt leader = withLeader ? leaderAt(moveTo(b)) : LeaderAt{};
        if (withLeader && leaderBlocker_ && leaderComesNear(leader, *leaderBlocker_)) return false;
        // Unsettled, every label and line is tested: those not near cannot rule the place out.
        const bool close = settled_ && withinNearby(box_, b);
        const bool lines = keep != Keep::labels;
        if (blockers_.firstRulesOut(meets, rulesOut, close ? &labelsNearby_ : nullptr, c_.labels.size(),
                                    lines && close ? &nearby_ : nullptr, lines ? c_.lines.size() : 0))
            return false;
        return !withLeader || leaderClear(leader);
    }

    // The moves that bring an edge of the label to an edge of a label in its way or to a line's
    // clearance, across or along: those `takes` takes, told across or up and down.
    template <class Takes>
    LeastFirst moves(Takes takes) const {
        // At most four for each label and line, and for each label a leader keeps clear of, eight
        // about its first stretch and four for each stretch after it: room for them all, written
        // in place. The room is left unset, not cleared first: most moves are not kept, and those
        // kept are put in order where they were written.
        const std::size_t aboutLeader =
            leader_.size() < 2 ? 0 : leaderKeepsOff_.size() * (4 * leader_.size());
        LeastFirst::Room room(4 * (c_.labels.size() + rules_.size()) + aboutLeader, memory_);
        Place* end = room.data();
        // Kept inline where each move is made: a call for each would cost more than the move; and
        // written whether taken or not, kept by the answer without a branch.
        const auto write = [&] [[gnu::always_inline]] (Place m, unsigned taken) {
            *end = m;
            end += taken;
        };
        // Most moves come in twos, told together.
        const auto acrossBoth = [&] [[gnu::always_inline]] (double dx, double dx2) {
            const unsigned taken = takes.acrossBoth(dx, dx2);
            write({dx, 0}, taken & 1);
            write({dx2, 0}, taken >> 1);
        };
        const auto downBoth = [&] [[gnu::always_inline]] (double dy, double dy2) {
            const unsigned taken = takes.downBoth(dy, dy2);
            write({0, dy}, taken & 1);
            write({0, dy2}, taken >> 1);
        };
        // Each move kept as given, a move of -0 too, and told by the way it goes: a move of 0 up or
        // down is told alike either way (see Open).
#if defined(__SSE2__)
        // The moves clear of each label as eachClearOf() sums them, told and written from the
        // lanes they are summed in: taken apart and put together again, they would cost more than
        // telling them.
        const ClearSums sums(box_);
        for (const PlacedLabel& p : c_.labels) {
            writeLanes(takes, write, sums.across(p.box), sums.down(p.box));
        }
#else
        eachClearOf(c_.labels, box_, acrossBoth, downBoth);
#endif
        leaderMoves(takes, write);
        // What a line keeps clear of and the strips it must reach, held apart from the moves
        // written, which could otherwise be taken to overlap the label's boxes and have them read
        // again for every line.
        const Strips strips = stripsOf();
        // The lines read from a copy of where they lie, as in legal().
        const FigureLine* const lines = c_.lines.data();
        for (const std::size_t i : givingMoves_) {
            const FigureLine& l = lines[i];
            const Kept& k = l.kind == Kind::leader ? strips.leader : strips.other;
            const TextExtent& g = k.g;
            const double c = k.c;
            if (const auto s = throughBand(l, true, k.top, k.bottom)) {
                const double dx = l.x2 - l.x1;
                const double xa = l.x1 + dx * s->first, xb = l.x1 + dx * s->second;
                acrossBoth(std::min(xa, xb) - c - g.right, std::max(xa, xb) + c - g.left);
            }
            if (const auto s = throughBand(l, false, k.left, k.right)) {
                const double dy = l.y2 - l.y1;
                const double ya = l.y1 + dy * s->first, yb = l.y1 + dy * s->second;
                downBoth(std::min(ya, yb) - c - g.bottom, std::max(ya, yb) + c - g.top);
            }
        }
        const auto kept = static_cast<std::size_t>(end - room.data());
        return LeastFirst(std::move(room), kept, kNearby / 2);
    }

    // The least moves across joined with the least up or down, for a label between two lines;
    // those past a stop left out.
    LeastFirst twoWays(LeastFirst& moves, const Stops& stops) const {
        constexpr std::size_t kEach = 12;
        // Held in place: a dozen each way at most.
        std::array<double, kEach> across{}, down{};
        std::size_t acrossCount = 0, downCount = 0;
        for (std::size_t r = 0; acrossCount < kEach || downCount < kEach; ++r) {
            const Place* m = moves.at(r);
            if (!m) break;
            if (m->dx != 0 && acrossCount < kEach) across[acrossCount++] = m->dx;
            if (m->dy != 0 && downCount < kEach) down[downCount++] = m->dy;
        }
        // A joined move is past a stop where either part is: only the parts short of every stop
        // are kept, in their order, and each across is joined with every one up or down.
        const auto keepShort = [](std::array<double, kEach>& moves, std::size_t count, auto past) {
            std::size_t kept = 0;
            for (std::size_t k = 0; k < count; ++k) {
                moves[kept] = moves[k];
                kept += !past(moves[k]);
            }
            return kept;
        };
        const std::size_t acrossKept =
            keepShort(across, acrossCount, [&](double dx) { return stops.pastAcross(dx); });
        const std::size_t downKept =
            keepShort(down, downCount, [&](double dy) { return stops.pastDown(dy); });
        LeastFirst::Room room(acrossKept * downKept, memory_);
        Place* end = room.data();
        for (const double dx : std::span(across).first(acrossKept))
            for (const double dy : std::span(down).first(downKept)) *end++ = {dx, dy};
        return LeastFirst(std::move(room), acrossKept * downKept, kNearby / 2);
    }

    std::optional<Place> leastMove(LeastFirst& moves, Keep keep) const {
        const Place* before = nullptr;
        for (std::size_t r = 0; const Place* m = moves.at(r); before = m, ++r) {
            // The same move again fails as it did just before.
            if (before && sameMove(*before, *m)) continue;
            if (runs_.holds(*m, keep != Keep::labels)) continue;
            if (legal(shifted(box_, *m), keep)) return *m;
            ruledOut(*m);
        }
        return std::nullopt;
    }

    // Moves that bring the label over a label before it or into the gap beside it, and moves one way
    // only, across or up and down, that bring it near a line it lies over or keeps clear of: each is
    // ruled out by that label or line (which legal() tests wherever the label meets it, or comes
    // near it where lines count) and is not tested. A label beside a long line, or over a long
    // label, tries move after move that one of them rules out.
    struct Runs {
        // Of the label: moves across and up or down, together; of the line: each way alone.
        HeldRun labelAcross{0, -1}, labelDown{0, -1}, lineAcross{0, -1}, lineDown{0, -1};
        bool ofLabel = false, ofLine = false;
        // What ruled out the last moves tested, a line or a label, and how many in turn.
        bool byLine = false;
        std::size_t by = 0, inTurn = 0;
        bool holds(Place m, bool lines) const {
            return (ofLabel && labelAcross.holds(m.dx) && labelDown.holds(m.dy)) ||
                   (lines && ofLine &&
                    (((m.dy == 0) & lineAcross.holds(m.dx)) | ((m.dx == 0) & lineDown.holds(m.dy))));
        }
    };
    void ruledOut(Place m) const {
        const std::optional<std::size_t> label = lineRuledOut_ ? std::nullopt : blockers_.lastLabel();
        const bool byLabel = label && overlapping(widened(c_.labels[*label].box), shifted(box_, m));
        if (!lineRuledOut_ && !byLabel) {
            runs_.inTurn = 0;
            return;
        }
        const bool byLine = !byLabel;
        const std::size_t by = byLine ? *lineRuledOut_ : *label;
        runs_.inTurn = runs_.inTurn > 0 && runs_.byLine == byLine && runs_.by == by ? runs_.inTurn + 1 : 1;
        runs_.byLine = byLine;
        runs_.by = by;
        if (byLine && runs_.inTurn == kLineRunAfter) lineRunAbout(m, by);
        if (!byLine && runs_.inTurn == kLabelRunAfter) labelRunAbout(m, by);
    }
    // Where one label rules out kLabelRunAfter moves in turn, the moves about the last at which it
    // still meets the label. Whether the label meets it across depends on the move across alone, and
    // holds for one run of moves (a sum rounds monotonically); likewise up and down. Out of line:
    // seldom called for.
    [[gnu::noinline]] void labelRunAbout(Place m, std::size_t label) const {
        const TextExtent o = widened(c_.labels[label].box);
        runs_.labelAcross = heldAbout(m.dx, -kFar, kFar, kHeldStep, [&](double dx) {
            return (o.left < box_.right + dx) & (box_.left + dx < o.right);
        });
        runs_.labelDown = heldAbout(m.dy, -kFar, kFar, kHeldStep, [&](double dy) {
            return (o.top < box_.bottom + dy) & (box_.top + dy < o.bottom);
        });
        runs_.ofLabel = true;
    }
    // Where one line rules out kLineRunAfter moves in turn, the run one way about the last that
    // brings the label kSurely nearer the line than its clearance. Moving one way, the label passes
    // through the places near a segment (convex) in one run; two moves at which it comes that near
    // bound a run at each move of which it comes near the line itself, however the sums of near()
    // round. Out of line: seldom called for.
    [[gnu::noinline]] void lineRunAbout(Place m, std::size_t line) const {
        const bool across = m.dy == 0, down = m.dx == 0;
        if (across == down || (rules_[line] != Rule::offIt && rules_[line] != Rule::clearOf)) return;
        const FigureLine& l = c_.lines[line];
        const auto surelyNear = [&](Place p) {
            return comesNear(l, guarded(l, shifted(box_, p)), clearance(l) - kSurely);
        };
        if (!surelyNear(m)) return;
        if (across)
            runs_.lineAcross = heldAbout(m.dx, -kFar, kFar, kHeldStep, [&](double dx) {
                return surelyNear({dx, 0});
            });
        else
            runs_.lineDown = heldAbout(m.dy, -kFar, kFar, kHeldStep, [&](double dy) {
                return surelyNear({0, dy});
            });
        runs_.ofLine = true;
    }

    TextExtent ink(const TextExtent& b) const { return report::ink(b, fullWidth_); }

    // The stretch of the line inside the strip from lo to hi across the figure (or up and down it)
    // that the label's guarded part sweeps with its clearance, as through() finds it. Along the
    // strip it reaches kFar each way: only a line reaching that far is clipped along it too.
    [[gnu::always_inline]] static std::optional<std::pair<double, double>> throughBand(const FigureLine& l,
                                                                                       bool across, double lo,
                                                                                       double hi) {
        const auto withinFar = [](double v) { return std::abs(v) < kFar; };
        const double a1 = across ? l.y1 : l.x1, a2 = across ? l.y2 : l.x2;
        // Most lines lie off the strip, which both tell alike.
        if (std::max(a1, a2) < lo || std::min(a1, a2) > hi) return std::nullopt;
        if (!(withinFar(l.x1) & withinFar(l.y1) & withinFar(l.x2) & withinFar(l.y2)))
            return through(across ? TextExtent{-kFar, lo, kFar, hi} : TextExtent{lo, -kFar, hi, kFar}, l);
        return throughStrip(a1, a2, lo, hi);
    }

    const FigureContent& c_;
    const TextExtent box_;
    const bool fullWidth_;
    const TextExtent ink_;
    const std::size_t undrawn_;  // the first of the lines still to be drawn
    const std::vector<LeaderPoint>& leader_;
    // Room for the lists a label keeps for each line and label and for the moves it tries, held in
    // place: a figure's lines, labels and moves most often fit in it, and a label searches once or
    // twice. Lists that outgrow it take more from the heap.
    alignas(std::max_align_t) std::byte room_[24 * 1024];
    mutable std::pmr::monotonic_buffer_resource memory_{room_, sizeof room_};
    std::pmr::vector<std::size_t> leaderKeepsOff_{&memory_};  // the labels the leader keeps clear of
    // Once settled: the lines a place near the label may meet, the labels, and each line's rule.
    bool settled_ = false;
    std::span<const std::size_t> nearby_, labelsNearby_;
    std::span<const Rule> rules_;
    std::span<const std::size_t> givingMoves_;  // the lines that may give moves, in order
    Stops stops_;
    mutable Blockers blockers_;
    mutable std::optional<std::size_t> leaderBlocker_;
    // The line that ruled out the place legal() tested last, if one did.
    mutable std::optional<std::size_t> lineRuledOut_;
    mutable Runs runs_;
};

// ---- numbers

// Where a number still to be placed will stand: near the middle of its stretch, its ink starting
// anywhere from `first` to `last` along its row.
struct Reservation {
    TextExtent box;  // where the figure puts it, kept near the middle
    bool across = true;
    double first = 0, last = 0, length = 0;
};

// The lines of a figure as the rows of its numbers look them over: the bounds of each, and the
// dimension lines among them (those a row may run on into).
struct RowLines {
    // Each line's bounds go in a place made for it: a figure's lines are many, and each is looked
    // over once here. `memory`: where they are grouped.
    RowLines(const std::vector<FigureLine>& lines, std::pmr::memory_resource* memory)
        : bounds(lines.size()), memory_(memory) {
        // Room for every line, made once: most of a figure's lines are its dimensions.
        dimensions.reserve(lines.size());
        for (std::size_t k = 0, n = lines.size(); k < n; ++k) {
            const FigureLine& l = lines[k];
            bounds[k] = {std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2),
                         std::max(l.y1, l.y2)};
            if (l.kind == Kind::dimension) dimensions.push_back(k);
        }
    }
    // Each line reaching across a row (along the figure where `across`, else up it) into [lo, hi], in
    // order, until `each` says to stop; whether it did.
    template <class Each>
    bool eachReaching(bool across, double lo, double hi, Each each) const {
        return groups().eachReaching(across, lo, hi, each);
    }
    // The same, of the lines `also` holds for as well (asked only of lines reaching the band).
    template <class Also, class Each>
    bool eachReaching(bool across, double lo, double hi, Also also, Each each) const {
        return groups().eachReaching(across, lo, hi, also, each);
    }
    // The same, of the lines `alongRow` tells by their bounds along the row, two at a time (see
    // ReachGroups::eachReachingAlong()).
    template <class AlongRow, class Each>
    bool eachReachingAlong(bool across, double lo, double hi, AlongRow alongRow, Each each) const {
        return groups().eachReachingAlong(across, lo, hi, alongRow, each);
    }
    std::vector<TextExtent> bounds;
    std::vector<std::size_t> dimensions;

private:
    const ReachGroups& groups() const {
        // Grouped at the first look: a figure laid out as its procedures place it never looks.
        if (!groups_) groups_.emplace(bounds, memory_);
        return *groups_;
    }
    std::pmr::memory_resource* memory_;
    mutable std::optional<ReachGroups> groups_;
};

// How a number stands on its dimension line's row: along the line from `lo` to `hi`, across it
// fixed. Positions along are given by where the number's ink starts.
class NumberRow {
public:
    // `fitting`, for each line of the figure: 1 where its number stands near the middle of its own
    // stretch, 0 where it is too long for it, -1 for a line without a number. `reserved`: the boxes
    // of numbers still to be placed where they will stand, kept clear as numbers are. `bounds`: of
    // each line of the figure.
    NumberRow(const FigureContent& c, const RowLines& lines, std::size_t drawn, std::size_t own,
              const TextExtent& box, double size, const std::vector<FigureLine>& carried,
              const std::vector<int>& fitting, const std::vector<Reservation>& reserved,
              std::pmr::memory_resource* memory)
        : c_(c),
          lines_(lines),
          drawn_(drawn),
          own_(c.lines[own]),
          ownIndex_(own),
          box_(box),
          ink_(ink(box, false)),
          carried_(carried),
          fitting_(fitting),
          reserved_(reserved),
          memory_(memory) {
        across_ = horizontal(own_);
        lo_ = across_ ? std::min(own_.x1, own_.x2) : std::min(own_.y1, own_.y2);
        hi_ = across_ ? std::max(own_.x1, own_.x2) : std::max(own_.y1, own_.y2);
        // A number across its row shows most of half a character of its line to either side (less
        // reads as squeezed between its extension lines); one up a line reads beside it and only
        // keeps clear of the extension lines.
        room_ = across_ ? kShownBeside * platform::charAdvance(U'0', size) : kLineClearance;
        from_ = start(ink_);
        length_ = end(ink_) - from_;
    }

    // How far a number in its own stretch may stand from the middle: near it, anywhere with room to
    // either side, or anywhere clear of the extension lines.
    enum class Stretch { nearMiddle, anywhere, squeezed };

    // Where the number's ink starts in its own stretch: none where the stretch is too short for it
    // or no such place is free.
    std::optional<double> inOwnStretch(Stretch how) const {
        const auto room = roomIn(how);
        if (!room) return std::nullopt;
        // The steps below where the figure puts it and above it. Places known ruled out past the
        // last step tried are never asked about.
        constexpr std::size_t kUnbounded = std::size_t{1} << 30;
        std::array<Onward, 2> ways{Onward(*this, room->preferred, 0, false, kUnbounded, false),
                                   Onward(*this, room->preferred, 0, true, kUnbounded, false)};
        return eachInOwnStretch(how, *room, [&](double s, Way way, std::size_t k) {
            if (way == Way::neither) return legal(s, false);
            if (way == Way::where) {
                if (legal(s, false)) return true;
                for (Onward& w : ways) w.ruledOutAt(0);
                return false;
            }
            Onward& w = ways[way == Way::above];
            if (w.knownRuledOut(k)) return false;
            if (legal(s, false)) return true;
            w.ruledOutAt(k);
            return false;
        });
    }

    // For a number up a line that the figure writes across it: the lines across its row that rule
    // out every place its own stretch offers near the middle, as it stands, each with the first of
    // those places. Such a line (kept clear of with the box or the ink) meets a box exactly where
    // it reaches both the box's column and its row, the one told by where the box stands across,
    // the other by where along; a row moved across its line tries the same places along it.
    struct Shut {
        std::size_t line;  // into the strip's lines
        double at;
    };
    void shutAlong(std::pmr::vector<Shut>& out) const {
        out.clear();
        const auto room = roomIn(Stretch::nearMiddle);
        if (across_ || !room) return;
        const Strip& near = strip();
        for (std::size_t k = 0; k < near.lines.size(); ++k) {
            const BandLine& n = near.lines[k];
            if (!horizontal(c_.lines[n.index]) || n.rule == LineRule::breakable) continue;
            std::optional<double> first;
            bool everywhere = true;
            eachInOwnStretch(Stretch::nearMiddle, *room, [&](double s, Way, std::size_t) {
                const TextExtent box = boxAt(s);
                everywhere = meetsLineAt(n.index, n.rule, box, ink(box, false), false);
                if (!first) first = s;
                return !everywhere;
            });
            if (everywhere && first) out.push_back({k, *first});
        }
    }
    // Whether one of `shut` reaches the column of the number moved across by `dx`: there its own
    // stretch offers it no place near the middle.
    bool shutAt(const std::pmr::vector<Shut>& shut, double dx) const {
        const TextExtent moved = shifted(box_, {dx, 0});
        return std::any_of(shut.begin(), shut.end(), [&](const Shut& h) {
            const BandLine& n = strip().lines[h.line];
            const TextExtent box = shifted(moved, {0, h.at - from_});
            return meetsLineAt(n.index, n.rule, box, ink(box, false), false);
        });
    }

    // Where the ink starts just past an end, and the stretch of line carried under it (of no length
    // where the next dimension's line runs on there): the nearest such place, of two equally near
    // the one at an end the row does not go on from, else at the end nearer where the figure puts
    // the number; no farther than `farthest` out. The places up to `tried` out were tested before,
    // with nothing changed since, and found not free: they are passed over.
    std::optional<std::pair<double, FigureLine>> pastAnEnd(double farthest, double tried = 0) const {
        const RunsOn near = runsOn();
        const FigureLine* lowNext = near.lowNext ? &c_.lines[*near.lowNext] : nullptr;
        const FigureLine* highNext = near.highNext ? &c_.lines[*near.highNext] : nullptr;
        const bool lowFirst = !lowNext != !highNext ? !lowNext : from_ + length_ / 2 <= (lo_ + hi_) / 2;
        // Past an end over the next dimension's stretch only where that one's number stands in it:
        // a stretch whose number stands elsewhere would read as this one's.
        const bool lowPasses = !near.lowNext || fitting_[*near.lowNext] != 0;
        const bool highPasses = !near.highNext || fitting_[*near.highNext] != 0;
        const std::size_t gaps = stepsWithin(kPastGap, kAlongStep, farthest + kRounding);
        // Below the low end, the ink's start a gap and its length before it; above the high end, a gap
        // after it.
        std::array<Onward, 2> ways{Onward(*this, hi_, kPastGap, true, gaps, true),
                                   Onward(*this, lo_, kPastGap, false, gaps, true, length_)};
        for (std::size_t k = stepsWithin(kPastGap, kAlongStep, tried + kRounding); k < gaps; ++k) {
            // Where both ways know their places ruled out, on to the first either does not.
            const std::size_t untried = std::min(lowPasses ? ways[true].ruledOutUpTo() : gaps,
                                                 highPasses ? ways[false].ruledOutUpTo() : gaps);
            if (untried > k) {
                k = untried - 1;
                continue;
            }
            for (const bool low : {lowFirst, !lowFirst}) {
                Onward& w = ways[low];
                if (!(low ? lowPasses : highPasses) || w.knownRuledOut(k)) continue;
                const double s = w.at(k);
                const FigureLine carried = carriedFor(low ? lowNext : highNext, low, s);
                if (!legal(s, true)) {
                    w.ruledOutAt(k);
                    continue;
                }
                if (carriedClear(carried)) return std::pair{s, carried};
            }
        }
        return std::nullopt;
    }

    // A number up a line that the figure writes across it, moved across by `dx` and still across
    // it, clear of the line by its clearance; none for other numbers.
    std::optional<NumberRow> across(double dx) const {
        if (!standsAcross(dx)) return std::nullopt;
        strip();  // shared by the moved rows
        NumberRow row = *this;
        row.box_ = shifted(box_, {dx, 0});
        row.ink_ = ink(row.box_, false);
        return row;
    }
    // Whether the number moved across by `dx` still stands across its line, clear of it.
    bool standsAcross(double dx) const {
        if (across_) return false;
        const double x = level(own_);
        const TextExtent moved = shifted(box_, {dx, 0});
        return box_.left < x && box_.right > x && !(moved.left > x - kLineClearance) &&
               !(moved.right < x + kLineClearance);
    }

    // What the tests of a place along the row read of where a number up a line stands across it:
    // the edges of the labels, lines and reservations of its strip that a move across compares the
    // box's edges with, read off once for all the moves. Unreadable where a line of the strip runs
    // at a slant, which meets a box by where it stands both ways, or where there are too many to
    // tell apart.
    struct AcrossEdges {
        explicit AcrossEdges(std::pmr::memory_resource* memory)
            : belowRight(memory), aboveLeft(memory), atLeft(memory), columns(memory) {}
        struct Column {
            double x1, x2, by;
            // Where the line starts and ends along the row, and how long its stretch within the
            // box's column grown by `by` must be to surely pass through it (see passesThrough()).
            double low, high, margin;
        };
        bool readable = false;
        // A box beside another, and two texts level beside each other: read as t < right, as
        // left < t, and as t == left. Each in rising order, without the edges that are not
        // numbers (they compare with nothing).
        std::pmr::vector<double> belowRight, aboveLeft, atLeft;
        // A line along or across the row, by its reach into the box's column grown by `by`.
        std::pmr::vector<Column> columns;
        // How many of the edges in order the box moved to each side last read: moved farther out,
        // the box leaves behind the edges it read (its edges only move the one way as the move
        // grows), and the counts move on from there by an edge or two, up to the right, down to
        // the left.
        struct Counts {
            std::size_t belowRight, notAboveLeft, belowLeft, notAboveOrAtLeft;
        };
        std::array<Counts, 2> counts;
    };
    static AcrossEdges::Column columnOf(const FigureLine& l, double by) {
        const double length = std::abs(l.x2 - l.x1);
        // A line too long to bound the rounding by its length is never told by passesThrough().
        const double margin = length <= 0x1p100 ? std::max(length * 0x1p-40, 0x1p-900) : kEndless;
        return {l.x1, l.x2, by, std::min(l.x1, l.x2), std::max(l.x1, l.x2), margin};
    }
    // Whether the line of a column, not up the row, surely passes through (lo, hi) as throughAlong()
    // tells it, without its quotients: where the stretch of the line within (lo, hi) is longer than
    // the margin. throughAlong() compares where that stretch starts and ends as fractions of the
    // line, each 0 or 1 where the line starts or ends beyond the column, else (lo - x1) / d or
    // (hi - x1) / d with d = x2 - x1; each difference and quotient rounds by at most 2^-53 of
    // itself (or 2^-1075 below the normal numbers), so the two differ by more than the stretch's
    // share of the line less 5 * 2^-53 of it, and keep their order wherever the stretch is longer
    // than 2^-40 of the line (and than 2^-900, where the line is that short). Ends that are not
    // numbers or endless are never told here.
    static bool passesThrough(const AcrossEdges::Column& c, double lo, double hi) {
        return std::min(hi, c.high) - std::max(lo, c.low) > c.margin;
    }
    void readEdges(AcrossEdges& e) const {
        // Room for a strip of a few labels and lines at once.
        constexpr std::size_t kFew = 32;
        for (auto* v : {&e.belowRight, &e.aboveLeft, &e.atLeft}) v->reserve(kFew);
        e.columns.reserve(kFew);
        e.belowRight.clear();
        e.aboveLeft.clear();
        e.atLeft.clear();
        e.columns.clear();
        e.readable = !across_;
        if (across_) return;
        const Strip& near = strip();
        const auto beside = [&](const TextExtent& box, const TextExtent& ink) {
            const TextExtent w = widened(box);
            e.belowRight.push_back(w.left);
            e.belowRight.push_back(ink.left - kRowsApart);
            e.aboveLeft.push_back(w.right);
            e.aboveLeft.push_back(ink.right + kRowsApart);
            e.atLeft.push_back(ink.left);
        };
        const auto column = [&](const FigureLine& l, double by) {
            e.readable = e.readable && (l.x1 == l.x2 || l.y1 == l.y2);
            e.columns.push_back(columnOf(l, by));
        };
        for (const BandLabel& b : near.labels) beside(c_.labels[b.index].box, b.ink);
        for (const BandLine& n : near.lines) {
            column(c_.lines[n.index], kLineClearance - kRounding);
            // One left out under the number is tested also against its ink and the band across it.
            if (n.rule == LineRule::breakable)
                for (const double by : {-kRounding, 0.0}) column(c_.lines[n.index], by);
        }
        for (const std::size_t r : near.reserved) beside(reserved_[r].box, ink(reserved_[r].box, false));
        for (const std::size_t k : near.carried) column(carried_[k], kLineClearance - kRounding);
        const std::size_t count =
            1 + e.belowRight.size() + e.aboveLeft.size() + e.atLeft.size() + e.columns.size();
        e.readable = e.readable && count <= kMostEdges;
        for (auto* v : {&e.belowRight, &e.aboveLeft, &e.atLeft}) {
            v->erase(std::remove_if(v->begin(), v->end(), [](double t) { return std::isnan(t); }), v->end());
            std::sort(v->begin(), v->end());
        }
        e.counts[false] = {e.belowRight.size(), e.aboveLeft.size(), e.atLeft.size(), e.atLeft.size()};
        e.counts[true] = {0, 0, 0, 0};
    }
    // How many of the edges `v`, in rising order, `holds` is true of, where it is true of the first
    // ones only: moved on from `n`, the count read before, up where `up` (it holds for more of
    // them), else down, and kept there.
    template <class Holds>
    static std::size_t leading(const std::pmr::vector<double>& v, std::size_t& n, bool up, Holds holds) {
        if (up)
            while (n < v.size() && holds(v[n])) ++n;
        else
            while (n > 0 && !holds(v[n - 1])) --n;
        return n;
    }

    // What the tests of a place along the row read of the number moved across by `dx`, by the edges
    // readEdges() read: two such rows (as across() makes them) that read the same find the same
    // places free. A line along or across the row meets a box exactly where it meets both the box's
    // column and its row.
    using Reading = std::array<std::uint64_t, 5>;
    // Asked of moves each farther out to its side than the one before.
    std::optional<Reading> acrossReading(AcrossEdges& e, double dx) const {
        if (!e.readable) return std::nullopt;
        const TextExtent moved = shifted(box_, {dx, 0});
        const double left = moved.left, right = moved.right;
        // Which edges stand before the box's right edge (or after its left) is told by how many do:
        // wherever as many do, the same ones do. Those level with its left edge stand together in
        // order, told by where they start and end: nowhere where none is.
        const bool up = dx > 0;
        AcrossEdges::Counts& n = e.counts[up];
        const std::uint64_t before =
            leading(e.belowRight, n.belowRight, up, [&](double t) { return t < right; });
        const std::uint64_t after = e.aboveLeft.size() - leading(e.aboveLeft, n.notAboveLeft, up,
                                                                 [&](double t) { return !(left < t); });
        std::uint64_t atFrom = leading(e.atLeft, n.belowLeft, up, [&](double t) { return t < left; });
        std::uint64_t atTo = leading(e.atLeft, n.notAboveOrAtLeft, up, [&](double t) { return t <= left; });
        if (atFrom == atTo) atFrom = atTo = 0;
        // Each count is at most kMostEdges.
        Reading reads{std::uint64_t{left < 0} | before << 1 | after << 16 | atFrom << 32 | atTo << 48};
        // The rest a bit each, from the second word on, gathered a word at a time: most rows fill
        // less than one.
        std::size_t word = 1;
        std::uint64_t bits = 0;
        unsigned at = 0;
        const auto read = [&](bool b) {
            bits |= std::uint64_t{b} << at;
            if (++at < 64) return;
            reads[word++] = bits;
            bits = 0;
            at = 0;
        };
        // Whether the line reaches into the box grown by `by`, across the row: the half of crosses()
        // that reads where the box stands across it; of a line up the row, at one x, by that alone.
        for (const AcrossEdges::Column& c : e.columns) {
            const double lo = left - c.by, hi = right + c.by;
            read(c.x1 == c.x2 ? c.x1 > lo && c.x1 < hi
                              : passesThrough(c, lo, hi) || throughAlong(c.x1, c.x2, lo, hi));
        }
        if (at > 0) reads[word] = bits;
        return reads;
    }

    // Whether each move across from `from` on to `to`, the same way and farther out, reads as
    // acrossReading() last read that way, at `from`. Each count of the reading holds one edge of
    // the box against fixed edges, and each bit a line against the box's column, by sums that only
    // move the one way as the move grows: told alike at both ends, each is alike between them. Of
    // the first 64 lines of the strip, only those marked in `varying` are asked: the others are
    // known to read alike.
    bool readsAlike(const AcrossEdges& e, double from, double to, std::uint64_t varying) const {
        const bool up = to > 0;
        const double fromLeft = box_.left + from;
        const double left = box_.left + to, right = box_.right + to;
        if (std::isnan(left) || std::isnan(right) || (left < 0) != (fromLeft < 0)) return false;
        // Each count stays where the next edge it would take in (or give up) that way is not reached.
        const AcrossEdges::Counts& n = e.counts[up];
        const auto stays = [&](const std::pmr::vector<double>& v, std::size_t count, auto holds) {
            return up ? count == v.size() || !holds(v[count]) : count == 0 || holds(v[count - 1]);
        };
        return stays(e.belowRight, n.belowRight, [&](double t) { return t < right; }) &&
               stays(e.aboveLeft, n.notAboveLeft, [&](double t) { return !(left < t); }) &&
               stays(e.atLeft, n.belowLeft, [&](double t) { return t < left; }) &&
               stays(e.atLeft, n.notAboveOrAtLeft, [&](double t) { return t <= left; }) &&
               columnsUnlike(e, from, to, varying) == 0;
    }
    // Of the first 64 lines of the strip marked in `of`, those not known to read alike from `from` on
    // to `to`, a bit each; every bit where a later line is not known to.
    std::uint64_t columnsUnlike(const AcrossEdges& e, double from, double to, std::uint64_t of) const {
        const double fromLeft = box_.left + from, fromRight = box_.right + from;
        const double left = box_.left + to, right = box_.right + to;
        const auto alike = [&](const AcrossEdges::Column& c) {
            return columnAlike(c.x1, c.x2, fromLeft - c.by, fromRight + c.by, left - c.by, right + c.by);
        };
        const std::size_t count = e.columns.size();
        for (std::size_t k = 64; k < count; ++k)
            if (!alike(e.columns[k])) return ~std::uint64_t{0};
        std::uint64_t unlike = 0;
        for (std::uint64_t rest = count < 64 ? of & ((std::uint64_t{1} << count) - 1) : of; rest != 0;
             rest &= rest - 1) {
            const auto k = static_cast<std::size_t>(std::countr_zero(rest));
            if (!alike(e.columns[k])) unlike |= std::uint64_t{1} << k;
        }
        return unlike;
    }
    // Whether a line from a1 to a2 along the row meets the box's column (lo0, hi0) just as it meets
    // (lo1, hi1) and every column between them, moved the one way, as the reading tells it: at one
    // x where a1 == a2, else as throughAlong() does (which passesThrough() only hastens). Each of
    // the tests of its bounds holds on one side of a bound; past them, its clips t0 and t1 both move
    // the one way with the column, so that the greatest t0 and the least t1 lie at the ends. False
    // (not told) where a clip is not a number.
    static bool columnAlike(double a1, double a2, double lo0, double hi0, double lo1, double hi1) {
        const auto within = [&](double lo, double hi) {
            return std::pair{!(std::max(a1, a2) < lo), !(std::min(a1, a2) > hi)};
        };
        if (within(lo0, hi0) != within(lo1, hi1)) return false;
        if (const auto [reaches, reached] = within(lo0, hi0); !reaches || !reached) return true;
        if (a1 == a2) return std::pair{a1 > lo0, a1 < hi0} == std::pair{a1 > lo1, a1 < hi1};
        const double d = a2 - a1;
        const double t00 = (lo0 - a1) / d, t01 = (hi0 - a1) / d, t10 = (lo1 - a1) / d, t11 = (hi1 - a1) / d;
        if (std::isnan(t00) || std::isnan(t01) || std::isnan(t10) || std::isnan(t11)) return false;
        // The clips from the whole line, as throughAlong() takes them.
        const double from0 = std::max(0.0, std::min(t00, t01)), to0 = std::min(1.0, std::max(t00, t01));
        const double from1 = std::max(0.0, std::min(t10, t11)), to1 = std::min(1.0, std::max(t10, t11));
        return from0 < to0 ? std::max(from0, from1) < std::min(to0, to1)
                           : std::min(from0, from1) >= std::max(to0, to1);
    }

    // Whether no move across by `dx` or farther, either way, keeps the number across its line (as
    // across() takes it): each edge of the moved box only moves farther out.
    bool acrossNoFarther(double dx) const {
        if (across_) return true;
        const double x = level(own_);
        return !(box_.left < x && box_.right > x) ||
               (box_.left + dx > x - kLineClearance && box_.right - dx < x + kLineClearance);
    }

    bool fits() const { return hi_ - lo_ >= length_ + 2 * room_; }
    // How far from the middle of its line the middle of the number may stand.
    double nearMiddle() const { return std::max({length_ / 2, kNearMiddle, (hi_ - lo_) / 6}); }

    // Where the number will stand, near the middle of its stretch.
    Reservation reservation() const {
        const double middle = (lo_ + hi_) / 2, reach = nearMiddle();
        const double first = std::max(lo_ + room_, middle - reach - length_ / 2);
        const double last = std::min(hi_ - room_ - length_, middle + reach - length_ / 2);
        return {boxAt(std::clamp(from_, lo_ + room_, hi_ - room_ - length_)), across_, first, last, length_};
    }

    // The box of the number with its ink starting at s.
    TextExtent boxAt(double s) const {
        const double d = s - from_;
        return across_ ? shifted(box_, {d, 0}) : shifted(box_, {0, d});
    }

private:
    // Where the number's ink may start in its own stretch, from `first` to `last`, and the place
    // there nearest where the figure puts it; none where the stretch is too short for it.
    struct Room {
        double first, last, preferred;
    };
    std::optional<Room> roomIn(Stretch how) const {
        const double room = how == Stretch::squeezed ? kLineClearance : room_;
        const double first = lo_ + room, last = hi_ - room - length_;
        if (last < first) return std::nullopt;
        return Room{first, last, std::clamp(from_, first, last)};
    }
    // The places of the number's ink in its own stretch, in the order they are tried, each in
    // room: where the figure puts it, then a step farther below it and above it in turn (the k-th
    // step each way), then the ends of the room near the middle. tryAt(s, way, k) tells whether
    // the number takes the place; the first it takes, none where it takes none.
    enum class Way { where, below, above, neither };
    template <class Try>
    std::optional<double> eachInOwnStretch(Stretch how, const Room& r, Try tryAt) const {
        const double first = r.first, last = r.last, preferred = r.preferred;
        const double middle = (lo_ + hi_) / 2;
        const double reach = nearMiddle();
        // In steps from where the figure puts it, and at either end of the room.
        const auto inRoom = [&](double s) {
            return s >= first - kRounding && s <= last + kRounding &&
                   (how != Stretch::nearMiddle || std::abs(s + length_ / 2 - middle) <= reach + kRounding);
        };
        // Each side only moves farther out: once both have left the room (or the reach of the
        // middle) they stay out, and no later step is fine.
        const auto outBelow = [&](double s) {
            return s < first - kRounding ||
                   (how == Stretch::nearMiddle && s + length_ / 2 - middle < -(reach + kRounding));
        };
        const auto outAbove = [&](double s) {
            return s > last + kRounding ||
                   (how == Stretch::nearMiddle && s + length_ / 2 - middle > reach + kRounding);
        };
        // Where the figure puts it is tried once; a place tried before is not free the second time.
        if (inRoom(preferred) && tryAt(preferred, Way::where, 0)) return preferred;
        for (std::size_t k = 1; kAlongStep * static_cast<double>(k) <= last - first + kAlongStep; ++k) {
            const double step = kAlongStep * static_cast<double>(k);
            for (const Way way : {Way::below, Way::above})
                if (const double s = way == Way::below ? preferred - step : preferred + step;
                    inRoom(s) && tryAt(s, way, k))
                    return s;
            if (outBelow(preferred - step) && outAbove(preferred + step)) break;
        }
        const double nearFirst = std::max(first, middle - reach - length_ / 2);
        const double nearLast = std::min(last, middle + reach - length_ / 2);
        for (double s : {nearFirst, nearLast})
            if (s != preferred && inRoom(s) && tryAt(s, Way::neither, 0)) return s;
        return std::nullopt;
    }

    double start(const TextExtent& b) const { return across_ ? b.left : b.top; }
    double end(const TextExtent& b) const { return across_ ? b.right : b.bottom; }
    double level(const FigureLine& l) const { return across_ ? l.y1 : l.x1; }
    bool alongRow(const FigureLine& l) const {
        return (across_ ? horizontal(l) : vertical(l)) && std::abs(level(l) - level(own_)) < kRounding;
    }
    bool crossesRow(const FigureLine& l) const { return across_ ? vertical(l) : horizontal(l); }
    // Whether a line across the row standing at `at` along it stands within (lo, hi): strictly
    // between; or, for a line standing endlessly far, whose length there is not a number, beyond
    // neither.
    static bool standsIn(double at, double lo, double hi) {
        return (at > lo && at < hi) || (std::isinf(at) && !(at < lo) && !(at > hi));
    }
    // Whether a line across the row passes through the box, as crosses() tells: such a line runs
    // along an axis, where crosses() is throughAlong() along each. Along the one it stands square
    // to, that is whether it stands within the sides.
    bool acrossThrough(const FigureLine& l, const TextExtent& b) const {
        return across_ ? standsIn(l.x1, b.left, b.right) && throughAlong(l.y1, l.y2, b.top, b.bottom)
                       : standsIn(l.y1, b.top, b.bottom) && throughAlong(l.x1, l.x2, b.left, b.right);
    }
    // comesNear() of a line across the row.
    bool acrossNear(const FigureLine& l, const TextExtent& b) const {
        return acrossThrough(l, grown(b, kLineClearance - kRounding));
    }
    // An extension line of the number's own: across its row through a dot at one of its ends, as
    // acrossThrough() tells. The two dots stand level across the row: only where the line stands
    // along it tells them apart, and whether it passes the row's level is asked once.
    bool atOwnEnd(const FigureLine& l) const {
        if (!crossesRow(l)) return false;
        const double at = across_ ? l.x1 : l.y1;
        if (!standsIn(at, lo_ - 1, lo_ + 1) && !standsIn(at, hi_ - 1, hi_ + 1)) return false;
        const double v = level(own_);
        return across_ ? throughAlong(l.y1, l.y2, v - 1, v + 1) : throughAlong(l.x1, l.x2, v - 1, v + 1);
    }

    double farEnd(const FigureLine& l, bool low) const {
        return across_ ? (low ? std::min(l.x1, l.x2) : std::max(l.x1, l.x2))
                       : (low ? std::min(l.y1, l.y2) : std::max(l.y1, l.y2));
    }

    // The line from the end to past the number's far side, where the next dimension's line does
    // not run on under it already; of no length where it does.
    // `next`: the dimension line running on from that end, if any.
    FigureLine carriedFor(const FigureLine* next, bool low, double s) const {
        double e = low ? lo_ : hi_;
        const double far = low ? s - kLineClearance : s + length_ + kLineClearance;
        if (next) e = farEnd(*next, low);
        if (low ? far >= e : far <= e) return {};
        const double v = level(own_);
        return across_ ? FigureLine{e, v, far, v, Kind::dimension}
                       : FigureLine{v, e, v, far, Kind::dimension};
    }
    bool carriedClear(const FigureLine& carried) const {
        if (carried.x1 == carried.x2 && carried.y1 == carried.y2) return true;
        return std::none_of(c_.labels.begin(), c_.labels.end(),
                            [&](const PlacedLabel& p) { return comesNear(carried, p.box); });
    }

    // `past`: the number stands past an end, where no line may run under it: there it would read as
    // another dimension's.
    bool legal(double s, bool past) const {
        const TextExtent box = boxAt(s), i = ink(box, false);
        blocker_.reset();
        if (box.left < 0 || box.top < 0) return false;
        if (!strip_ && !testedOnce_) {
            testedOnce_ = true;
            return clearOfAll(box, i, past);
        }
        const Strip& near = strip();
        const auto meets = [&](std::size_t n) {
            const BandLabel& b = near.labels[n];
            if (!meetsLabel(c_.labels[b.index], b.ink, box, i)) return false;
            blocker_ = {Blocker::Of::label, b.index, b.ink, LineRule::solid};
            return true;
        };
        const auto meetsLine = [&](std::size_t n) {
            const BandLine& b = near.lines[n];
            if (!meetsLineAt(b.index, b.rule, box, i, past)) return false;
            blocker_ = {Blocker::Of::line, b.index, {}, b.rule};
            return true;
        };
        if (blockers_.rulesOut(meets, meetsLine, nullptr, near.labels.size(), nullptr, near.lines.size()))
            return false;
        for (const std::size_t r : near.reserved) {
            if (leavesRoom(reserved_[r], i)) continue;
            blocker_ = {Blocker::Of::reservation, r, {}, LineRule::solid};
            return false;
        }
        return std::none_of(near.carried.begin(), near.carried.end(),
                            [&](std::size_t l) { return comesNear(carried_[l], i); });
    }
    // What the number may meet somewhere along its row, shared by the row moved across its line.
    struct BandLabel {
        std::size_t index;  // into the figure's labels
        TextExtent ink;
    };
    // How the number keeps to a line in its strip: clear of it with its whole box (its own extension
    // lines), clear of it with its ink (a line drawn whole), or over it where it is left out.
    enum class LineRule { ownEnd, solid, breakable };
    struct BandLine {
        std::size_t index;  // into the figure's lines
        LineRule rule;
    };
    // Held in the room the row is given, as are its lists, even where one is copied.
    struct Strip {
        explicit Strip(std::pmr::memory_resource* memory)
            : labels(memory), lines(memory), reserved(memory), carried(memory) {}
        Strip(const Strip& s, std::pmr::memory_resource* memory)
            : labels(s.labels, memory),
              lines(s.lines, memory),
              reserved(s.reserved, memory),
              carried(s.carried, memory),
              labelsSeen(s.labelsSeen),
              reservedSeen(s.reservedSeen),
              carriedSeen(s.carriedSeen) {}
        std::pmr::vector<BandLabel> labels;
        std::pmr::vector<BandLine> lines;
        std::pmr::vector<std::size_t> reserved, carried;  // into the reservations and the carried lines
        // How many labels, reservations and carried lines there were when it was gathered.
        std::size_t labelsSeen = 0, reservedSeen = 0, carriedSeen = 0;
    };

public:
    // What the row gathered to look its places over (none before its second place tested): a
    // later row of the same number takes it up (resume()) instead of gathering it again.
    using Gathered = std::shared_ptr<const Strip>;
    Gathered gatheredStrip() const { return strip_; }
    // Takes up what an earlier row of the same number gathered, while the reservations are still
    // those it was gathered with: the figure's lines and the labels placed then are as they were,
    // and only the labels and carried lines added since are looked over.
    void resume(const Gathered& earlier) const {
        if (!earlier || earlier->reservedSeen != reserved_.size()) return;
        if (earlier->labelsSeen == c_.labels.size() && earlier->carriedSeen == carried_.size()) {
            strip_ = earlier;
            return;
        }
        auto strip =
            std::allocate_shared<Strip>(std::pmr::polymorphic_allocator<Strip>(memory_), *earlier, memory_);
        addLabels(*strip, earlier->labelsSeen);
        addCarried(*strip, earlier->carriedSeen);
        strip_ = std::move(strip);
    }

private:
    // The dimension lines along the row that run on from its low end and from its high end.
    struct RunsOn {
        std::optional<std::size_t> lowNext, highNext;
    };
    RunsOn runsOn() const {
        RunsOn out;
        for (const std::size_t k : lines_.dimensions) {
            if (k == ownIndex_ || !alongRow(c_.lines[k])) continue;
            const TextExtent& b = lines_.bounds[k];
            if (!out.lowNext && std::abs(end(b) - lo_) < kRounding) out.lowNext = k;
            if (!out.highNext && std::abs(start(b) - hi_) < kRounding) out.highNext = k;
        }
        return out;
    }
    // The band across the row that a row looks over for labels, and the reach across it of a line
    // near its box: the box with the clearance a line keeps (the ink lies within the box), swept
    // along the row.
    struct Band {
        bool across;
        double lo, hi, nearLo, nearHi;
        bool holds(const TextExtent& b) const {
            return across ? b.bottom >= lo && b.top <= hi : b.right >= lo && b.left <= hi;
        }
    };
    Band bandOf() const {
        const double reach = kRowsApart + kLabelGap + 1 + (across_ ? 0 : box_.right - box_.left);
        const TextExtent near = grown(swept(box_), kLineClearance - kRounding);
        return {across_, (across_ ? box_.top : box_.left) - reach,
                (across_ ? box_.bottom : box_.right) + reach, across_ ? near.top : near.left,
                across_ ? near.bottom : near.right};
    }
    // The box stretched the row's whole length, and across it as far as the row moves across
    // (across(): by less than its width).
    TextExtent swept(const TextExtent& b) const {
        const double moves = across_ ? 0 : box_.right - box_.left + 1;
        return across_ ? TextExtent{-kFar, b.top, kFar, b.bottom}
                       : TextExtent{b.left - moves, -kFar, b.right + moves, kFar};
    }
    LineRule ruleOf(std::size_t k) const {
        const FigureLine& l = c_.lines[k];
        const bool broken = l.kind == Kind::extension || l.kind == Kind::dimension;
        // Its own extension lines it keeps clear of with its whole box: one through its foot would be
        // left out under it.
        return broken && atOwnEnd(l)   ? LineRule::ownEnd
               : broken && k >= drawn_ ? LineRule::breakable
                                       : LineRule::solid;
    }
    // The first place a row tests, against all the figure holds, each line told by its bounds
    // first: most rows take the first place they test, and need no strip.
    bool clearOfAll(const TextExtent& box, const TextExtent& i, bool past) const {
        const Band band = bandOf();
        for (std::size_t k = 0; k < c_.labels.size(); ++k) {
            const PlacedLabel& p = c_.labels[k];
            if (!band.holds(p.box)) continue;
            // Most labels in the band stand level with other rows, or far along this one: their
            // glyphs need not be looked at.
            if (!mayMeetLabel(p.box, box, i)) continue;
            if (const TextExtent pink = ink(p.box, hasFullWidth(p.text)); meetsLabel(p, pink, box, i)) {
                blocker_ = {Blocker::Of::label, k, pink, LineRule::solid};
                return false;
            }
        }
        // Where neither the box nor a tick beside the ink reaches along the row, no rule holds. A
        // line across the row stands where its bounds along it start and end: told by the bounds
        // alone, with the few points there let through to the tests.
        const double nearFrom = start(box) - kNearBy, nearTo = end(box) + kNearBy, inkFrom = start(i),
                     inkTo = end(i);
        // Of two lines at once, from[0] to to[0] and from[1] to to[1] along the row.
#if defined(__SSE2__)
        // The plain sums below, in both lanes: cmpnlt is !(a < b); min(b, a) is b < a ? b : a, as
        // std::min(a, b); a magnitude is the number without its sign. The bounds are held by value,
        // in both lanes, for every group asked.
        const auto within = [nearFrom = _mm_set1_pd(nearFrom), nearTo = _mm_set1_pd(nearTo),
                             inkFrom = _mm_set1_pd(inkFrom),
                             inkTo = _mm_set1_pd(inkTo)](const double* from, const double* to) {
            const __m128d f = _mm_loadu_pd(from), t = _mm_loadu_pd(to);
            const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
            const __m128d reaches = _mm_and_pd(_mm_cmpnlt_pd(t, nearFrom), _mm_cmpnlt_pd(nearTo, f));
            const __m128d fromInk = _mm_and_pd(_mm_sub_pd(f, inkFrom), magnitude),
                          toInk = _mm_and_pd(_mm_sub_pd(f, inkTo), magnitude);
            const __m128d tick = _mm_and_pd(
                _mm_cmpeq_pd(f, t), _mm_cmplt_pd(_mm_min_pd(toInk, fromInk), _mm_set1_pd(kRowsApart)));
            return static_cast<unsigned>(_mm_movemask_pd(_mm_or_pd(reaches, tick)));
        };
#else
        const auto within = [&](const double* from, const double* to) {
            const auto one = [&](double lineFrom, double lineTo) -> bool {
                return (!(lineTo < nearFrom) & !(lineFrom > nearTo)) |
                       ((lineFrom == lineTo) &
                        (std::min(std::abs(lineFrom - inkFrom), std::abs(lineFrom - inkTo)) < kRowsApart));
            };
            return unsigned{one(from[0], to[0])} | unsigned{one(from[1], to[1])} << 1;
        };
#endif
        const bool lineMeets =
            lines_.eachReachingAlong(across_, band.nearLo, band.nearHi, within, [&](std::size_t k) {
                const FigureLine& l = c_.lines[k];
                if (k == ownIndex_ || (l.kind == Kind::dimension && alongRow(l))) return false;
                const LineRule rule = ruleOf(k);
                if (!meetsLineAt(k, rule, box, i, past)) return false;
                blocker_ = {Blocker::Of::line, k, {}, rule};
                return true;
            });
        if (lineMeets) return false;
        for (std::size_t r = 0; r < reserved_.size(); ++r) {
            if (leavesRoom(reserved_[r], i)) continue;
            blocker_ = {Blocker::Of::reservation, r, {}, LineRule::solid};
            return false;
        }
        return std::none_of(carried_.begin(), carried_.end(),
                            [&](const FigureLine& l) { return comesNear(l, i); });
    }
    // Whether a label with box `b` may meet the number's box and ink as meetsLabel() tells, told
    // without its text: up the figure the label's ink is its box or its glyphs' part of it, and
    // neither it nor the box with its gap meets the number unless one of them stands level with the
    // number's box or ink; across the figure each ink spans its box, and a label farther than
    // kRowsApart to either side stands neither beside the number nor over it.
    static bool mayMeetLabel(const TextExtent& b, const TextExtent& box, const TextExtent& i) {
        if (!(b.top < box.bottom && box.top < b.bottom) && !(b.top < i.bottom && i.top < b.bottom)) {
            const TextExtent glyphs = ink(b, false);
            if (!(glyphs.top < i.bottom && i.top < glyphs.bottom)) return false;
        }
        return b.left - kRowsApart < i.right && i.left < b.right + kRowsApart;
    }
    bool meetsLabel(const PlacedLabel& p, const TextExtent& pink, const TextExtent& box,
                    const TextExtent& i) const {
        return widened(p.box).overlaps(box) ||
               (p.dimension >= 0 && levelBeside(pink, i, kRowsApart) && !tickBetween(pink, i));
    }
    // A line whose bounds end short of the box (with its clearance) along the row is not near it,
    // whatever it does across the row: tested first, that spares the rest for most lines.
    static constexpr double kNearBy = kLineClearance - kRounding;
    bool nearAlong(const TextExtent& b, const TextExtent& x) const {
        return across_ ? !(b.right < x.left - kNearBy || b.left > x.right + kNearBy)
                       : !(b.bottom < x.top - kNearBy || b.top > x.bottom + kNearBy);
    }
    bool meetsLineAt(std::size_t k, LineRule rule, const TextExtent& box, const TextExtent& i,
                     bool past) const {
        const FigureLine& l = c_.lines[k];
        switch (rule) {
            case LineRule::ownEnd: return nearAlong(lines_.bounds[k], box) && acrossNear(l, box);
            case LineRule::solid: return nearAlong(lines_.bounds[k], i) && comesNear(l, i);
            case LineRule::breakable: break;
        }
        // Left out under the number; but one close beside it would read as its extension line,
        // and so would one under it just inside an end. Past an end, where its own line is
        // carried under it, the number only keeps half as far from the next dimension's line.
        if (past && nearAlong(lines_.bounds[k], i) && comesNear(l, i)) return true;
        if (!crossesRow(l)) return false;
        const double at = across_ ? l.x1 : l.y1;
        if (std::min(std::abs(at - start(i)), std::abs(at - end(i))) >= (past ? kRowsApart / 2 : kRowsApart))
            return false;
        const bool wellUnder = acrossThrough(l, grown(i, -kRounding)) && at - start(i) >= kLineClearance &&
                               end(i) - at >= kLineClearance;
        return !wellUnder && acrossThrough(l, band(i, across_));
    }
    // What ruled out the place last tested, where a label, a line or a reservation did: the label
    // (its ink as the test reads it), the line (and how the number keeps to it) or the reservation.
    struct Blocker {
        enum class Of { label, line, reservation } of;
        std::size_t index;
        TextExtent ink;
        LineRule rule;
    };

    // The places tried one way along the row: at(k) lies `first` and k steps on from `from`, or
    // back from it and `less` farther, summed as the searches sum them. A place found ruled out
    // tells, when the next place that way is tried, how many more are ruled out too.
    class Onward {
    public:
        Onward(const NumberRow& row, double from, double first, bool forward, std::size_t to, bool past,
               double less = 0)
            : row_(row), from_(from), first_(first), less_(less), forward_(forward), past_(past), to_(to) {}
        double at(std::size_t k) const {
            const double by = first_ + kAlongStep * static_cast<double>(k);
            return forward_ ? from_ + by : from_ - by - less_;
        }
        bool knownRuledOut(std::size_t k) { return k < ruledOutUpTo(); }
        // The places before it are known ruled out. Most asks come with nothing new to work out,
        // and are answered without a call.
        std::size_t ruledOutUpTo() {
            if (failed_) settle();
            return next_;
        }
        // The place at(k) was just found ruled out.
        void ruledOutAt(std::size_t k) {
            failed_ = k;
            by_ = row_.blocker_;
        }

    private:
        // How many places the one last found ruled out tells are ruled out with it.
        [[gnu::noinline]] void settle() {
            if (by_)
                next_ = row_.ruledOutThrough(
                            *by_, [&](std::size_t j) { return at(j); }, *failed_, to_, past_) +
                        1;
            failed_.reset();
        }

        const NumberRow& row_;
        double from_, first_, less_;
        bool forward_, past_;
        std::size_t to_, next_ = 0;
        std::optional<std::size_t> failed_;
        std::optional<Blocker> by_;  // what ruled out the place at(failed_)
    };

    // Of the places at(k), k from `from` up to `to`, each farther the same way along the row than
    // the one before, the place at(from) ruled out by `by`: the last k up to which `by` rules out
    // each as well, known without testing it. A label over the number's box, a label level beside
    // its ink with no tick between, a line across the row near its box or its ink or close to an
    // end of its ink, and a reservation the ink leaves no room or comes near each rule out a single
    // stretch of the row: each of their conditions holds one edge of the number against a fixed
    // one, and its edges only move the one way as it moves (the sums that place them round the
    // same way). Holding at both ends of a run, such a test holds all along it. Up the figure the
    // ink's edges are sums of the box's that need not keep their order: there only the tests of
    // the box itself are asked.
    template <class At>
    std::size_t ruledOutThrough(const Blocker& by, At at, std::size_t from, std::size_t to, bool past) const {
        std::size_t last = from;
        const auto reach = [&](auto holds) {
            if (from + 1 >= to || !holds(at(from))) return false;
            last = endOfRun(from, to, [&](std::size_t k) { return holds(at(k)); });
            return true;
        };
        if (by.of == Blocker::Of::reservation) {
            if (across_) reservationRun(reserved_[by.index], reach);
            return last;
        }
        if (by.of == Blocker::Of::label) {
            const PlacedLabel& p = c_.labels[by.index];
            if (reach([&](double s) { return widened(p.box).overlaps(boxAt(s)); })) return last;
            if (across_ && p.dimension >= 0)
                reach([&](double s) {
                    const TextExtent i = ink(boxAt(s), false);
                    return levelBeside(by.ink, i, kRowsApart) && !tickBetween(by.ink, i);
                });
            return last;
        }
        const FigureLine& l = c_.lines[by.index];
        if (!crossesRow(l)) return last;
        const TextExtent& bounds = lines_.bounds[by.index];
        if (by.rule == LineRule::ownEnd) {
            reach([&](double s) {
                const TextExtent box = boxAt(s);
                return nearAlong(bounds, box) && acrossNear(l, box);
            });
            return last;
        }
        if (across_ && (by.rule == LineRule::solid || past) && reach([&](double s) {
                const TextExtent i = ink(boxAt(s), false);
                return nearAlong(bounds, i) && acrossNear(l, i);
            }))
            return last;
        if (across_ && by.rule == LineRule::breakable) {
            // One left out under the number within reach of an end of its ink, short of the
            // clearance past that end that would let it lie well under it: each end asked on its
            // own, where meetsLineAt() asks of the nearer.
            const double at = l.x1, apart = past ? kRowsApart / 2 : kRowsApart;
            const auto closeBy = [&](double gap) { return std::abs(gap) < apart; };
            if (!reach([&](double s) {
                    const TextExtent i = ink(boxAt(s), false);
                    return closeBy(at - start(i)) && at - start(i) < kLineClearance &&
                           acrossThrough(l, band(i, across_));
                }))
                reach([&](double s) {
                    const TextExtent i = ink(boxAt(s), false);
                    return closeBy(at - end(i)) && end(i) - at < kLineClearance &&
                           acrossThrough(l, band(i, across_));
                });
        }
        return last;
    }
    // The run of places along a row across the figure that `r` rules out, from the first, found by
    // `reach`: on the same row (along it the ink's top stays), where the ink leaves it no room a
    // label's gap apart (nor the clearances apart, then); else where the reservation's box lies
    // over the ink, or where the two stand level beside each other.
    template <class Reach>
    void reservationRun(const Reservation& r, Reach reach) const {
        const TextExtent other = ink(r.box, false);
        if (r.across == across_ && other.top == ink_.top) {
            reach([&](double s) { return !roomApart(r, ink(boxAt(s), false), kLabelGap); });
            return;
        }
        if (!reach([&](double s) { return widened(r.box).overlaps(grown(ink(boxAt(s), false), 0)); }))
            reach([&](double s) { return levelBeside(other, ink(boxAt(s), false), kRowsApart); });
    }

    // The labels, lines and reservations that may rule out a place of the number anywhere along its
    // row: those that rule out its box (or its ink) swept along it. Whatever is left out rules out
    // no place of the row: a box within another meets no more than that one does. Gathered at the
    // second place tested: many rows are made only to be reserved room, or take the first place.
    const Strip& strip() const {
        if (!strip_) strip_ = gathered();
        return *strip_;
    }
    std::shared_ptr<const Strip> gathered() const {
        const Band band = bandOf();
        const TextExtent box = swept(box_), i = swept(ink_);
        auto strip = std::allocate_shared<Strip>(std::pmr::polymorphic_allocator<Strip>(memory_), memory_);
        // A row crosses a few lines of the figure: room for them at once.
        strip->lines.reserve(8);
        addLabels(*strip, 0);
        // Most lines of the figure lie out of its reach across the row: told by their bounds.
        lines_.eachReaching(across_, band.nearLo, band.nearHi, [&](std::size_t k) {
            const FigureLine& l = c_.lines[k];
            // Its own line and the dimension lines running on along its row it may stand over.
            if (k == ownIndex_ || (l.kind == Kind::dimension && alongRow(l))) return false;
            const LineRule rule = ruleOf(k);
            if (comesNear(l, rule == LineRule::ownEnd ? box : i)) strip->lines.push_back({k, rule});
            return false;
        });
        // A reservation on a row like this one may be on this very row, where it rules out places by
        // how far along they are.
        for (std::size_t k = 0; k < reserved_.size(); ++k) {
            const Reservation& r = reserved_[k];
            if (r.across == across_ || widened(r.box).overlaps(grown(i, 0)) ||
                levelBeside(ink(r.box, false), i, kRowsApart))
                strip->reserved.push_back(k);
        }
        strip->reservedSeen = reserved_.size();
        addCarried(*strip, 0);
        return strip;
    }
    // The labels from `from` on that may rule out a place of the number along its row.
    void addLabels(Strip& strip, std::size_t from) const {
        const Band band = bandOf();
        const TextExtent box = swept(box_), i = swept(ink_);
        for (std::size_t k = from; k < c_.labels.size(); ++k) {
            const PlacedLabel& p = c_.labels[k];
            if (!band.holds(p.box)) continue;
            const TextExtent pi = ink(p.box, hasFullWidth(p.text));
            if (widened(p.box).overlaps(box) || (p.dimension >= 0 && levelBeside(pi, i, kRowsApart)))
                strip.labels.push_back({k, pi});
        }
        strip.labelsSeen = c_.labels.size();
    }
    // The carried lines from `from` on that may.
    void addCarried(Strip& strip, std::size_t from) const {
        const TextExtent i = swept(ink_);
        for (std::size_t k = from; k < carried_.size(); ++k)
            if (comesNear(carried_[k], i)) strip.carried.push_back(k);
        strip.carriedSeen = carried_.size();
    }

    // An extension line across the row between two numbers standing level on it: it keeps them
    // apart.
    bool tickBetween(const TextExtent& a, const TextExtent& b) const {
        const bool sameLevel = across_ ? a.top == b.top : a.left == b.left;
        if (!sameLevel) return false;
        const double from = std::min(end(a), end(b)), to = std::max(start(a), start(b));
        // Only a line reaching across the row into the band can cross it.
        const TextExtent across = band(a, across_);
        const auto between = [&](std::size_t k) {
            const FigureLine& l = c_.lines[k];
            const double at = across_ ? l.x1 : l.y1;
            return (l.kind == Kind::extension) & crossesRow(l) & (at > from) & (at < to);
        };
        return lines_.eachReaching(across_, across_ ? across.top : across.left,
                                   across_ ? across.bottom : across.right, between,
                                   [&](std::size_t k) { return acrossThrough(c_.lines[k], across); });
    }

    // Whether a number still to be placed keeps a place near its middle, clear of this one's ink:
    // on the same row it may yet move along; elsewhere it stands where the figure puts it.
    bool leavesRoom(const Reservation& r, const TextExtent& i) const {
        const TextExtent other = ink(r.box, false);
        const bool sameRow = r.across == across_ && (across_ ? other.top == i.top : other.left == i.left);
        if (!sameRow) return !widened(r.box).overlaps(grown(i, 0)) && !levelBeside(other, i, kRowsApart);
        // Side by side a character apart, or by the clearances either side of a tick between them;
        // one over the other (up a line) by the gap between labels.
        if (!across_) return roomApart(r, i, kLabelGap);
        // Room a character apart is room the clearances apart, and no room the clearances apart none
        // a character apart: only between the two is the tick looked for.
        if (roomApart(r, i, kRowsApart)) return true;
        return roomApart(r, i, kLabelGap) && tickBetween(other, i);
    }
    // Whether a number on the same row as `r` leaves it room, `apart` from the ink, before or after.
    bool roomApart(const Reservation& r, const TextExtent& i, double apart) const {
        const double before = start(i) - apart - r.length, after = end(i) + apart;
        return std::max(r.first, after) <= r.last + kRounding ||
               r.first <= std::min(r.last, before) + kRounding;
    }

    // The strip across the row that the ink covers, running the whole length of the row.
    static TextExtent band(const TextExtent& i, bool across) {
        return across ? TextExtent{-kFar, i.top, kFar, i.bottom} : TextExtent{i.left, -kFar, i.right, kFar};
    }

    const FigureContent& c_;
    const RowLines& lines_;
    std::size_t drawn_;
    const FigureLine& own_;
    std::size_t ownIndex_;
    TextExtent box_, ink_;
    const std::vector<FigureLine>& carried_;
    const std::vector<int>& fitting_;
    const std::vector<Reservation>& reserved_;
    std::pmr::memory_resource* memory_;  // where the strip is gathered
    mutable std::shared_ptr<const Strip> strip_;
    mutable bool testedOnce_ = false;  // a place tested against all the figure holds
    mutable Blockers blockers_;
    mutable std::optional<Blocker> blocker_;  // of the place last tested
    bool across_ = true;
    double lo_ = 0, hi_ = 0, room_ = 0, from_ = 0, length_ = 0;
};

// ---- labels that name a part or a mark

// A box's edges along one axis, moved by each of a grid's offsets along it (which rise, as a grid's
// steps do): the box's span at each column, or at each row; of those, the run `within` is worth
// ruling out, the others a search does not reach or tests one by one.
struct Spans {
    double lo = 0, hi = 0;
    const std::vector<double>& offsets;
    RuledOut::Run within;
    // How many offsets a unit of length passes, were their steps all alike: a grid's steps are. None
    // where they do not rise.
    double perUnit = offsets.size() < 2 || !(offsets.back() > offsets.front())
                         ? 0
                         : static_cast<double>(offsets.size() - 1) / (offsets.back() - offsets.front());

    double low(std::size_t i) const { return lo + offsets[i]; }
    double high(std::size_t i) const { return hi + offsets[i]; }
    // Of the offsets [from, to), along which `holds` holds and then fails, the first where it fails,
    // as partitionPoint() finds it. Most often the first offset past `turn`, where the test turns
    // but for rounding, is that one: asked there first, it is taken where the test holds at the
    // offset before and fails at it, which only the first where it fails does.
    template <class Holds>
    std::size_t firstFailing(std::size_t from, std::size_t to, double turn, Holds holds) const {
        const double* d = offsets.data();
        if (from < to) {
            const double at = (turn - offsets.front()) * perUnit + 1;
            // Where `at` is not a number the guess is `from`.
            const double first = static_cast<double>(from), end = static_cast<double>(to);
            const auto guess = static_cast<std::size_t>(at > first ? (at < end ? at : end) : first);
            if ((guess == from || holds(d[guess - 1])) && (guess == to || !holds(d[guess]))) return guess;
        }
        return partitionPoint(d, from, to, holds);
    }
    // The columns (or rows) within whose spans reach [from, to]: a test that holds only where the
    // span reaches something there holds nowhere else. The edges rise with the offsets: they are a run.
    RuledOut::Run reaching(double from, double to) const {
        // Most reach none: the edges are least at the first and greatest at the last.
        if (within.from >= within.to || hi + offsets[within.to - 1] < from || lo + offsets[within.from] > to)
            return {};
        const std::size_t first =
            firstFailing(within.from, within.to, from - hi, [&](double d) { return hi + d < from; });
        return {first, firstFailing(first, within.to, to - lo, [&](double d) { return lo + d <= to; })};
    }
    // The columns (or rows) within whose spans overlap (from, to) more than at an edge. Of those
    // reaching [from, to], a span fails only where its high edge is at `from`, at the run's start
    // (the edges rise), or its low edge at `to`, at its end: trimmed there, not asked of each.
    RuledOut::Run overlapping(double from, double to) const {
        RuledOut::Run run = reaching(from, to);
        while (run.from < run.to && !(from < high(run.from))) ++run.from;
        while (run.to > run.from && !(low(run.to - 1) < to)) --run.to;
        return run;
    }
};

// The run of rising offsets no farther than `reach` either way.
RuledOut::Run offsetsWithin(const std::vector<double>& offsets, double reach) {
    const std::size_t first =
        partitionPoint(offsets.data(), 0, offsets.size(), [&](double d) { return d < -reach; });
    return {first,
            partitionPoint(offsets.data(), first, offsets.size(), [&](double d) { return d <= reach; })};
}

// How many of its moves to the labels' edges a label most often has within its window: room kept
// for them at once.
constexpr std::size_t kFewListed = 8;
// How many places a label tests one by one before ruling out the rest of its grid a band at a time:
// most labels find room among their first few.
constexpr std::size_t kFewPlaces = 12;
// How far either way a label looks over its grid before it looks over the whole of it: a label
// naming a part finds room well within this, and a part's grid may stretch across the page.
constexpr double kWindow = 20 * kNameStep;

class NameSearch {
public:
    // `bottom`: how low the label may reach.
    // `inks`: of each label, as inksOf() gives them; `partBounds`: of each part, as boundsOf() does.
    NameSearch(const FigureContent& c, const std::vector<TextExtent>& inks,
               const std::vector<TextExtent>& partBounds, const TextExtent& box, bool fullWidth, Names names,
               double bottom)
        : c_(c),
          box_(box),
          fullWidth_(fullWidth),
          names_(names),
          bottom_(bottom),
          inks_(inks),
          partBounds_(partBounds) {}
    // Its lists take their room from within it: neither copied nor moved.
    NameSearch(const NameSearch&) = delete;
    NameSearch& operator=(const NameSearch&) = delete;

    // Where there is no place a character from the names beside it, it stands closer.
    void allowCloser() { strict_ = false; }

    // The least move that keeps the label where it names its part or mark; none where there is none.
    std::optional<Place> inPlace() const {
        if (isPart() && !roomInPart()) return std::nullopt;
        listNear();
        if (fits(box_, {})) return Place{};
        // Every place in steps over the part, or about the mark: first those within kWindow of it
        // either way. Of the moves no longer than kWindow, every one is among them, in the same
        // order as among all: only a label finding no room there looks over the whole grid, passing
        // over the moves it has tried.
        const TextExtent area = searchArea();
        bool cut = false;
        std::vector<double> across = walkedSteps(area.left, area.right, kNameStep, box_.left, kWindow, cut);
        std::vector<double> down = walkedSteps(area.top, area.bottom, kNameStep, box_.top, kWindow, cut);
        constexpr double kAll = std::numeric_limits<double>::infinity();
        const auto listed = [&] {
            std::vector<Place> out;
            out.reserve(4 * c_.labels.size());
            clearOfEach(c_.labels, box_, out);
            return out;
        };
        if (!cut) return firstFitting(listed(), std::move(across), std::move(down), -1, kAll);
        // Of the listed moves, only those no longer than kWindow come before the window's end: the
        // others are listed only where the label looks farther.
        std::vector<Place> near;
        near.reserve(kFewListed);
        eachClearWithin(c_.labels, box_, kWindow, [&](Place m) { near.push_back(m); });
        if (const auto found = firstFitting(std::move(near), std::move(across), std::move(down), -1, kWindow))
            return found;
        across = walkedSteps(area.left, area.right, kNameStep, box_.left, kAll, cut);
        down = walkedSteps(area.top, area.bottom, kNameStep, box_.top, kAll, cut);
        return firstFitting(listed(), std::move(across), std::move(down), kWindow, kAll);
    }

    // The first of the moves, in their order, longer than `beyond` and no longer than `within`, where
    // the label fits: the listed moves and the grid's of `columnSteps` and `rowSteps`, as NearestFirst
    // orders them.
    std::optional<Place> firstFitting(std::vector<Place> listed, std::vector<double> columnSteps,
                                      std::vector<double> rowSteps, double beyond, double within) const {
        // A grid's move comes past the listed ones, given by its column and then its row.
        const std::size_t listedCount = listed.size(), rowCount = rowSteps.size();
        // walkedSteps() gives each axis rising.
        NearestFirst moves(std::move(listed), std::move(columnSteps), std::move(rowSteps),
                           NearestFirst::Axes::rising);
        heldAcross_ = noneHeld(moves.columns().size());
        heldDown_ = noneHeld(rowCount);
        acrossClips_ =
            static_cast<Clip*>(memory_.allocate(moves.columns().size() * sizeof(Clip), alignof(Clip)));
        downClips_ = static_cast<Clip*>(memory_.allocate(rowCount * sizeof(Clip), alignof(Clip)));
        const LengthBound upToBeyond(beyond), upToWithin(within);
        // The grid's moves no longer than `beyond` are passed over at once, as if ruled out, under
        // every mask: they were tried.
        const auto tried = [&](RuledOut mask) {
            // No move is shorter than nothing.
            if (beyond < 0) return mask;
            const std::vector<double>& across = moves.columns();
            const std::vector<double>& down = moves.rows();
            const RuledOut::Run columns = offsetsWithin(across, beyond), rows = offsetsWithin(down, beyond);
            for (std::size_t c = columns.from; c < columns.to; ++c)
                for (std::size_t r = rows.from; r < rows.to; ++r)
                    if (upToBeyond.holds({across[c], down[r]})) mask.rule(c, r);
            return mask;
        };
        if (beyond >= 0) moves.skip(tried(RuledOut(moves.columns().size(), moves.rows().size())));
        // Past the first few places, the grid's places certainly ruled out are skipped: marked out to
        // three times as far as the places have come, and again whenever they go past that.
        double ruledAs = -1;
        LengthBound upToRuledAs(ruledAs);
        for (std::size_t n = 0;; ++n) {
            const auto m = moves.next();
            if (!m) return std::nullopt;
            // Among the first few, no place is measured; past them, one no longer than the places
            // were marked out for is not.
            if (n < kFewPlaces || upToRuledAs.holds({m->move.dx, m->move.dy})) {
            } else if (const double length = std::hypot(m->move.dx, m->move.dy); length > ruledAs) {
                ruledAs = 3 * length + kNameStep;
                upToRuledAs = LengthBound(ruledAs);
                const std::vector<double>& across = moves.columns();
                const std::vector<double>& down = moves.rows();
                moves.skip(tried(ruledOut({box_.left, box_.right, across, offsetsWithin(across, ruledAs)},
                                          {box_.top, box_.bottom, down, offsetsWithin(down, ruledAs)},
                                          &labelsNearby_, &nearby_)));
            }
            // The line that ruled out the place before most often rules out this one too: asked
            // first, by what the place's column and row keep of it. Where it does not, the place's
            // test passes over it.
            std::size_t clear = kNoLine;
            if (m->given >= listedCount) {
                const std::size_t at = m->given - listedCount;
                if (heldComesNear(moves, at / rowCount, at % rowCount)) continue;
                clear = held_;
            }
            // A place the held line rules out is passed over before its length is told: one no longer
            // than `beyond` is passed over anyway, and as the moves come in order of their length,
            // none after one longer than `within` is within it, which the next place the line does
            // not rule out, or the moves' end, tells alike. Its square is worked out once for both,
            // and only for a place the line leaves: most are not.
            const MoveSquare square(m->move.dx, m->move.dy);
            if (!upToWithin.holds(square)) return std::nullopt;
            if (upToBeyond.holds(square)) continue;
            if (fits(shifted(box_, m->move), m->move, clear)) return m->move;
        }
    }

    // A place outside, clear of every label, line and part, nearest its part or mark, and the point
    // of the part or mark its leader starts at. A leader may start well inside the part, or along
    // the mark; the nearest of a part's points is found from their columns and rows where they stand
    // on a lattice.
    std::optional<std::pair<Place, LeaderPoint>> withLeader() const {
        // A box with an endless or undefined edge has no places in steps around it.
        if (!finite_) return std::nullopt;
        if (isPart()) {
            const PartLattice inside(c_.parts[names_.index]);
            const auto deepEnough = [&](std::size_t i, std::size_t j) { return inside.deepEnough(i, j); };
            if (risingApart(inside.columns()) && risingApart(inside.rows()))
                return withLeader(LatticeAnchor(inside.columns(), inside.rows(), inside.rowsOf(),
                                                inside.doubtful(), deepEnough));
            return withLeader(NearestAnchor(inside.points()));
        }
        return withLeader(NearestAnchor(markAnchors()));
    }

    // The place withLeader() finds, of the anchors `nearest` holds (a NearestAnchor or a
    // LatticeAnchor): it tells the anchor nearest a box (of equally near ones the first) and how near
    // it is.
    template <class Anchors>
    std::optional<std::pair<Place, LeaderPoint>> withLeader(Anchors nearest) const {
        if (nearest.empty()) return std::nullopt;
        const TextExtent reach = hull({kFar, kFar, -kFar, -kFar}, nearest.bounds());  // the anchors' bounds
        // The places in steps around the label, taken by how far they stand from the anchors' bounds:
        // no leader to one is shorter than that.
        const double w = box_.right - box_.left, h = box_.bottom - box_.top;
        constexpr std::size_t kPlaces = static_cast<std::size_t>(2 * kLeaderReach / kLeaderStep) + 2;
        std::vector<double> xs(kPlaces), ys(kPlaces);
        // From `from` in steps while no farther than `to`: the bound worked out once, not read from
        // the box again at each place. No more places than the reach holds, room for which is taken
        // at once and then cut to the places written: a box so far out that a step no longer moves it
        // would otherwise step for ever.
        const auto stepsTo = [](double from, double to, std::vector<double>& out) {
            std::size_t n = 0;
            for (double v = from; v <= to && n < kPlaces; v += kLeaderStep) out[n++] = v;
            out.resize(n);
        };
        stepsTo(box_.left - kLeaderReach, box_.left + kLeaderReach, xs);
        stepsTo(box_.top - kLeaderReach, box_.top + kLeaderReach, ys);
        const std::pmr::vector<double> across = gapsOutside(xs, w, reach.left, reach.right);
        const std::pmr::vector<double> down = gapsOutside(ys, h, reach.top, reach.bottom);
        // The places' boxes stand on a grid: the nearest anchor to each is found from what its column
        // and its row measure.
        nearest.grid(xs, w, ys, h);
        // The leader through the fewest other parts, of those the shortest; of equal ones, the first
        // place across and then down.
        std::optional<std::pair<Place, LeaderPoint>> best;
        double least = kFar;
        std::size_t bestOrder = 0;
        // Tries the place at `column`, `row`, one that no label and no line along an axis rules out:
        // it is legal unless a slanting line comes near it.
        std::pmr::vector<std::size_t> slanting{&memory_};
        slanting.reserve(c_.lines.size());
        for (std::size_t k = 0; k < c_.lines.size(); ++k)
            if (c_.lines[k].x1 != c_.lines[k].x2 && c_.lines[k].y1 != c_.lines[k].y2) slanting.push_back(k);
        // What a place may meet, a bit each: the parts, then the slanting lines, then the marks. Its box
        // meets a part only where its span across and its span down overlap the part's bounds, comes
        // near a line only where both reach the line's, and stands near a mark only where neither
        // alone stands farther from the mark's bounds: each told by the column's span or the row's.
        const std::size_t parts = c_.parts.size(), lines = slanting.size();
        const bool few = parts + lines + c_.marks.size() <= 64;
        const double markReach = kNear * (1 + kFarther);  // as fartherThan() measures
        const auto bitsOf = [&](double lo, double hi, double LeaderPoint::*along, auto partSpan,
                                auto lineSpan, auto inkSpan) {
            std::uint64_t bits = 0;
            const auto [inLo, inHi] = partSpan(grown({lo, lo, hi, hi}, -kRounding));
            for (std::size_t i = 0; i < parts; ++i) {
                const auto [partLo, partHi] = partSpan(partBounds_[i]);
                if (partLo < inHi && inLo < partHi) bits |= std::uint64_t{1} << i;
            }
            const auto [reachLo, reachHi] = partSpan(grown({lo, lo, hi, hi}, kLeaderClearance + 1));
            for (std::size_t k = 0; k < lines; ++k) {
                const auto [a, c] = lineSpan(c_.lines[slanting[k]]);
                if (!(std::max(a, c) < reachLo || std::min(a, c) > reachHi))
                    bits |= std::uint64_t{1} << (parts + k);
            }
            const auto [inkLo, inkHi] = inkSpan(lo, hi);
            for (std::size_t k = 0; k < c_.marks.size(); ++k) {
                const double a = c_.marks[k].first.*along, c = c_.marks[k].second.*along;
                const double gap = std::max({std::min(a, c) - inkHi, 0.0, inkLo - std::max(a, c)});
                if (!(gap * gap > markReach * markReach) && (isPart() || k != names_.index))
                    bits |= std::uint64_t{1} << (parts + lines + k);
            }
            return bits;
        };
        GridMasks masks(
            xs.size(), ys.size(),
            [&](std::size_t column) {
                return bitsOf(
                    xs[column], xs[column] + w, &LeaderPoint::x,
                    [](const TextExtent& e) {
                        return std::pair{e.left, e.right};
                    },
                    [](const FigureLine& l) {
                        return std::pair{l.x1, l.x2};
                    },
                    [](double lo, double hi) {
                        return std::pair{lo, hi};
                    });
            },
            [&](std::size_t row) {
                return bitsOf(
                    ys[row], ys[row] + h, &LeaderPoint::y,
                    [](const TextExtent& e) {
                        return std::pair{e.top, e.bottom};
                    },
                    [](const FigureLine& l) {
                        return std::pair{l.y1, l.y2};
                    },
                    [&](double lo, double hi) {
                        const TextExtent i = ink({0, lo, 0, hi}, fullWidth_);
                        return std::pair{i.top, i.bottom};
                    });
            });
        // Whether the place's box meets a part, comes near a slanting line or stands near a mark not
        // its own, of those its bits leave.
        const auto meetsOne = [&](std::uint64_t bits, const TextExtent& b) {
            const TextExtent i = ink(b, fullWidth_);
            for (; bits != 0; bits &= bits - 1) {
                const auto k = static_cast<std::size_t>(std::countr_zero(bits));
                if (k < parts ? boxMeets(b, c_.parts[k])
                    : k < parts + lines
                        ? lineNear(c_.lines[slanting[k - parts]], b, grown(b, kLeaderClearance + 1))
                        : nearMark(i, k - parts - lines))
                    return true;
            }
            return false;
        };
        const bool anchorsFinite = nearest.finite();
        const auto tryPlace = [&](std::size_t column, std::size_t row) {
            const std::size_t given = column * ys.size() + row;
            const auto noBetter = [&](double length) {
                return best ? length > least || (length == least && given > bestOrder) : length >= least;
            };
            // A leader to finite anchors is no shorter than either of its parts across and down (as
            // std::hypot measures it), and those are no shorter than the place's gaps to the anchors'
            // bounds: where the greater gap makes the place no better than the best, so does the
            // leader, and the nearest anchor is not sought. Places in line with the best, past it,
            // are most often ruled out so.
            if (anchorsFinite && noBetter(std::max(across[column], down[row]))) return;
            // The nearest anchor rules out most places (too near a mark, or no nearer than the best):
            // it is asked before what the place's box meets, which rules out the same either way, and
            // before the box is worked out.
            const auto [anchor, length] = nearest.at(column, row);
            if (!isPart() && length < kNear) return;
            const auto costOf = [&](int crossed) { return crossed * kLeaderReach * 2 + length; };
            // The parts a leader crosses only add to its length: where that alone makes the place no
            // better than the best, they are not counted.
            if (noBetter(length)) return;
            const double x = xs[column], y = ys[row];
            const TextExtent b{x, y, x + w, y + h};
            if (few ? meetsOne(masks.at(column, row), b)
                    : !clearOf(slanting, b) || inAPart(b, -1) || nearAnotherMark(b))
                return;
            // Once the parts counted make the leader cost more than the best, the others cannot
            // make it cheaper.
            const double cost = costOf(partsCrossed(anchor, leaderEnd(anchor, b),
                                                    [&](int crossed) { return costOf(crossed) > least; }));
            if (noBetter(cost)) return;
            if (!leaderClear(anchor, b)) return;
            least = cost;
            bestOrder = given;
            best = std::pair{Place{x - box_.left, y - box_.top}, anchor};
        };
        // A ring at a time, nearest first: the places as far as three steps from the anchors' bounds,
        // then twice as far as the ring before or, once a place is found, as far as it (none beyond
        // it is tried). Those certainly ruled out are marked at once, as in inPlace(); the others are
        // tried in any order: the best is the best whatever the order. The places stand all over the
        // figure: every label and line may rule some out.
        // The gaps fall and then rise across the places, and down them: the farthest stand at the ends.
        const double farthest =
            std::hypot(std::max(across.front(), across.back()), std::max(down.front(), down.back()));
        // How far from a label the places it rules out reach, at most: standing level beside a name,
        // with a label's gap to its sides. A line rules out only places its clearance (and a bit for
        // rounding) reaches across and down.
        constexpr double kRulesReach = kRowsApart + kLabelGap + kLeaderClearance + 2;
        constexpr double kLinesReach = kLeaderClearance + 2;
        std::pmr::vector<std::size_t> nearLabels{&memory_}, nearLines{&memory_};
        nearLabels.reserve(c_.labels.size()), nearLines.reserve(c_.lines.size());
        for (double inner = -1, outer = 3 * kLeaderStep;;
             inner = outer, outer = best ? least * (1 + kFarther) : 2 * outer + kLeaderStep) {
            outer = std::min(outer, least * (1 + kFarther));
            const RuledOut::Run columns = nearerThan(across, outer), rows = nearerThan(down, outer);
            if (columns.from < columns.to && rows.from < rows.to) {
                // Only the labels and lines near the ring's places may rule some out.
                const TextExtent places{xs[columns.from], ys[rows.from], xs[columns.to - 1] + w,
                                        ys[rows.to - 1] + h};
                const TextExtent area = grown(places, kRulesReach), linesArea = grown(places, kLinesReach);
                nearLabels.clear();
                nearLines.clear();
                for (std::size_t k = 0; k < c_.labels.size(); ++k)
                    if (c_.labels[k].box.overlaps(area)) nearLabels.push_back(k);
                for (std::size_t k = 0; k < c_.lines.size(); ++k)
                    if (!outside(c_.lines[k], linesArea)) nearLines.push_back(k);
                RuledOut ruled = ruledOut({0, w, xs, columns}, {0, h, ys, rows}, &nearLabels, &nearLines);
                ruleInParts(ruled, {0, w, xs, columns}, {0, h, ys, rows});
                ruled.eachLeft(columns, rows, [&](std::size_t c, std::size_t r) {
                    if (noLongerThan(across[c], down[r], std::min(outer, least * (1 + kFarther))) &&
                        !noLongerThan(across[c], down[r], inner))
                        tryPlace(c, r);
                });
            }
            if (outer >= least * (1 + kFarther) || outer >= farthest) return best;
        }
    }

    // How many parts other than its own a leader from a to b passes through, counted until
    // `enough(count)` holds.
    template <class Enough>
    int partsCrossed(LeaderPoint a, LeaderPoint b, Enough enough) const {
        int crossed = 0;
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const LeaderSamples samples(a, b, std::max(1, static_cast<int>(length / 20)));
        for (std::size_t i = 0; i < c_.parts.size(); ++i) {
            if (isPart() && i == names_.index) continue;
            // No point outside a part's bounds is inside it: a leader that stays clear of them is
            // not tested point by point, and of one that passes them only the points within.
            const TextExtent& bounds = partBounds_[i];
            if (std::max(a.x, b.x) < bounds.left || std::min(a.x, b.x) > bounds.right ||
                std::max(a.y, b.y) < bounds.top || std::min(a.y, b.y) > bounds.bottom)
                continue;
            // The samples within the bounds: from the first on while they stay within.
            for (int k = samples.firstWithin(bounds); k <= samples.steps(); ++k) {
                const LeaderPoint p = samples.at(k);
                if (!(p.x >= bounds.left && p.x <= bounds.right && p.y >= bounds.top && p.y <= bounds.bottom))
                    break;
                if (insidePolygon(p.x, p.y, c_.parts[i])) {
                    if (enough(++crossed)) return crossed;
                    break;
                }
            }
        }
        return crossed;
    }

    // Where a leader from the anchor to the label ends: short of the label's box, at its nearest point.
    static LeaderPoint leaderEnd(LeaderPoint a, const TextExtent& b) {
        const LeaderPoint p{std::clamp(a.x, b.left, b.right), std::clamp(a.y, b.top, b.bottom)};
        const double length = std::hypot(p.x - a.x, p.y - a.y);
        if (length <= kLeaderShort) return p;
        const double t = (length - kLeaderShort) / length;
        return {a.x + (p.x - a.x) * t, a.y + (p.y - a.y) * t};
    }

private:
    bool isPart() const { return names_.kind == Names::Kind::part; }

    // Lists the lines and labels near the label, once, when it first tries a place where it names
    // its part or mark: a label with no room in its part tries none, and a leader's search keeps
    // lists of its own. Near enough to meet a box within kWindow of the label's: the places its first
    // search tries, among which most labels find room. The lists kept short, each place tried is
    // tested against few; a place farther off is tested against all.
    void listNear() const {
        if (listed_) return;
        // Each list in room left unset, as much as all could take: written before it is read.
        std::size_t* const lines = roomFor(c_.lines.size());
        nearby_ = {lines, linesNear(c_.lines, box_, lines, kWindow)};
        std::size_t* const labels = roomFor(c_.labels.size());
        labelsNearby_ = {labels, labelsNear(c_.labels, box_, labels, kWindow)};
        listed_ = true;
    }

    TextExtent searchArea() const {
        double left = kFar, top = kFar, right = -kFar, bottom = -kFar;
        const auto take = [&](LeaderPoint p) {
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        };
        if (isPart()) {
            for (const LeaderPoint& p : c_.parts[names_.index]) take(p);
            return {left, top, right - (box_.right - box_.left), bottom - (box_.bottom - box_.top)};
        }
        const auto [a, b] = c_.marks[names_.index];
        take(a), take(b);
        const double w = box_.right - box_.left, h = box_.bottom - box_.top;
        return {left - kNear - w, top - kNear - h, right + kNear, bottom + kNear};
    }

    // The points along the mark a leader may start at.
    std::vector<LeaderPoint> markAnchors() const {
        const auto [a, b] = c_.marks[names_.index];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const int steps = std::max(1, static_cast<int>(length / 50));
        std::vector<LeaderPoint> out;
        for (int k = 0; k <= steps; ++k)
            out.push_back({a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps});
        return out;
    }

    // Within reach of a mark not its own, where it would read as naming that one.
    bool nearAnotherMark(const TextExtent& b) const {
        const TextExtent i = ink(b, fullWidth_);
        for (std::size_t k = 0; k < c_.marks.size(); ++k)
            if ((isPart() || k != names_.index) && nearMark(i, k)) return true;
        return false;
    }
    // Whether the glyphs `i` stand within reach of the mark.
    bool nearMark(const TextExtent& i, std::size_t k) const {
        return !fartherThan(i, c_.marks[k], kNear) && boxToMark(i, c_.marks[k]) <= kNear;
    }

    bool inAPart(const TextExtent& b, std::ptrdiff_t except) const {
        // The box meets no part whose bounds it stays clear of, as boxMeets() tests first.
        const TextExtent in = grown(b, -kRounding);
        for (std::size_t i = 0; i < c_.parts.size(); ++i)
            if (static_cast<std::ptrdiff_t>(i) != except && partBounds_[i].overlaps(in) &&
                boxMeets(b, c_.parts[i]))
                return true;
        return false;
    }

    // Room from memory_ for what `count` columns (or rows) keep of the held line, none kept yet: filled
    // at once, not a value at a time as a list's new room is.
    std::size_t* noneHeld(std::size_t count) const {
        std::size_t* const out = roomFor(count);
        std::fill_n(out, count, kNoLine);
        return out;
    }
    // Room from memory_ for `count` indices, left unset.
    std::size_t* roomFor(std::size_t count) const {
        return static_cast<std::size_t*>(memory_.allocate(count * sizeof(std::size_t), alignof(std::size_t)));
    }

    // Whether the held line comes near the grid's box at the column and row, as lineNear() tells.
    // Where the line stays clear of the box's reach it stays clear of the box's span grown by any
    // clearance too (the reach is wider), as crosses() tells by its first test: crosses() alone
    // tells.
    bool heldComesNear(const NearestFirst& moves, std::size_t column, std::size_t row) const {
        if (held_ == kNoLine) return false;
        const FigureLine& l = *heldLine_;
        const double by = heldBy_;
        if (heldAcross_[column] != held_) {
            const double dx = moves.columns()[column];
            std::construct_at(
                &acrossClips_[column],
                fromWholeLine(clippedAlong(l.x1, l.x2, box_.left + dx - by, box_.right + dx + by)));
            heldAcross_[column] = held_;
        }
        if (heldDown_[row] != held_) {
            const double dy = moves.rows()[row];
            std::construct_at(&downClips_[row],
                              clippedAlong(l.y1, l.y2, box_.top + dy - by, box_.bottom + dy + by));
            heldDown_[row] = held_;
        }
        return crossesBy(acrossClips_[column], downClips_[row]);
    }

    // `b`: the label's box moved by `m`.
    // `clear`: a line found clear of the box already, if any.
    bool fits(const TextExtent& b, Place m, std::size_t clear = kNoLine) const {
        return legal(b, m, clear) && names(b);
    }

    // Whether the line comes near the box, `reach` its bounds grown past any clearance. Its whole
    // box, not only the band of its glyphs: a line in the room under a name's letters reads as
    // underlining it.
    static bool lineNear(const FigureLine& l, const TextExtent& b, const TextExtent& reach) {
        return !outside(l, reach) &&
               comesNear(l, b, l.kind == Kind::leader ? kLeaderClearance : kLineClearance);
    }
    // Whether none of the lines listed comes near the box.
    bool clearOf(std::span<const std::size_t> lines, const TextExtent& b) const {
        const TextExtent reach = grown(b, kLeaderClearance + 1);
        return std::none_of(lines.begin(), lines.end(),
                            [&](std::size_t k) { return lineNear(c_.lines[k], b, reach); });
    }

    // Whether the label is no wider and no taller than its part's bounds (but for rounding): else
    // it stands inside the part nowhere.
    bool roomInPart() const {
        const TextExtent& bounds = partBounds_[names_.index];
        return box_.right - box_.left <= bounds.right - bounds.left + kRounding &&
               box_.bottom - box_.top <= bounds.bottom - bounds.top + kRounding;
    }

    // Of spans `length` long from each of `starts`, how far each stands outside [lo, hi]: in the
    // search's own room, as the other lists a leader's search keeps.
    std::pmr::vector<double> gapsOutside(const std::vector<double>& starts, double length, double lo,
                                         double hi) const {
        std::pmr::vector<double> out(starts.size(), &memory_);
        for (std::size_t i = 0; i < starts.size(); ++i)
            out[i] = std::max(std::max(lo - (starts[i] + length), 0.0), starts[i] - hi);
        return out;
    }

    // The run of places from the first to the last no farther than `bound` from the anchors' bounds.
    static RuledOut::Run nearerThan(std::span<const double> gaps, double bound) {
        std::size_t from = 0;
        while (from < gaps.size() && gaps[from] > bound) ++from;
        std::size_t to = gaps.size();
        while (to > from && gaps[to - 1] > bound) --to;
        return {from, to};
    }

    // Where the label reads as naming its part or mark.
    bool names(const TextExtent& b) const {
        if (isPart()) {
            return boxInside(b, c_.parts[names_.index]) &&
                   !inAPart(b, static_cast<std::ptrdiff_t>(names_.index));
        }
        const TextExtent i = ink(b, fullWidth_);
        const std::pair<LeaderPoint, LeaderPoint>& mark = c_.marks[names_.index];
        if (fartherThan(i, mark, kNear)) return false;
        // boxToMark() finds the glyphs no farther from the mark than from its first end, a length it
        // takes the least of (or finds one surely shorter). Where that end is within reach and every
        // other mark stands farther off than it, the mark is within reach and no other stands as
        // near: the mark is not measured. Most marks are points, their ends the nearest.
        const auto [endAcross, endDown] = boxToPoint(mark.first, i);
        const double toEnd = std::hypot(endAcross, endDown);
        const auto othersFarther = [&](double length) {
            for (std::size_t k = 0; k < c_.marks.size(); ++k)
                if (k != names_.index && !fartherThan(i, c_.marks[k], length)) return false;
            return true;
        };
        if (toEnd <= kNear && othersFarther(toEnd)) return !inAPart(b, -1);
        const double own = boxToMark(i, mark);
        if (own > kNear || inAPart(b, -1)) return false;
        for (std::size_t k = 0; k < c_.marks.size(); ++k)
            if (k != names_.index && !fartherThan(i, c_.marks[k], own) && boxToMark(i, c_.marks[k]) <= own)
                return false;
        return true;
    }

    // Clear of the labels and the lines (of other labels' leaders farther) and, standing level, of
    // the labels of other parts and marks by a character. `b`: the label's box moved by `m`.
    bool legal(const TextExtent& b, Place m, std::size_t clear) const {
        if (b.left < 0 || b.top < 0 || b.bottom > bottom_) return false;
        // The glyphs are worked out only for a name the box may stand level beside: most places are
        // ruled out by a line before any label is asked about.
        std::optional<TextExtent> glyphs;
        const auto meets = [&](std::size_t k) {
            if (widened(c_.labels[k].box).overlaps(b)) return true;
            if (!strict_ || !c_.labels[k].names) return false;
            if (!glyphs) glyphs = ink(b, fullWidth_);
            return levelBeside(inks_[k], *glyphs, kRowsApart);
        };
        const TextExtent reach = grown(b, kLeaderClearance + 1);
        const auto near = [&](std::size_t k) {
            if (k == clear || !lineNear(c_.lines[k], b, reach)) return false;
            held_ = k;
            heldLine_ = &c_.lines[k];
            heldBy_ = (heldLine_->kind == Kind::leader ? kLeaderClearance : kLineClearance) - kRounding;
            return true;
        };
        // A box of finite edges moved no more than kShortMove either way stays within kWindow of
        // where it was, edge by edge, whatever the rounding: an edge rounds to the nearest double,
        // which is no farther from the exact sum than the edge it started from, so it moves no more
        // than twice the move. Told by the move alone, the edges are not measured.
        constexpr double kShortMove = kWindow / 2;
        const bool close = (finite_ && std::abs(m.dx) <= kShortMove && std::abs(m.dy) <= kShortMove) ||
                           withinNearby(box_, b, kWindow);
        return !blockers_.rulesOut(meets, near, close ? &labelsNearby_ : nullptr, c_.labels.size(),
                                   close ? &nearby_ : nullptr, c_.lines.size());
    }

    // The places of a grid, the box spanning `columns` across and `rows` down, that legal() certainly
    // rules out, by the labels and lines listed (all where none are): past the page's edges, in a
    // label's room or level beside a name, near a line along an axis. Each of these holds where a
    // test of the box's span across and one of its span down both do; a slanting line is left to
    // legal(). `Listed`: a list of indices, as either search keeps its lists.
    template <class Listed>
    RuledOut ruledOut(const Spans& columns, const Spans& rows, const Listed* labels,
                      const Listed* lines) const {
        RuledOut out(columns.offsets.size(), rows.offsets.size());
        const auto every = [](std::size_t) { return true; };
        out.rule(
            columns.reaching(-kFar, 0), [&](std::size_t c) { return columns.low(c) < 0; }, rows.within,
            every);
        // Above the page, or below the room left: the first rows of those within and the last (the
        // edges rise), each a run.
        RuledOut::Run above{rows.within.from, rows.within.from}, below{rows.within.to, rows.within.to};
        while (above.to < rows.within.to && rows.low(above.to) < 0) ++above.to;
        while (below.from > above.to && rows.high(below.from - 1) > bottom_) --below.from;
        out.rule(columns.within, every, above, every);
        out.rule(columns.within, every, below, every);
        const auto eachOf = [](const Listed* listed, std::size_t count, auto rule) {
            if (listed) {
                for (const std::size_t k : *listed) rule(k);
            } else {
                for (std::size_t k = 0; k < count; ++k) rule(k);
            }
        };
        eachOf(labels, c_.labels.size(), [&](std::size_t k) {
            // A label's room rules out the places whose box overlaps it; where no row's does, the
            // columns are not sought.
            const TextExtent o = widened(c_.labels[k].box);
            if (const RuledOut::Run down = rows.overlapping(o.top, o.bottom); down.from < down.to)
                out.rule(columns.overlapping(o.left, o.right), every, down, every);
            if (!strict_ || !c_.labels[k].names) return;
            const TextExtent& a = inks_[k];
            // The glyphs' band lies within the box's span, but for rounding.
            const RuledOut::Run down = rows.reaching(a.top - 1, a.bottom + 1);
            if (down.from >= down.to) return;
            out.rule(columns.overlapping(a.left - kRowsApart, a.right + kRowsApart), every, down,
                     [&](std::size_t r) {
                         const TextExtent i = ink({0, rows.low(r), 0, rows.high(r)}, fullWidth_);
                         return a.top < i.bottom && i.top < a.bottom;
                     });
        });
        eachOf(lines, c_.lines.size(), [&](std::size_t k) {
            const FigureLine& l = c_.lines[k];
            if (l.x1 != l.x2 && l.y1 != l.y2) return;
            constexpr double kReach = kLeaderClearance + 1;
            const double by = (l.kind == Kind::leader ? kLeaderClearance : kLineClearance) - kRounding;
            // The line passes through the span grown by its clearance. A test of the reach first
            // would add nothing: the reach is wider than either clearance, so a line beyond the
            // span grown by the reach lies beyond it grown by the clearance, which throughAlong()
            // tells first.
            const auto near = [&](double a1, double a2, double lo, double hi) {
                return throughAlong(a1, a2, lo - by, hi + by);
            };
            // Across a line's width (no stretch along the axis) near() comes to the line's place
            // lying above the span's low edge and below its high edge, each grown by the clearance.
            // As the edges rise with the offsets, the place lies below the high edge up to some
            // column (or row) and above the low edge from some on, and near() holds between. Along
            // its length near() is asked of each.
            static_assert(kLineClearance <= kLeaderClearance && kLeaderClearance - kRounding <= kReach,
                          "the reach is wider than either clearance");
            const auto nearRun = [&](const Spans& s, double a1, double a2) {
                const RuledOut::Run in =
                    s.reaching(std::min(a1, a2) - kReach - 1, std::max(a1, a2) + kReach + 1);
                if (a2 - a1 != 0) return std::pair{in, false};
                const std::size_t from = s.firstFailing(in.from, in.to, a1 - by - s.hi, [&](double d) {
                    const double hi = s.hi + d;
                    return !(a1 < hi + by);
                });
                const std::size_t to = s.firstFailing(from, in.to, a1 + by - s.lo, [&](double d) {
                    const double lo = s.lo + d;
                    return a1 > lo - by;
                });
                return std::pair{RuledOut::Run{from, to}, true};
            };
            // A line no column's span comes near, or no row's, rules out nothing. The axis across the
            // line is asked first: a line's place along it is where the fewest spans come near, and
            // the axis along it is not asked where none does.
            std::pair<RuledOut::Run, bool> columnsNear, rowsNear;
            const auto none = [](const std::pair<RuledOut::Run, bool>& n) {
                return n.first.from >= n.first.to;
            };
            if (horizontal(l)) {
                rowsNear = nearRun(rows, l.y1, l.y2);
                if (none(rowsNear)) return;
                columnsNear = nearRun(columns, l.x1, l.x2);
            } else {
                columnsNear = nearRun(columns, l.x1, l.x2);
                if (none(columnsNear)) return;
                rowsNear = nearRun(rows, l.y1, l.y2);
            }
            // Along its length, with every coordinate well below 2^40, near() holds over one run of
            // the spans reaching the line: its tests of the edges fail up to some span or from some
            // on (the edges rise), and of the stretch of the line a span passes, both ends move one
            // way as the spans rise, the first short of the second by more than rounding (a grown
            // span is wider than twice a clearance). The run is found from its ends and then holds
            // throughout, as across a line's width; elsewhere near() is asked of each.
            const auto along = [&](std::pair<RuledOut::Run, bool>& n, const Spans& s, double a1, double a2) {
                RuledOut::Run& in = n.first;
                constexpr double kTame = 0x1p40;
                if (n.second || in.from >= in.to || !(s.lo <= s.hi) || !(std::abs(a1) < kTame) ||
                    !(std::abs(a2) < kTame) || !(std::abs(s.low(in.from)) < kTame) ||
                    !(std::abs(s.high(in.to - 1)) < kTame))
                    return;
                const auto holds = [&](std::size_t i) { return near(a1, a2, s.low(i), s.high(i)); };
                while (in.from < in.to && !holds(in.from)) ++in.from;
                while (in.to > in.from && !holds(in.to - 1)) --in.to;
                n.second = true;
            };
            along(columnsNear, columns, l.x1, l.x2);
            along(rowsNear, rows, l.y1, l.y2);
            const bool acrossColumns = columnsNear.second, acrossRows = rowsNear.second;
            out.rule(
                columnsNear.first,
                [&](std::size_t c) {
                    return acrossColumns || near(l.x1, l.x2, columns.low(c), columns.high(c));
                },
                rowsNear.first,
                [&](std::size_t r) { return acrossRows || near(l.y1, l.y2, rows.low(r), rows.high(r)); });
        });
        return out;
    }

    // Rules out the places of a grid, its boxes spanning `columns` across and `rows` down, whose box's
    // middle lies inside a part: such a box meets the part, as boxMeets() tests first. Along a row the
    // middles inside a part lie between its crossings of the row, taken in pairs from the left.
    void ruleInParts(RuledOut& out, const Spans& columns, const Spans& rows) const {
        const RuledOut::Run across = columns.within, down = rows.within;
        // A box less than a rounding's width either way shrinks to nothing first.
        if (across.from >= across.to || down.from >= down.to || columns.hi - columns.lo < 2 * kRounding ||
            rows.hi - rows.lo < 2 * kRounding)
            return;
        const auto middle = [](double lo, double hi) {
            const TextExtent in = grown({lo, lo, hi, hi}, -kRounding);
            return (in.left + in.right) / 2;
        };
        const auto every = [](std::size_t) { return true; };
        std::pmr::vector<double> middleAcross(across.to - across.from, &memory_),
            middleDown(down.to - down.from, &memory_), crossings{&memory_};
        for (std::size_t c = across.from; c < across.to; ++c)
            middleAcross[c - across.from] = middle(columns.low(c), columns.high(c));
        for (std::size_t r = down.from; r < down.to; ++r)
            middleDown[r - down.from] = middle(rows.low(r), rows.high(r));
        // Room for the crossings of a row of any part: a row crosses no more edges than a part has.
        std::size_t mostEdges = 0;
        for (const std::vector<LeaderPoint>& part : c_.parts) mostEdges = std::max(mostEdges, part.size());
        crossings.reserve(mostEdges);
        // The columns ruled out on rows one after another, waiting: rows that rule out the same
        // columns are ruled out at once.
        RuledOut::Run waiting{}, waitingRows{};
        const auto rule = [&](RuledOut::Run run, std::size_t r) {
            if (run.from == waiting.from && run.to == waiting.to && r == waitingRows.to) {
                ++waitingRows.to;
                return;
            }
            out.rule(waiting, every, waitingRows, every);
            waiting = run, waitingRows = {r, r + 1};
        };
        // The columns between the last two crossings looked for: the rows across a part's upright
        // sides cross them at the same places.
        double lastFrom = std::numeric_limits<double>::quiet_NaN(), lastTo = lastFrom;
        RuledOut::Run lastRun{};
        // A row ruled out already at every column takes nothing more from a part: passed over.
        std::pmr::vector<std::uint64_t> left{&memory_};
        out.rowsLeft(across, left);
        // A part's crossings of a row lie within its bounds where its corners are numbers well within
        // any page's reach (rounding moves them far less than the bounds are grown by): a part standing
        // wholly beside the columns' middles holds none of them.
        constexpr double kTame = 0x1p40;
        const auto tame = [](const std::vector<LeaderPoint>& part) {
            return std::all_of(part.begin(), part.end(),
                               [](LeaderPoint p) { return std::abs(p.x) < kTame && std::abs(p.y) < kTame; });
        };
        for (std::size_t i = 0; i < c_.parts.size(); ++i) {
            const TextExtent& bounds = partBounds_[i];
            if ((bounds.right < middleAcross.front() || bounds.left > middleAcross.back()) &&
                tame(c_.parts[i]))
                continue;
            // The middles rise: those within the part's bounds down are a run.
            const std::size_t first = partitionPoint(middleDown.data(), 0, middleDown.size(),
                                                     [&](double y) { return y < bounds.top; });
            const std::size_t last = partitionPoint(middleDown.data(), first, middleDown.size(),
                                                    [&](double y) { return !(y > bounds.bottom); });
            for (std::size_t n = first; n < last; ++n) {
                if (!RuledOut::leftIn(left, down.from + n)) continue;
                crossingsOf(c_.parts[i], middleDown[n], crossings);
                // Most rows cross a part twice.
                if (crossings.size() == 2) {
                    if (crossings[1] < crossings[0]) std::swap(crossings[0], crossings[1]);
                } else {
                    std::sort(crossings.begin(), crossings.end());
                }
                for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
                    if (!(crossings[k] == lastFrom && crossings[k + 1] == lastTo)) {
                        const std::size_t from = partitionPoint(middleAcross.data(), 0, middleAcross.size(),
                                                                [&](double x) { return x < crossings[k]; });
                        const std::size_t to = partitionPoint(middleAcross.data(), from, middleAcross.size(),
                                                              [&](double x) { return x < crossings[k + 1]; });
                        lastFrom = crossings[k], lastTo = crossings[k + 1];
                        lastRun = {across.from + from, across.from + to};
                    }
                    // The columns between, on the one row, as a run.
                    if (lastRun.from < lastRun.to) rule(lastRun, down.from + n);
                }
            }
        }
        out.rule(waiting, every, waitingRows, every);
    }

    // A leader passes no label and crosses no other leader.
    bool leaderClear(LeaderPoint anchor, const TextExtent& b) const {
        const LeaderPoint e = leaderEnd(anchor, b);
        const FigureLine leader{anchor.x, anchor.y, e.x, e.y, Kind::leader};
        if (std::any_of(c_.labels.begin(), c_.labels.end(),
                        [&](const PlacedLabel& p) { return comesNear(leader, p.box); }))
            return false;

        return std::none_of(c_.lines.begin(), c_.lines.end(),
                            [&](const FigureLine& l) { return l.kind == Kind::leader && meet(leader, l); });
    }

    const FigureContent& c_;
    const TextExtent box_;
    const bool fullWidth_;
    const Names names_;
    const double bottom_;
    // Every edge of the label's box is a finite number.
    const bool finite_ = std::isfinite(box_.left) && std::isfinite(box_.top) && std::isfinite(box_.right) &&
                         std::isfinite(box_.bottom);
    // Room for the lists below and those withLeader() keeps, held in place: a label is searched for
    // once, and room from the heap for each list would cost it more than its first few places. Lists
    // that outgrow it take more from the heap.
    alignas(std::max_align_t) std::byte room_[4096];
    mutable std::pmr::monotonic_buffer_resource memory_{room_, sizeof room_};
    // The lines and the labels a place near the label may meet, listed when first asked about.
    mutable bool listed_ = false;
    mutable std::span<const std::size_t> nearby_;
    const std::vector<TextExtent>& inks_;  // of the labels
    mutable std::span<const std::size_t> labelsNearby_;
    bool strict_ = true;                         // kept a character from the names standing level
    const std::vector<TextExtent>& partBounds_;  // of the parts, as boundsOf() gives them
    mutable Blockers blockers_;
    // The line that ruled out the last place, and of a grid's columns and rows its clips of that
    // line (see clippedAlong()), each with the line it was worked out for: worked out when first
    // asked, as the places come. The places a search tries one after another are most often ruled
    // out by the same line, and share their columns and rows with those before.
    static constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);
    mutable std::size_t held_ = kNoLine;
    // The held line and the clearance its clips are grown by, kept at hand: asked at each place.
    mutable const FigureLine* heldLine_ = nullptr;
    mutable double heldBy_ = 0;
    mutable std::size_t* heldAcross_ = nullptr;
    mutable std::size_t* heldDown_ = nullptr;
    // Room for them, taken from memory_ and left unset: a clip is read only once worked out.
    mutable Clip* acrossClips_ = nullptr;
    mutable Clip* downClips_ = nullptr;
};

// An extension line across the page whose free end points at a number standing level with it (or
// half a line above or below), a character off or nearer, reads as leading to the number: its free
// end is drawn a character short of it.
FigureLine shortOfNumbers(const FigureContent& c, FigureLine l) {
    if (l.kind != Kind::extension || !horizontal(l)) return l;
    double left = std::min(l.x1, l.x2), right = std::max(l.x1, l.x2);
    // Whether an end is free, asked only where a number stands near it.
    std::optional<bool> leftFree, rightFree;
    const auto isFree = [&](std::optional<bool>& known, double x) {
        if (!known) known = !onADimensionLine(c, x, l.y1);
        return *known;
    };
    const double x1 = left, x2 = right;
    for (const PlacedLabel& p : c.labels) {
        if (p.dimension < 0) continue;
        const TextExtent& b = p.box;
        if (l.y1 < b.top - kLeaderClearance || l.y1 > b.bottom + kLeaderClearance) continue;
        // Only a number just beyond an end shortens the line: its own extension line is looked for
        // then alone. Moving the right end leaves the left one, and so whether a number is near it.
        const bool nearRight = b.left >= right && b.left - right < kRowsApart;
        const bool nearLeft = b.right <= left && left - b.right < kRowsApart;
        if (!nearRight && !nearLeft) continue;
        // Its own extension line: one its dimension line ends on.
        const FigureLine& own = c.lines[static_cast<std::size_t>(p.dimension)];
        if (crosses(l, {own.x1 - 1, own.y1 - 1, own.x1 + 1, own.y1 + 1}) ||
            crosses(l, {own.x2 - 1, own.y2 - 1, own.x2 + 1, own.y2 + 1}))
            continue;
        if (nearRight && isFree(rightFree, x2)) right = std::max(left, b.left - kRowsApart);
        if (nearLeft && isFree(leftFree, x1)) left = std::min(right, b.right + kRowsApart);
    }
    const bool forward = l.x1 <= l.x2;
    l.x1 = forward ? left : right;
    l.x2 = forward ? right : left;
    return l;
}

// `hidden`: room for the stretches of the line that pass through a label, each with a clearance
// either side; what it held before is cleared.
void drawAround(platform::ReportTarget& target, const FigureLine& l, const std::vector<PlacedLabel>& labels,
                std::vector<std::pair<double, double>>& hidden) {
    hidden.clear();
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    // Of no length exactly where both steps are none; its length is measured only where a piece
    // of it may be too short to keep.
    const bool none = dx == 0 && dy == 0;
    // A label beside the line's bounds is not on it: told at once.
    const double lineLeft = std::min(l.x1, l.x2), lineRight = std::max(l.x1, l.x2);
    const double lineTop = std::min(l.y1, l.y2), lineBottom = std::max(l.y1, l.y2);
    for (const PlacedLabel& p : labels) {
        const TextExtent& b = p.box;
        if (lineRight < b.left || lineLeft > b.right || lineBottom < b.top || lineTop > b.bottom) continue;
        if (none || !through(p.box, l)) continue;
        if (const auto wider = through(grown(p.box, kLineClearance), l)) hidden.push_back(*wider);
    }
    std::sort(hidden.begin(), hidden.end());
    // A piece of an extension line left shorter than a label's clearance reads as a stray mark:
    // it goes too.
    const auto piece = [&](double t0, double t1) {
        if (hidden.empty() || l.kind != Kind::extension || (t1 - t0) * std::hypot(dx, dy) >= kLineClearance)
            target.line(l.x1 + dx * t0, l.y1 + dy * t0, t1 < 1 ? l.x1 + dx * t1 : l.x2,
                        t1 < 1 ? l.y1 + dy * t1 : l.y2);
    };
    double from = 0;
    for (const auto& [t0, t1] : hidden) {
        if (t0 > from) piece(from, t0);
        from = std::max(from, t1);
    }
    if (from < 1) piece(from, 1);
}

// Coordinates reach the page in single precision.
double single(double v) { return static_cast<double>(static_cast<float>(v)); }

}  // namespace

FigureLabels::FigureLabels(platform::ReportTarget& target, FigureContent earlier)
    : target_(target), content_(std::move(earlier)), drawn_(content_.lines.size()) {}

Place FigureLabels::print(double x, double y, std::string_view text, const std::vector<LeaderPoint>& leader) {
    const TextExtent box = platform::textExtent(x, y, text, target_.fontSize());
    Place place;
    if (box.right > box.left) {
        if (layoutPasses()) place = Search(content_, box, text, drawn_, leader).find();
        content_.labels.push_back({shifted(box, place), std::string(text)});
    }
    // The first stretch from the anchor, which stays; the others go with the label.
    for (std::size_t i = 1; i < leader.size(); ++i) {
        const Place from = i == 1 ? Place{} : place;
        target_.line(single(leader[i - 1].x + from.dx), single(leader[i - 1].y + from.dy),
                     single(leader[i].x + place.dx), single(leader[i].y + place.dy));
        content_.lines.push_back({single(leader[i - 1].x + from.dx), single(leader[i - 1].y + from.dy),
                                  single(leader[i].x + place.dx), single(leader[i].y + place.dy),
                                  Kind::leader});
    }
    target_.setCurrentX(x + place.dx);
    target_.setCurrentY(y + place.dy);
    target_.print({text});
    return place;
}

std::size_t FigureLabels::part(std::vector<LeaderPoint> outline) {
    content_.parts.push_back(std::move(outline));
    return content_.parts.size() - 1;
}

std::size_t FigureLabels::mark(LeaderPoint a, LeaderPoint b) {
    content_.marks.emplace_back(a, b);
    return content_.marks.size() - 1;
}

Place FigureLabels::printName(double x, double y, std::string_view text, Names names) {
    return printName({{x, y, std::string(text)}}, names);
}

Place FigureLabels::printName(const std::vector<Run>& runs, Names names) {
    const double size = target_.fontSize();
    std::optional<TextExtent> box;
    bool fullWidth = false;
    for (const Run& r : runs) {
        const TextExtent b = platform::textExtent(r.x, r.y, r.text, size);
        if (b.right <= b.left) continue;
        box = box ? hull(*box, b) : b;
        fullWidth = fullWidth || hasFullWidth(r.text);
    }
    if (!box || !layoutPasses()) {
        for (const Run& r : runs) printRun(r, {});
        return {};
    }
    // Labels and parts are only ever added: those of the searches before are known already.
    inksOf(content_.labels, inks_);
    for (std::size_t i = partBounds_.size(); i < content_.parts.size(); ++i)
        partBounds_.push_back(boundsOf(content_.parts[i]));
    NameSearch search(content_, inks_, partBounds_, *box, fullWidth, names, bottom_);
    Place place;
    std::optional<LeaderPoint> leaderFrom;
    const auto find = [&] {
        if (const auto at = search.inPlace()) {
            place = *at;
            return true;
        }
        if (const auto out = search.withLeader()) {
            place = out->first;
            leaderFrom = out->second;
            return true;
        }
        return false;
    };
    if (!find()) {
        search.allowCloser();
        // Nowhere it names its part or mark: clear of the labels and lines at least.
        if (!find()) place = Search(content_, *box, runs.front().text, drawn_, {}).find();
    }
    if (leaderFrom) {
        const LeaderPoint a = *leaderFrom;
        const LeaderPoint e = NameSearch::leaderEnd(a, shifted(*box, place));
        target_.line(single(a.x), single(a.y), single(e.x), single(e.y));
        content_.lines.push_back({single(a.x), single(a.y), single(e.x), single(e.y), Kind::leader});
    }
    for (const Run& r : runs) {
        // A name of one run has its box already.
        const TextExtent b = runs.size() == 1 ? *box : platform::textExtent(r.x, r.y, r.text, size);
        if (b.right > b.left) content_.labels.push_back({shifted(b, place), r.text, -1, true});
        printRun(r, place);
    }
    return place;
}

void FigureLabels::printRun(const Run& run, Place at) {
    target_.setCurrentX(run.x + at.dx);
    target_.setCurrentY(run.y + at.dy);
    target_.print({run.text});
}

void FigureLabels::line(double x1, double y1, double x2, double y2) {
    target_.line(x1, y1, x2, y2);
    content_.lines.push_back({x1, y1, x2, y2, Kind::outline});
}

std::size_t FigureLabels::dimensionLine(double x1, double y1, double x2, double y2) {
    content_.lines.push_back({x1, y1, x2, y2, Kind::dimension});
    return content_.lines.size() - 1;
}

void FigureLabels::extensionLine(double x1, double y1, double x2, double y2) {
    content_.lines.push_back({x1, y1, x2, y2, Kind::extension});
}

void FigureLabels::number(std::size_t line, double x, double y, std::string_view text) {
    // A length of nothing prints nothing; the position goes there all the same.
    if (text.empty()) {
        target_.setCurrentX(x);
        target_.setCurrentY(y);
        return;
    }
    numbers_.push_back({line, x, y, target_.fontSize(), std::string(text)});
}

void FigureLabels::placeNumbers() {
    // For each line with a number, whether the number fits near its middle (1) or not (0); -1 for
    // a line without one.
    std::vector<int> fitting(content_.lines.size(), -1);
    // Room for what the rows gather and what the moves across read, held in place: a figure's
    // lines grouped, strips, edges, readings and shut lines most often fit in it, and what outgrows
    // it takes more from the heap.
    alignas(std::max_align_t) std::byte room[20 * 1024];
    std::pmr::monotonic_buffer_resource memory{room, sizeof room};
    const RowLines lines(content_.lines, &memory);
    std::vector<FigureLine> carried;
    std::vector<Reservation> reserved;
    // A reservation for each number that fits, at most.
    reserved.reserve(numbers_.size());
    // Where the figure puts each number.
    std::vector<TextExtent> boxes;
    boxes.reserve(numbers_.size());
    for (const Pending& n : numbers_) boxes.push_back(platform::textExtent(n.x, n.y, n.text, n.size));
    const auto rowOf = [&](std::size_t i) {
        return NumberRow(content_, lines, drawn_, numbers_[i].line, boxes[i], numbers_[i].size, carried,
                         fitting, reserved, &memory);
    };
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        const NumberRow row = rowOf(i);
        fitting[numbers_[i].line] = row.fits() ? 1 : 0;
        if (row.fits()) reserved.push_back(row.reservation());
    }
    std::vector<std::optional<std::size_t>> labelOf(numbers_.size());
    content_.labels.reserve(content_.labels.size() + numbers_.size());
    const auto take = [&](std::size_t i, double s, const NumberRow& row) {
        labelOf[i] = content_.labels.size();
        content_.labels.push_back(
            {row.boxAt(s), numbers_[i].text, static_cast<std::ptrdiff_t>(numbers_[i].line)});
    };
    const auto past = [&](std::size_t i, const NumberRow& row, double farthest, double tried) {
        const auto at = row.pastAnEnd(farthest, tried);
        if (!at) return false;
        take(i, at->first, row);
        carried.push_back(at->second);
        return true;
    };
    const auto inOwn = [&](std::size_t i, const NumberRow& row, NumberRow::Stretch how) {
        const auto at = row.inOwnStretch(how);
        if (at) take(i, *at, row);
        return at.has_value();
    };
    NumberRow::AcrossEdges edges(&memory);  // of the number moved across, kept for their room
    // What the rows that found no place read across: a row that reads the same finds none either.
    // Kept for its room, as the edges are.
    std::pmr::vector<NumberRow::Reading> noPlace(&memory);
    // The lines across the row that leave it no place near the middle wherever they reach its
    // column, kept likewise.
    std::pmr::vector<NumberRow::Shut> shut(&memory);
    // A number up a line whose row is taken: across it still, a little to one side or the other,
    // near the middle of its stretch or else past an end.
    const auto acrossIt = [&](std::size_t i, const NumberRow& row, bool pastAnEnd) {
        bool edgesRead = false;
        noPlace.clear();
        // Each way, down and up, the farthest step known to read as one of noPlace, and the last
        // step of those it stands across in (one run: the box's edges only move farther out).
        std::array<std::size_t, 2> readBefore{0, 0}, lastStanding{0, 0};
        // Each way, the lines of the strip whose reading may change over the steps it stands across.
        std::array<std::uint64_t, 2> varying{0, 0};
        const std::size_t steps = stepsWithin(kAlongStep, kAlongStep, kPastFarOut);
        const auto step = [](std::size_t k, bool up) {
            const double dx = kAlongStep * static_cast<double>(k);
            return up ? dx : -dx;
        };
        // Steps where both ways are known to read as one of noPlace are passed over together.
        for (std::size_t k = 1; k <= steps && !row.acrossNoFarther(step(k, true));
             k = std::max(k + 1, std::min(readBefore[false], readBefore[true]) + 1)) {
            for (const bool up : {false, true}) {
                const double d = step(k, up);
                if (k <= readBefore[up] || !row.standsAcross(d)) continue;
                if (!edgesRead) {
                    row.readEdges(edges);
                    if (!pastAnEnd) row.shutAlong(shut);
                }
                edgesRead = true;
                if (lastStanding[up] == 0) {
                    lastStanding[up] =
                        endOfRun(k, steps + 1, [&](std::size_t j) { return row.standsAcross(step(j, up)); });
                    varying[up] = row.columnsUnlike(edges, d, step(lastStanding[up], up), ~std::uint64_t{0});
                }
                const auto reads = row.acrossReading(edges, d);
                // Looked up from the latest: a row reads most like those moved just before it. A
                // shut row is told by what it reads as well (a shut line meets the box where it
                // reaches its column), and reads as one with no place.
                if (!reads || std::find(noPlace.rbegin(), noPlace.rend(), *reads) == noPlace.rend()) {
                    if (pastAnEnd || !row.shutAt(shut, d)) {
                        const auto moved = row.across(d);
                        if (!pastAnEnd) {
                            if (const auto at = moved->inOwnStretch(NumberRow::Stretch::nearMiddle)) {
                                take(i, *at, *moved);
                                return true;
                            }
                        } else if (const auto at = moved->pastAnEnd(kPastFarthest)) {
                            take(i, at->first, *moved);
                            carried.push_back(at->second);
                            return true;
                        }
                    }
                    if (reads) noPlace.push_back(*reads);
                }
                // The steps on that read the same find no place either.
                if (reads) {
                    readBefore[up] = endOfRun(k, lastStanding[up] + 1, [&](std::size_t j) {
                        return row.readsAlike(edges, d, step(j, up), varying[up]);
                    });
                    // No step past the last it stands across is tried that way.
                    if (readBefore[up] == lastStanding[up]) readBefore[up] = steps;
                }
            }
        }
        return false;
    };
    // First the numbers too long for their stretch, just past an end, so that the numbers beside
    // them keep clear; then the others near the middle of their stretch; then the rest wherever
    // their row has room, a little farther out as need be. A place a number failed to take fails
    // again later in the same turn: nothing changes until a number takes one.
    for (std::size_t i = 0; i < numbers_.size() && layoutPasses(); ++i)
        if (fitting[numbers_[i].line] == 0) past(i, rowOf(i), kPastFarthest, 0);
    reserved.clear();
    // What a number's row gathers near the middle serves its later looks, brought up to date.
    std::pmr::vector<NumberRow::Gathered> strips(layoutPasses() ? numbers_.size() : 0, &memory);
    for (std::size_t i = 0; i < numbers_.size() && layoutPasses(); ++i) {
        if (labelOf[i] || fitting[numbers_[i].line] != 1) continue;
        const NumberRow row = rowOf(i);
        if (!inOwn(i, row, NumberRow::Stretch::nearMiddle)) strips[i] = row.gatheredStrip();
    }
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        if (labelOf[i]) continue;
        if (layoutPasses()) {
            // One row for all its looks: until one takes a place, nothing they test changes, and
            // what the row gathers for one serves the next.
            const NumberRow row = rowOf(i);
            row.resume(strips[i]);
            if (acrossIt(i, row, false) || past(i, row, kPastFarthest, 0) ||
                inOwn(i, row, NumberRow::Stretch::anywhere) || acrossIt(i, row, true) ||
                inOwn(i, row, NumberRow::Stretch::squeezed) || past(i, row, kPastStillOwn, kPastFarthest))
                continue;
        }
        // Nowhere clear (or not looked for): where the figure puts it.
        const TextExtent i0 = ink(boxes[i], false);
        take(i, horizontal(content_.lines[numbers_[i].line]) ? i0.left : i0.top, rowOf(i));
    }
    for (const FigureLine& l : carried)
        if (l.x1 != l.x2 || l.y1 != l.y2) content_.lines.push_back(l);
    // Printed in their order.
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        const TextExtent& box = content_.labels[*labelOf[i]].box;
        const Pending& n = numbers_[i];
        target_.setFontSize(n.size);
        const TextExtent& from = boxes[i];
        target_.setCurrentX(n.x + (box.left - from.left));
        target_.setCurrentY(n.y + (box.top - from.top));
        target_.print({n.text});
    }
    numbers_.clear();
}

void FigureLabels::drawDimensions() {
    if (!numbers_.empty()) {
        const double size = target_.fontSize();
        placeNumbers();
        target_.setFontSize(size);
    }
    // The stretches hidden under labels, one line's after another's in the same room, made once:
    // a line passes through each label once at most.
    std::vector<std::pair<double, double>> hidden;
    hidden.reserve(content_.labels.size());
    for (; drawn_ < content_.lines.size(); ++drawn_) {
        const FigureLine& l = content_.lines[drawn_];
        if (l.kind != Kind::dimension && l.kind != Kind::extension) continue;
        drawAround(target_, shortOfNumbers(content_, l), content_.labels, hidden);
        // The position ends at the line's end, as after a line drawn whole.
        target_.setCurrentX(l.x2);
        target_.setCurrentY(l.y2);
    }
}

}  // namespace report
