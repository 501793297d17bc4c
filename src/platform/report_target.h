#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/color.h"
#include "platform/display_list.h"

namespace platform {

// The drawing surface of the report: a preview page picture or the printer. Positions are twips of
// the printable area, x to the right and y downward from its top-left corner.
//
// Content procedures only ever call the operations; the getters are for the page owners and tests.
class ReportTarget {
public:
    virtual ~ReportTarget() = default;

    // One print statement: the items are printed back to back, with nothing between them, from the
    // current position in the current font size and text colour. The statement always ends the line:
    // afterwards x is 0 and y is one line of the current font below the y it printed at. Without
    // items it only ends the line, which is how empty lines are made.
    //   target.print({"  ", formatNumber(v, "0.000"), " kN"});
    void print(std::initializer_list<std::string_view> items = {}) {
        printItems(std::span<const std::string_view>(items.begin(), items.size()));
    }
    void print(std::span<const std::string_view> items) { printItems(items); }

    virtual void setCurrentX(double twips) = 0;
    virtual void setCurrentY(double twips) = 0;
    // Points; applies to the following statements, the height by which they advance y included.
    virtual void setFontSize(double points) = 0;
    // kSolid, kDotted or kDashDotDot; applies to the following lines, never to text.
    virtual void setDrawStyle(int style) = 0;
    // Applies to the following text; lines are always black.
    virtual void setForeColor(Color color) = 0;
    // A one-pixel line in the current style; the current position becomes its end point.
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    // The platform's beep, sounded by a failing check wherever the page is produced.
    virtual void beep() = 0;
    // A page made on another surface, drawn here in its order as its statements would draw it:
    // each text as a print statement at its place, size and colour, each line in its style, each
    // beep. Afterwards the position and the drawing state are as those statements leave them.
    virtual void draw(DisplayList page);
    // A page as a recorder holds it (none of its texts empty) with `beeps` beeps among its
    // statements, drawn here as draw() draws it; the drawing state and position it leaves are the
    // caller's to set.
    virtual void drawRecorded(DisplayList page, std::size_t beeps);

    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual double fontSize() const = 0;
    virtual int drawStyle() const = 0;
    virtual Color foreColor() const = 0;

protected:
    virtual void printItems(std::span<const std::string_view> items) = 0;
};

}  // namespace platform
