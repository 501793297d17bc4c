#include "report/walked_steps.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace report {
namespace {

// Why a run of the walk's places can be worked out without walking it. Take a place v with
// 1 <= |v| < 2^50 and let 2^e be the least power of two above |v|. The doubles of v's binade stand
// u = 2^(e-53) apart, so v is a whole multiple of u, and so is a whole step (u <= 2^-3). Every whole
// multiple of u of magnitude below 2^53·u = 2^e is a double. The walk from v rises, from above -2^e
// (it may pass through zero, never below -|v|); so while v + step·i stays below 2^e it is a double,
// each add of the walk up to it is exact, and the walk's i-th place from v is v + step·i, which one
// add gives (step·i is a whole number well below 2^53, exact). The first sum to reach 2^e may round,
// as the walk's add would round the same sum from the exact place before it: that rounded sum is the
// walk's next place, and a new run starts there. A walk takes a run per binade it passes, not an add
// per place; a place outside these bounds, or a step that is not a whole number, takes one add.
constexpr double kLeastRun = 1, kMostRun = 0x1p50, kLongestStep = 0x1p20;
constexpr std::uint64_t kExponentBits = 0x7ff0000000000000;
// More places than a run below 2^50 holds.
constexpr std::int64_t kMostPlaces = std::int64_t{1} << 62;

// Of the k in [lo, hi), along which `holds` holds and then fails: the first where it fails, hi
// where it holds throughout. Looked for from `guess` a place at a time: a good guess takes a test
// or two.
template <class Holds>
std::int64_t firstFailing(double guess, std::int64_t lo, std::int64_t hi, Holds holds) {
    std::int64_t k = !(guess > static_cast<double>(lo))   ? lo
                     : !(guess < static_cast<double>(hi)) ? hi
                                                          : static_cast<std::int64_t>(guess);
    while (k > lo && !holds(k - 1)) --k;
    while (k < hi && holds(k)) ++k;
    return k;
}

}  // namespace

std::vector<double> walkedSteps(double from, double to, double step, double origin, double reach, bool& cut) {
    std::vector<double> out;
    // Room for them all.
    const double first = std::max(from, origin - reach), last = std::min(to, origin + reach);
    if (last >= first) out.reserve(static_cast<std::size_t>((last - first) / step) + 2);
    // Whole, told without a call to floor: in this range the conversion is defined.
    const bool wholeStep =
        step >= 1 && step <= kLongestStep && static_cast<double>(static_cast<std::int64_t>(step)) == step;
    double v = from;
    while (v <= to) {
        if (!wholeStep || !(std::abs(v) >= kLeastRun && std::abs(v) < kMostRun)) {
            const double d = v - origin;
            if (d < -reach) {
                cut = true;
            } else if (d > reach) {
                cut = true;
                return out;
            } else {
                out.push_back(d);
            }
            v += step;
            continue;
        }
        const double below = 2 * std::bit_cast<double>(std::bit_cast<std::uint64_t>(v) & kExponentBits);
        const auto at = [&](std::int64_t i) { return v + step * static_cast<double>(i); };
        // The run: its places are below 2^e and not past `to`. Along it the offsets rise, so those
        // short of the reach come first and those past it last.
        const std::int64_t n =
            firstFailing((std::min(below, to) - v) / step + 1, 1, kMostPlaces, [&](std::int64_t i) {
                const double w = at(i);
                return w < below && w <= to;
            });
        const std::int64_t a = firstFailing((origin - reach - v) / step, 0, n,
                                            [&](std::int64_t i) { return at(i) - origin < -reach; });
        if (a > 0) cut = true;
        const std::int64_t b = firstFailing((origin + reach - v) / step + 1, a, n,
                                            [&](std::int64_t i) { return !(at(i) - origin > reach); });
        const std::size_t size = out.size();
        out.resize(size + static_cast<std::size_t>(b - a));
        // Along the run each add is exact: a place and the step give the next without a product, and
        // two steps the one after it (a step is whole and no greater than 2^20: twice it is exact).
        double w = at(a);
        std::size_t k = size;
#if defined(__SSE2__)
        const __m128d twoSteps = _mm_set1_pd(2 * step), o = _mm_set1_pd(origin);
        __m128d pair = _mm_set_pd(w + step, w);
        double* const end = out.data() + out.size();
        double* p = out.data() + k;
        for (; end - p >= 2; p += 2) {
            _mm_storeu_pd(p, _mm_sub_pd(pair, o));
            pair = _mm_add_pd(pair, twoSteps);
        }
        k = static_cast<std::size_t>(p - out.data());
        w = _mm_cvtsd_f64(pair);
#endif
        for (; k < out.size(); ++k, w += step) out[k] = w - origin;
        if (b < n) {
            cut = true;
            return out;
        }
        v = at(n);
    }
    return out;
}

}  // namespace report
