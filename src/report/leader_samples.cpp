#include "report/leader_samples.h"

#include <algorithm>
#include <cmath>

namespace report {
namespace {

// The first k of [from, to) for which `past(k)` holds, `to` where none does; `past` holds from
// some k on. Starts from a guess and steps from it: the guess is most often right or one off.
template <class Past>
int firstPast(int from, int to, double guess, Past past) {
    int k = std::isfinite(guess) ? static_cast<int>(std::clamp(std::floor(guess), double(from), double(to)))
                                 : from;
    if (k == to || past(k)) {
        while (k > from && past(k - 1)) --k;
        return k;
    }
    while (k < to && !past(k)) ++k;
    return k;
}

}  // namespace

LeaderSamples::Run LeaderSamples::within(const platform::TextExtent& box) const {
    int from = 0, to = steps_ + 1;
    // Along one axis the samples within [lo, hi] run from where they pass the edge they come to
    // first to where they pass the other.
    const auto clip = [&](double start, double end, double lo, double hi, auto along) {
        if (from >= to) return;
        const double d = end - start;
        // Standing still along the axis: all within or none.
        if (d == 0) {
            if (start < lo || start > hi) to = from;
            return;
        }
        const auto guess = [&](double edge) { return (edge - start) / d * steps_; };
        if (d > 0) {
            from = firstPast(from, to, guess(lo), [&](int k) { return along(at(k)) >= lo; });
            to = firstPast(from, to, guess(hi), [&](int k) { return along(at(k)) > hi; });
        } else {
            from = firstPast(from, to, guess(hi), [&](int k) { return along(at(k)) <= hi; });
            to = firstPast(from, to, guess(lo), [&](int k) { return along(at(k)) < lo; });
        }
    };
    clip(a_.x, b_.x, box.left, box.right, [](LeaderPoint p) { return p.x; });
    clip(a_.y, b_.y, box.top, box.bottom, [](LeaderPoint p) { return p.y; });
    return {from, std::max(from, to)};
}

int LeaderSamples::firstWithin(const platform::TextExtent& box) const {
    int from = 0;
    // Along each axis, the first sample past the edge the samples come to first; standing still
    // along it, the samples are all within or none, which the samples themselves tell.
    const auto clip = [&](double start, double end, double lo, double hi, auto along) {
        const double d = end - start;
        if (d == 0) return;
        const auto guess = [&](double edge) { return (edge - start) / d * steps_; };
        from = d > 0 ? firstPast(from, steps_ + 1, guess(lo), [&](int k) { return along(at(k)) >= lo; })
                     : firstPast(from, steps_ + 1, guess(hi), [&](int k) { return along(at(k)) <= hi; });
    };
    clip(a_.x, b_.x, box.left, box.right, [](LeaderPoint p) { return p.x; });
    clip(a_.y, b_.y, box.top, box.bottom, [](LeaderPoint p) { return p.y; });
    return from;
}

}  // namespace report
