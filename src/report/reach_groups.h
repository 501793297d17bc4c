#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <memory_resource>
#include <type_traits>
#include <vector>

#include "platform/page_recorder.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace report {

// The bounds of a figure's lines, asked again and again which of them reach across a row into a
// band: across a row along the figure by their tops and bottoms, across one up it by their lefts and
// rights. Lines drawn one after another mostly lie near each other, so the bounds are taken a few
// at a time as well: a group out of reach as a whole is passed over without asking about its lines
// one by one, and the answer is the same as asking about each.
class ReachGroups {
public:
    // `memory`: where the bounds and the groups are kept.
    explicit ReachGroups(const std::vector<platform::TextExtent>& bounds,
                         std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : count_(bounds.size()),
          places_((count_ + kGroup - 1) / kGroup * kGroup),
          bounds_(4 * places_, memory),
          groups_{std::pmr::vector<Reach>(places_ / kGroup, memory),
                  std::pmr::vector<Reach>(places_ / kGroup, memory)} {
        const std::size_t n = bounds.size(), groups = places_ / kGroup;
        for (std::size_t g = 0; g < groups; ++g) {
            const std::size_t first = g * kGroup;
            const platform::TextExtent hull = take(bounds, first, std::min(n, first + kGroup));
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
        return eachOf(along, lo, hi, EveryTwo{}, also, each);
    }
    // The same, of the lines `alongRow` holds for as well, told by where they start and end along
    // the row alone: `alongRow(from, to)` is given two lines' bounds along it, from[0] to to[0] and
    // from[1] to to[1], and tells which of the two it holds for, as bits 0 and 1. Asked of each two
    // lines of a group in reach, whether they reach the band or not: told two at a time without a
    // branch, that costs less than asking of the lines that reach it one by one.
    template <class AlongRow, class Each>
    bool eachReachingAlong(bool along, double lo, double hi, AlongRow alongRow, Each each) const {
        return eachOf(along, lo, hi, alongRow, Every{}, each);
    }

private:
    struct Every {
        bool operator()(std::size_t) const { return true; }
    };
    struct EveryTwo {
        unsigned operator()(const double*, const double*) const { return 3; }
    };
    template <class AlongRow, class Also, class Each>
    bool eachOf(bool along, double lo, double hi, AlongRow alongRow, Also also, Each each) const {
        const std::pmr::vector<Reach>& groups = groups_[along];
        const double* const from = bounds_.data() + (along ? 2 * places_ : 0);
        const double* const to = from + places_;
        const double* const fromAlong = bounds_.data() + (along ? 0 : 2 * places_);
        const double* const toAlong = fromAlong + places_;
        for (std::size_t g = 0, groupCount = groups.size(); g < groupCount; ++g) {
            if (!groups[g].meets(lo, hi)) continue;
            const std::size_t first = g * kGroup;
            unsigned reaching = 0;
            for (std::size_t j = 0; j < kGroup; j += 2)
                reaching |= (twoReaching(from + first + j, to + first + j, lo, hi) &
                             alongRow(fromAlong + first + j, toAlong + first + j))
                            << j;
            // The last group's places past the last line hold no line.
            if (count_ - first < kGroup) reaching &= (1u << (count_ - first)) - 1;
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
    // Whether each of two lines, from[0] to to[0] and from[1] to to[1], reaches into [lo, hi]: as
    // bits 0 and 1. A bound that is not a number reaches every band.
    static unsigned twoReaching(const double* from, const double* to, double lo, double hi) {
#if defined(__SSE2__)
        // Both lines at once: cmpnlt is !(a < b), true where either is not a number.
        const __m128d reaches = _mm_and_pd(_mm_cmpnlt_pd(_mm_loadu_pd(to), _mm_set1_pd(lo)),
                                           _mm_cmpnlt_pd(_mm_set1_pd(hi), _mm_loadu_pd(from)));
        return static_cast<unsigned>(_mm_movemask_pd(reaches));
#else
        return unsigned{!(to[0] < lo) & !(from[0] > hi)} | unsigned{!(to[1] < lo) & !(from[1] > hi)} << 1;
#endif
    }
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
    // Takes the bounds of the lines [first, last) (at least one) into their places, and tells them
    // taken together: the least left and top, the greatest right and bottom, each not a number where
    // one of the lines' is not (a line with such a bound counts as reaching every band, so its group
    // must too).
    platform::TextExtent take(const std::vector<platform::TextExtent>& bounds, std::size_t first,
                              std::size_t last) {
        double *const left = bounds_.data(), *const right = left + places_, *const top = right + places_,
                      *const bottom = top + places_;
#if defined(__SSE2__)
        static_assert(
            offsetof(platform::TextExtent, top) == offsetof(platform::TextExtent, left) + sizeof(double) &&
                offsetof(platform::TextExtent, bottom) ==
                    offsetof(platform::TextExtent, right) + sizeof(double),
            "a box's left and top, and its right and bottom, lie side by side");
        // The left and top of each line at once, its right and bottom likewise. A bound not a number
        // is marked aside, as min and max would pass it over.
        __m128d low = _mm_loadu_pd(&bounds[first].left), high = _mm_loadu_pd(&bounds[first].right);
        __m128d lowNaN = _mm_setzero_pd(), highNaN = _mm_setzero_pd();
        for (std::size_t k = first; k < last; ++k) {
            const __m128d lt = _mm_loadu_pd(&bounds[k].left), rb = _mm_loadu_pd(&bounds[k].right);
            _mm_storel_pd(left + k, lt);
            _mm_storeh_pd(top + k, lt);
            _mm_storel_pd(right + k, rb);
            _mm_storeh_pd(bottom + k, rb);
            low = _mm_min_pd(low, lt);
            high = _mm_max_pd(high, rb);
            lowNaN = _mm_or_pd(lowNaN, _mm_cmpunord_pd(lt, lt));
            highNaN = _mm_or_pd(highNaN, _mm_cmpunord_pd(rb, rb));
        }
        // Every bit set is not a number.
        low = _mm_or_pd(low, lowNaN);
        high = _mm_or_pd(high, highNaN);
        return {_mm_cvtsd_f64(low), _mm_cvtsd_f64(_mm_unpackhi_pd(low, low)), _mm_cvtsd_f64(high),
                _mm_cvtsd_f64(_mm_unpackhi_pd(high, high))};
#else
        platform::TextExtent hull = bounds[first];
        for (std::size_t k = first; k < last; ++k) {
            const platform::TextExtent& b = bounds[k];
            left[k] = b.left;
            right[k] = b.right;
            top[k] = b.top;
            bottom[k] = b.bottom;
            hull = {wider(hull.left, b.left, true), wider(hull.top, b.top, true),
                    wider(hull.right, b.right, false), wider(hull.bottom, b.bottom, false)};
        }
        return hull;
#endif
    }
    static constexpr std::size_t kGroup = 8;
    static_assert(kGroup <= 32 && kGroup % 2 == 0, "a group's lines are marked a bit each, two at a time");
    std::size_t count_, places_;  // the lines, and as many as whole groups hold
    // The lines' bounds across a row, a group's side by side: the lefts, the rights, the tops and
    // the bottoms, each `places_` long. Past the last line the places hold no line (they hold 0);
    // what they are asked is cleared after.
    std::pmr::vector<double> bounds_;
    std::array<std::pmr::vector<Reach>, 2> groups_;  // [false]: up the figure, [true]: along it
};

}  // namespace report
