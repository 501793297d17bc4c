#pragma once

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
};

// The labels of one figure, printed so that none lies over another. A label goes where the figure
// puts it unless it would lie over one printed before it; then it moves the least distance, across
// or up or down, that clears all of them, and its leader goes with it. The figure's dimension lines
// are drawn around its numbers, so that no line runs through a number.
class FigureLabels {
public:
    // `earlier`: the labels of the figure printed before (by another procedure drawing on it).
    explicit FigureLabels(platform::ReportTarget& target, std::vector<PlacedLabel> earlier = {})
        : target_(target), placed_(std::move(earlier)) {}

    // How far a label moved from where the figure put it.
    struct Place {
        double dx = 0, dy = 0;
    };

    // Finds the label's place in the target's current font size and keeps it for the labels after
    // it; prints nothing (for a label whose leader is drawn first).
    Place reserve(double x, double y, std::string_view text);
    // Reserves the label's place and prints it there.
    Place print(double x, double y, std::string_view text);
    // A dimension line, left out where it would pass through a label reserved so far.
    void dimensionLine(double x1, double y1, double x2, double y2);

    const std::vector<PlacedLabel>& placed() const { return placed_; }

private:
    bool clear(const platform::TextExtent& box) const;

    platform::ReportTarget& target_;
    std::vector<PlacedLabel> placed_;
};

}  // namespace report
