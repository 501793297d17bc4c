#pragma once

// Holding a printed sheet to paper: every text inside the printable area, none over another and
// no line through a figure's label or number, the page number's band (from a quarter line above the
// number) free and the page number on it.

#include <string>
#include <vector>

#include "platform/page_recorder.h"
#include "platform/printer.h"

namespace layouttest {

// An A4 portrait sheet on Qt's PDF printer: Qt's default margins of 10 pt all round.
inline constexpr platform::PageMetrics kA4Pdf{11900, 16840, 200, 200, 11500, 16440};

// What is wrong with one numbered sheet of width x height twips, one text per fault naming the
// runs; empty when the sheet holds. A text's ink is taken from its first to its last mark, its
// blanks at either end leaving none.
std::vector<std::string> sheetFaults(const platform::DisplayList& sheet, double width, double height,
                                     int pageNumber);

// Text over text on one page, and on a page with a figure lines through its texts.
std::vector<std::string> figureFaults(const platform::DisplayList& page);

}  // namespace layouttest
