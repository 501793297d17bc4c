#include "report/nearest_first.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>
#include <utility>

#include "report/partition_search.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace report {
namespace {

// Squares further apart than this are in the order of their lengths whatever their rounding.
constexpr double kSquareTolerance = 1e-9;

// Where a column and its twin come to different rows: no run ends there.
constexpr std::ptrdiff_t kApart = std::numeric_limits<std::ptrdiff_t>::min();

double squareOf(double v) { return v * v; }

// From `j` on (j > 0), the first value whose square ends the run: where the squares are `rising`,
// one not as great as the one before; where they fall, one greater; the end where none does. Two at
// a time where SSE2 is: every value of an axis is asked.
template <bool rising>
std::size_t turnFrom(const std::vector<double>& values, std::size_t j) {
    const std::size_t n = values.size();
    const double* v = values.data();
#if defined(__SSE2__)
    for (; j + 1 < n; j += 2) {
        const __m128d before = _mm_loadu_pd(v + j - 1), at = _mm_loadu_pd(v + j);
        const __m128d a = _mm_mul_pd(before, before), b = _mm_mul_pd(at, at);
        // cmpge and cmple are false where either is not a number, as >= and <= are.
        const int held = _mm_movemask_pd(rising ? _mm_cmpge_pd(b, a) : _mm_cmple_pd(b, a));
        if (held != 3) return j + static_cast<std::size_t>(held & 1);
    }
#endif
    for (; j < n; ++j) {
        const double a = squareOf(v[j - 1]), b = squareOf(v[j]);
        if (!(rising ? b >= a : b <= a)) return j;
    }
    return n;
}

}  // namespace

const NearestFirst::Waiting NearestFirst::kPast{std::numeric_limits<double>::infinity()};

void* NearestFirst::Room::do_allocate(std::size_t bytes, std::size_t alignment) {
    void* at = bytes_ + used_;
    std::size_t left = sizeof bytes_ - used_;
    if (!std::align(alignment, bytes, at, left))
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    used_ = sizeof bytes_ - left + bytes;
    return at;
}

void NearestFirst::Room::do_deallocate(void* p, std::size_t bytes, std::size_t alignment) {
    // std::less orders any two pointers, whether or not they point into the room.
    const std::less<const std::byte*> before;
    const auto* at = static_cast<const std::byte*>(p);
    if (before(at, bytes_) || !before(at, bytes_ + sizeof bytes_))
        std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
}

NearestFirst::NearestFirst(std::vector<Move> listed, std::vector<double> columns, std::vector<double> rows,
                           Axes axes)
    : listed_(std::move(listed)),
      columns_(std::move(columns)),
      rows_(std::move(rows)),
      listedCount_(listed_.size()),
      rowCount_(rows_.size()) {
    listedLeft_.resize(listed_.size());
    // The least square, the first of equal ones: a later one takes its place only where it is less.
    // Chosen by a conditional move, not a branch: where the least falls among a label's listed
    // moves cannot be foretold.
    double least = listed_.empty() ? 0 : squareOf(listed_[0].dx) + squareOf(listed_[0].dy);
    std::size_t leastAt = 0;
    for (std::size_t i = 0; i < listed_.size(); ++i) {
        const double square = squareOf(listed_[i].dx) + squareOf(listed_[i].dy);
        listedLeft_[i] = {square, i};
        leastAt = square < least ? i : leastAt;
        least = square < least ? square : least;
    }
    leastListed_ = leastAt;
    if (!listedLeft_.empty()) leastListedSquare_ = listedLeft_[leastListed_].first;
    group_.reserve(8);  // a move and its mirror images across the axes and their diagonal
    // Room for the columns a search most often opens; a block no larger is among those the
    // allocator hands back at once.
    waiting_.reserve(32);
    if (columns_.empty() || rows_.empty()) {
        waiting_.push_back(kPast);
        return;
    }
    // Both axes' runs held together: a grid about a label takes two each.
    runs_.reserve(4);
    runsOf(rows_, axes, runs_);
    // A run left alone pairs with one that holds none.
    if (runs_.size() % 2 != 0) runs_.push_back({0, 1, 0});
    columnRuns_ = static_cast<std::uint32_t>(runs_.size());
    runsOf(columns_, axes, runs_);
    if (runs_.size() % 2 != 0) runs_.push_back({0, 1, 0});
    blocks_.reserve((runs_.size() - columnRuns_) / 2 * columnRuns_ / 2);
    for (auto a = columnRuns_; a < runs_.size(); a += 2)
        for (std::uint32_t b = 0; b < columnRuns_; b += 2)
            blocks_.push_back(
                {a,
                 b,
                 {static_cast<std::ptrdiff_t>(runs_[a].first),
                  static_cast<std::ptrdiff_t>(runs_[a + 1].first)},
                 {static_cast<std::uint32_t>(runs_[b].first),
                  runs_[b + 1].empty() ? kNone : static_cast<std::uint32_t>(runs_[b + 1].first)},
                 {squareOf(rows_[runs_[b].first]),
                  runs_[b + 1].empty() ? 0 : squareOf(rows_[runs_[b + 1].first])}});
    waiting_.push_back(kPast);
    for (std::uint32_t k = 0; k < blocks_.size(); ++k) bringIn(k);
}

