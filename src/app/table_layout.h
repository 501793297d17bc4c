#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace app {

// One cell of a ruled table. Its text may hold several lines separated by '\n': they are stacked
// and the block is centred vertically in the cell. A cell may span columns and rows.
struct TableCell {
    std::string text;
    int columnSpan = 1;
    int rowSpan = 1;
    platform::Alignment alignment = platform::Alignment::center;
};

// A table of fixed text. The edges are the twips of its rules on the container, left to right and
// top to bottom (n + 1 edges for n columns or rows). Each row lists the cells that begin in it, left
// to right, skipping the places that a cell of an earlier row still covers.
struct TableSpec {
    std::vector<int> columnEdges;
    std::vector<int> rowEdges;
    std::vector<std::vector<TableCell>> rows;
};

// Distance between the tops of two stacked text lines, and the height of a label of one line.
inline constexpr int kTableLinePitch = 225;
// Room kept between a cell's text and its side rules.
inline constexpr int kTableCellInset = 45;

// Builds a table as Label controls (one a text line) and Line controls (its rules) on a container.
// Rules are drawn around every cell and nowhere inside a spanning cell; collinear pieces of a rule
// become one Line. A table whose cells leave a place uncovered, overlap or run off the grid is a
// programming error and throws std::logic_error.
class RuledTable {
public:
    // The controls are named `name` + "_<row>_<column>_<line>" and `name` + "_rule<n>".
    RuledTable(platform::Container& parent, const std::string& name, const TableSpec& table);

    // The label of one text line of the cell that begins at this row and column.
    const platform::Label& label(int row, int column, int line = 0) const;
    const std::vector<std::unique_ptr<platform::Label>>& labels() const { return labels_; }
    const std::vector<std::unique_ptr<platform::Line>>& rules() const { return rules_; }

private:
    struct Placed {
        int row, column;
        TableCell cell;
    };
    static std::vector<Placed> place(const TableSpec& table, std::vector<std::vector<int>>& owner);
    void addLabels(platform::Container& parent, const TableSpec& table, const Placed& p);
    void addRules(platform::Container& parent, const TableSpec& table,
                  const std::vector<std::vector<int>>& owner);

    std::string name_;
    std::vector<std::unique_ptr<platform::Label>> labels_;
    std::vector<std::unique_ptr<platform::Line>> rules_;
};

}  // namespace app
