#include "report/nearest_anchor.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace report {
namespace {

// Squares this much larger (relatively) than another stand for longer lengths whatever their
// rounding.
constexpr double kSquareTolerance = 1e-9;

// How far a value lies outside [lo, hi]: 0 within.
double outside(double v, double lo, double hi) { return std::max({lo - v, 0.0, v - hi}); }

}  // namespace

NearestAnchor::NearestAnchor(std::vector<LeaderPoint> anchors) : anchors_(std::move(anchors)) {
    std::vector<std::size_t> order(anchors_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto before = [&](std::size_t i, std::size_t k) {
        return std::tuple(anchors_[i].x, anchors_[i].y, i) < std::tuple(anchors_[k].x, anchors_[k].y, k);
    };
    // A part's anchors come column by column already.
    if (!std::is_sorted(order.begin(), order.end(), before)) std::sort(order.begin(), order.end(), before);
    ys_.reserve(order.size());
    given_.reserve(order.size());
    for (const std::size_t i : order) {
        if (columns_.empty() || columns_.back().x != anchors_[i].x)
            columns_.push_back({anchors_[i].x, ys_.size(), ys_.size()});
        ys_.push_back(anchors_[i].y);
        given_.push_back(i);
        columns_.back().to = ys_.size();
    }
}

std::pair<LeaderPoint, double> NearestAnchor::operator()(const platform::TextExtent& b) {
    if (anchors_.empty()) return {};
    const auto down = [&](double y) { return outside(y, b.top, b.bottom); };
    // Above the box the distance down falls toward it; from its top edge on it rises: a column's
    // least is at one of the two anchors either side of the edge. Rounding keeps the order of each
    // term, and the sum grows with either.
    double least = 0;
    for (Column& c : columns_) {
        const auto first = ys_.begin() + static_cast<std::ptrdiff_t>(c.from);
        const auto last = ys_.begin() + static_cast<std::ptrdiff_t>(c.to);
        c.split = static_cast<std::size_t>(std::lower_bound(first, last, b.top) - ys_.begin());
        c.across = outside(c.x, b.left, b.right);
        double dy = c.split < c.to ? down(ys_[c.split]) : down(ys_[c.split - 1]);
        if (c.split > c.from && c.split < c.to) dy = std::min(dy, down(ys_[c.split - 1]));
        c.least = c.across * c.across + dy * dy;
        least = &c == &columns_.front() ? c.least : std::min(least, c.least);
    }
    // The anchors within a hair of the least: from each column's split outward while they stay so.
    const double within = least * (1 + kSquareTolerance);
    std::size_t best = anchors_.size();
    double length = 0;
    const auto measured = [&](const Column& c, std::size_t k) {
        const double dx = c.across, dy = down(ys_[k]);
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
