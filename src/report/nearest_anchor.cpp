#include "report/nearest_anchor.h"

#include <algorithm>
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

NearestAnchor::NearestAnchor(std::span<const double> columns, std::span<const double> rows,
                             const std::vector<std::pair<std::size_t, std::size_t>>& at) {
    // Only the rows some anchor stands on, rising as the lattice's do.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> rowOf(rows.size(), kNone);
    rows_.reserve(rows.size());
    for (const auto& [column, row] : at) rowOf[row] = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rowOf[r] == kNone) continue;
        rowOf[r] = rows_.size();
        rows_.push_back(rows[r]);
    }
    anchors_.resize(at.size());
    columns_.reserve(columns.size());
    xs_.reserve(columns.size());
    row_.resize(at.size());
    given_.resize(at.size());
    std::iota(given_.begin(), given_.end(), std::size_t{0});
    // The columns rise apart: an anchor starts a column of its own where its column is not the last
    // one's.
    for (std::size_t k = 0, last = kNone; k < at.size(); ++k) {
        const auto [column, row] = at[k];
        anchors_[k] = {columns[column], rows[row]};
        if (column != last) {
            last = column;
            xs_.push_back(columns[column]);
            columns_.push_back({k, k});
        }
        row_[k] = rowOf[row];
        columns_.back().to = k + 1;
    }
    countAbove();
    // Every column and row listed holds an anchor; those rising apart hold no NaN, and the least and
    // greatest are the first and the last.
    finite_ = std::all_of(xs_.begin(), xs_.end(), [](double x) { return std::isfinite(x); }) &&
              std::all_of(rows_.begin(), rows_.end(), [](double y) { return std::isfinite(y); });
    bounds_ = anchors_.empty() ? platform::TextExtent{kEndless, kEndless, -kEndless, -kEndless}
                               : platform::TextExtent{xs_.front(), rows_.front(), xs_.back(), rows_.back()};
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

}  // namespace report
