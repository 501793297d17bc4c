#include "support/sheet_layout.h"

#include <algorithm>

#include "platform/number_text.h"

namespace layouttest {
namespace {

// The page number's line: the print job sets it at this position on every numbered sheet.
constexpr double kNumberX = 5500;
constexpr double kNumberY = 15600;

std::string describe(const platform::TextRun& run) {
    return "\"" + run.text + "\" at " + platform::formatNumber(run.x, "0") + ", " +
           platform::formatNumber(run.y, "0");
}

// Where the inked part of a text lies; none for a run of blanks only.
bool inkOf(const platform::TextRun& run, platform::TextExtent& box) {
    const platform::TextExtent text = platform::textExtent(run.x, run.y, run.text, run.size);
    if (text.right <= text.left) return false;
    // A line's glyphs leave a twentieth of it free above and below: lines set closer than their
    // height (formula rows, the fraction bars drawn with rule characters) do not touch.
    const double h = platform::lineHeight(run.size);
    box = {text.left, run.y + h / 20, text.right, run.y + h - h / 20};
    return true;
}

}  // namespace

std::vector<std::string> sheetFaults(const platform::DisplayList& sheet, double width, double height,
                                     int pageNumber) {
    std::vector<std::string> faults;
    const std::string number = "－ " + std::to_string(pageNumber) + " －";
    std::vector<std::pair<const platform::TextRun*, platform::TextExtent>> inked;
    int numbers = 0;
    for (const platform::DisplayOp& op : sheet) {
        if (const auto* run = std::get_if<platform::TextRun>(&op)) {
            platform::TextExtent box;
            if (!inkOf(*run, box)) continue;
            if (run->x == kNumberX && run->y == kNumberY && run->text == number) {
                ++numbers;
                continue;
            }
            if (box.left < 0 || run->y < 0 || box.right > width ||
                run->y + platform::lineHeight(run->size) > height)
                faults.push_back("past the printable area: " + describe(*run));
            if (run->y + platform::lineHeight(run->size) > kNumberY)
                faults.push_back("in the page number's band: " + describe(*run));
            inked.emplace_back(run, box);
        } else if (const auto* line = std::get_if<platform::LineOp>(&op)) {
            const double top = std::min(line->y1, line->y2), bottom = std::max(line->y1, line->y2);
            const double left = std::min(line->x1, line->x2), right = std::max(line->x1, line->x2);
            const std::string at =
                platform::formatNumber(line->x1, "0") + ", " + platform::formatNumber(line->y1, "0") + " - " +
                platform::formatNumber(line->x2, "0") + ", " + platform::formatNumber(line->y2, "0");
            if (left < 0 || top < 0 || right > width || bottom > height)
                faults.push_back("line past the printable area: " + at);
            if (bottom > kNumberY) faults.push_back("line in the page number's band: " + at);
        }
    }
    if (numbers != 1) faults.push_back("the sheet does not carry its number " + number + " once");
    for (std::size_t i = 0; i < inked.size(); ++i) {
        for (std::size_t j = i + 1; j < inked.size(); ++j) {
            if (inked[i].second.overlaps(inked[j].second))
                faults.push_back("text over text: " + describe(*inked[i].first) + " and " +
                                 describe(*inked[j].first));
        }
    }
    return faults;
}

}  // namespace layouttest