// Splits the axis where its squares turn, each run as long as it goes, and adds the runs to `out`:
// a grid about a label falls to its place and rises past it, two runs; any other axis takes more.
void NearestFirst::runsOf(const std::vector<double>& values, Axes axes, std::pmr::vector<Run>& out) {
    const std::size_t n = values.size();
    if (axes == Axes::rising) {
        // The squares of rising values fall up to about zero and rise past it: where they turn is
        // found by halving, with no square asked but those of the first few above zero, which fall
        // on with the ones before while they are no greater, as walking the squares finds them.
        std::size_t turn = partitionPoint(values.data(), 0, n, [](double v) { return v <= 0; });
        while (turn > 0 && turn < n && squareOf(values[turn]) <= squareOf(values[turn - 1])) ++turn;
        if (turn > 0) out.push_back({turn - 1, -1, -1});
        if (turn < n) out.push_back({turn, 1, static_cast<std::ptrdiff_t>(n)});
        return;
    }
    for (std::size_t i = 0; i < n;) {
        std::size_t j = turnFrom<false>(values, i + 1);
        if (j - i > 1) {
            out.push_back({j - 1, -1, static_cast<std::ptrdiff_t>(i) - 1});
        } else {
            j = turnFrom<true>(values, j);
            out.push_back({i, 1, static_cast<std::ptrdiff_t>(j)});
        }
        i = j;
    }
}

// The heap's steps and the take are made inline where they are asked: a search takes a move for
// nearly every place it tries, and the calls cost about as much as the steps.
// Moves up the heap step for step as std::push_heap does, but with the move at hand rather than
// copied out of the heap and back.
[[gnu::always_inline]] inline void NearestFirst::wait(Waiting w) {
    waiting_.push_back(kPast);
    rise(waiting_.size() - 2, w);
}

// Puts `w` at `at` in the heap, or up the heap where its square belongs.
[[gnu::always_inline]] inline void NearestFirst::rise(std::size_t at, Waiting w) {
    for (std::size_t parent; at > 0 && waiting_[parent = (at - 1) / 2].square > w.square; at = parent)
        waiting_[at] = waiting_[parent];
    waiting_[at] = w;
}

// Moves a waiting move down the heap to where its square belongs. Walked by pointers: a child's
// place comes from its parent's without an index to scale at every step.
[[gnu::always_inline]] inline void NearestFirst::sink(Waiting* at) {
    Waiting* const heap = waiting_.data();
    Waiting* const end = heap + (waiting_.size() - 1);
    const Waiting w = *at;
    for (Waiting* child = at + (at - heap) + 1; child < end; child = at + (at - heap) + 1) {
        // The lesser of the two, chosen without a branch: which it is cannot be foretold. A child
        // with no sibling has the one past the heap beside it, never less.
        child += child[1].square < child[0].square;
        if (!(child->square < w.square)) break;
        *at = *child;
        at = child;
    }
    *at = w;
}

