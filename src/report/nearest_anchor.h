#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/page_recorder.h"
#include "report/figure_labels.h"

namespace report {

// The anchor a leader to a box starts at: the nearest to the box, of equally near ones the first
// given. The squares of the distances tell the nearest up to rounding: of the anchors whose square
// is within a hair of the least, the one of least length wins, of equal lengths the first given.
// A distance is measured across and down from the box's edges (nothing inside its span), its square
// as dx * dx + dy * dy and its length as std::hypot(dx, dy).
//
// Anchors may stand on a few columns and rows, and a box may ask for the nearest of hundreds many
// times over: each column's nearest anchors down are those either side of the box's top edge (down
// to the box's span the distance only falls, then only rises), found from the rows alone, so that
// only the anchors near the least are measured.
class NearestAnchor {
public:
    explicit NearestAnchor(std::vector<LeaderPoint> anchors);

    const std::vector<LeaderPoint>& anchors() const { return anchors_; }
    bool empty() const { return anchors_.empty(); }
    // The least and greatest coordinates of the anchors, across and down, as std::min and std::max
    // take them one anchor after another from the endless ones (coordinates that are no numbers
    // left out); the endless ones without anchors.
    const platform::TextExtent& bounds() const { return bounds_; }
    // Whether every anchor's coordinates are finite numbers.
    bool finite() const { return finite_; }

    // The nearest anchor and its distance from the box; none without anchors.
    std::pair<LeaderPoint, double> operator()(const platform::TextExtent& b);

    // Boxes of one size on a grid, asked about many times over: the box at a column and a row
    // spans across from `lefts[column]` to `lefts[column] + width`, and down from `tops[row]` to
    // `tops[row] + height`. What a box's distances owe to its span across, or to its span down, is
    // worked out once for each column and each row, when first asked about.
    // The spans are read as the grid is asked about: they outlive the asking.
    void grid(std::span<const double> lefts, double width, std::span<const double> tops, double height);
    // The nearest anchor to the grid's box at the column and row, as operator() finds it.
    std::pair<LeaderPoint, double> at(std::size_t column, std::size_t row);

private:
    // Counts each column's anchors above each row, once the anchors are in place.
    void countAbove();
    // Takes the anchors' bounds one anchor after another.
    void takeBounds();
    // Of a box spanning [lo, hi] across: the first column at or past its left edge (kAll where the
    // box's edges are not numbers: every column is looked at).
    std::size_t firstColumn(double lo, double hi) const;
    // Of a box spanning [lo, hi] down: each row's distance down and, of each column, the first of
    // its anchors at or below the box's top edge and its least distance down.
    void measureDown(double lo, double hi, double* down, std::size_t* split, double* dy) const;
    // The nearest anchor to a box spanning [lo, hi] across, from its measures.
    std::pair<LeaderPoint, double> nearest(double lo, double hi, std::size_t start, const double* down,
                                           const std::size_t* split, const double* dy);

    // The anchors of one column: [from, to) of row_ and given_, by y (of equal y, as given).
    struct Column {
        std::size_t from = 0, to = 0;
    };

    std::vector<LeaderPoint> anchors_;
    std::vector<Column> columns_;
    std::vector<double> xs_;          // of each column, its x: measured across at every box asked about
    std::vector<double> rows_;        // the anchors' heights, each once, rising
    std::vector<std::size_t> row_;    // of each anchor of a column, its row
    std::vector<std::size_t> given_;  // of each anchor of a column, its place in the order given
    std::vector<std::size_t> above_;  // of each column and row, its anchors above that row
    // While a box is asked about: its measures down (sized when operator() is first asked: a grid
    // keeps its own), and of each column its distance across and its least square.
    std::vector<double> across_, down_, dy_, least_;
    std::vector<std::size_t> split_;
    bool finite_ = true;  // every anchor's coordinates are numbers
    platform::TextExtent bounds_;
    // The grid's spans, and of each of its columns (rows) whether its first column (measures) are
    // worked out yet and, once they are, those, a column's (row's) after another's.
    std::span<const double> lefts_, tops_;
    double width_ = 0, height_ = 0;
    bool gridFinite_ = true;                             // the grid's rows and height are numbers
    std::vector<std::uint8_t> acrossReady_, downReady_;  // a byte each: read at every box asked about
    // Left unset until worked out: most of a grid is never asked about.
    std::unique_ptr<double[]> downAt_, dyAt_;
    std::unique_ptr<std::size_t[]> splitAt_, startAt_;
};

// The anchor a leader into a part starts at, of anchors standing on a lattice of a few columns and
// rows: as NearestAnchor finds it of the same anchors given column by column, each column's from its
// first row. A label asks only a few times: nothing is worked out before it asks. Only the columns
// from the box outward that may hold the nearest are measured, a column's least distance told by its
// anchors either side of the box's top edge, found from its bits.
// Some points may be in doubt, costly to tell: each is told (by `settle`) only once an answer needs
// it, and at most once.
class LatticeAnchor {
public:
    // The columns and the rows a lattice may have at most.
    static constexpr std::size_t kMost = 16;
    // `columns` and `rows` strictly rising, no more than kMost of either; of each column, the rows
    // it surely has anchors on and those in doubt, a bit each. `settle(column, row)` tells whether a
    // point in doubt is an anchor. The columns, the rows and `settle` are read as the lattice is
    // asked about: they outlive the asking.
    template <class Settle>
    LatticeAnchor(std::span<const double> columns, std::span<const double> rows,
                  std::span<const std::uint16_t> rowsOf, std::span<const std::uint16_t> doubtful,
                  const Settle& settle)
        : columns_(columns),
          rows_(rows),
          settler_(&settle),
          tell_([](const void* s, std::size_t c, std::size_t r) {
              return (*static_cast<const Settle*>(s))(c, r);
          }) {
        std::copy(rowsOf.begin(), rowsOf.end(), rowsOf_.begin());
        std::copy(doubtful.begin(), doubtful.end(), doubtful_.begin());
        takeBounds();
    }

    bool empty() const { return empty_; }
    // As NearestAnchor::bounds() and NearestAnchor::finite() tell them.
    const platform::TextExtent& bounds() const { return bounds_; }
    bool finite() const { return finite_; }

    // Boxes of one size on a grid, as NearestAnchor::grid() takes them: the lefts and the tops are
    // numbers, and neither the width nor the height is NaN.
    void grid(std::span<const double> lefts, double width, std::span<const double> tops, double height);
    // The nearest anchor to the grid's box at the column and row, and its distance from it.
    std::pair<LeaderPoint, double> at(std::size_t column, std::size_t row);

private:
    // Finds whether there are anchors and their bounds, telling only the points in doubt that could
    // move them.
    void takeBounds();
    // Tells the point in doubt at the column and row, and whether it is an anchor.
    bool settle(std::size_t column, std::size_t row);
    // Tells every point in doubt of the column.
    void settleColumn(std::size_t column);
    // Whether the column has an anchor, telling its points in doubt from the first row until one is.
    bool hasAnchor(std::size_t column);

    std::span<const double> columns_, rows_;
    std::array<std::uint16_t, kMost> rowsOf_{}, doubtful_{};
    const void* settler_;
    bool (*tell_)(const void*, std::size_t, std::size_t);
    bool empty_ = true, finite_ = true;
    platform::TextExtent bounds_;
    std::span<const double> lefts_, tops_;
    double width_ = 0, height_ = 0;
};

}  // namespace report
