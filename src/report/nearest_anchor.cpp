#include "report/nearest_anchor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>

namespace report {
namespace {

// Squares this much larger (relatively) than another stand for longer lengths whatever their
// rounding.
constexpr double kSquareTolerance = 1e-9;

// How far a value lies outside [lo, hi]: 0 within.
double outside(double v, double lo, double hi) { return std::max({lo - v, 0.0, v - hi}); }

constexpr double kEndless = std::numeric_limits<double>::infinity();

// Every column is looked at for the nearest anchor.
constexpr std::size_t kAll = static_cast<std::size_t>(-1);

}  // namespace

NearestAnchor::NearestAnchor(std::vector<LeaderPoint> anchors) : anchors_(std::move(anchors)) {
    // By column, then by row, then as given. A part's anchors come so already.
    const auto before = [](LeaderPoint p, LeaderPoint q) { return p.x < q.x || (p.x == q.x && p.y < q.y); };
    std::vector<std::size_t> order(anchors_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (!std::is_sorted(anchors_.begin(), anchors_.end(), before))
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t i, std::size_t k) { return before(anchors_[i], anchors_[k]); });
    // The rows are few: each found among those found so far.
    for (const LeaderPoint& p : anchors_) {
        const auto at = std::lower_bound(rows_.begin(), rows_.end(), p.y);
        if (at == rows_.end() || *at != p.y) rows_.insert(at, p.y);
    }
    row_.reserve(order.size());
    given_.reserve(order.size());
    for (const std::size_t i : order) {
        if (xs_.empty() || xs_.back() != anchors_[i].x) {
            xs_.push_back(anchors_[i].x);
            columns_.push_back({given_.size(), given_.size()});
        }
        row_.push_back(static_cast<std::size_t>(std::lower_bound(rows_.begin(), rows_.end(), anchors_[i].y) -
                                                rows_.begin()));
        given_.push_back(i);
        columns_.back().to = given_.size();
    }
    countAbove();
    finite_ = std::all_of(anchors_.begin(), anchors_.end(),
                          [](LeaderPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); });
    takeBounds();
}

void NearestAnchor::takeBounds() {
    bounds_ = {kEndless, kEndless, -kEndless, -kEndless};
    for (const LeaderPoint& p : anchors_) {
        bounds_.left = std::min(bounds_.left, p.x), bounds_.right = std::max(bounds_.right, p.x);
        bounds_.top = std::min(bounds_.top, p.y), bounds_.bottom = std::max(bounds_.bottom, p.y);
    }
}

void NearestAnchor::countAbove() {
    // Of each column, its anchors on each row, counted one past the row and then summed up the
    // column: those above each row.
    const std::size_t n = rows_.size() + 1;
    above_.assign(columns_.size() * n, 0);
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        std::size_t* above = above_.data() + c * n;
        for (std::size_t k = columns_[c].from; k < columns_[c].to; ++k) ++above[row_[k] + 1];
        for (std::size_t r = 1; r < n; ++r) above[r] += above[r - 1];
    }
    least_.resize(columns_.size());
    across_.resize(columns_.size());
}

std::size_t NearestAnchor::firstColumn(double lo, double hi) const {
    return finite_ && std::isfinite(lo) && std::isfinite(hi)
               ? static_cast<std::size_t>(
                     std::partition_point(xs_.begin(), xs_.end(), [&](double x) { return x < lo; }) -
                     xs_.begin())
               : kAll;
}

void NearestAnchor::measureDown(double lo, double hi, double* down, std::size_t* split, double* dy) const {
    const std::size_t n = rows_.size() + 1;
    const std::size_t top =
        static_cast<std::size_t>(std::lower_bound(rows_.begin(), rows_.end(), lo) - rows_.begin());
    for (std::size_t r = 0; r < rows_.size(); ++r) down[r] = outside(rows_[r], lo, hi);
    // Above the box the distance down falls toward it; from its top edge on it rises: a column's
    // least is at one of the two anchors either side of the edge. Rounding keeps the order of each
    // term, and the sum grows with either.
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        const Column& col = columns_[c];
        split[c] = col.from + above_[c * n + top];
        dy[c] = split[c] < col.to ? down[row_[split[c]]] : down[row_[split[c] - 1]];
        if (split[c] > col.from && split[c] < col.to) dy[c] = std::min(dy[c], down[row_[split[c] - 1]]);
    }
}

