#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory_resource>
#include <optional>
#include <utility>
#include <vector>

#include "report/figure_labels.h"
#include "report/ruled_out.h"

namespace report {

// Moves in order of their length (std::hypot), the shortest first; of equally long ones, the first
// given: the listed moves, then the grid's column by column, each from its first row. The same order
// as sorting them all stably, without sorting the grid whole: a label searching a part takes the
// first few of thousands of places.
class NearestFirst {
public:
    using Move = FigureLabels::Place;
    // How the values of each axis lie: in any order, or each no less than the one before.
    enum class Axes { unordered, rising };

    // The grid holds every move {column, row} of `columns` and `rows`.
    NearestFirst(std::vector<Move> listed, std::vector<double> columns, std::vector<double> rows,
                 Axes axes = Axes::unordered);
    // Its own lists take their room from within it: neither copied nor moved.
    NearestFirst(const NearestFirst&) = delete;
    NearestFirst& operator=(const NearestFirst&) = delete;

    // From here on passes over the grid's moves `skipped` rules out (by their indices in `columns`
    // and `rows`), at next to no cost each; the others come in the same order. A mask given later
    // rules out at least the moves one given before did, of those still to come.
    void skip(RuledOut skipped);
    const std::vector<double>& columns() const { return columns_; }
    const std::vector<double>& rows() const { return rows_; }

    // A move and its place in the order given: a listed move's index, else the number of listed
    // moves and column * rows + row.
    struct Step {
        Move move;
        std::size_t given = 0;
    };
    std::optional<Step> next();

private:
    // A stretch of an axis along which the squares never fall: the values from `first` on through
    // the indices (a step of 1) or back (-1), up to `end`, not included. Walked by its step, with
    // no index into the run to turn into an index of the axis.
    struct Run {
        std::size_t first = 0;
        std::ptrdiff_t step = 1, end = 0;
        bool empty() const { return static_cast<std::ptrdiff_t>(first) == end; }
    };
    // A move of the grid waiting its turn, by the square of its length: the next of a column still
    // to come in a block (two runs of columns by two runs of rows, most often those left and right
    // of the label by those above and below it). A block's squares never fall along its columns nor
    // along either run of rows. A column waits once for both runs of rows, with the lesser of their
    // next rows; the other is kept beside it. A column of the other run of columns as far across,
    // its mirror about the label, waits with it while no mask tells them apart: each of their moves
    // is as long as the same row's of the other. The block's columns come in one by one, the least
    // square across first: the latest to come brings in the next as it first gives way.
    struct Waiting {
        double square = 0;
        std::uint32_t column = 0;
        std::uint32_t twin = kNone;  // the column mirroring it that waits with it
        std::uint32_t row = 0;
        std::uint32_t otherRow = 0;   // the other run's next row; kNone where it has none
        std::uint32_t rowRun = 0;     // `row`'s run: the other is `rowRun ^ 1`
        std::uint32_t block = kNone;  // where the column is the latest of its block to come, the block
    };
    // Of a block, its runs and the next column of each to come: a run's end where none is left.
    struct Block {
        std::uint32_t columnRuns = 0, rowRuns = 0;  // the first of each pair
        std::ptrdiff_t next[2] = {};
        // The first row of each run of rows, kNone where it has none, and its square: every column's
        // first move is one of them.
        std::uint32_t firstRows[2] = {};
        double rowSquares[2] = {};
    };
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    // Taken. Its length is measured only where squares alone do not settle the order, when a group
    // is sorted: seldom, so it is not kept.
    struct Taken {
        double square = 0;
        std::size_t given = 0;
        Move move;
    };

    static void runsOf(const std::vector<double>& values, Axes axes, std::pmr::vector<Run>& out);
    void bringIn(std::uint32_t block);
    void wait(Waiting w);
    void split(std::size_t at);
    std::ptrdiff_t firstOpen(const Waiting& w, std::uint32_t row, std::uint32_t run) const;
    void rise(std::size_t at, Waiting w);
    void sink(Waiting* at);
    void giveWay(std::size_t at, std::ptrdiff_t next);
    std::size_t takeLeast();
    void takeListed(Taken& out);
    void nextGroup();
    template <class Before>
    void sortGroup(Before before);

    // Room for the lists below, held in place: a label searches once or twice, and room from the
    // heap for each list would cost it more than its first few places. The room is handed out in
    // turn and never taken back; a list that outgrows it takes room from the heap and gives it back
    // there. Lighter than a monotonic buffer, which sets up and lets go of more than a search's few
    // lists need.
    class Room final : public std::pmr::memory_resource {
        void* do_allocate(std::size_t bytes, std::size_t alignment) override;
        void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override;
        bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
            return this == &other;
        }

        alignas(std::max_align_t) std::byte bytes_[4096];
        std::size_t used_ = 0;
    };
    Room memory_;

    std::vector<Move> listed_;
    std::vector<double> columns_, rows_;
    // Their sizes, which tell where a move of the grid stands in the order given, kept at hand.
    std::size_t listedCount_ = 0, rowCount_ = 0;
    // The rows' runs, as many as make them pairs, then from `columnRuns_` on the columns', likewise.
    std::pmr::vector<Run> runs_{&memory_};
    std::uint32_t columnRuns_ = 0;
    std::pmr::vector<Block> blocks_{&memory_};
    RuledOut skipped_;
    // The squares of the listed moves not taken, the least at `leastListed_`: a search takes few of
    // them, most often none.
    std::pmr::vector<std::pair<double, std::size_t>> listedLeft_{&memory_};
    std::size_t leastListed_ = 0;
    // That least square, asked at every take; not a number where none is left, at most no square.
    double leastListedSquare_ = std::numeric_limits<double>::quiet_NaN();
    // The grid's moves waiting, in order of their squares, least first (a heap): every move of the
    // grid not taken nor waiting comes after one that waits, with a square no less. Past them, one
    // whose square is infinite: the last of them always has a sibling to ask, never the lesser.
    std::pmr::vector<Waiting> waiting_{&memory_};
    static const Waiting kPast;
    // Whether no move waits: only the one past them is left.
    bool noneWaiting() const { return waiting_.size() == 1; }
    // Of about equal squares, each within a rounding of the one before, in the order of their
    // lengths and then as given: any move after them is longer than each. Each taken when it was
    // not skipped; those still to be given, none skipped since.
    std::pmr::vector<Taken> group_{&memory_};
    std::size_t groupAt_ = 0;
    // Taken past the group, the first of the next, with its mirrors where they were taken with it:
    // of those taken, none a mask given since rules out.
    Taken ahead_[4];
    std::size_t aheadCount_ = 0;
};

// Inline where it is asked: a search takes a move for each place it tries, most often one the group
// holds already.
inline std::optional<NearestFirst::Step> NearestFirst::next() {
    if (groupAt_ == group_.size()) nextGroup();
    if (groupAt_ == group_.size()) return std::nullopt;
    const Taken& t = group_[groupAt_++];
    return Step{t.move, t.given};
}

}  // namespace report
