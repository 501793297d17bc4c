/*
 * Builds a ruled table of Label and Line controls from a TableSpec. The constructor first calls
 * place, which walks each row's cells left to right into an owner grid. The grid holds, for every
 * place, the index of the covering cell in the placed list, and place rejects cells that overlap,
 * run off the grid or leave gaps. addLabels then lays out each placed cell's text lines. addRules
 * draws a rule along every grid edge whose two sides belong to different owners, merging
 * neighbouring pieces with forEachRun. label finds a text line again by rebuilding its control
 * name.
 */
#include "app/table_layout.h"

#include <stdexcept>

namespace app {
namespace {

// Splits at each '\n' and always keeps the piece after the last one, so an empty text gives one
// empty line and "a\n" gives "a" and "". One label is made per piece.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::string labelName(const std::string& table, int row, int column, int line) {
    return table + "_" + std::to_string(row) + "_" + std::to_string(column) + "_" + std::to_string(line);
}

// Calls draw(from, to) for each maximal run of indexes in [0, count) where `ruled` holds.
template <class Ruled, class Draw>
void forEachRun(int count, Ruled ruled, Draw draw) {
    // The end index passed to draw is exclusive, matching the edge one past the last ruled place;
    // e.g. ruled = {T,T,F,T} over count 4 calls draw(0,2) and then draw(3,4).
    for (int i = 0; i < count;) {
        if (!ruled(i)) {
            ++i;
            continue;
        }
        int end = i;
        while (end < count && ruled(end)) ++end;
        draw(i, end);
        i = end;
    }
}

}  // namespace

// place must run first, because it fills the owner grid that addRules reads. Labels are created in
// the order the cells are placed.
RuledTable::RuledTable(platform::Container& parent, const std::string& name, const TableSpec& table)
    : name_(name) {
    std::vector<std::vector<int>> owner;
    for (const Placed& p : place(table, owner)) addLabels(parent, table, p);
    addRules(parent, table, owner);
}

std::vector<RuledTable::Placed> RuledTable::place(const TableSpec& table,
                                                  std::vector<std::vector<int>>& owner) {
    // n + 1 edges give n rows or columns. An empty edge list gives -1, which the check below
    // rejects.
    const int rows = static_cast<int>(table.rowEdges.size()) - 1;
    const int columns = static_cast<int>(table.columnEdges.size()) - 1;
    if (rows < 1 || columns < 1 || static_cast<int>(table.rows.size()) != rows) {
        throw std::logic_error("table: the rows do not match the row edges");
    }
    // -1 marks a place that no cell covers yet.
    owner.assign(static_cast<std::size_t>(rows), std::vector<int>(static_cast<std::size_t>(columns), -1));
    std::vector<Placed> placed;
    for (int r = 0; r < rows; ++r) {
        int c = 0;
        for (const TableCell& cell : table.rows[static_cast<std::size_t>(r)]) {
            while (c < columns && owner[r][c] != -1) ++c;
            if (cell.rowSpan < 1 || cell.columnSpan < 1 || r + cell.rowSpan > rows ||
                c + cell.columnSpan > columns) {
                throw std::logic_error("table: a cell runs off the grid");
            }
            for (int i = r; i < r + cell.rowSpan; ++i) {
                for (int j = c; j < c + cell.columnSpan; ++j) {
                    if (owner[i][j] != -1) throw std::logic_error("table: two cells overlap");
                    // Each covered place records the index this cell will have in placed, which is
                    // pushed just below.
                    owner[i][j] = static_cast<int>(placed.size());
                }
            }
            placed.push_back({r, c, cell});
            c += cell.columnSpan;
        }
    }
    // A place still at -1 after all rows means the rows listed too few cells.
    for (const auto& row : owner) {
        for (int o : row) {
            if (o == -1) throw std::logic_error("table: a place is left without a cell");
        }
    }
    return placed;
}

void RuledTable::addLabels(platform::Container& parent, const TableSpec& table, const Placed& p) {
    const int left = table.columnEdges[static_cast<std::size_t>(p.column)];
    const int right = table.columnEdges[static_cast<std::size_t>(p.column + p.cell.columnSpan)];
    const int top = table.rowEdges[static_cast<std::size_t>(p.row)];
    const int bottom = table.rowEdges[static_cast<std::size_t>(p.row + p.cell.rowSpan)];
    const std::vector<std::string> lines = splitLines(p.cell.text);
    // Centres the stack of lines in the cell; e.g. a cell 900 twips high holding two lines starts
    // them (900 − 450) / 2 = 225 below its top. Integer division rounds down, and a block taller
    // than the cell starts above its top.
    const int blockTop = top + (bottom - top - static_cast<int>(lines.size()) * kTableLinePitch) / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each line spans the cell's full width between its outer edges, spanned columns included,
        // less the inset on both sides.
        const platform::Rect r{left + kTableCellInset, blockTop + static_cast<int>(i) * kTableLinePitch,
                               right - left - 2 * kTableCellInset, kTableLinePitch};
        auto label = std::make_unique<platform::Label>(
            parent, labelName(name_, p.row, p.column, static_cast<int>(i)), r, lines[i]);
        label->setAlignment(p.cell.alignment);
        labels_.push_back(std::move(label));
    }
}

void RuledTable::addRules(platform::Container& parent, const TableSpec& table,
                          const std::vector<std::vector<int>>& owner) {
    const int rows = static_cast<int>(owner.size());
    // owner has at least one row here, because place rejected tables with fewer than one row or
    // column.
    const int columns = static_cast<int>(owner.front().size());
    auto addRule = [&](int x1, int y1, int x2, int y2) {
        // Rules are numbered from 1 in creation order: first the horizontal rules, top to bottom,
        // then the vertical rules, left to right.
        const std::string ruleName = name_ + "_rule" + std::to_string(rules_.size() + 1);
        rules_.push_back(std::make_unique<platform::Line>(parent, ruleName, x1, y1, x2, y2));
    };
    // A rule runs between two places that belong to different cells, and all round the table.
    for (int i = 0; i <= rows; ++i) {
        const int y = table.rowEdges[static_cast<std::size_t>(i)];
        // At row edge i, a column is ruled on the outer edges or where the cells above and below
        // differ. A cell spanning rows owns both sides of its inner edges, so no rule crosses it.
        forEachRun(
            columns, [&](int c) { return i == 0 || i == rows || owner[i - 1][c] != owner[i][c]; },
            [&](int from, int to) {
                addRule(table.columnEdges[static_cast<std::size_t>(from)], y,
                        table.columnEdges[static_cast<std::size_t>(to)], y);
            });
    }
    for (int j = 0; j <= columns; ++j) {
        const int x = table.columnEdges[static_cast<std::size_t>(j)];
        // The vertical counterpart: at column edge j, a row is ruled on the outer edges or where
        // the cells left and right differ.
        forEachRun(
            rows, [&](int r) { return j == 0 || j == columns || owner[r][j - 1] != owner[r][j]; },
            [&](int from, int to) {
                addRule(x, table.rowEdges[static_cast<std::size_t>(from)], x,
                        table.rowEdges[static_cast<std::size_t>(to)]);
            });
    }
}

// A linear search by name. Only the row and column where a cell begins carry labels, so asking for
// a place the cell merely spans throws std::out_of_range.
const platform::Label& RuledTable::label(int row, int column, int line) const {
    const std::string wanted = labelName(name_, row, column, line);
    for (const auto& l : labels_) {
        if (l->name() == wanted) return *l;
    }
    throw std::out_of_range("table: no label " + wanted);
}

}  // namespace app
