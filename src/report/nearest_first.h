#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "report/figure_labels.h"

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
    // A grid column's next row: `rank` into rowsNearest_.
    struct Cursor {
        double square = 0;
        std::size_t column = 0, rank = 0;
    };

    std::optional<double> nextSquare() const;
    Entry take();
    Entry gridEntry(std::size_t column, std::size_t rank) const;
    void pushCursor(std::size_t column, std::size_t rank);
    void nextGroup();

    std::vector<Entry> listed_;  // by square
    std::size_t listedAt_ = 0;
    std::vector<double> columns_, rows_;
    std::vector<std::size_t> rowsNearest_;  // the rows by their square
    std::vector<Cursor> heap_;              // the next row of each column, the least square on top
    std::vector<Entry> group_;
    std::size_t groupAt_ = 0;
};

}  // namespace report
