#include "report/nearest_anchor.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace report {
namespace {

// Squares this much larger (relatively) than another stand for longer lengths whatever their
// rounding.
constexpr double kSquareTolerance = 1e-9;

// How far a value lies outside [lo, hi]: 0 within.
double outside(double v, double lo, double hi) { return std::max({lo - v, 0.0, v - hi}); }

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
        if (columns_.empty() || columns_.back().x != anchors_[i].x)
            columns_.push_back({anchors_[i].x, given_.size(), given_.size()});
        row_.push_back(static_cast<std::size_t>(std::lower_bound(rows_.begin(), rows_.end(), anchors_[i].y) -
                                                rows_.begin()));
        given_.push_back(i);
        columns_.back().to = given_.size();
    }
    countAbove();
}

NearestAnchor::NearestAnchor(const std::vector<double>& columns, const std::vector<double>& rows,
                             const std::vector<std::pair<std::size_t, std::size_t>>& at) {
    // Only the rows some anchor stands on, rising as the lattice's do.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> rowOf(rows.size(), kNone);
    for (const auto& [column, row] : at) rowOf[row] = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rowOf[r] == kNone) continue;
        rowOf[r] = rows_.size();
        rows_.push_back(rows[r]);
    }
    anchors_.reserve(at.size());
    row_.reserve(at.size());
    given_.reserve(at.size());
    for (std::size_t k = 0; k < at.size(); ++k) {
        const auto [column, row] = at[k];
        anchors_.push_back({columns[column], rows[row]});
        if (columns_.empty() || columns_.back().x != columns[column])
            columns_.push_back({columns[column], k, k});
        row_.push_back(rowOf[row]);
        given_.push_back(k);
        columns_.back().to = k + 1;
    }
    countAbove();
}

void NearestAnchor::countAbove() {
    // A column's anchors rise by row: those above each row are counted in one pass up the column.
    const std::size_t n = rows_.size() + 1;
    above_.resize(columns_.size() * n);
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        std::size_t k = columns_[c].from;
        for (std::size_t r = 0; r < n; ++r) {
            while (k < columns_[c].to && row_[k] < r) ++k;
            above_[c * n + r] = k - columns_[c].from;
        }
    }
    down_.resize(rows_.size());
}

std::pair<LeaderPoint, double> NearestAnchor::operator()(const platform::TextExtent& b) {
    if (anchors_.empty()) return {};
    const std::size_t n = rows_.size() + 1;
    const std::size_t top =
        static_cast<std::size_t>(std::lower_bound(rows_.begin(), rows_.end(), b.top) - rows_.begin());
    for (std::size_t r = 0; r < rows_.size(); ++r) down_[r] = outside(rows_[r], b.top, b.bottom);
    // Above the box the distance down falls toward it; from its top edge on it rises: a column's
    // least is at one of the two anchors either side of the edge. Rounding keeps the order of each
    // term, and the sum grows with either.
    double least = 0;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        Column& col = columns_[c];
        col.split = col.from + above_[c * n + top];
        col.across = outside(col.x, b.left, b.right);
        double dy = col.split < col.to ? down_[row_[col.split]] : down_[row_[col.split - 1]];
        if (col.split > col.from && col.split < col.to) dy = std::min(dy, down_[row_[col.split - 1]]);
        col.least = col.across * col.across + dy * dy;
        least = c == 0 ? col.least : std::min(least, col.least);
    }
    // The anchors within a hair of the least: from each column's split outward while they stay so.
    const double within = least * (1 + kSquareTolerance);
    std::size_t best = anchors_.size();
    double length = 0;
    const auto measured = [&](const Column& c, std::size_t k) {
        const double dx = c.across, dy = down_[row_[k]];
        if (dx * dx + dy * dy > within) return false;
        const std::size_t i = given_[k];
        const double d = std::hypot(dx, dy);
        if (best == anchors_.size() || d < length || (d == length && i < best)) best = i, length = d;
        return true;
    };
    for (const Column& c : columns_) {
        if (c.least > within) continue;
        std::size_t k = c.split;
        while (k > c.from && measured(c, k - 1)) --k;
        k = c.split;
        while (k < c.to && measured(c, k)) ++k;
    }
    return {anchors_[best], length};
}

}  // namespace report
