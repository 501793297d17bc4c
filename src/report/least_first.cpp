#include "report/least_first.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace report {

LeastFirst::LeastFirst(Room room, std::size_t count, double firstReach)
    : moves_(std::move(room)), count_(count), keyed_(moves_.keys()), reach_(firstReach) {
    const Move* const moves = moves_.data();
    // The least key, found as the keys are made; keys that are not numbers are passed over.
    double least = std::numeric_limits<double>::infinity();
    std::size_t i = 0;
#if defined(__SSE2__) && SIZE_MAX == UINT64_MAX
    // Two moves at a time, each keyed with its index from the lanes the keys are summed in: the
    // least then costs an instruction for two moves, where a pass of its own would cost more.
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
    __m128d leastTwo = _mm_set1_pd(least);
    __m128i index = _mm_set_epi64x(1, 0);
    static_assert(sizeof(Keyed) == sizeof(__m128d));
    const std::size_t pairs = count / 2;
    for (std::size_t p = 0; p < pairs; ++p) {
        const Move* const m = moves + 2 * p;
        const __m128d a = _mm_loadu_pd(&m[0].dx), b = _mm_loadu_pd(&m[1].dx);
        const __m128d keys = _mm_add_pd(_mm_and_pd(_mm_unpacklo_pd(a, b), magnitude),
                                        _mm_and_pd(_mm_unpackhi_pd(a, b), magnitude));
        Keyed* const k = keyed_ + 2 * p;
        _mm_storeu_pd(&k[0].key, _mm_unpacklo_pd(keys, _mm_castsi128_pd(index)));
        _mm_storeu_pd(&k[1].key, _mm_unpackhi_pd(keys, _mm_castsi128_pd(index)));
        index = _mm_add_epi64(index, _mm_set1_epi64x(2));
        leastTwo = _mm_min_pd(keys, leastTwo);
    }
    i = 2 * pairs;
    least = std::min(_mm_cvtsd_f64(leastTwo), _mm_cvtsd_f64(_mm_unpackhi_pd(leastTwo, leastTwo)));
#endif
    for (; i < count; ++i) {
        const double key = std::abs(moves[i].dx) + std::abs(moves[i].dy);
        keyed_[i] = {key, i};
        least = key < least ? key : least;
    }
    // Where none is within the first reach, the first stretch reaches to the least at once, as
    // orderNextStretch() would after a pass over every move; not where the first move is not a
    // number, which that pass would take for the nearest.
    if (count > 0 && least > reach_ && !std::isnan(keyed_[0].key)) reach_ = least;
}

const LeastFirst::Move* LeastFirst::orderUpTo(std::size_t rank) {
    while (rank >= ordered_ && ordered_ < count_) orderNextStretch();
    return rank < ordered_ ? &moves_.data()[keyed_[rank].index] : nullptr;
}

void LeastFirst::orderNextStretch() {
    Keyed* const from = keyed_ + ordered_;
    Keyed* const end = keyed_ + count_;
    const auto within = [&](const Keyed& k) { return k.key <= reach_; };
    // By key, then by index: of equal keys the first given. Keys that compare with nothing come
    // before none.
    const auto before = [](const Keyed& a, const Keyed& b) {
        return a.key < b.key || (a.key == b.key && a.index < b.index);
    };
    Keyed* to = std::partition(from, end, within);
    if (to == from) {
        // None within reach: reach to the nearest of the rest; keys that compare with nothing are
        // taken whole.
        reach_ = std::min_element(from, end, before)->key;
        to = std::partition(from, end, within);
        if (to == from) to = end;
    }
    std::sort(from, to, before);
    ordered_ = static_cast<std::size_t>(to - keyed_);
    reach_ *= 2;
}

}  // namespace report
