#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/page_recorder.h"
#include "platform/report_target.h"

namespace report {

// A label where it was printed.
struct PlacedLabel {
    platform::TextExtent box;
    std::string text;
    // A dimension's number: its dimension line, an index into the figure's lines; -1 for a label.
    std::ptrdiff_t dimension = -1;
};

// A point of a label's leader.
struct LeaderPoint {
    double x = 0, y = 0;
};

// A line of a figure that its labels keep clear of.
struct FigureLine {
    // An outline (of the wall, the ground, a load) is drawn at once and never broken; a dimension line carries a number, an extension
    // line marks where a dimension ends. Both are drawn after the numbers, left out under a label.
    enum class Kind { outline, dimension, extension };
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Kind kind = Kind::outline;
};

// What a figure holds so far: labels of one procedure keep clear of those printed before them.
struct FigureContent {
    std::vector<PlacedLabel> labels;
    std::vector<FigureLine> lines;
};

// The labels of one figure, printed so that none lies over another or on a line of the figure.
// A label goes where the figure puts it unless it would lie over a label printed before it or on a
// line; then it moves the least distance, across or up or down, that clears all of them without
// passing over a line (a label stays in its part of the figure and on its side of a dimension
// line), and its leader goes with it; a number longer than its dimension line moves off it so. A
// number with no such place stands outside its line, beyond the nearer end that has room, on the
// line's extension: near the end, on its side of the line or else on the other, before farther out.
// A number never stands level beside the number of another row of dimensions (or column of
// heights), with which it would read as one row: where the figure puts it so, it moves clear.
// Where no place keeps to the lines, the label leaves its part; where none is clear of them, it
// keeps clear of the labels. The dimension and extension lines are drawn after the labels, left
// out under a label that lies over them, so that no line runs through a number.
class FigureLabels {
public:
    // `earlier`: what was printed on the figure before (by another procedure drawing on it).
    explicit FigureLabels(platform::ReportTarget& target, FigureContent earlier = {});

    // How far a label moved from where the figure put it.
    struct Place {
        double dx = 0, dy = 0;
    };

    // Finds the label's place in the target's current font size, keeps it for the labels after it
    // and prints the label there. `leader`: the leader's points from its anchor, which stays where
    // it is, to the label, with which the rest goes; the label moves, if need be, so that its leader
    // too keeps clear of the labels before it. The leader is drawn before the label, as a line of
    // the figure.
    Place print(double x, double y, std::string_view text, const std::vector<LeaderPoint>& leader = {});
    // The same for a dimension's number, which keeps to its dimension line.
    Place printNumber(double x, double y, std::string_view text);

    // A line of the outline, drawn now.
    void line(double x1, double y1, double x2, double y2);
    // A dimension line or an extension line, drawn by drawDimensions().
    void dimensionLine(double x1, double y1, double x2, double y2);
    void extensionLine(double x1, double y1, double x2, double y2);
    // Draws the dimension and extension lines given so far, each left out where it would pass
    // through a label reserved so far; the position ends at the last line's end.
    void drawDimensions();

    const FigureContent& content() const { return content_; }

private:
    Place place(double x, double y, std::string_view text, bool number,
                const std::vector<LeaderPoint>& leader = {});
    Place printAt(double x, double y, std::string_view text, bool number,
                  const std::vector<LeaderPoint>& leader = {});

    platform::ReportTarget& target_;
    FigureContent content_;
    std::size_t drawn_ = 0;  // the lines of content_ drawn so far
};

}  // namespace report
