/*
 * Checks a rendered sheet, a display list of text runs and lines, against what each figure must
 * show. wallFigure, sectionFigure and drawing each build a FigureReading from the project's
 * geometry and results. A reading lists dimension lines with their expected numbers, extension
 * lines, part outlines with their labels, load marks, captions, and labels that must not appear.
 * Reader pulls the texts and lines off the sheet and matches each expected number to one printed
 * text through the geometric tests in misreadings. It then checks that part and mark labels stand
 * in or lead to their place. Each failed check becomes a message prefixed with the figure's name.
 */
#include "support/figure_reading.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/checked.h"
#include "platform/number_text.h"
#include "records/stability_results.h"

namespace layouttest {
namespace {

using platform::TextExtent;
using platform::TextRun;
using Side = DimensionReading::Side;

// How near its mark a label stands, and how near a leader starts at its label.
constexpr double kNear = 150;
// A leader starts within this distance of its label's box, and its far end must lie beyond it.
constexpr double kLeaderStart = 60;
// Half a line of the page's text: a line that near a text's level ends beside it.
constexpr double kHalfLine = 110;
// How far beside a text a line under it is left out.
constexpr double kLeftOut = 45;
// How far past its line's end a number may stand.
constexpr double kJustPast = 300;
// How far off its line a number may stand on its side.
constexpr double kRowReach = 100;
// Numbers closer than this side by side read as one.
constexpr double kApart = 180;
// How far inside a number's ends a line under it runs: one nearer an end reads as bounding it.
constexpr double kUnderEnd = 40;
// How far from its line's middle a number's middle may stand, beyond half its length and a sixth of
// its line's.
constexpr double kNearMiddle = 150;

// ---- geometry

double pointToSegment(Point p, const Segment& s) {
    // Projects p onto the segment and clamps the parameter to [0, 1], so past an end the distance
    // is to that end; a zero-length segment uses t = 0, the distance to a. Example: segment
    // (0,0)–(10,0), p = (15,3): t = 1.5 clamps to 1, giving hypot(5, 3) ≈ 5.83.
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 == 0 ? 0 : ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / len2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (s.a.x + t * dx), p.y - (s.a.y + t * dy));
}

// Distance to an axis-aligned box, zero inside or on its edge. Example: box x 0–10, y 0–10, p =
// (13,14): dx = 3, dy = 4, distance 5.
double pointToBox(Point p, const TextExtent& b) {
    const double dx = std::max({b.left - p.x, 0.0, p.x - b.right});
    const double dy = std::max({b.top - p.y, 0.0, p.y - b.bottom});
    return std::hypot(dx, dy);
}

// Zero when the segment crosses the box's interior or its first end lies in the box. Otherwise it
// takes the least of both ends to the box and all four corners to the segment, which catches a
// segment passing a corner between its ends.
double boxToSegment(const TextExtent& b, const Segment& s) {
    if (through(s, b) || pointToBox(s.a, b) == 0) return 0;
    double d = std::min(pointToBox(s.a, b), pointToBox(s.b, b));
    for (const Point c :
         {Point{b.left, b.top}, Point{b.right, b.top}, Point{b.left, b.bottom}, Point{b.right, b.bottom}})
        d = std::min(d, pointToSegment(c, s));
    return d;
}

// Even-odd ray casting: each edge that straddles p's level and crosses that level to the right of
// p toggles the result. An empty outline runs no iterations and gives false.
bool inside(Point p, const std::vector<Point>& poly) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point a = poly[i], b = poly[j];
        // The division runs only after the straddle test passes, so a horizontal edge never
        // divides by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// The last edge closes the outline from the final point back to the first.
std::vector<Segment> edges(const std::vector<Point>& poly) {
    std::vector<Segment> out;
    for (std::size_t i = 0; i < poly.size(); ++i) out.push_back({poly[i], poly[(i + 1) % poly.size()]});
    return out;
}

// All four corners inside is not enough for a concave outline, so no edge may cross the box's
// interior either.
bool boxInside(const TextExtent& b, const std::vector<Point>& poly) {
    for (const Point c :
         {Point{b.left, b.top}, Point{b.right, b.top}, Point{b.left, b.bottom}, Point{b.right, b.bottom}})
        if (!inside(c, poly)) return false;
    for (const Segment& e : edges(poly))
        if (through(e, b)) return false;
    return true;
}

// Whether the box reaches into the inside of the outline.
bool boxMeets(const TextExtent& b, const std::vector<Point>& poly) {
    // Any one of these reaches in: the middle or a corner inside the outline, an outline edge
    // crossing the box, or an outline vertex strictly inside the box.
    const Point middle{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    if (inside(middle, poly)) return true;
    for (const Point c :
         {Point{b.left, b.top}, Point{b.right, b.top}, Point{b.left, b.bottom}, Point{b.right, b.bottom}})
        if (inside(c, poly)) return true;
    for (const Segment& e : edges(poly))
        if (through(e, b)) return true;
    for (const Point& p : poly)
        if (p.x > b.left && p.x < b.right && p.y > b.top && p.y < b.bottom) return true;
    return false;
}

// Exact equality. Code below treats every non-horizontal line as vertical, and a zero-length
// segment counts as horizontal.
bool horizontal(const Segment& s) { return s.a.y == s.b.y; }

// Position for fault messages: the box's left and top, printed as whole numbers.
std::string at(const TextExtent& b) {
    return platform::formatNumber(b.left, "0") + ", " + platform::formatNumber(b.top, "0");
}

// ---- the sheet

struct Text {
    // Points into the display list, so the sheet must outlive the Reader.
    const TextRun* run;
    TextExtent box;  // one line high, from its first to its last mark
    TextExtent ink;  // the glyphs: a full-width glyph fills its box, a figure the band of its digits
};

// Any byte of 0x80 or more, which in UTF-8 means any non-ASCII character, makes the whole run
// count as full-width.
bool fullWidth(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Runs of no width are dropped. For other runs without a full-width character, the ink is the band
// from a tenth to 0.8 of the box height. Example: box top 1000, bottom 1200 (h = 200) gives ink
// 1020 to 1160.
std::vector<Text> textsOf(const platform::DisplayList& sheet) {
    std::vector<Text> out;
    for (const auto& op : sheet) {
        const auto* run = std::get_if<TextRun>(&op);
        if (!run) continue;
        const TextExtent box = platform::textExtent(run->x, run->y, run->text, run->size);
        if (box.right <= box.left) continue;
        const double h = box.bottom - box.top;
        const TextExtent ink =
            fullWidth(run->text) ? box : TextExtent{box.left, box.top + h / 10, box.right, box.top + h * 0.8};
        out.push_back({run, box, ink});
    }
    return out;
}

// Each line op becomes a segment, keeping its direction and order.
std::vector<Segment> linesOf(const platform::DisplayList& sheet) {
    std::vector<Segment> out;
    for (const auto& op : sheet)
        if (const auto* l = std::get_if<platform::LineOp>(&op))
            out.push_back({{l->x1, l->y1}, {l->x2, l->y2}});
    return out;
}

// Holds the reading by reference and copies of the sheet's texts and lines; f must outlive the
// Reader.
class Reader {
public:
    Reader(const platform::DisplayList& sheet, const FigureReading& f)
        : f_(f), texts_(textsOf(sheet)), lines_(linesOf(sheet)) {}

    // Dimension numbers come first, then part labels, marks, captions and absent labels. Every
    // check appends to faults_, and the accumulated list is returned.
    std::vector<std::string> faults() {
        dimensions();
        for (const PartReading& p : f_.parts) part(p);
        for (const MarkReading& m : f_.marks) mark(m);
        for (const CaptionReading& c : f_.captions) caption(c);
        // Any run whose text equals an absent label exactly is a fault, wherever it stands.
        for (const std::string& a : f_.absent)
            if (!named(a).empty()) fault("\"" + a + "\" names a load the case does not count");
        return faults_;
    }

private:
    // Prefixes the figure's name so faults from several figures can be told apart.
    void fault(const std::string& s) { faults_.push_back(f_.name + ": " + s); }

    // Whole-run exact matches only; the pointers stay valid while texts_ is unchanged.
    std::vector<const Text*> named(const std::string& text) const {
        std::vector<const Text*> out;
        for (const Text& t : texts_)
            if (t.run->text == text) out.push_back(&t);
        return out;
    }

    // ---- dimension numbers

    struct Along {
        // For a horizontal line these are x values and the level is its y; otherwise the line is
        // taken as vertical, the values are y, and the level is its x.
        double lo, hi;  // the line's ends along it
        double s0, s1;  // the number's ink along it
        double level;   // the line across
    };
    static Along along(const DimensionReading& d, const TextExtent& ink) {
        const Segment& l = d.line;
        if (horizontal(l))
            return {std::min(l.a.x, l.b.x), std::max(l.a.x, l.b.x), ink.left, ink.right, l.a.y};
        return {std::min(l.a.y, l.b.y), std::max(l.a.y, l.b.y), ink.top, ink.bottom, l.a.x};
    }

    // The number's line with the stretch carried past an end under it.
    static Segment carried(const DimensionReading& d, const Along& a) {
        // Example: line x 1000–2000, ink 2050–2200 gives the segment 1000–2200 at the line's
        // level.
        const double from = std::min(a.lo, a.s0), to = std::max(a.hi, a.s1);
        if (horizontal(d.line)) return {{from, a.level}, {to, a.level}};
        return {{a.level, from}, {a.level, to}};
    }

    // Whether drawn lines along the row cover [from, to], but where a text lies over them.
    bool covered(const DimensionReading& d, double level, double from, double to) const {
        // Samples every 10 units from `from`, so the last sample may fall up to 10 short of `to`.
        // A drawn line counts only if it has the same orientation and lies within 0.6 of the
        // sample.
        for (double v = from; v <= to; v += 10) {
            const Point p = horizontal(d.line) ? Point{v, level} : Point{level, v};
            // A line is left out under a text and a little either side of it.
            const bool underText = std::any_of(texts_.begin(), texts_.end(), [&](const Text& t) {
                return pointToBox(p, t.box) <= kLeftOut;
            });
            if (underText) continue;
            const bool drawn = std::any_of(lines_.begin(), lines_.end(), [&](const Segment& l) {
                return horizontal(l) == horizontal(d.line) && pointToSegment(p, l) < 0.6;
            });
            if (!drawn) return false;
        }
        return true;
    }

    // A line's end where the line stops: no other line goes on from it, and no text stands over it
    // (where the line is left out).
    bool freeEnd(Point p) const {
        // The line whose end this is counts once itself, so a count above one means another line
        // meets it there.
        int meeting = 0;
        for (const Segment& l : lines_) meeting += pointToSegment(p, l) < 0.6;
        if (meeting > 1) return false;
        return std::none_of(texts_.begin(), texts_.end(),
                            [&](const Text& t) { return pointToBox(p, t.box) <= kLeftOut; });
    }

    // The lines of the figure the number is held against: every other dimension line and every
    // extension line but those at its own line's ends.
    std::vector<Segment> othersOf(const DimensionReading& d) const {
        std::vector<Segment> out;
        const auto atOwnEnd = [&](const Segment& e) {
            for (const Point end : {d.line.a, d.line.b})
                if (pointToSegment(end, e) < 0.6) return true;
            return false;
        };
        for (const DimensionReading& o : f_.dimensions)
            if (&o != &d) out.push_back(o.line);
        for (const Segment& e : f_.extensions)
            if (!atOwnEnd(e) || horizontal(e) == horizontal(d.line)) out.push_back(e);
        return out;
    }

    // Why the text does not read as the dimension's number; empty when it does.
    std::vector<std::string> misreadings(const DimensionReading& d, const Text& t) const {
        // Collects every reason rather than stopping at the first, and each becomes its own fault.
        std::vector<std::string> why;
        const TextExtent& i = t.ink;
        const Along a = along(d, i);
        const double L = a.level;
        bool onRow = false;
        // Page y grows downwards. above: the ink's bottom lies between 0.5 below the line and
        // kRowReach above it. left: the ink starts left of the line and ends no more than
        // kRowReach short of it. right: the ink starts past the line by at most kRowReach.
        switch (d.side) {
            case Side::above: onRow = i.bottom <= L + 0.5 && i.bottom >= L - kRowReach; break;
            case Side::left: onRow = i.left < L && i.right >= L - kRowReach; break;
            case Side::right: onRow = i.left > L && i.left <= L + kRowReach; break;
        }
        if (!onRow) why.push_back("off its row");
        // Inside both ends, with 0.5 of slack.
        const bool within = a.s0 >= a.lo - 0.5 && a.s1 <= a.hi + 0.5;
        if (within) {
            const double middle = (a.lo + a.hi) / 2, centre = (a.s0 + a.s1) / 2;
            if (std::abs(centre - middle) > std::max({(a.s1 - a.s0) / 2, kNearMiddle, (a.hi - a.lo) / 6}))
                why.push_back("far from its line's middle");
        } else if (a.s0 >= a.hi - 0.5 || a.s1 <= a.lo + 0.5) {
            // Wholly past one end: gap is the distance from that end. The stretch from that end to
            // the ink's far end must be drawn as a line too. Example: hi 2000, ink 2050–2200 gives
            // gap 50, and 2000–2200 must be covered.
            const bool high = a.s0 >= a.hi - 0.5;
            const double gap = high ? a.s0 - a.hi : a.lo - a.s1;
            if (gap > kJustPast) why.push_back("too far past its line's end");
            if (!covered(d, L, high ? a.hi : a.s0, high ? a.s1 : a.lo))
                why.push_back("past its line's end without the line carried under it");
        } else {
            // The ink straddles one end of its line.
            why.push_back("across an end of its line");
        }
        // A line across the row close beside the number reads as its extension line: another
        // dimension's line runs through the number, left out under it, or keeps clear of it. One
        // under it just inside an end reads as beside it too.
        for (const Segment& o : othersOf(d)) {
            // Only lines across the row can read as extension lines.
            if (horizontal(o) == horizontal(d.line)) continue;
            const double at = horizontal(o) ? o.a.y : o.a.x;
            // A line through the ink at least kUnderEnd inside both ends runs through the number
            // and is accepted.
            if (through(o, i) && at - a.s0 >= kUnderEnd && a.s1 - at >= kUnderEnd) continue;
            const double from = horizontal(o) ? std::min(o.a.x, o.b.x) : std::min(o.a.y, o.b.y);
            const double to = horizontal(o) ? std::max(o.a.x, o.b.x) : std::max(o.a.y, o.b.y);
            const double acrossLo = horizontal(d.line) ? i.top : i.left;
            const double acrossHi = horizontal(d.line) ? i.bottom : i.right;
            // Skips lines whose span across the row does not reach the ink's band.
            if (to <= acrossLo || from >= acrossHi) continue;
            // Past an end, where its own line is carried under it, half as far.
            const bool pastEnd = a.s0 >= a.hi - 0.5 || a.s1 <= a.lo + 0.5;
            // Example: ink 2000–2300 and a crossing line at 1900. It is 100 from an end, under 180
            // (or under 90 when past an end), so it is a fault.
            if (std::min(std::abs(at - a.s0), std::abs(at - a.s1)) < (pastEnd ? kApart / 2 : kApart)) {
                why.push_back("beside another dimension's line across its row");
                break;
            }
        }
        // A line across the page ending close beside the number at its level (or half a line above or
        // below) reads as leading to it.
        for (const Segment& l : lines_) {
            // Only horizontal lines; for a horizontal dimension, lines at its own level are
            // skipped.
            if (!horizontal(l) || (horizontal(d.line) && std::abs(l.a.y - L) < 0.6)) continue;
            // The line must lie within half a line above or below the text's box.
            if (l.a.y < t.box.top - kHalfLine || l.a.y > t.box.bottom + kHalfLine) continue;
            // Lines meeting this dimension line's ends are skipped.
            if (pointToSegment(d.line.a, l) < 0.6 || pointToSegment(d.line.b, l) < 0.6) continue;
            const double lo = std::min(l.a.x, l.b.x), hi = std::max(l.a.x, l.b.x);
            // Either the line's right end stops within kApart left of the ink or its left end
            // within kApart right of it, and that end must be free.
            if ((hi <= i.left && i.left - hi < kApart && freeEnd({hi, l.a.y})) ||
                (lo >= i.right && lo - i.right < kApart && freeEnd({lo, l.a.y}))) {
                why.push_back("a line ends close beside it at its level");
                break;
            }
        }
        // A number standing past an end is measured to its line as carried under it.
        const double own = boxToSegment(i, within ? d.line : carried(d, a));
        for (const Segment& o : othersOf(d)) {
            // A line running through the ink is left out under the number and so cannot draw it
            // away.
            if (through(o, i)) continue;  // left out under the number
            if (boxToSegment(i, o) < own - 0.5) {
                why.push_back("nearer another line than its own");
                break;
            }
        }
        return why;
    }

    // Greedy matching: each dimension takes one unused text of its string, and dimensions with
    // fewer clean candidates choose first.
    void dimensions() {
        std::vector<const Text*> used;
        std::vector<std::pair<const DimensionReading*, const Text*>> placed;
        // The dimensions with the fewest texts that read as theirs first, those with none last.
        std::vector<std::pair<std::size_t, const DimensionReading*>> order;
        for (const DimensionReading& d : f_.dimensions) {
            std::size_t reads = 0;
            // Counts candidates with no misreading. Dimensions with none rank after every other,
            // at size + 1.
            for (const Text* t : named(d.text)) reads += misreadings(d, *t).empty();
            order.emplace_back(reads == 0 ? f_.dimensions.size() + 1 : reads, &d);
        }
        // stable_sort keeps the figure's order among equal ranks. Example: two "500" dimensions,
        // one with one clean text and one with two; the first picks first and keeps its only clean
        // text.
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [rank, d] : order) {
            const Text* best = nullptr;
            std::vector<std::string> bestWhy;
            double bestDistance = std::numeric_limits<double>::max();
            for (const Text* t : named(d->text)) {
                if (std::find(used.begin(), used.end(), t) != used.end()) continue;
                std::vector<std::string> why = misreadings(*d, *t);
                const double distance = boxToSegment(t->ink, d->line);
                // The first candidate is taken. A clean one beats one with reasons, and within the
                // same class the nearer wins; a tie keeps the earlier.
                if (!best || (why.empty() && !bestWhy.empty()) ||
                    (why.empty() == bestWhy.empty() && distance < bestDistance)) {
                    best = t;
                    bestWhy = std::move(why);
                    bestDistance = distance;
                }
            }
            const std::string name = "\"" + d->text + "\"";
            // Also reached when every text of this string was taken by an earlier dimension.
            if (!best) {
                fault(name + " is not printed");
                continue;
            }
            used.push_back(best);
            placed.emplace_back(d, best);
            for (const std::string& w : bestWhy) fault(name + " at " + at(best->box) + ": " + w);
        }
        // Each pair of placed numbers is checked. Ink bands that overlap across and stand within
        // kApart along read as one number unless an extension line stands between.
        for (std::size_t i = 0; i < placed.size(); ++i) {
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                const TextExtent &a = placed[i].second->ink, &b = placed[j].second->ink;
                if (a.top < b.bottom && b.top < a.bottom && a.left - kApart < b.right &&
                    b.left < a.right + kApart && !tickBetween(a, b))
                    fault("\"" + placed[i].first->text + "\" and \"" + placed[j].first->text +
                          "\" stand level side by side at " + at(a));
            }
        }
    }

    // An extension line running between two texts standing level keeps them apart.
    bool tickBetween(const TextExtent& a, const TextExtent& b) const {
        // from..to is the gap between the two boxes; if they overlap sideways, from ≥ to and no
        // line fits. Only vertical extension lines strictly inside the gap and overlapping their
        // shared band count.
        const double from = std::min(a.right, b.right), to = std::max(a.left, b.left);
        const double top = std::max(a.top, b.top), bottom = std::min(a.bottom, b.bottom);
        return std::any_of(f_.extensions.begin(), f_.extensions.end(), [&](const Segment& e) {
            return !horizontal(e) && e.a.x > from && e.a.x < to && std::min(e.a.y, e.b.y) < bottom &&
                   std::max(e.a.y, e.b.y) > top;
        });
    }

    // ---- labels of parts and marks

    // Where a leader from the text ends: the far end of a line that starts at it.
    std::vector<Point> leaderEnds(const Text& t) const {
        // A line with both ends near the box is not a leader, and one with neither end near it is
        // not either.
        std::vector<Point> out;
        for (const Segment& l : lines_) {
            if (pointToBox(l.a, t.box) <= kLeaderStart && pointToBox(l.b, t.box) > kLeaderStart)
                out.push_back(l.b);
            if (pointToBox(l.b, t.box) <= kLeaderStart && pointToBox(l.a, t.box) > kLeaderStart)
                out.push_back(l.a);
        }
        return out;
    }

    // The part outlines a label stands in but its own.
    void inNoOtherPart(const Text& t, const std::string& own) {
        // Marks pass an empty name, so every part outline is checked against their labels.
        for (const PartReading& p : f_.parts)
            if (p.text != own && boxMeets(t.box, p.outline))
                fault("\"" + t.run->text + "\" at " + at(t.box) + " stands inside part " + p.text);
    }

    // Exactly one copy is required; zero or several is a fault with the count.
    const Text* only(const std::string& text) {
        const std::vector<const Text*> found = named(text);
        if (found.size() != 1) {
            fault("\"" + text + "\" is printed " + std::to_string(found.size()) + " times");
            return nullptr;
        }
        return found.front();
    }

    void part(const PartReading& p) {
        // A label not printed exactly once is faulted by only and checked no further.
        const Text* t = only(p.text);
        if (!t) return;
        inNoOtherPart(*t, p.text);
        // Inside its own outline, or a leader ending inside it, is enough.
        if (boxInside(t->box, p.outline)) return;
        for (const Point e : leaderEnds(*t))
            if (inside(e, p.outline)) return;
        fault("\"" + p.text + "\" at " + at(t->box) + " stands outside its part without a leader into it");
    }

    void mark(const MarkReading& m) {
        // A mark whose label the figure leaves out (an ordinate the case does not name) has none.
        for (const Text* t : named(m.text)) {
            // Each printed copy of the label is checked on its own.
            inNoOtherPart(*t, "");
            const double own = boxToSegment(t->ink, m.mark);
            // Near its own mark, it still fails if another printed mark is nearer by more than
            // 0.5.
            if (own <= kNear) {
                for (const MarkReading& o : f_.marks) {
                    // Marks whose labels are not printed are ignored as rivals.
                    if (o.text == m.text || named(o.text).empty()) continue;
                    if (boxToSegment(t->ink, o.mark) < own - 0.5)
                        fault("\"" + m.text + "\" at " + at(t->box) + " stands nearer the mark of \"" +
                              o.text + "\"");
                }
                continue;
            }
            // Away from its own mark, it fails for standing within kNear of another printed mark,
            // and it needs a leader ending within kNear of its own mark.
            for (const MarkReading& o : f_.marks)
                if (o.text != m.text && !named(o.text).empty() && boxToSegment(t->ink, o.mark) <= kNear)
                    fault("\"" + m.text + "\" at " + at(t->box) + " stands at the mark of \"" + o.text +
                          "\"");
            const std::vector<Point> ends = leaderEnds(*t);
            if (std::none_of(ends.begin(), ends.end(),
                             [&](Point e) { return pointToSegment(e, m.mark) <= kNear; }))
                fault("\"" + m.text + "\" at " + at(t->box) +
                      " stands away from its mark without a leader to it");
        }
    }

    void caption(const CaptionReading& c) {
        // Both texts must be printed exactly once before their places are compared.
        const Text* head = only(c.text);
        const Text* of = only(c.of);
        if (!head || !of) return;
        const TextExtent &h = head->box, &o = of->box;
        // Above: the head's bottom lies from 0.5 below the other's top to kRowReach above it, and
        // they overlap sideways.
        const bool above =
            h.bottom <= o.top + 0.5 && h.bottom >= o.top - kRowReach && h.left < o.right && o.left < h.right;
        // Before: they overlap in height, and the head ends from 0.5 past the other's left to
        // kApart short of it.
        const bool before =
            h.top < o.bottom && o.top < h.bottom && h.right <= o.left + 0.5 && h.right >= o.left - kApart;
        if (!above && !before)
            fault("\"" + c.text + "\" at " + at(h) + " does not head \"" + c.of + "\" at " + at(o));
    }

    // Referenced, not copied: the reading must outlive the Reader.
    const FigureReading& f_;
    std::vector<Text> texts_;
    std::vector<Segment> lines_;
    std::vector<std::string> faults_;
};

// ---- what the figures hold

std::string mm(double metres) { return platform::formatNumber(platform::toSingle(metres * 1000), "##,###"); }

// Accumulates one FigureReading through its dimension and extension calls.
struct Builder {
    FigureReading f;
    // A dimension line and its number; a line without one is held against the numbers as an
    // extension line is.
    void dimension(double value, Point a, Point b, Side side, bool numbered = true) {
        const std::string text = mm(value);
        // An unnumbered line, or one whose value mm formats as empty, is recorded as an extension
        // line.
        if (!text.empty() && numbered) {
            f.dimensions.push_back({text, {a, b}, side});
        } else {
            f.extensions.push_back({a, b});
        }
    }
    void extension(Point a, Point b) { f.extensions.push_back({a, b}); }
};

// The wall figure of the stability chapter: its frame, parts, loads and dimensions.
FigureReading wallFigure(const projecttest::Project& p, const LayoutCase& c) {
    const auto& g = p.app.geometry;
    const auto& r = p.app.stability;
    const auto& d = p.app.design;
    const bool fence = c.page.fence;
    // Total height in single precision. Above 1 m the scale is 0.3 per metre of height, so the
    // full height always maps to about 3333 units. Example: h = 4 gives scale 1.2 and S(1) ≈ 833.
    const float h = platform::toSingle(double(g.stemTopAboveGround) + g.wallHeight + g.fenceHeight);
    const double scale = h <= 1 ? platform::toSingle(3.0 / 10) : platform::toSingle(double(h) * 3 / 10);
    const auto S = [&](double m) { return m * 1000 / scale; };
    const auto X = [&](double s) { return S(s) + 2850; };
    // Y grows with depth, so deeper points lie lower on the page.
    const auto Y = [&](double depth) { return S(depth) + 2600; };
    const double F = g.fenceHeight, T5 = g.stemTopAboveGround, H = g.wallHeight;
    const double xT = X(double(g.toeLength) + g.frontBatter), xU = xT + S(g.stemTopWidth);
    const double xf = X(g.toeLength), xb = X(double(g.toeLength) + g.stemBottomWidth);
    const double xh = xb + S(g.haunchWidth), xE = X(g.baseWidth);
    const double yTop = Y(F), yBack = Y(F + T5), yBase = Y(F + T5 + H);
    const double yFront = Y(F + T5 + g.exposedHeight), ySlab = Y(F + T5 + g.stemRetainedHeight);
    const double yHaunch = ySlab - S(g.haunchHeight), yHeelEnd = yBase - S(g.heelEndThickness);
    const double yToeEnd = yBase - S(g.toeEndThickness), yVirtual = Y(F + T5 - g.slopeRise);
    const bool toe = g.toeLength != 0, haunch = g.haunchWidth != 0 || g.haunchHeight != 0;
    const double beta = d.backSlopeAngle;
    // Linear interpolation along the front face from (xT, yTop) to (xf, ySlab).
    const auto frontFace = [&](double y) { return xT + (xf - xT) * (y - yTop) / (ySlab - yTop); };

    Builder b;
    b.f.name = "wall figure";
    b.f.page = "－１ 荷重の計算";
    using S_ = Side;
    // The top width stands 1000 above the top with a fence and 500 without.
    const double yWidth = yTop - (fence ? 1000 : 500);
    b.dimension(g.stemTopWidth, {xT, yWidth}, {xU, yWidth}, S_::above);
    b.extension({xT, yWidth}, {xT, yTop - (fence ? 400 : 100)});
    b.extension({xU, yWidth}, {xU, yTop - (fence ? 400 : 100)});
    if (g.frontBatter != 0) {
        b.dimension(g.frontBatter, {xf, yTop - 500}, {xT, yTop - 500}, S_::above);
        b.extension({xf, yTop - 500}, {xf, yTop - 100});
    }
    // Exposed height and embedment depth share the inner column; the above-ground part and wall
    // height share the outer.
    b.dimension(g.exposedHeight, {1850, yBack}, {1850, yFront}, S_::left);
    b.dimension(g.embedmentDepth, {1850, yFront}, {1850, yBase}, S_::left);
    if (T5 != 0) b.dimension(T5, {1350, yTop}, {1350, yBack}, S_::left);
    b.dimension(H, {1350, yBack}, {1350, yBase}, S_::left);
    b.extension({1350, yTop}, {2750, yTop});
    b.extension({1350, yBase}, {2750, yBase});
    if (T5 != 0) b.extension({1350, yBack}, {2750, yBack});
    // The slope's numbers stand only where it rises; its lines are drawn wherever it slopes.
    const float rise = g.slopeRise;
    // The rise-plus-height line is kept whenever the back slopes over some width, but it is
    // numbered only when rise is nonzero.
    if (beta != 0 && g.backBatter + g.heelLength != 0) {
        b.dimension(double(rise) + g.wallHeight, {xE + 1400, yVirtual}, {xE + 1400, yBase}, S_::left,
                    rise != 0);
        b.extension({xE + 100, yVirtual}, {xE + 1400, yVirtual});
        b.extension({xE + 900, yBase}, {xE + 1400, yBase});
    }
    if (beta != 0) {
        b.dimension(rise, {xE + 900, yVirtual}, {xE + 900, yBack}, S_::left);
        b.extension({xE + 100, yBack}, {xE + 900, yBack});
    }
    // The heel height starts at yBack when the slope has an angle, at yVirtual otherwise.
    b.dimension(double(g.wallHeight) - g.heelEndThickness, {xE + 900, beta != 0 ? yBack : yVirtual},
                {xE + 900, yHeelEnd}, S_::left);
    b.dimension(g.heelEndThickness, {xE + 900, yHeelEnd}, {xE + 900, yBase}, S_::left);
    b.extension({xE + 100, yHeelEnd}, {xE + 900, yHeelEnd});
    b.extension({xE + 100, yBase}, {xE + 900, yBase});
    // The slab thickness at the stem is dimensioned only when it differs from the heel end's.
    if (g.slabThicknessAtStem != g.heelEndThickness) {
        b.dimension(g.slabThicknessAtStem, {xb + 500, ySlab}, {xb + 500, yBase}, S_::left);
        b.extension({xb + 100, ySlab}, {xb + 500, ySlab});
    }
    if (toe) {
        b.dimension(g.toeEndThickness, {2350, yToeEnd}, {2350, yBase}, S_::right);
        b.extension({2350, yToeEnd}, {2750, yToeEnd});
        b.dimension(g.toeLength, {2850, yBase + 900}, {xf, yBase + 900}, S_::above);
        b.extension({2850, yBase + 1200}, {2850, yBase + 200});
        b.extension({xf, yBase + 900}, {xf, yBase + 200});
    } else {
        b.extension({xf, yBase + 1200}, {xf, yBase + 200});
    }
    b.dimension(g.stemBottomWidth, {xf, yBase + 900}, {xb, yBase + 900}, S_::above);
    b.dimension(g.heelLength, {xb, yBase + 900}, {xE, yBase + 900}, S_::above);
    b.dimension(g.baseWidth, {2850, yBase + 1200}, {xE, yBase + 1200}, S_::above);
    b.extension({xb, yBase + 900}, {xb, yBase + 200});
    b.extension({xE, yBase + 1200}, {xE, yBase + 200});
    if (haunch) {
        b.dimension(g.haunchHeight, {xb + 500, yHaunch}, {xb + 500, ySlab}, S_::left);
        b.extension({xb + 100, yHaunch}, {xb + 500, yHaunch});
        b.dimension(g.haunchWidth, {xb, yBase + 600}, {xh, yBase + 600}, S_::above);
        b.extension({xh, yBase + 600}, {xh, yBase + 200});
    }
    if (fence) {
        b.dimension(F, {1350, 2600}, {1350, yTop}, S_::left);
        b.extension({1350, 2600}, {2750, 2600});
    }

    const auto& a = r.partArea;
    // The back face is shifted by the fraction T5/(hs + T5) of the back batter. Example: batter
    // 0.2, T5 0.5, hs 1.5 gives a quarter of it, S(0.05).
    const double xg = xU + S(g.backBatter) * T5 / (double(g.stemRetainedHeight) + T5);
    // Each part is expected only when its area is nonzero; the last one only when its area is
    // positive.
    if (a[stability::kStem] != 0)
        b.f.parts.push_back(
            {"①", {{xT, yTop}, {xU, yTop}, {xb, yHaunch}, {xb, yBase}, {xf, yBase}, {xf, ySlab}}});
    if (a[stability::kHeel] != 0)
        b.f.parts.push_back({"②", {{xb, ySlab}, {xE, yHeelEnd}, {xE, yBase}, {xb, yBase}}});
    if (a[stability::kToe] != 0)
        b.f.parts.push_back({"③", {{2850, yToeEnd}, {xf, ySlab}, {xf, yBase}, {2850, yBase}}});
    if (haunch) b.f.parts.push_back({"④", {{xb, yHaunch}, {xh, ySlab}, {xb, ySlab}}});
    if (a[stability::kBackfill] != 0)
        b.f.parts.push_back({"⑤", {{xg, yBack}, {xE, yBack}, {xE, yHeelEnd}, {xh, ySlab}, {xb, yHaunch}}});
    if (a[stability::kSlopeSoil] != 0) b.f.parts.push_back({"⑥", {{xg, yBack}, {xE, yVirtual}, {xE, yBack}}});
    if (a[stability::kFrontSoil] > 0)
        b.f.parts.push_back(
            {"⑦", {{2850, yFront}, {frontFace(yFront), yFront}, {xf, ySlab}, {2850, yToeEnd}}});

    // The loads: the surcharges' bands and the fence's arrow, where the case counts them.
    const double t = std::tan(beta * 3.14159265358979 / 180);
    // The band stands 10 units per kN/m² above yBack and rises 1200·tan β over 1200 across.
    // Example: q = 10 and tan β = 0.5 give 100 above, ending 600 higher.
    if (g.backSurcharge != 0) {
        const double q = g.backSurcharge;
        b.f.marks.push_back({"上載荷重 " + platform::formatNumber(q, "0.0#") + "kN/m2",
                             {{xg, yBack - 10 * q}, {xg + 1200, yBack - 10 * q - 1200 * t}}});
    }
    if (toe && g.frontSurcharge != 0) {
        const double q = g.frontSurcharge;
        // The front band sits on yFront when the slab is no thicker than the embedment, on ySlab
        // otherwise. It is 700 long for a toe under 1 m with a heel over 0.5 m, 1200 otherwise.
        const double yq = g.slabThicknessAtStem <= g.embedmentDepth ? yFront : ySlab;
        const bool extended = !(g.toeLength < 1 && g.heelLength > 0.5f);
        const std::string value = platform::formatNumber(q, "0.0#") + "kN/m2";
        b.f.marks.push_back({value, {{xf - (extended ? 1200 : 700), yq - 10 * q}, {xf, yq - 10 * q}}});
        // The value label must be headed by the caption text, above it or before it.
        b.f.captions.push_back({"上載荷重 ", value});
    }
    // The fence is a load of the normal case only.
    if (fence && c.page.method == nullptr) {
        const double xc = X(double(g.toeLength) + g.frontBatter + g.stemTopWidth / 2.0);
        b.f.marks.push_back({"フェンス荷重 1kN/m", {{xc, 2600}, {xc + 750, 2600}}});
    } else {
        b.f.absent.push_back("フェンス荷重 1kN/m");
    }
    return b.f;
}

// The section figure of the section chapter's first page.
FigureReading sectionFigure(const projecttest::Project& p, const LayoutCase& c) {
    const auto& g = p.app.geometry;
    const auto& r = p.app.stability;
    const auto& s = p.app.section;
    const double F = g.fenceHeight, T5 = g.stemTopAboveGround, H = g.wallHeight, hs = g.stemRetainedHeight;
    const double L = g.toeLength, Lh = g.heelLength, t2 = g.stemBottomWidth, B = g.baseWidth;
    const float h = platform::toSingle(T5 + H + F);
    // Same scale rule as the wall figure, with the vertical origin at 1700.
    const double scale = h <= 1 ? 0.3f : platform::toSingle(double(h) * 3 / 10);
    const auto X = [&](double x) { return x * 1000 / scale + 2850; };
    const auto Y = [&](double d) { return d * 1000 / scale + 1700; };
    const double q1 = r.maxGroundReaction;
    double k = 100;
    // Picks the reaction scale k. Example: q1 = 250 takes k = 500 at top 200, 1000 at top 300, and
    // stops at 400, so ps = 250·10/1000 = 2.5. For q1 = 100, k stays 100 and ps = 10.
    for (double top = 200, band = 500; q1 > 100 && top - 100 < q1; top += 100, band += 500) k = band;
    const double ps = platform::toSingle(q1 * 10 / k);
    const auto V = [&](int i) { return double(s.groundReactionV[i - 1]) * ps; };
    const auto W = [&](int i) { return double(s.slabLoadW[i - 1]) * ps; };
    // Compared in single precision: the eccentricity within a sixth of the base width.
    const bool trapezoid =
        platform::toSingle(std::fabs(double(r.eccentricity) / B)) <= platform::toSingle(1.0 / 6);
    const bool toePressed = r.eccentricity >= 0;

    Builder b;
    b.f.name = "section figure";
    b.f.page = "－３ 断面の検討";
    using S_ = Side;
    const double yTop = Y(F), yBack = Y(F + T5), yRoot = Y(hs + T5 + F), yb = Y(T5 + H + F);
    if (T5 != 0) b.dimension(T5, {1600, yTop}, {1600, yBack}, S_::left);
    b.dimension(H, {1600, yBack}, {1600, yb}, S_::left);
    b.dimension(hs, {2100, yBack}, {2100, yRoot}, S_::left);
    b.dimension(g.slabThicknessAtStem, {2100, yRoot}, {2100, yb}, S_::left);
    b.extension({1600, yTop}, {2750, yTop});
    if (T5 != 0) b.extension({1600, yBack}, {2750, yBack});
    b.extension({2100, yRoot}, {2750, yRoot});
    b.extension({1600, yb}, {2750, yb});
    if (c.page.fence) {
        b.dimension(F, {1600, 1700}, {1600, yTop}, S_::left);
        b.extension({1600, 1700}, {2750, 1700});
    }
    // The widths hang under the deeper end of the reaction.
    const double yR = yb + (toePressed ? V(1) : V(3));
    const double xt = X(L), xs = X(L + t2), xB = X(B);
    // Distance is taken as a magnitude; contactToRoot compares it with the stem width plus the
    // pressed side's slab.
    const float Xn = std::fabs(r.neutralAxisDistance);
    b.dimension(L, {2850, yR + 900}, {xt, yR + 900}, S_::above);
    b.dimension(t2, {xt, yR + 900}, {xs, yR + 900}, S_::above);
    b.dimension(Lh, {xs, yR + 900}, {xB, yR + 900}, S_::above);
    b.dimension(B, {2850, yR + 1200}, {xB, yR + 1200}, S_::above);
    if (L != 0) {
        b.extension({2850, yR + 200}, {2850, yR + 1200});
        b.extension({xt, yR + 200}, {xt, yR + 900});
    } else {
        b.extension({xt, yR + 200}, {xt, yR + 1200});
    }
    b.extension({xs, yR + 200}, {xs, yR + 900});
    b.extension({xB, yR + 200}, {xB, yR + 1200});
    // Two half-length dimensions of heel or toe with an extension at their middle, all on the row
    // 600 below the reaction.
    const auto halves = [&](bool heel, Side side) {
        const double from = heel ? xs : 2850, middle = heel ? X(B - Lh / 2) : X(L / 2), to = heel ? xB : xt;
        const double half = (heel ? Lh : L) / 2;
        b.dimension(half, {from, yR + 600}, {middle, yR + 600}, side);
        b.dimension(half, {middle, yR + 600}, {to, yR + 600}, side);
        b.extension({middle, yR + 200}, {middle, yR + 600});
    };
    const bool contactToRoot = platform::toSingle(t2 + (toePressed ? L : Lh)) >= Xn;
    // Heel halves: with a trapezoid, for a heel of 1 m or more; when the toe is pressed, when V5
    // (element 4) is nonzero; otherwise, when the contact reaches the root. Toe halves under 1 m:
    // when the toe is pressed and the contact reaches the root, or when the heel is pressed and V6
    // is nonzero.
    if (trapezoid) {
        if (Lh >= 1) halves(true, S_::above);
    } else if (toePressed) {
        if (s.groundReactionV[4] != 0) halves(true, S_::above);
        // Over their line; those of a toe of 1 m or more follow below, once.
        if (contactToRoot && L < 1) halves(false, S_::above);
    } else {
        if (s.groundReactionV[5] != 0 && L < 1) halves(false, S_::above);
        if (contactToRoot) halves(true, S_::above);
    }
    // A toe of 1 m or more gets its halves here, in every case.
    if (L >= 1) halves(false, S_::above);

    // The loads on the slabs, named at the tops of their ordinates (or along the whole load when
    // the two are equal), and the reaction named at the ends of its ordinates.
    const double ys = yRoot, yeH = Y(hs + T5 + g.slabThicknessAtStem - g.heelEndThickness + F);
    const double yt = Y(g.exposedHeight + T5 + g.frontSoilDepth + F);
    const double yeT =
        Y(g.exposedHeight + T5 + g.frontSoilDepth + g.slabThicknessAtStem - g.toeEndThickness + F);
    // A zero-length segment, so a label's distance to it is its distance to the point.
    const auto point = [](double x, double y) { return Segment{{x, y}, {x, y}}; };
    if (Lh != 0) {
        // Equal loads at both ends give one W1 mark along the whole load; otherwise W1 and W2 are
        // points at the ordinates' tops.
        if (s.slabLoadW[0] == s.slabLoadW[1]) {
            b.f.marks.push_back({"W1", {{xs, ys - W(1)}, {xB, yeH - W(2)}}});
        } else {
            b.f.marks.push_back({"W1", point(xs, ys - W(1))});
            b.f.marks.push_back({"W2", point(xB, yeH - W(2))});
        }
    }
    if (L != 0) {
        if (s.slabLoadW[2] == s.slabLoadW[3]) {
            b.f.marks.push_back({"W3", {{2850, yeT - W(4)}, {xt, yt - W(3)}}});
        } else {
            b.f.marks.push_back({"W3", point(xt, yt - W(3))});
            b.f.marks.push_back({"W4", point(2850, yeT - W(4))});
        }
    }
    const double xHeelMiddle = X(B - Lh / 2), xToeMiddle = X(L / 2);
    // With a trapezoid, V5 stands at the mean of V2 and V3; otherwise at its own ordinate.
    const double v5 = trapezoid ? (V(2) + V(3)) / 2 : V(5);
    const std::vector<MarkReading> reaction{
        {"V1", point(2850, yb + V(1))},      {"V2", point(xs, yb + V(2))},
        {"V3", point(xB, yb + V(3))},        {"V4", point(xt, yb + V(4))},
        {"V5", point(xHeelMiddle, yb + v5)}, {"V6", point(xToeMiddle, yb + V(6))}};
    for (const MarkReading& m : reaction) b.f.marks.push_back(m);
    const double pv = double(r.countedActiveVertical) + r.countedSurchargeVertical;
    // Pv is a vertical mark 500 long ending 250 above the heel-end load's top, expected only with
    // a heel and a nonzero counted vertical.
    if (Lh != 0 && pv != 0) {
        const double tip = yeH - W(2) - 250;
        b.f.marks.push_back({"Pv", {{xB, tip - 500}, {xB, tip}}});
    }
    // Only a fence page with no method expects the fence load; otherwise its label must not
    // appear.
    if (c.page.fence && c.page.method == nullptr) {
        const double xc = X(L + g.frontBatter + g.stemTopWidth / 2.0);
        b.f.marks.push_back({"フェンス荷重 1kN/m", {{xc, 1700}, {xc + 750, 1700}}});
    } else {
        b.f.absent.push_back("フェンス荷重 1kN/m");
    }
    return b.f;
}

// The reinforcement drawing.
FigureReading drawing(const projecttest::Project& p) {
    const auto& w = p.app.geometry;
    const float width = w.stemBottomWidth + w.toeLength + w.heelLength;
    // 0.28 up to a width of 1.6 m, else 0.22 per metre. Example: width 2 gives 0.44.
    float scale = width <= 1.6f ? static_cast<float>(2.8 / 10) : static_cast<float>(double(width) * 2.2 / 10);
    // A wall too tall for its scale is drawn smaller, its lowest value clear of the page number.
    const double room = 15600 - 3500 - (2300 + 220 + 220) - (w.keyHeight != 0 ? 500 : 0);
    const double depth = double(w.wallHeight) + w.stemTopAboveGround;
    // The scale is widened so the depth fills exactly the room. Example: depth 5 at scale 0.44 is
    // about 11364 units, over 9360, so the scale becomes 5000/9360 ≈ 0.534.
    if (depth * 1000 / scale > room) scale = static_cast<float>(depth * 1000 / room);
    // Positions are rounded through single precision.
    const auto X = [&](double x) { return double(platform::toSingle(x * 1000 / scale + 4000)); };
    const auto Y = [&](double y) { return double(platform::toSingle(y * 1000 / scale + 3500)); };
    const double toeX = w.toeLength, frontTopX = double(w.toeLength) + w.frontBatter;
    const double backTopX = frontTopX + w.stemTopWidth, backX = double(w.toeLength) + w.stemBottomWidth;
    const double slabY = double(w.stemRetainedHeight) + w.stemTopAboveGround;
    const double bottomY = double(w.wallHeight) + w.stemTopAboveGround;
    const bool key = w.keyHeight != 0;
    // With a key, the base rows move 500 further down.
    const double D = Y(bottomY) + (key ? 500 : 0);

    Builder b;
    b.f.name = "drawing";
    b.f.page = "－４ 略配筋図";
    using S_ = Side;
    // The top widths stand on the row at 2500, with extensions down to 3000.
    b.dimension(w.stemTopWidth, {X(frontTopX), 2500}, {X(backTopX), 2500}, S_::above);
    b.extension({X(frontTopX), 2500}, {X(frontTopX), 3000});
    b.extension({X(backTopX), 2500}, {X(backTopX), 3000});
    if (w.frontBatter != 0) {
        b.dimension(w.frontBatter, {X(toeX), 2500}, {X(frontTopX), 2500}, S_::above);
        b.extension({X(toeX), 2500}, {X(toeX), 3000});
    }
    const double yGround = Y(w.stemTopAboveGround), yBottom = Y(bottomY);
    // The above-ground part and wall height take the outer column at 1200; the stem and slab
    // heights take the inner at 1700.
    if (w.stemTopAboveGround != 0) b.dimension(w.stemTopAboveGround, {1200, 3500}, {1200, yGround}, S_::left);
    b.dimension(w.wallHeight, {1200, yGround}, {1200, yBottom}, S_::left);
    b.dimension(w.stemRetainedHeight, {1700, yGround}, {1700, Y(slabY)}, S_::left);
    b.dimension(w.slabThicknessAtStem, {1700, Y(slabY)}, {1700, yBottom}, S_::left);
    b.extension({1200, 3500}, {2350, 3500});
    if (w.stemTopAboveGround != 0) b.extension({1200, yGround}, {2350, yGround});
    b.extension({1700, Y(slabY)}, {2350, Y(slabY)});
    b.extension({1200, yBottom}, {2350, yBottom});
    if (key) {
        const double yKey = Y(bottomY + w.keyHeight);
        b.dimension(w.keyHeight, {1200, yBottom}, {1200, yKey}, S_::left);
        b.extension({1200, yKey}, {2750, yKey});
    }
    const double endX = X(w.baseWidth);
    // Part widths on the row D + 2000, the full base width on D + 2500, and the key's on D + 1500.
    if (w.toeLength != 0) b.dimension(w.toeLength, {4000, D + 2000}, {X(toeX), D + 2000}, S_::above);
    b.dimension(w.stemBottomWidth, {X(toeX), D + 2000}, {X(backX), D + 2000}, S_::above);
    b.dimension(w.heelLength, {X(backX), D + 2000}, {endX, D + 2000}, S_::above);
    b.dimension(w.baseWidth, {4000, D + 2500}, {endX, D + 2500}, S_::above);
    if (w.toeLength != 0) {
        b.extension({4000, D + 1000}, {4000, D + 2500});
        b.extension({X(toeX), D + 1000}, {X(toeX), D + 2000});
    } else {
        b.extension({X(toeX), D + 1000}, {X(toeX), D + 2500});
    }
    b.extension({X(backX), D + 1000}, {X(backX), D + 2000});
    b.extension({endX, D + 1000}, {endX, D + 2500});
    if (key) {
        const double kp = X(w.keyPosition), kb = X(double(w.keyPosition) + w.keyWidth);
        b.dimension(w.keyPosition, {4000, D + 1500}, {kp, D + 1500}, S_::above);
        b.dimension(w.keyWidth, {kp, D + 1500}, {kb, D + 1500}, S_::above);
        b.extension({kb, D + 1500}, {kb, D + 1000});
        b.extension({kp, D + 1500}, {kp, D + 1000});
    }
    return b.f;
}

}  // namespace

