#pragma once

// Reading a printed figure as an engineer reads it before signing: each dimension number on its own
// dimension line's row, near its middle on the side the figure writes it, or just past an end with
// its line carried under it, and nearer its own line than any other; each label of a part inside
// that part (or outside with a leader ending in it) and inside no other part; each label of a load
// or an ordinate at its mark and nearer it than any other mark. What each figure holds is worked
// out here from the wall as the figure's description draws it, not from the page.

#include <string>
#include <vector>

#include "platform/page_recorder.h"
#include "support/layout_walls.h"

namespace layouttest {

struct Point {
    double x = 0, y = 0;
};
struct Segment {
    Point a, b;
};

// Whether the segment passes through the inside of the box (not only along its edge).
bool through(const Segment& s, const platform::TextExtent& b);

struct DimensionReading {
    std::string text;  // the number
    Segment line;      // its dimension line, from one extension line to the other
    // The side of its line the figure writes the number on; for a line up the figure, left means
    // the number starts left of the line (it may run across it).
    enum class Side { above, left, right } side = Side::above;
};

// A label inside a closed outline of the figure.
struct PartReading {
    std::string text;
    std::vector<Point> outline;
};

// A label at a mark: a load's line or arrow, an ordinate's end (a segment of no length).
struct MarkReading {
    std::string text;
    Segment mark;
};

// A label that heads another: right above it, or level just before it.
struct CaptionReading {
    std::string text, of;
};

struct FigureReading {
    std::string name;
    std::string page;  // a text only the page with the figure holds
    std::vector<DimensionReading> dimensions;
    std::vector<Segment> extensions;  // the extension lines, and dimension lines without a number
    std::vector<PartReading> parts;
    std::vector<MarkReading> marks;
    std::vector<CaptionReading> captions;
    std::vector<std::string> absent;  // texts of loads the case does not count
};

// The figures of the case's report (the wall figure, the section figure and the drawing), from the
// project's records after the report was printed.
std::vector<FigureReading> figureReadings(const projecttest::Project& p, const LayoutCase& c);

// How the sheet misreads the figure, one text per fault; empty when it reads true.
std::vector<std::string> readingFaults(const platform::DisplayList& sheet, const FigureReading& f);

}  // namespace layouttest