// The block's next column waits with its first move, the least square of either run of rows; with
// its mirror where the other run of columns next holds it. None where the block has none left.
void NearestFirst::bringIn(std::uint32_t block) {
    Block& k = blocks_[block];
    const Run* const across = &runs_[k.columnRuns];
    const bool hasLeft = k.next[0] != across[0].end, hasRight = k.next[1] != across[1].end;
    if (!hasLeft && !hasRight) return;
    Waiting w;
    w.block = block;
    const double left = hasLeft ? squareOf(columns_[static_cast<std::size_t>(k.next[0])]) : 0;
    const double right = hasRight ? squareOf(columns_[static_cast<std::size_t>(k.next[1])]) : 0;
    // The lesser across, of equal ones both.
    double square = left;
    if (!hasRight || (hasLeft && !(right < left))) {
        w.column = static_cast<std::uint32_t>(k.next[0]);
        k.next[0] += across[0].step;
        if (hasRight && right == left) {
            w.twin = static_cast<std::uint32_t>(k.next[1]);
            k.next[1] += across[1].step;
        }
    } else {
        square = right;
        w.column = static_cast<std::uint32_t>(k.next[1]);
        k.next[1] += across[1].step;
    }
    w.rowRun = k.rowRuns;
    w.row = k.firstRows[0];
    w.otherRow = k.firstRows[1];
    w.square = square + k.rowSquares[0];
    if (w.otherRow != kNone) {
        if (const double other = square + k.rowSquares[1]; other < w.square) {
            w.square = other;
            std::swap(w.row, w.otherRow);
            ++w.rowRun;
        }
    }
    wait(w);
}

// The move waiting at `at` gives way to the next of its column, the lesser of the row `next` of
// its run (none where that is the run's end) and the other run's next; to none where neither run
// has one; its twin with it. A block's latest column brings in the next as it gives way.
[[gnu::always_inline]] inline void NearestFirst::giveWay(std::size_t at, std::ptrdiff_t next) {
    const Waiting w = waiting_[at];
    const double across = squareOf(columns_[w.column]);
    if (next != runs_[w.rowRun].end) {
        Waiting& in = waiting_[at];
        in.square = across + squareOf(rows_[static_cast<std::size_t>(next)]);
        in.row = static_cast<std::uint32_t>(next);
        in.block = kNone;
        if (w.otherRow != kNone) {
            if (const double other = across + squareOf(rows_[w.otherRow]); other < in.square) {
                in.square = other;
                in.row = w.otherRow;
                in.otherRow = static_cast<std::uint32_t>(next);
                in.rowRun ^= 1;
            }
        }
        sink(&in);
    } else if (w.otherRow != kNone) {
        Waiting& in = waiting_[at];
        in.square = across + squareOf(rows_[w.otherRow]);
        in.row = w.otherRow;
        in.otherRow = kNone;
        in.rowRun ^= 1;
        in.block = kNone;
        sink(&in);
    } else {
        // The last waiting takes its place, and the one past the heap the last's.
        Waiting& last = waiting_.end()[-2];
        const Waiting moved = last;
        last = kPast;
        waiting_.pop_back();
        if (at + 1 < waiting_.size()) {
            if (at > 0 && waiting_[(at - 1) / 2].square > moved.square) {
                rise(at, moved);
            } else {
                waiting_[at] = moved;
                sink(&waiting_[at]);
            }
        }
    }
    if (w.block != kNone) bringIn(w.block);
}

// The twin of the column waiting at `at` waits on its own, as the mask tells them apart. The column
// keeps bringing in its block's next.
void NearestFirst::split(std::size_t at) {
    Waiting twin = waiting_[at];
    waiting_[at].twin = kNone;
    twin.column = twin.twin;
    twin.twin = kNone;
    twin.block = kNone;
    wait(twin);
}

