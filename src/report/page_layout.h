#pragma once

#include <functional>

#include "platform/page_recorder.h"
#include "platform/report_target.h"

// A page of the report laid out on paper. The content procedures place their text by the fixed
// metrics alone; before a page reaches its surface it is fitted to the sheet:
//  - a line that would pass the right edge of the printable area goes on over as many lines as it
//    needs, each break before an operator ("＝", "＋", "×", "<" ...), the continuation indented
//    under the line's first "=" as the report's own continued formulas are (one column further when
//    it starts with an operator other than "=" or a comparison); the result and the verdict, which
//    hold no operator, stay whole. Everything below such a line moves down by the lines it gained;
//  - nothing but the page number lies in the page number's band, which starts a quarter line above
//    the number so that the number stands clear of the text: a page whose content would reach
//    it has its blank lines (the empty stretches between two lines of its text) shortened, from the
//    bottom of the page up, each to half a line and if need be to nothing, until it clears the band;
//    what lies below a shortened blank moves up with it, the figures and tables whole.
namespace report {

// Where the print job prints a page's number: the top of its line, the same on every page.
inline constexpr double kPageNumberX = 5500;
inline constexpr double kPageNumberY = 15600;
// Where a page's content ends at the lowest: a quarter of an 11-point line above the page number.
inline const double kContentBottom = kPageNumberY - platform::lineHeight(11) / 4;

// Whether the layout passes run: the labels of the figures look for their places and each page is
// fitted to the sheet. Off, every label and page stands as its procedure puts it, each page printed
// straight on its surface; only a measurement of what the passes cost turns them off.
void setLayoutPasses(bool on);
bool layoutPasses();

// The page as it goes on paper whose printable area is `width` twips wide.
platform::DisplayList layOutPage(platform::DisplayList page, double width);

// Makes a page on the target the way its owner makes every page: `content` prints it on a page of
// its own with the target's drawing state, and the page is laid out for the width and replayed on
// the target (beeps included, in their order); afterwards the target's state and position are the
// ones the content left.
void printLaidOut(platform::ReportTarget& target, double width,
                  const std::function<void(platform::ReportTarget&)>& content);

}  // namespace report
