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
    // and `rows`), at next to no cost each; the others come in the same order.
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
    // A move with what orders it: the square of its length, rounded, puts it in order up to
    // rounding; the length itself and the order given settle moves of about equal length.
    struct Entry {
        double square = 0;
        std::size_t given = 0;
        Move move;
        double length = 0;  // worked out where squares alone do not settle the order
    };
    // A grid move not taken yet, the ones before it in its column and its row taken or skipped:
    // `column` into columnsNearest_, `rank` into rowsNearest_. A column's opening stands for its
    // first move before skipping: no move of the column comes before it.
    struct Cursor {
        double square = 0;
        std::size_t column = 0, rank = 0;
        bool opening = false;
    };

    // The indices of an axis's values by their squares, of equal squares the first given first;
    // put in order only as far as asked. The axes of a grid about a label fall to its place and
    // rise past it, and are merged outward from there; others are sorted whole.
    class AxisOrder {
    public:
        explicit AxisOrder(const std::vector<double>& values);
        // Puts the first `rank` + 1 in order, as many as there are.
        void reach(const std::vector<double>& values, std::size_t rank) {
            if (rank >= order_.size()) extend(values, rank);
        }
        std::size_t operator[](std::size_t rank) const { return order_[rank]; }

    private:
        void extend(const std::vector<double>& values, std::size_t rank);

        std::vector<std::size_t> order_;
        std::size_t below_ = 0;  // the values before the least not yet in order: [0, below_)
        std::size_t above_ = 0;  // the first value after the least not yet in order
    };

    std::optional<double> nextSquare();
    Entry take();
    Entry gridEntry(std::size_t column, std::size_t rank) const;
    void pushCursor(std::size_t column, std::size_t rank, bool opening = false);
    void pushFrom(std::size_t column, std::size_t rank);
    void settle();
    void nextGroup();

    std::vector<Entry> listed_;  // not taken yet, a heap with the least square on top
    std::size_t listedCount_ = 0;
    std::vector<double> columns_, rows_;
    RuledOut skipped_;
    AxisOrder columnsNearest_, rowsNearest_;
    // The edge of the moves taken in the grid, the least square on top: squares grow along a
    // column and a row, so the next move is always one of these.
    std::vector<Cursor> heap_;
    std::vector<Entry> group_;
    std::size_t groupAt_ = 0;
};

}  // namespace report