// Of the column's rows from `row` on through run `run`, the first the mask leaves open, where it
// leaves its twin's the same: the run's end where none is; kApart where they differ.
[[gnu::always_inline]] inline std::ptrdiff_t NearestFirst::firstOpen(const Waiting& w, std::uint32_t row,
                                                                     std::uint32_t run) const {
    const std::ptrdiff_t end = runs_[run].end;
    const std::ptrdiff_t open = skipped_.firstOpen(w.column, static_cast<std::ptrdiff_t>(row), end);
    if (w.twin == kNone || skipped_.firstOpen(w.twin, static_cast<std::ptrdiff_t>(row), end) == open)
        return open;
    return kApart;
}

// Takes the least listed move left.
void NearestFirst::takeListed(Taken& out) {
    const auto [square, given] = listedLeft_[leastListed_];
    out = {square, given, listed_[given]};
    listedLeft_[leastListed_] = listedLeft_.back();
    listedLeft_.pop_back();
    leastListed_ = 0;
    for (std::size_t i = 1; i < listedLeft_.size(); ++i)
        if (listedLeft_[i].first < listedLeft_[leastListed_].first) leastListed_ = i;
    leastListedSquare_ =
        listedLeft_.empty() ? std::numeric_limits<double>::quiet_NaN() : listedLeft_[leastListed_].first;
}

// Takes the least move left that is not skipped, and lets in the grid's moves that come after it;
// none where none is left. A move skipped lets in the next of its column not skipped instead.
// Where the column's other run next holds the row that mirrors it, as the rows about a label do,
// that move is as long and of the same group: it is taken with it, as the twin's moves are with
// the column's, and the column gives way once for all. Returns how many it took, kept at the
// group's end.
[[gnu::always_inline]] inline std::size_t NearestFirst::takeLeast() {
    while (true) {
        if (noneWaiting() ? !listedLeft_.empty() : leastListedSquare_ <= waiting_.front().square) {
            takeListed(group_.emplace_back());
            return 1;
        }
        if (noneWaiting()) return 0;
        Waiting& w = waiting_.front();
        const double square = w.square;
        const std::size_t column = w.column, row = w.row, twin = w.twin, other = w.otherRow;
        const bool paired = twin != kNone;
        // Both asked without a branch between: no mask rules out a place past the grid, as a column
        // or row of kNone is.
        const bool out = skipped_(column, row), twinOut = skipped_(twin, row);
        if (out | twinOut) {
            if (const std::ptrdiff_t open = firstOpen(w, w.row, w.rowRun); open != kApart)
                giveWay(0, open);
            else
                split(0);
            continue;
        }
        const bool mirrored = other != kNone && squareOf(columns_[column]) + squareOf(rows_[other]) == square;
        if (paired && mirrored && skipped_(column, other) != skipped_(twin, other)) {
            split(0);
            continue;
        }
        const auto take = [&](std::size_t c, std::size_t r) {
            group_.push_back({square, listedCount_ + c * rowCount_ + r, {columns_[c], rows_[r]}});
        };
        take(column, row);
        if (paired) take(twin, row);
        const bool both = mirrored && !skipped_(column, other);
        if (both) {
            take(column, other);
            if (paired) take(twin, other);
            const Run& run = runs_[w.rowRun ^ 1];
            const std::ptrdiff_t next = static_cast<std::ptrdiff_t>(other) + run.step;
            w.otherRow = next == run.end ? kNone : static_cast<std::uint32_t>(next);
        }
        const std::size_t taken = (paired ? 2 : 1) * (both ? 2 : 1);
        // The next of its column waits in its stead, where there is one.
        giveWay(0, static_cast<std::ptrdiff_t>(row) + runs_[w.rowRun].step);
        return taken;
    }
}

