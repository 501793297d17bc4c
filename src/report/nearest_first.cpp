#include "report/nearest_first.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace report {
namespace {

// Squares further apart than this are in the order of their lengths whatever their rounding.
constexpr double kSquareTolerance = 1e-9;

double square(NearestFirst::Move m) { return m.dx * m.dx + m.dy * m.dy; }

// For heaps with the least square on top; of listed moves with equal squares, the first given.
constexpr auto laterCursor = [](const auto& a, const auto& b) { return a.square > b.square; };
constexpr auto laterEntry = [](const auto& a, const auto& b) {
    return std::tuple(a.square, a.given) > std::tuple(b.square, b.given);
};

double squareOf(double v) { return v * v; }

}  // namespace

NearestFirst::NearestFirst(std::vector<Move> listed, std::vector<double> columns, std::vector<double> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)), columnsNearest_(columns_), rowsNearest_(rows_) {
    listedCount_ = listed.size();
    listed_.reserve(listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) listed_.push_back({square(listed[i]), i, listed[i]});
    // A heap: of thousands of listed moves a search takes the first few.
    std::make_heap(listed_.begin(), listed_.end(), laterEntry);
    if (!rows_.empty() && !columns_.empty()) pushCursor(0, 0, true);
}

NearestFirst::AxisOrder::AxisOrder(const std::vector<double>& values) {
    const std::size_t n = values.size();
    if (n == 0) return;
    std::size_t least = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (squareOf(values[i]) < squareOf(values[least])) least = i;
    bool falls = true;
    for (std::size_t i = 1; i < n && falls; ++i)
        falls = i <= least ? squareOf(values[i]) <= squareOf(values[i - 1])
                           : squareOf(values[i]) >= squareOf(values[i - 1]);
    if (!falls) {
        std::vector<std::pair<double, std::size_t>> keyed(n);
        for (std::size_t i = 0; i < n; ++i) keyed[i] = {squareOf(values[i]), i};
        std::sort(keyed.begin(), keyed.end());
        for (const auto& k : keyed) order_.push_back(k.second);
        above_ = n;
        return;
    }
    order_.reserve(n);
    order_.push_back(least);
    below_ = least;
    above_ = least + 1;
}

void NearestFirst::AxisOrder::extend(const std::vector<double>& values, std::size_t rank) {
    while (order_.size() <= rank && (below_ > 0 || above_ < values.size())) {
        if (below_ == 0 ||
            (above_ < values.size() && squareOf(values[above_]) < squareOf(values[below_ - 1]))) {
            order_.push_back(above_++);
            continue;
        }
        // The values before the least rise toward the start: of equal ones, the first given first.
        std::size_t from = below_ - 1;
        while (from > 0 && squareOf(values[from - 1]) == squareOf(values[below_ - 1])) --from;
        for (std::size_t i = from; i < below_; ++i) order_.push_back(i);
        below_ = from;
    }
}

NearestFirst::Entry NearestFirst::gridEntry(std::size_t column, std::size_t rank) const {
    const std::size_t col = columnsNearest_[column], row = rowsNearest_[rank];
    const Move m{columns_[col], rows_[row]};
    // Rounding keeps the squares in the order of the columns' and the rows' squares: the sum grows
    // with either term.
    return {m.dx * m.dx + rows_[row] * rows_[row], listedCount_ + col * rows_.size() + row, m};
}

void NearestFirst::pushCursor(std::size_t column, std::size_t rank, bool opening) {
    columnsNearest_.reach(columns_, column);
    rowsNearest_.reach(rows_, rank);
    const double dx = columns_[columnsNearest_[column]], dy = rows_[rowsNearest_[rank]];
    heap_.push_back({dx * dx + dy * dy, column, rank, opening});
    std::push_heap(heap_.begin(), heap_.end(), laterCursor);
}

// The column's first move from `rank` on that is not skipped, if any. Past a few skipped ones the
// cursor waits at a skipped move until its turn comes, when settle() goes on: a column skipped
// past the place a search ends is not scanned to its end.
void NearestFirst::pushFrom(std::size_t column, std::size_t rank) {
    constexpr std::size_t kScanned = 32;
    const std::size_t col = columnsNearest_[column];
    for (const std::size_t until = rank + kScanned; rank < rows_.size(); ++rank) {
        rowsNearest_.reach(rows_, rank);
        if (!skipped_(col, rowsNearest_[rank]) || rank == until) return pushCursor(column, rank);
    }
}

// Brings a move to the top of the grid's heap, if one is left: opens the columns whose openings are
// on top, and passes over moves skipped since their cursors were pushed.
void NearestFirst::settle() {
    while (!heap_.empty()) {
        const Cursor& top = heap_.front();
        if (!top.opening && !skipped_(columnsNearest_[top.column], rowsNearest_[top.rank])) return;
        std::pop_heap(heap_.begin(), heap_.end(), laterCursor);
        const Cursor c = heap_.back();
        heap_.pop_back();
        if (!c.opening) {
            pushFrom(c.column, c.rank + 1);
            continue;
        }
        // A column's first move follows the one before it in the column before.
        if (c.column + 1 < columns_.size()) pushCursor(c.column + 1, 0, true);
        pushFrom(c.column, 0);
    }
}

std::optional<double> NearestFirst::nextSquare() {
    settle();
    const bool fromList = !listed_.empty();
    if (!fromList && heap_.empty()) return std::nullopt;
    if (fromList && (heap_.empty() || listed_.front().square <= heap_.front().square))
        return listed_.front().square;
    return heap_.front().square;
}

NearestFirst::Entry NearestFirst::take() {
    settle();
    if (!listed_.empty() && (heap_.empty() || listed_.front().square <= heap_.front().square)) {
        std::pop_heap(listed_.begin(), listed_.end(), laterEntry);
        const Entry e = listed_.back();
        listed_.pop_back();
        return e;
    }
    std::pop_heap(heap_.begin(), heap_.end(), laterCursor);
    const Cursor c = heap_.back();
    heap_.pop_back();
    pushFrom(c.column, c.rank + 1);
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
    while (true) {
        if (groupAt_ == group_.size()) nextGroup();
        if (groupAt_ == group_.size()) return std::nullopt;
        const Entry& e = group_[groupAt_++];
        // A group taken before the grid's skipped moves were given may hold some.
        if (e.given >= listedCount_ &&
            skipped_((e.given - listedCount_) / rows_.size(), (e.given - listedCount_) % rows_.size()))
            continue;
        return Step{e.move, e.given};
    }
}

}  // namespace report