std::pair<LeaderPoint, double> NearestAnchor::operator()(const platform::TextExtent& b) {
    if (anchors_.empty()) return {};
    if (dy_.empty()) {
        dy_.resize(columns_.size());
        split_.resize(columns_.size());
        down_.resize(rows_.size());
    }
    const std::size_t start = firstColumn(b.left, b.right);
    measureDown(b.top, b.bottom, down_.data(), split_.data(), dy_.data());
    return nearest(b.left, b.right, std::isfinite(b.top) && std::isfinite(b.bottom) ? start : kAll,
                   down_.data(), split_.data(), dy_.data());
}

void NearestAnchor::grid(std::span<const double> lefts, double width, std::span<const double> tops,
                         double height) {
    lefts_ = lefts, tops_ = tops;
    width_ = width, height_ = height;
    acrossReady_.assign(lefts_.size(), 0);
    downReady_.assign(tops_.size(), 0);
    downAt_ = std::make_unique_for_overwrite<double[]>(tops_.size() * rows_.size());
    dyAt_ = std::make_unique_for_overwrite<double[]>(tops_.size() * columns_.size());
    splitAt_ = std::make_unique_for_overwrite<std::size_t[]>(tops_.size() * columns_.size());
    startAt_ = std::make_unique_for_overwrite<std::size_t[]>(lefts_.size());
    gridFinite_ = std::isfinite(height_) &&
                  std::all_of(tops_.begin(), tops_.end(), [](double v) { return std::isfinite(v); });
}

std::pair<LeaderPoint, double> NearestAnchor::at(std::size_t column, std::size_t row) {
    if (anchors_.empty()) return {};
    const double left = lefts_[column], right = left + width_;
    if (acrossReady_[column] == 0) {
        startAt_[column] = firstColumn(left, right);
        acrossReady_[column] = 1;
    }
    double* down = downAt_.get() + row * rows_.size();
    double* dy = dyAt_.get() + row * columns_.size();
    std::size_t* split = splitAt_.get() + row * columns_.size();
    if (downReady_[row] == 0) {
        measureDown(tops_[row], tops_[row] + height_, down, split, dy);
        downReady_[row] = 1;
    }
    return nearest(left, right, gridFinite_ ? startAt_[column] : kAll, down, split, dy);
}

