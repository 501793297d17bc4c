#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/color.h"

namespace platform {

// Line styles of ReportTarget::setDrawStyle, the only ones the report uses.
inline constexpr int kSolid = 0;
inline constexpr int kDotted = 2;
inline constexpr int kDashDotDot = 4;

// Text printed by one statement: its top-left corner, font size in points, colour and the items
// joined into one text (UTF-8).
struct TextRun {
    double x = 0;
    double y = 0;
    double size = 0;
    Color color;
    std::string text;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct LineOp {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    int style = kSolid;
    friend bool operator==(const LineOp&, const LineOp&) = default;
};

// Where a failing check beeped, in the order of the page's output.
struct BeepMark {
    friend bool operator==(const BeepMark&, const BeepMark&) = default;
};

using DisplayOp = std::variant<TextRun, LineOp, BeepMark>;
// Everything printed and drawn on one page, in order.
using DisplayList = std::vector<DisplayOp>;

}  // namespace platform
