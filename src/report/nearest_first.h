#pragma once

#include <cstddef>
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

    // The grid holds every move {column, row} of `columns` and `rows`.
    NearestFirst(std::vector<Move> listed, std::vector<double> columns, std::vector<double> rows);

    // From here on passes over the grid's moves `skipped` rules out (by their indices in `columns`
    // and `rows`), at next to no cost each; the others come in the same order. A mask given later
    // rules out at least the moves one given before did, of those still to come.
    void skip(RuledOut skipped) { skipped_ = std::move(skipped); }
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
    // A move by what orders it: the square of its length, rounded, puts it in order up to
    // rounding; the length itself and the order given settle moves of about equal length.
    struct Entry {
        double square = 0;
        std::size_t given = 0;
    };
    struct Taken {
        double square = 0;
        double length = 0;  // worked out where squares alone do not settle the order
        std::size_t given = 0;
        Move move;
    };
    // A stretch of an axis along which the squares never fall: `count` values from `first`, on
    // through the indices or back.
    struct Run {
        std::size_t first = 0, count = 0;
        bool back = false;
        std::size_t at(std::size_t k) const { return back ? first - k : first + k; }
    };
    // Where a row run stands in a column: how far its moves are gathered or passed over, and the
    // square of the next (at most that of the next not skipped; infinite where none is left).
    struct Front {
        std::size_t taken = 0;
        double square = 0;
    };

    static std::vector<Run> runsOf(const std::vector<double>& values);
    Move moveOf(std::size_t given) const;
    void gather();
    bool gatherColumn(std::size_t column, Front* fronts, double bound, double& least);
    void nextGroup();

    std::vector<Move> listedMoves_;
    // Not gathered yet, with the least square of them: of thousands of listed moves a search takes
    // the first few, gathered a band at a time.
    std::vector<Entry> listed_;
    double listedLeast_ = 0;
    std::vector<double> columns_, rows_;
    double leastRowSquare_ = 0;
    // The grid's moves are gathered a band of squares at a time, column by column, from the least
    // square of each run of columns and of rows outward.
    std::vector<Run> columnRuns_, rowRuns_;
    // Of each column run, the first of the columns the bands have reached with a move left, and
    // of each column reached, in the run's order, its fronts: one for each row run.
    std::vector<std::size_t> live_;
    std::vector<std::vector<Front>> fronts_;
    RuledOut skipped_;
    // Every move not gathered has a square of at least `least_`; a band reaches about `width_`
    // farther in length.
    double least_ = 0, width_ = 0;
    bool left_ = true;  // whether any move is still to be gathered
    // Gathered, in order of their squares (and as given), from `bandAt_` on not taken yet: each
    // band lies past the ones before.
    std::vector<Entry> band_;
    std::size_t bandAt_ = 0;
    std::vector<Taken> group_;  // taken, in order
    std::size_t groupAt_ = 0;
};

}  // namespace report