std::pair<LeaderPoint, double> NearestAnchor::nearest(double lo, double hi, std::size_t start,
                                                      const double* down, const std::size_t* split,
                                                      const double* dy) {
    // The columns that may hold the nearest, [from, to): all, or those found from the box's left edge
    // outward. Away from the box the distance across only grows, and a column's least square is never
    // below its square across: once that passes a hair over the least found so far, neither that
    // column nor any beyond it holds the least or comes within a hair of it.
    // A column whose least square passes a hair over the least as it stood then passes a hair over
    // the least at the end, which is no greater: only the columns from the first to the last that
    // did not are looked at again.
    // A column's distance across is worked out as the column is first looked at: most never are.
    double* const across = across_.data();
    const auto measure = [&](std::size_t c) { return across[c] = outside(xs_[c], lo, hi); };
    std::size_t from = start == kAll ? 0 : std::min(start, columns_.size() - 1), to = from + 1;
    const double a = measure(from);
    double least = least_[from] = a * a + dy[from] * dy[from];
    std::size_t first = from, last = from;
    const auto take = [&](std::size_t c) {
        const double square = least_[c] = across[c] * across[c] + dy[c] * dy[c];
        if (!(square > least * (1 + kSquareTolerance))) first = std::min(first, c), last = std::max(last, c);
        least = std::min(least, square);
    };
    if (start == kAll) {
        for (; to < columns_.size(); ++to) measure(to), take(to);
    } else {
        const auto beyond = [&](std::size_t c) {
            const double a = measure(c);
            return a * a > least * (1 + kSquareTolerance);
        };
        for (; to < columns_.size() && !beyond(to); ++to) take(to);
        for (; from > 0 && !beyond(from - 1); --from) take(from - 1);
    }
    // The anchors within a hair of the least: from each column's split outward while they stay so.
    const double within = least * (1 + kSquareTolerance);
    from = first, to = last + 1;
    std::size_t best = anchors_.size();
    double length = 0;
    // Anchors on one row, in columns the box spans or as far off, measure the same across and down:
    // the length of the last measured is taken again for the same two, bit for bit.
    std::uint64_t lastDx = 0, lastDy = 0;
    double lastLength = -1;
    const auto measured = [&](std::size_t c, std::size_t k) {
        const double dx = across[c], dy = down[row_[k]];
        if (dx * dx + dy * dy > within) return false;
        const std::size_t i = given_[k];
        const auto bitsX = std::bit_cast<std::uint64_t>(dx), bitsY = std::bit_cast<std::uint64_t>(dy);
        if (lastLength < 0 || bitsX != lastDx || bitsY != lastDy)
            lastDx = bitsX, lastDy = bitsY, lastLength = std::hypot(dx, dy);
        const double d = lastLength;
        if (best == anchors_.size() || d < length || (d == length && i < best)) best = i, length = d;
        return true;
    };
    for (std::size_t c = from; c < to; ++c) {
        if (least_[c] > within) continue;
        std::size_t k = split[c];
        while (k > columns_[c].from && measured(c, k - 1)) --k;
        k = split[c];
        while (k < columns_[c].to && measured(c, k)) ++k;
    }
    return {anchors_[best], length};
}

bool LatticeAnchor::settle(std::size_t column, std::size_t row) {
    const auto bit = static_cast<std::uint16_t>(1u << row);
    doubtful_[column] &= static_cast<std::uint16_t>(~bit);
    const bool anchor = tell_(settler_, column, row);
    if (anchor) rowsOf_[column] |= bit;
    return anchor;
}

void LatticeAnchor::settleColumn(std::size_t column) {
    while (doubtful_[column] != 0)
        settle(column, static_cast<std::size_t>(std::countr_zero(doubtful_[column])));
}

bool LatticeAnchor::hasAnchor(std::size_t column) {
    while (rowsOf_[column] == 0 && doubtful_[column] != 0)
        settle(column, static_cast<std::size_t>(std::countr_zero(doubtful_[column])));
    return rowsOf_[column] != 0;
}

void LatticeAnchor::takeBounds() {
    bounds_ = {kEndless, kEndless, -kEndless, -kEndless};
    std::size_t first = 0, last = columns_.size();
    while (first < last && !hasAnchor(first)) ++first;
    empty_ = first == last;
    if (empty_) return;
    while (!hasAnchor(last - 1)) --last;
    // The top row is the first some column surely has, unless a point in doubt above it is an
    // anchor; the bottom row likewise. Only the rows with points in doubt are looked along.
    unsigned any = 0, doubt = 0;  // the rows some anchor stands on, and those with points in doubt
    for (std::size_t c = first; c < last; ++c) any |= rowsOf_[c], doubt |= doubtful_[c];
    const auto onRow = [&](std::size_t r) {
        for (std::size_t c = first; c < last; ++c)
            if ((doubtful_[c] >> r & 1) != 0 && settle(c, r)) return true;
        return false;
    };
    auto top = static_cast<std::size_t>(std::countr_zero(any));
    auto bottom = static_cast<std::size_t>(std::bit_width(any)) - 1;
    for (unsigned rows = doubt & ((1u << top) - 1); rows != 0; rows &= rows - 1)
        if (const auto r = static_cast<std::size_t>(std::countr_zero(rows)); onRow(r)) {
            top = r;
            break;
        }
    for (unsigned rows = doubt >> (bottom + 1) << (bottom + 1); rows != 0;) {
        const auto r = static_cast<std::size_t>(std::bit_width(rows)) - 1;
        if (onRow(r)) {
            bottom = r;
            break;
        }
        rows &= ~(1u << r);
    }
    // Rising apart, the columns and rows hold no NaN, and the least and greatest are the first and
    // the last: all are finite where those are.
    bounds_ = {columns_[first], rows_[top], columns_[last - 1], rows_[bottom]};
    finite_ = std::isfinite(bounds_.left) && std::isfinite(bounds_.top) && std::isfinite(bounds_.right) &&
              std::isfinite(bounds_.bottom);
}

