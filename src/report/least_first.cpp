#include "report/least_first.h"

#include <algorithm>
#include <cmath>

namespace report {

LeastFirst::LeastFirst(Room room, std::size_t count, double firstReach)
    : moves_(std::move(room)), count_(count), keyed_(moves_.keys()), reach_(firstReach) {
    const Move* const moves = moves_.data();
    for (std::size_t i = 0; i < count; ++i) keyed_[i] = {std::abs(moves[i].dx) + std::abs(moves[i].dy), i};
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
