#include "report/figure_labels.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/page_recorder.h"

namespace report {
namespace {

using platform::TextExtent;
using Kind = FigureLine::Kind;
using Place = FigureLabels::Place;

// What a label keeps clear of a line beside it, and a dimension line of a number it would pass
// through, on either side.
constexpr double kLineClearance = 40;
// What a moved label keeps clear of the labels beside it: labels that abut read as one.
constexpr double kLabelGap = 60;
// A dimension line that would show less than this beside its number keeps the number outside.
constexpr double kLeastShown = 100;
// How far from its dimension line a number may stand.
constexpr double kOwnReach = 300;
// Numbers of two rows of dimensions standing level closer than this read as one row.
constexpr double kRowsApart = 180;
// How far past its line's end a number stands before it reads as another's: farther, it first looks
// for room on the other side of its line.
constexpr double kNearEnd = 400;
// How far past its line's end a number goes looking for room.
constexpr double kFarthestOut = 1500;
// Farther than any page reaches: a band across the whole figure.
constexpr double kFar = 1e7;
// Coordinates reach the page in single precision: a line this close to a box's edge runs along it.
constexpr double kRounding = 0.5;

// Moves, the least first; of equal ones, the first found.
void leastFirst(std::vector<Place>& moves) {
    std::stable_sort(moves.begin(), moves.end(), [](const Place& a, const Place& b) {
        return std::abs(a.dx) + std::abs(a.dy) < std::abs(b.dx) + std::abs(b.dy);
    });
}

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
std::optional<std::pair<double, double>> through(const TextExtent& b, const FigureLine& l) {
    return through(b, l.x1, l.y1, l.x2 - l.x1, l.y2 - l.y1);
}
bool crosses(const FigureLine& l, const TextExtent& b) { return through(b, l).has_value(); }
bool crossesInside(const FigureLine& l, const TextExtent& b) { return crosses(l, grown(b, -kRounding)); }
bool comesNear(const FigureLine& l, const TextExtent& b) {
    return crosses(l, grown(b, kLineClearance - kRounding));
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
// A dimension line too short to show beside the number over it.
bool tooShortFor(const FigureLine& l, const TextExtent& b) {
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

// The place of one label among what the figure holds.
class Search {
public:
    // `undrawn`: the first of the lines still to be drawn; `number`: the label is a dimension's
    // number, which keeps to its dimension line.
    Search(const FigureContent& c, const TextExtent& box, std::string_view text, std::size_t undrawn,
           bool number, const std::vector<LeaderPoint>& leader)
        : c_(c), box_(box), fullWidth_(hasFullWidth(text)), ink_(ink(box)), leader_(leader) {
        // A label its leader starts at or beside cannot be cleared by moving.
        if (!leader.empty()) {
            const TextExtent anchor{leader[0].x, leader[0].y, leader[0].x, leader[0].y};
            for (std::size_t i = 0; i < c.labels.size(); ++i)
                if (!grown(c.labels[i].box, kLineClearance).overlaps(anchor)) leaderKeepsOff_.push_back(i);
        }
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const FigureLine& l = c.lines[i];
            // A dimension line not yet drawn can be broken under the label, an extension line at its
            // free end.
            const bool breakable = i >= undrawn && (l.kind == Kind::dimension ||
                                                    (l.kind == Kind::extension && freeEndUnder(c, l, ink_)));
            Rule r;
            if (crossesInside(l, ink_)) {
                if (breakable && !(l.kind == Kind::dimension && tooShortFor(l, ink_))) {
                    r = Rule::underIt;
                    if (number && !own_ && l.kind == Kind::dimension) own_ = &l;
                } else {
                    if (number && l.kind == Kind::dimension && (horizontal(l) || vertical(l)) && !shortOwn_)
                        shortOwn_ = &l;
                    r = Rule::offIt;
                }
            } else if (comesNear(l, ink_)) {
                r = breakable && l.kind == Kind::extension ? Rule::overItsEnd : Rule::itsSide;
                if (number && l.kind == Kind::dimension && !own_) own_ = &l;
            } else {
                r = Rule::clearOf;
            }
            rules_.push_back(r);
        }
        if (shortOwn_) own_ = shortOwn_;
        if (number && !own_) own_ = nearestDimension();
        if (straightOwn()) findColumns();
    }

    // A number whose dimension line runs across or up the figure.
    bool straightOwn() const { return own_ && (horizontal(*own_) || vertical(*own_)); }
    bool moved(const TextExtent& b) const { return b.left != box_.left || b.top != box_.top; }

    // The number's dimension line, an index into the figure's lines; -1 for a label.
    std::ptrdiff_t dimension() const { return own_ ? own_ - c_.lines.data() : -1; }

    Place find() const {
        const std::vector<Place> all = moves();
        // A number over a line too short to show beside it is never legal there: it moves off the
        // line, beside it or past an end, as any label.
        if (legal(box_, Keep::sides)) return {};
        if (const auto m = leastMove(all, Keep::sides)) return *m;
        if (const auto m = leastMove(twoWays(all), Keep::sides)) return *m;
        if (straightOwn()) {
            // Past an end near it, on its side of the line or else on the other; then farther out.
            if (const auto m = beyondAnEnd(true, {}, true)) return *m;
            if (const auto m = beyondAnEnd(true, otherSide(), true)) return *m;
            if (const auto m = beyondAnEnd(true)) return *m;
            if (const auto m = acrossOwn()) return *m;
            if (const auto m = beyondAnEnd(false)) return *m;
        }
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

    bool clearOfLabels(const TextExtent& b) const {
        return b.left >= 0 && b.top >= 0 &&
               std::none_of(c_.labels.begin(), c_.labels.end(),
                            [&](const auto& p) { return widened(p.box).overlaps(b); }) &&
               leaderClear({b.left - box_.left, b.top - box_.top});
    }

    // The leader's stretches once its label moves by m: the first from the anchor, which stays.
    std::vector<FigureLine> legs(Place m) const {
        std::vector<FigureLine> out;
        for (std::size_t i = 1; i < leader_.size(); ++i) {
            const Place from = i == 1 ? Place{} : m;
            out.push_back({leader_[i - 1].x + from.dx, leader_[i - 1].y + from.dy, leader_[i].x + m.dx,
                           leader_[i].y + m.dy});
        }
        return out;
    }

    bool leaderClear(Place m) const {
        for (const FigureLine& l : legs(m))
            for (std::size_t i : leaderKeepsOff_)
                if (comesNear(l, c_.labels[i].box)) return false;
        return true;
    }

    // The moves that bring the leader to pass a label in its way at its clearance: its first
    // stretch turns about the anchor past a corner; the others go with the label past an edge.
    void leaderMoves(std::vector<Place>& out) const {
        if (leader_.size() < 2) return;
        const LeaderPoint a = leader_[0], p = leader_[1];
        for (std::size_t i : leaderKeepsOff_) {
            const TextExtent g = grown(c_.labels[i].box, kLineClearance);
            for (const double cx : {g.left, g.right}) {
                for (const double cy : {g.top, g.bottom}) {
                    if (cy != a.y) out.push_back({a.x + (cx - a.x) * (p.y - a.y) / (cy - a.y) - p.x, 0});
                    if (cx != a.x) out.push_back({0, a.y + (cy - a.y) * (p.x - a.x) / (cx - a.x) - p.y});
                }
            }
            for (std::size_t k = 2; k < leader_.size(); ++k) {
                const LeaderPoint u = leader_[k - 1], v = leader_[k];
                out.push_back({g.right - std::min(u.x, v.x), 0});
                out.push_back({g.left - std::max(u.x, v.x), 0});
                out.push_back({0, g.bottom - std::min(u.y, v.y)});
                out.push_back({0, g.top - std::max(u.y, v.y)});
            }
        }
    }

    // The dimension line a number stands beside, a little off it: the nearest that runs along it;
    // of a row of lines, the one it stands most over.
    const FigureLine* nearestDimension() const {
        const FigureLine* best = nullptr;
        double least = kOwnReach, most = 0;
        for (const FigureLine& l : c_.lines) {
            if (l.kind != Kind::dimension) continue;
            double d = kOwnReach, over = 0;
            if (horizontal(l)) {
                over = std::min(std::max(l.x1, l.x2), ink_.right) - std::max(std::min(l.x1, l.x2), ink_.left);
                if (over > 0) d = std::min(std::abs(l.y1 - ink_.top), std::abs(l.y1 - ink_.bottom));
            }
            if (vertical(l)) {
                over = std::min(std::max(l.y1, l.y2), ink_.bottom) - std::max(std::min(l.y1, l.y2), ink_.top);
                if (over > 0) d = std::min(std::abs(l.x1 - ink_.left), std::abs(l.x1 - ink_.right));
            }
            if (d < least - kRounding || (d < least + kRounding && over > most))
                least = d, most = over, best = &l;
        }
        return best;
    }

    // What a place keeps to: the labels only; the lines as well; and its side of every line.
    enum class Keep { labels, clear, sides };

    bool legal(const TextExtent& b, Keep keep) const {
        if (!clearOfLabels(b)) return false;
        if (keep == Keep::labels) return true;
        if (inAnotherColumn(b) || besideAnotherRow(b) || (keep == Keep::sides && farPastAnEnd(b)))
            return false;
        const TextExtent swept = keep == Keep::sides ? hull(ink_, ink(b)) : ink(b);
        for (std::size_t i = 0; i < rules_.size(); ++i) {
            const FigureLine& l = c_.lines[i];
            switch (rules_[i]) {
                case Rule::underIt: break;
                case Rule::offIt:
                    if (comesNear(l, ink(b))) return false;
                    break;
                case Rule::itsSide:
                    if (crossesInside(l, ink(b)) || alongItsSide(l, ink(b)) || crossesInside(l, swept))
                        return false;
                    break;
                case Rule::overItsEnd:
                    if (comesNear(l, ink(b)) && !freeEndUnder(c_, l, ink(b))) return false;
                    break;
                case Rule::clearOf:
                    if (comesNear(l, ink(b)) || crossesInside(l, swept)) return false;
                    break;
            }
        }
        return true;
    }

    // The field between the extension lines of each dimension parallel to the number's own, up to
    // its line: a number that moves into another dimension's field reads as that one's. A field
    // that holds the own line (an overall width over its parts) is the number's too.
    void findColumns() {
        const bool across = horizontal(*own_);
        const auto at = [&](double v, double w) { return across ? std::pair{v, w} : std::pair{w, v}; };
        const auto reach = [&](double along, double level) -> std::optional<std::pair<double, double>> {
            for (const FigureLine& e : c_.lines) {
                if (e.kind != Kind::extension || !(across ? vertical(e) : horizontal(e))) continue;
                const auto [v1, w1] = at(e.x1, e.y1);
                const double w2 = across ? e.y2 : e.x2;
                if (std::abs(v1 - along) < kRounding && std::min(w1, w2) - kRounding <= level &&
                    level <= std::max(w1, w2) + kRounding)
                    return std::pair{std::min(w1, w2), std::max(w1, w2)};
            }
            return std::nullopt;
        };
        const auto [ownV, ownW] = at((own_->x1 + own_->x2) / 2, (own_->y1 + own_->y2) / 2);
        for (const FigureLine& l : c_.lines) {
            if (&l == own_ || l.kind != Kind::dimension || !(across ? horizontal(l) : vertical(l))) continue;
            const auto [v1, level] = at(l.x1, l.y1);
            const double v2 = across ? l.x2 : l.y2;
            const auto a = reach(std::min(v1, v2), level), b = reach(std::max(v1, v2), level);
            if (!a || !b) continue;
            const double w0 = std::max(a->first, b->first), w1 = std::min(a->second, b->second);
            const double v0 = std::min(v1, v2), vEnd = std::max(v1, v2);
            if (ownV > v0 - kRounding && ownV < vEnd + kRounding && ownW > w0 - kRounding &&
                ownW < w1 + kRounding)
                continue;
            columns_.push_back(across ? TextExtent{v0, w0, vEnd, w1} : TextExtent{w0, v0, w1, vEnd});
        }
    }

    // A moved number whose middle stands in another dimension's field.
    bool inAnotherColumn(const TextExtent& b) const {
        if (!moved(b)) return false;
        const TextExtent i = ink(b);
        const double x = (i.left + i.right) / 2, y = (i.top + i.bottom) / 2;
        return std::any_of(columns_.begin(), columns_.end(), [&](const TextExtent& c) {
            return x > c.left && x < c.right && y > c.top && y < c.bottom;
        });
    }

    // A dimension line on the same row or column as the number's own.
    bool alongOwn(const FigureLine& l) const {
        if (horizontal(*own_)) return horizontal(l) && std::abs(l.y1 - own_->y1) < kRounding;
        return vertical(l) && std::abs(l.x1 - own_->x1) < kRounding;
    }

    // A moved number standing farther than kNearEnd past an end of its own line.
    bool farPastAnEnd(const TextExtent& b) const {
        if (!straightOwn() || !moved(b)) return false;
        const TextExtent i = ink(b);
        if (horizontal(*own_))
            return i.right < std::min(own_->x1, own_->x2) - kNearEnd ||
                   i.left > std::max(own_->x1, own_->x2) + kNearEnd;
        return i.bottom < std::min(own_->y1, own_->y2) - kNearEnd ||
               i.top > std::max(own_->y1, own_->y2) + kNearEnd;
    }

    // A number level with the number of a parallel dimension on another row, and so close beside it
    // that the two read as one row (the numbers are read across, whichever way their lines run).
    bool besideAnotherRow(const TextExtent& b) const {
        if (!straightOwn()) return false;
        const bool across = horizontal(*own_);
        const TextExtent i = ink(b);
        return std::any_of(c_.labels.begin(), c_.labels.end(), [&](const PlacedLabel& p) {
            if (p.dimension < 0) return false;
            const FigureLine& l = c_.lines[static_cast<std::size_t>(p.dimension)];
            if (&l == own_ || alongOwn(l) || !(across ? horizontal(l) : vertical(l))) return false;
            const TextExtent o = report::ink(p.box, hasFullWidth(p.text));
            return o.top < i.bottom && i.top < o.bottom && o.left - kRowsApart < i.right &&
                   i.left < o.right + kRowsApart;
        });
    }

    // Outside the number's own dimension line: past one of its ends, on its extension, clear of
    // every other line and label and not beside another row's number.
    bool legalOutside(const TextExtent& b) const {
        if (!clearOfLabels(b) || inAnotherColumn(b) || besideAnotherRow(b)) return false;
        return std::none_of(c_.lines.begin(), c_.lines.end(),
                            [&](const FigureLine& l) { return &l != own_ && comesNear(l, ink(b)); });
    }

    // The moves that bring an edge of the label to an edge of a label in its way or to a line's
    // clearance, across or along.
    std::vector<Place> moves() const {
        std::vector<Place> out;
        for (const PlacedLabel& p : c_.labels) {
            const TextExtent o = widened(p.box);
            out.push_back({o.right - box_.left, 0});
            out.push_back({o.left - box_.right, 0});
            out.push_back({0, o.bottom - box_.top});
            out.push_back({0, o.top - box_.bottom});
        }
        leaderMoves(out);
        for (std::size_t i = 0; i < rules_.size(); ++i) {
            if (rules_[i] == Rule::underIt) continue;
            const FigureLine& l = c_.lines[i];
            const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
            const double c = kLineClearance;
            if (const auto s = through(band(true), l)) {
                const double xa = l.x1 + dx * s->first, xb = l.x1 + dx * s->second;
                out.push_back({std::min(xa, xb) - c - ink_.right, 0});
                out.push_back({std::max(xa, xb) + c - ink_.left, 0});
            }
            if (const auto s = through(band(false), l)) {
                const double ya = l.y1 + dy * s->first, yb = l.y1 + dy * s->second;
                out.push_back({0, std::min(ya, yb) - c - ink_.bottom});
                out.push_back({0, std::max(ya, yb) + c - ink_.top});
            }
        }
        leastFirst(out);
        return out;
    }

    // The least moves across joined with the least up or down, for a label between two lines.
    static std::vector<Place> twoWays(const std::vector<Place>& moves) {
        constexpr std::size_t kEach = 12;
        std::vector<double> across, down;
        for (const Place& m : moves) {
            if (m.dx != 0 && across.size() < kEach) across.push_back(m.dx);
            if (m.dy != 0 && down.size() < kEach) down.push_back(m.dy);
        }
        std::vector<Place> out;
        for (double dx : across)
            for (double dy : down) out.push_back({dx, dy});
        leastFirst(out);
        return out;
    }

    std::optional<Place> leastMove(const std::vector<Place>& moves, Keep keep) const {
        for (const Place& m : moves)
            if (legal(shifted(box_, m), keep)) return m;
        return std::nullopt;
    }

    // The move to the other side of its own line.
    Place otherSide() const {
        const double c = kLineClearance;
        Place m;
        if (horizontal(*own_)) {
            m.dy = ink_.bottom <= own_->y1 ? own_->y1 + c - ink_.top : own_->y1 - c - ink_.bottom;
        } else {
            m.dx = ink_.right <= own_->x1 ? own_->x1 + c - ink_.left : own_->x1 - c - ink_.right;
        }
        return m;
    }

    // Over its own stretch still, on the other side of its line: for a number in a row of short
    // lines, where past an end it would pass another's number.
    std::optional<Place> acrossOwn() const {
        const Place m = otherSide();
        if (legal(shifted(box_, m), Keep::clear)) return m;
        return std::nullopt;
    }

    // Along the own line past its nearer end with room: from just past the end outward, to each
    // edge of what is in the way. `inOrder`: no farther than the next line of its row; `side`: the
    // move to the side of the line it stands on, none for its own; `near`: within kNearEnd of the end.
    std::optional<Place> beyondAnEnd(bool inOrder, Place side = {}, bool near = false) const {
        const bool across = horizontal(*own_);
        const double lo = across ? std::min(own_->x1, own_->x2) : std::min(own_->y1, own_->y2);
        const double hi = across ? std::max(own_->x1, own_->x2) : std::max(own_->y1, own_->y2);
        const TextExtent box = shifted(box_, side), inked = ink(box);
        // The label's near and far edge along the line: of its box toward labels, of its ink toward lines.
        const double from = across ? box.left : box.top, to = across ? box.right : box.bottom;
        const double inkFrom = across ? inked.left : inked.top, inkTo = across ? inked.right : inked.bottom;
        const double c = kLineClearance;
        // How far the label goes to stand just before or after each thing in its way.
        std::vector<double> before{lo - c - inkTo}, after{hi + c - inkFrom};
        const auto edges = [&](double low, double high, double near, double far) {
            if (low - far < before.front()) before.push_back(low - far);
            if (high - near > after.front()) after.push_back(high - near);
        };
        for (const PlacedLabel& p : c_.labels) {
            const TextExtent o = widened(p.box);
            across ? edges(o.left, o.right, from, to) : edges(o.top, o.bottom, from, to);
        }
        for (const FigureLine& l : c_.lines) {
            if (const auto s = through(band(across, inked), l)) {
                const double a = across ? l.x1 + (l.x2 - l.x1) * s->first : l.y1 + (l.y2 - l.y1) * s->first;
                const double b = across ? l.x1 + (l.x2 - l.x1) * s->second : l.y1 + (l.y2 - l.y1) * s->second;
                edges(std::min(a, b) - c, std::max(a, b) + c, inkFrom, inkTo);
            }
        }
        // The row goes on past an end in the next dimension line along it: a number goes no farther
        // than that line's near end, so that numbers past the ends keep the order of their lines,
        // and none stands past an end its neighbour's line joins.
        double lowest = -kFar, highest = kFar;
        for (const FigureLine& l : c_.lines) {
            if (&l == own_ || l.kind != Kind::dimension || !alongOwn(l)) continue;
            const double l0 = across ? std::min(l.x1, l.x2) : std::min(l.y1, l.y2);
            const double l1 = across ? std::max(l.x1, l.x2) : std::max(l.y1, l.y2);
            if (l1 <= lo + kRounding) lowest = std::max(lowest, l1);
            if (l0 >= hi - kRounding) highest = std::min(highest, l0);
        }
        const auto first = [&](std::vector<double> shifts, bool down, bool inOrder) -> std::optional<double> {
            std::stable_sort(shifts.begin(), shifts.end(),
                             [&](double a, double b) { return down ? a > b : a < b; });
            for (double d : shifts) {
                if (std::abs(d - shifts.front()) > kFarthestOut) break;
                if (inOrder && (down ? inkFrom + d < lowest : inkTo + d > highest)) break;
                const Place m = across ? Place{d, 0} : Place{0, d};
                if (legalOutside(shifted(box, m)) && !(near && farPastAnEnd(shifted(box, m)))) return d;
            }
            return std::nullopt;
        };
        const auto b = first(before, true, inOrder), a = first(after, false, inOrder);
        if (!a && !b) return std::nullopt;
        const double d = !a ? *b : !b ? *a : std::abs(*b) <= std::abs(*a) ? *b : *a;
        return across ? Place{side.dx + d, side.dy} : Place{side.dx, side.dy + d};
    }

    TextExtent ink(const TextExtent& b) const { return report::ink(b, fullWidth_); }

    // The strip the label's ink sweeps, with its clearance, moving across (or up and down) the figure.
    TextExtent band(bool across) const { return band(across, ink_); }
    static TextExtent band(bool across, const TextExtent& inked) {
        const double c = kLineClearance;
        return across ? TextExtent{-kFar, inked.top - c, kFar, inked.bottom + c}
                      : TextExtent{inked.left - c, -kFar, inked.right + c, kFar};
    }

    const FigureContent& c_;
    const TextExtent box_;
    const bool fullWidth_;
    const TextExtent ink_;
    const std::vector<LeaderPoint>& leader_;
    std::vector<std::size_t> leaderKeepsOff_;  // the labels the leader keeps clear of
    std::vector<Rule> rules_;
    const FigureLine* own_ = nullptr;
    const FigureLine* shortOwn_ = nullptr;
    std::vector<TextExtent> columns_;  // other dimensions' fields
};

void drawAround(platform::ReportTarget& target, const FigureLine& l, const std::vector<PlacedLabel>& labels) {
    // The stretches of the line that pass through a label, each with a clearance either side.
    std::vector<std::pair<double, double>> hidden;
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const double length = std::hypot(dx, dy);
    for (const PlacedLabel& p : labels) {
        if (length == 0 || !through(p.box, l)) continue;
        if (const auto wider = through(grown(p.box, kLineClearance), l)) hidden.push_back(*wider);
    }
    std::sort(hidden.begin(), hidden.end());
    // A piece of an extension line left shorter than a label's clearance reads as a stray mark:
    // it goes too.
    const auto piece = [&](double t0, double t1) {
        if (hidden.empty() || l.kind != Kind::extension || (t1 - t0) * length >= kLineClearance)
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

}  // namespace

FigureLabels::FigureLabels(platform::ReportTarget& target, FigureContent earlier)
    : target_(target), content_(std::move(earlier)), drawn_(content_.lines.size()) {}

Place FigureLabels::print(double x, double y, std::string_view text, const std::vector<LeaderPoint>& leader) {
    return printAt(x, y, text, false, leader);
}

Place FigureLabels::printNumber(double x, double y, std::string_view text) {
    return printAt(x, y, text, true);
}

Place FigureLabels::place(double x, double y, std::string_view text, bool number,
                          const std::vector<LeaderPoint>& leader) {
    const TextExtent box = platform::textExtent(x, y, text, target_.fontSize());
    if (box.right <= box.left) return {};
    const Search search(content_, box, text, drawn_, number, leader);
    const Place best = search.find();
    content_.labels.push_back({shifted(box, best), std::string(text), number ? search.dimension() : -1});
    return best;
}

Place FigureLabels::printAt(double x, double y, std::string_view text, bool number,
                            const std::vector<LeaderPoint>& leader) {
    const Place place = this->place(x, y, text, number, leader);
    // The first stretch from the anchor, which stays; the others go with the label. Its points
    // reach the page in single precision.
    const auto single = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    for (std::size_t i = 1; i < leader.size(); ++i) {
        const Place from = i == 1 ? Place{} : place;
        line(single(leader[i - 1].x + from.dx), single(leader[i - 1].y + from.dy),
             single(leader[i].x + place.dx), single(leader[i].y + place.dy));
    }
    target_.setCurrentX(x + place.dx);
    target_.setCurrentY(y + place.dy);
    target_.print({text});
    return place;
}

void FigureLabels::line(double x1, double y1, double x2, double y2) {
    target_.line(x1, y1, x2, y2);
    content_.lines.push_back({x1, y1, x2, y2, Kind::outline});
}

void FigureLabels::dimensionLine(double x1, double y1, double x2, double y2) {
    content_.lines.push_back({x1, y1, x2, y2, Kind::dimension});
}

void FigureLabels::extensionLine(double x1, double y1, double x2, double y2) {
    content_.lines.push_back({x1, y1, x2, y2, Kind::extension});
}

void FigureLabels::drawDimensions() {
    for (; drawn_ < content_.lines.size(); ++drawn_) {
        const FigureLine& l = content_.lines[drawn_];
        if (l.kind == Kind::outline) continue;
        drawAround(target_, l, content_.labels);
        // The position ends at the line's end, as after a line drawn whole.
        target_.setCurrentX(l.x2);
        target_.setCurrentY(l.y2);
    }
}

}  // namespace report