// The moves taken and not yet given that the mask rules out are dropped at once, rather than
// asked of each move as it is given. Dropping the one taken past the group leaves the next group
// the same but for it: a move within reach of it is within reach of any later one.
void NearestFirst::skip(RuledOut skipped) {
    skipped_ = std::move(skipped);
    const auto ruledOut = [&](const Taken& t) {
        return t.given >= listedCount_ &&
               skipped_((t.given - listedCount_) / rowCount_, (t.given - listedCount_) % rowCount_);
    };
    group_.erase(
        std::remove_if(group_.begin() + static_cast<std::ptrdiff_t>(groupAt_), group_.end(), ruledOut),
        group_.end());
    aheadCount_ = static_cast<std::size_t>(std::remove_if(ahead_, ahead_ + aheadCount_, ruledOut) - ahead_);
    // The waiting moves it rules out give way at once to the next of their columns it leaves, each
    // moved down the heap from where it stands, seldom far: cheaper than from the top as its turn
    // comes. A block's latest column brings in the next as its turn would. Whatever the heap's
    // steps move past the pass is asked when its turn comes, as the columns brought in are. The
    // row kept beside a waiting move moves on as well: its square only grows, never past the
    // waiting one's. A twin the mask tells apart from its column waits on its own, and the column
    // is asked again.
    for (std::size_t i = waiting_.size() - 1; i-- > 0;) {
        Waiting& w = waiting_[i];
        // Asked as a take asks them, a row or a twin of kNone never ruled out.
        const bool otherOut = skipped_(w.column, w.otherRow), twinOtherOut = skipped_(w.twin, w.otherRow);
        if (otherOut | twinOtherOut) {
            const std::ptrdiff_t open = firstOpen(w, w.otherRow, w.rowRun ^ 1);
            if (open == kApart) {
                split(i++);
                continue;
            }
            w.otherRow = open == runs_[w.rowRun ^ 1].end ? kNone : static_cast<std::uint32_t>(open);
        }
        const bool out = skipped_(w.column, w.row), twinOut = skipped_(w.twin, w.row);
        if (out | twinOut) {
            if (const std::ptrdiff_t open = firstOpen(w, w.row, w.rowRun); open != kApart)
                giveWay(i, open);
            else
                split(i++);
        }
    }
}

// The moves of about equal squares, each square within the tolerance of the one before, in the
// order of their lengths and then as given.
void NearestFirst::nextGroup() {
    group_.clear();
    groupAt_ = 0;
    if (aheadCount_ > 0) {
        group_.insert(group_.end(), ahead_, ahead_ + aheadCount_);
        aheadCount_ = 0;
    } else if (takeLeast() == 0) {
        return;
    }
    // No move left has a square less than the least waiting or listed. Where none waits, the one
    // past them stands first, its square greater than any reach but an endless one or none.
    while (true) {
        const double reach = group_.back().square * (1 + kSquareTolerance);
        if (waiting_.front().square > reach &&
            (listedLeft_.empty() || listedLeft_[leastListed_].first > reach))
            break;
        const std::size_t taken = takeLeast();
        if (taken == 0) break;
        if (group_.back().square > reach) {
            std::copy(group_.end() - static_cast<std::ptrdiff_t>(taken), group_.end(), ahead_);
            aheadCount_ = taken;
            group_.resize(group_.size() - taken);
            break;
        }
    }
    if (group_.size() == 1) return;
    // Moves that mirror the first, across an axis or its diagonal, are as long as it (hypot takes
    // no sign and either order): they come as given.
    const double x = std::abs(group_[0].move.dx), y = std::abs(group_[0].move.dy);
    if (std::all_of(group_.begin() + 1, group_.end(), [&](const Taken& g) {
            const double gx = std::abs(g.move.dx), gy = std::abs(g.move.dy);
            return (gx == x && gy == y) || (gx == y && gy == x);
        })) {
        sortGroup([](const Taken& a, const Taken& b) { return a.given < b.given; });
        return;
    }
    sortGroup([](const Taken& a, const Taken& b) {
        return std::tuple(std::hypot(a.move.dx, a.move.dy), a.given) <
               std::tuple(std::hypot(b.move.dx, b.move.dy), b.given);
    });
}

// A group holds a few moves, most often a move and its mirror images: sorted in place one by one,
// without a sort's set-up. No two moves are given alike, so the order is the one a sort gives.
template <class Before>
void NearestFirst::sortGroup(Before before) {
    for (std::size_t i = 1; i < group_.size(); ++i) {
        const Taken t = group_[i];
        std::size_t k = i;
        for (; k > 0 && before(t, group_[k - 1]); --k) group_[k] = group_[k - 1];
        group_[k] = t;
    }
}

}  // namespace report
