#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "platform/page_recorder.h"

namespace report {

// The bounds of a figure's lines, asked again and again which of them reach across a row into a
// band: across a row along the figure by their tops and bottoms, across one up it by their lefts and
// rights. Lines drawn one after another mostly lie near each other, so the bounds are taken a few
// at a time as well: a group out of reach as a whole is passed over without asking about its lines
// one by one, and the answer is the same as asking about each.
class ReachGroups {
public:
    // `bounds` must outlive the groups and stay as it is.
    explicit ReachGroups(const std::vector<platform::TextExtent>& bounds) : bounds_(bounds) {
        const std::size_t n = bounds.size(), groups = (n + kGroup - 1) / kGroup;
        for (std::vector<Reach>& r : groups_) r.resize(groups);
        for (std::size_t g = 0; g < groups; ++g) {
            platform::TextExtent hull = bounds[g * kGroup];
            for (std::size_t k = g * kGroup + 1; k < std::min(n, (g + 1) * kGroup); ++k) {
                const platform::TextExtent& b = bounds[k];
                hull = {wider(hull.left, b.left, true), wider(hull.top, b.top, true),
                        wider(hull.right, b.right, false), wider(hull.bottom, b.bottom, false)};
            }
            groups_[false][g] = {hull.left, hull.right};
            groups_[true][g] = {hull.top, hull.bottom};
        }
    }

    // Each line whose bounds reach across a row (along the figure where `along`, else up it) into
    // [lo, hi], edges included, in order, until `each` says to stop; whether it did.
    template <class Each>
    bool eachReaching(bool along, double lo, double hi, Each each) const {
        return eachReaching(along, lo, hi, Every{}, each);
    }
    // The same, of the lines `also` holds for as well. Which lines of a group reach the band, and
    // which of those `also` holds for, is too irregular to guess line by line: a branch on each
    // answer would be guessed wrong again and again. The answers are only gathered, a group at a
    // time, and the few lines left handed on after.
    template <class Also, class Each>
    bool eachReaching(bool along, double lo, double hi, Also also, Each each) const {
        const std::vector<Reach>& groups = groups_[along];
        const auto from = along ? &platform::TextExtent::top : &platform::TextExtent::left;
        const auto to = along ? &platform::TextExtent::bottom : &platform::TextExtent::right;
        for (std::size_t g = 0, groupCount = groups.size(), n = bounds_.size(); g < groupCount; ++g) {
            if (!groups[g].meets(lo, hi)) continue;
            const std::size_t first = g * kGroup;
            unsigned reaching = 0;
            for (std::size_t k = first, end = std::min(first + kGroup, n); k < end; ++k) {
                const platform::TextExtent& b = bounds_[k];
                const bool reaches = !(b.*to < lo) & !(b.*from > hi);
                reaching |= unsigned{reaches} << (k - first);
            }
            unsigned held = 0;
            if constexpr (std::is_same_v<Also, Every>) {
                held = reaching;
            } else {
                for (; reaching != 0; reaching &= reaching - 1) {
                    const auto j = static_cast<unsigned>(std::countr_zero(reaching));
                    held |= unsigned{static_cast<bool>(also(first + j))} << j;
                }
            }
            for (; held != 0; held &= held - 1)
                if (each(first + static_cast<std::size_t>(std::countr_zero(held)))) return true;
        }
        return false;
    }

private:
    struct Every {
        bool operator()(std::size_t) const { return true; }
    };
    // How far a line, or a group of lines, reaches across a row.
    struct Reach {
        double lo, hi;
        bool meets(double from, double to) const { return !(hi < from || lo > to); }
    };
    // The farther of two bounds (the lesser where `low`), a NaN kept: a line with a NaN bound
    // counts as reaching every band, so its group must too.
    static double wider(double hull, double b, bool low) {
        return std::isnan(b) || (low ? b < hull : b > hull) ? b : hull;
    }
    static constexpr std::size_t kGroup = 8;
    static_assert(kGroup <= 32, "a group's lines are marked a bit each");
    const std::vector<platform::TextExtent>& bounds_;
    std::array<std::vector<Reach>, 2> groups_;  // [false]: up the figure, [true]: along it
};

}  // namespace report