void LatticeAnchor::grid(std::span<const double> lefts, double width, std::span<const double> tops,
                         double height) {
    lefts_ = lefts, tops_ = tops;
    width_ = width, height_ = height;
}

std::pair<LeaderPoint, double> LatticeAnchor::at(std::size_t column, std::size_t row) {
    if (empty_) return {};
    const double left = lefts_[column], right = left + width_;
    const double top = tops_[row], bottom = top + height_;
    std::array<double, kMost> down, across, least;
    for (std::size_t r = 0; r < rows_.size(); ++r) down[r] = outside(rows_[r], top, bottom);
    // Above the box the distance down falls toward it; from its top edge on it rises: a column's
    // least is at one of its two anchors either side of the edge. Rounding keeps the order of each
    // term, and the sum grows with either.
    const auto edge = static_cast<unsigned>(
        std::partition_point(rows_.begin(), rows_.end(), [&](double y) { return y < top; }) - rows_.begin());
    const unsigned above = (1u << edge) - 1;
    // The columns that may hold the nearest, [from, to): those found from the box's left edge
    // outward. Away from the box the distance across only grows, and a column's least square is never
    // below its square across: once that passes a hair over the least found so far, neither that
    // column nor any beyond it holds the least or comes within a hair of it.
    double leastOfAll = kEndless;
    const auto take = [&](std::size_t c) {
        across[c] = outside(columns_[c], left, right);
        if (across[c] * across[c] > leastOfAll * (1 + kSquareTolerance)) return false;
        settleColumn(c);
        const unsigned on = rowsOf_[c];
        if (on == 0) return true;
        double dy = kEndless;
        if (const unsigned below = on & ~above; below != 0)
            dy = down[static_cast<std::size_t>(std::countr_zero(below))];
        if (const unsigned up = on & above; up != 0)
            dy = std::min(dy, down[static_cast<std::size_t>(std::bit_width(up)) - 1]);
        least[c] = across[c] * across[c] + dy * dy;
        leastOfAll = std::min(leastOfAll, least[c]);
        return true;
    };
    const auto start = static_cast<std::size_t>(
        std::partition_point(columns_.begin(), columns_.end(), [&](double x) { return x < left; }) -
        columns_.begin());
    std::size_t from = start, to = start;
    for (; to < columns_.size() && take(to); ++to) {}
    for (; from > 0 && take(from - 1); --from) {}
    // Of the anchors within a hair of the least, the shortest; of equal ones the first given (by
    // column, then by row). A column's are those from either side of the box's top edge outward
    // while they stay so.
    const double within = leastOfAll * (1 + kSquareTolerance);
    std::size_t bestColumn = 0, bestRow = 0;
    double length = -1;
    for (std::size_t c = from; c < to; ++c) {
        if (rowsOf_[c] == 0 || least[c] > within) continue;
        const double dx = across[c];
        const auto measured = [&](std::size_t r) {
            const double dy = down[r];
            if (dx * dx + dy * dy > within) return false;
            const double d = std::hypot(dx, dy);
            if (length < 0 || d < length || (d == length && c == bestColumn && r < bestRow))
                bestColumn = c, bestRow = r, length = d;
            return true;
        };
        for (unsigned on = rowsOf_[c] & ~above;
             on != 0 && measured(static_cast<std::size_t>(std::countr_zero(on))); on &= on - 1) {}
        for (unsigned on = rowsOf_[c] & above; on != 0;) {
            const auto r = static_cast<std::size_t>(std::bit_width(on)) - 1;
            if (!measured(r)) break;
            on &= ~(1u << r);
        }
    }
    return {{columns_[bestColumn], rows_[bestRow]}, length};
}

}  // namespace report
