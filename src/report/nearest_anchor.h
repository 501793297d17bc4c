#pragma once

#include <cstddef>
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
// A part's anchors stand on a few columns and rows, and a box asks for the nearest of hundreds many
// times over: each column's nearest anchors down are those either side of the box's top edge (down
// to the box's span the distance only falls, then only rises), found from the rows alone, so that
// only the anchors near the least are measured.
class NearestAnchor {
public:
    explicit NearestAnchor(std::vector<LeaderPoint> anchors);
    // Anchors on a lattice of `columns` and `rows`, both strictly rising: of each anchor, in the order
    // given (by column, then by row), its column and its row. Their order and their rows are known:
    // nothing is sorted or sought.
    NearestAnchor(const std::vector<double>& columns, const std::vector<double>& rows,
                  const std::vector<std::pair<std::size_t, std::size_t>>& at);

    const std::vector<LeaderPoint>& anchors() const { return anchors_; }

    // The nearest anchor and its distance from the box; none without anchors.
    std::pair<LeaderPoint, double> operator()(const platform::TextExtent& b);

private:
    // Counts each column's anchors above each row, once the anchors are in place.
    void countAbove();

    // The anchors of one column: [from, to) of row_ and given_, by y (of equal y, as given).
    struct Column {
        double x = 0;
        std::size_t from = 0, to = 0;
        // While a box is asked about: the first of its anchors at or below the box's top edge, the
        // column's least square and its distance across.
        std::size_t split = 0;
        double least = 0, across = 0;
    };

    std::vector<LeaderPoint> anchors_;
    std::vector<Column> columns_;
    std::vector<double> rows_;        // the anchors' heights, each once, rising
    std::vector<std::size_t> row_;    // of each anchor of a column, its row
    std::vector<std::size_t> given_;  // of each anchor of a column, its place in the order given
    std::vector<std::size_t> above_;  // of each column and row, its anchors above that row
    std::vector<double> down_;        // of each row, while a box is asked about: its distance down
};

}  // namespace report