// Clips the segment's parameter range against the open box, axis by axis. It is true only when
// some positive length lies strictly inside, so touching an edge or corner does not count.
// Example: segment (0,5)–(20,5), box x 5–10, y 0–10: t narrows to 0.25–0.5, and y = 5 lies inside,
// so true.
bool through(const Segment& s, const TextExtent& b) {
    double t0 = 0, t1 = 1;
    const auto clip = [&](double d, double from, double lo, double hi) {
        // A segment parallel to this axis must start strictly between the box's sides.
        if (d == 0) return from > lo && from < hi;
        const double a = (lo - from) / d, c = (hi - from) / d;
        t0 = std::max(t0, std::min(a, c));
        t1 = std::min(t1, std::max(a, c));
        return t0 < t1;
    };
    return clip(s.b.x - s.a.x, s.a.x, b.left, b.right) && clip(s.b.y - s.a.y, s.a.y, b.top, b.bottom);
}

std::vector<FigureReading> figureReadings(const projecttest::Project& p, const LayoutCase& c) {
    // Readings come in a fixed order: wall figure, section figure, drawing; the drawing does not
    // use the case.
    return {wallFigure(p, c), sectionFigure(p, c), drawing(p)};
}

std::vector<std::string> readingFaults(const platform::DisplayList& sheet, const FigureReading& f) {
    // Builds one Reader per call, so the sheet and reading need only last for the call.
    return Reader(sheet, f).faults();
}

}  // namespace layouttest
