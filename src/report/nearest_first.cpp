#include "report/nearest_first.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace report {
namespace {

// Squares further apart than this are in the order of their lengths whatever their rounding.
constexpr double kSquareTolerance = 1e-9;

double square(NearestFirst::Move m) { return m.dx * m.dx + m.dy * m.dy; }

// For a heap with the least square on top.
constexpr auto laterCursor = [](const auto& a, const auto& b) { return a.square > b.square; };

}  // namespace

NearestFirst::NearestFirst(std::vector<Move> listed, std::vector<double> columns, std::vector<double> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)) {
    for (std::size_t i = 0; i < listed.size(); ++i) listed_.push_back({square(listed[i]), i, listed[i]});
    std::stable_sort(listed_.begin(), listed_.end(),
                     [](const Entry& a, const Entry& b) { return a.square < b.square; });
    rowsNearest_.resize(rows_.size());
    for (std::size_t j = 0; j < rows_.size(); ++j) rowsNearest_[j] = j;
    std::stable_sort(rowsNearest_.begin(), rowsNearest_.end(),
                     [&](std::size_t a, std::size_t b) { return rows_[a] * rows_[a] < rows_[b] * rows_[b]; });
    if (!rows_.empty())
        for (std::size_t i = 0; i < columns_.size(); ++i) pushCursor(i, 0);
}

NearestFirst::Entry NearestFirst::gridEntry(std::size_t column, std::size_t rank) const {
    const std::size_t row = rowsNearest_[rank];
    const Move m{columns_[column], rows_[row]};
    // Rounding keeps a column's squares in the order of its rows' squares: the sum grows with
    // either term.
    return {m.dx * m.dx + rows_[row] * rows_[row], listed_.size() + column * rows_.size() + row, m};
}

void NearestFirst::pushCursor(std::size_t column, std::size_t rank) {
    heap_.push_back({gridEntry(column, rank).square, column, rank});
    std::push_heap(heap_.begin(), heap_.end(), laterCursor);
}

std::optional<double> NearestFirst::nextSquare() const {
    const bool fromList = listedAt_ < listed_.size();
    if (!fromList && heap_.empty()) return std::nullopt;
    if (fromList && (heap_.empty() || listed_[listedAt_].square <= heap_.front().square))
        return listed_[listedAt_].square;
    return heap_.front().square;
}

NearestFirst::Entry NearestFirst::take() {
    if (listedAt_ < listed_.size() && (heap_.empty() || listed_[listedAt_].square <= heap_.front().square))
        return listed_[listedAt_++];
    std::pop_heap(heap_.begin(), heap_.end(), laterCursor);
    const Cursor c = heap_.back();
    heap_.pop_back();
    if (c.rank + 1 < rows_.size()) pushCursor(c.column, c.rank + 1);
    return gridEntry(c.column, c.rank);
}

// The moves of about equal squares, each square within the tolerance of the one before, in the
// order of their lengths and then as given: any move after them is longer than each.
void NearestFirst::nextGroup() {
    group_.clear();
    groupAt_ = 0;
    if (!nextSquare()) return;
    group_.push_back(take());
    while (const auto square = nextSquare()) {
        if (*square > group_.back().square * (1 + kSquareTolerance)) break;
        group_.push_back(take());
    }
    if (group_.size() == 1) return;
    for (Entry& e : group_) e.length = std::hypot(e.move.dx, e.move.dy);
    std::sort(group_.begin(), group_.end(), [](const Entry& a, const Entry& b) {
        return std::tuple(a.length, a.given) < std::tuple(b.length, b.given);
    });
}

std::optional<NearestFirst::Step> NearestFirst::next() {
    if (groupAt_ == group_.size()) nextGroup();
    if (groupAt_ == group_.size()) return std::nullopt;
    const Entry& e = group_[groupAt_++];
    return Step{e.move, e.given};
}

}  // namespace report
