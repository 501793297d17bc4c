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
    // A label that names a part or a mark of the figure.
    bool names = false;
};

// A point of a label's leader, or of an outline.
struct LeaderPoint {
    double x = 0, y = 0;
};

// A line of a figure that its labels keep clear of.
struct FigureLine {
    // An outline (of the wall, the ground, a load) is drawn at once and never broken; so is a
    // label's leader. A dimension line carries a number, an extension line marks where a dimension
    // ends. Both are drawn after the numbers, left out under a label.
    enum class Kind { outline, leader, dimension, extension };
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Kind kind = Kind::outline;
};

// What a label names: a part of the figure, which it stands inside, or a mark it stands at (a
// load's line or arrow, the end of an ordinate).
struct Names {
    enum class Kind { part, mark };
    Kind kind = Kind::part;
    std::size_t index = 0;  // of the figure's parts or marks
};

// What a figure holds so far: labels of one procedure keep clear of those printed before them.
struct FigureContent {
    std::vector<PlacedLabel> labels;
    std::vector<FigureLine> lines;
    std::vector<std::vector<LeaderPoint>> parts;  // closed outlines
    std::vector<std::pair<LeaderPoint, LeaderPoint>> marks;
};

// The labels of one figure, printed so that each reads as what it is and none lies over another or
// on a line of the figure.
//
// A dimension's number keeps to its dimension line's row: across the line it stays where the figure
// puts it (on its side of the line), and it moves only along the line. It stands near the middle of
// its line where the line is long enough to show beside it, else just past one end, the line
// carried on under it. Where the middle is taken, it moves along the line no farther than half its
// length from there; lines of other dimensions that cross it there are left out under it, but none
// stands close beside it, where it would read as its extension line. Past an end it stands first at
// the end nearer where the figure puts it; over a neighbouring dimension's stretch of its row only
// where that dimension's number stands in its own stretch, clear of it. Numbers standing level keep
// a character apart, so that no two read as one row. The numbers too long for their stretch are
// placed first, just past an end, and the others keep clear of them.
//
// A label that names a part stands inside that part, one that names a mark near it and nearer it
// than any other mark; neither stands inside another part. Where the figure puts it so, clear of
// the labels before it and the lines, it stays; else it moves the least distance that keeps it so;
// where there is none, it stands outside, as near as it can, with a leader from its part or mark.
//
// Any other label goes where the figure puts it unless it would lie over a label printed before it
// or on a line; then it moves the least distance, across or up or down, that clears all of them
// without passing over a line, and its leader goes with it.
//
// The dimension and extension lines are drawn after the numbers, left out under a number that lies
// over them, so that no line runs through a number.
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

    // How low a label that names a part or a mark may reach: the text below the figure starts there.
    void keepAbove(double y) { bottom_ = y; }
    // A part of the figure and a mark, for the labels that name them; every part and mark is given
    // before the first of these labels, so that each keeps out of the others'.
    std::size_t part(std::vector<LeaderPoint> outline);
    std::size_t mark(LeaderPoint a, LeaderPoint b);
    // A label of one or more texts printed as one (each where the figure puts it), naming a part or
    // a mark; printed in the target's current font size.
    struct Run {
        double x = 0, y = 0;
        std::string text;
    };
    Place printName(const std::vector<Run>& runs, Names names);
    Place printName(double x, double y, std::string_view text, Names names);

    // A line of the outline, drawn now.
    void line(double x1, double y1, double x2, double y2);
    // A dimension line (its index, for its number) or an extension line, drawn by drawDimensions().
    std::size_t dimensionLine(double x1, double y1, double x2, double y2);
    void extensionLine(double x1, double y1, double x2, double y2);
    // The number of the dimension line `line`, where the figure puts it, in the target's current
    // font size; placed and printed by drawDimensions().
    void number(std::size_t line, double x, double y, std::string_view text);
    // Places and prints the numbers given so far, in their order, then draws the dimension and
    // extension lines given so far, each left out where it would pass through a label; the position
    // ends at the last line's end.
    void drawDimensions();

    const FigureContent& content() const { return content_; }

private:
    struct Pending {
        std::size_t line;
        double x, y, size;
        std::string text;
    };
    void placeNumbers();
    void printRun(const Run& run, Place at);

    platform::ReportTarget& target_;
    FigureContent content_;
    std::size_t drawn_ = 0;  // the lines of content_ drawn so far
    std::vector<Pending> numbers_;
    double bottom_ = 1e7;
    // Of content_'s labels and parts, as far as the labels naming them have needed: the glyphs a
    // line keeps clear of, and the bounds.
    std::vector<platform::TextExtent> inks_, partBounds_;
};

}  // namespace report
