#include "report/least_first.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace report {

LeastFirst::LeastFirst(std::vector<Move> moves, double firstReach)
    : moves_(std::move(moves)), reach_(firstReach) {
    keyed_.resize(moves_.size());
    for (std::size_t i = 0; i < moves_.size(); ++i)
        keyed_[i] = {std::abs(moves_[i].dx) + std::abs(moves_[i].dy), i};
}

const LeastFirst::Move* LeastFirst::orderUpTo(std::size_t rank) {
    while (rank >= ordered_ && ordered_ < keyed_.size()) orderNextStretch();
    return rank < ordered_ ? &moves_[keyed_[rank].second] : nullptr;
}

void LeastFirst::orderNextStretch() {
    const auto from = keyed_.begin() + static_cast<std::ptrdiff_t>(ordered_);
    const auto within = [&](const std::pair<double, std::size_t>& k) { return k.first <= reach_; };
    auto to = std::partition(from, keyed_.end(), within);
    if (to == from) {
        // None within reach: reach to the nearest of the rest; keys that compare with nothing are
        // taken whole.
        reach_ = std::min_element(from, keyed_.end())->first;
        to = std::partition(from, keyed_.end(), within);
        if (to == from) to = keyed_.end();
    }
    // Of equal keys the first given: by key, then by index, as the pairs compare, in fewer steps.
    std::sort(from, to, [](const std::pair<double, std::size_t>& a, const std::pair<double, std::size_t>& b) {
        return a.first < b.first || (a.first == b.first && a.second < b.second);
    });
    ordered_ = static_cast<std::size_t>(to - keyed_.begin());
    reach_ *= 2;
}

}  // namespace report
