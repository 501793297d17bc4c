#include "support/sheet_layout.h"

#include <algorithm>

#include "platform/number_text.h"
#include "support/figure_reading.h"

namespace layouttest {
namespace {

// The page number's line: the print job sets it at this position on every numbered sheet.
constexpr double kNumberX = 5500;
constexpr double kNumberY = 15600;
// Text and lines keep at least a quarter of an 11-point line above it.
const double kNumberBand = kNumberY - platform::lineHeight(11) / 4;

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

using Inked = std::vector<std::pair<const platform::TextRun*, platform::TextExtent>>;
using Lines = std::vector<std::pair<const platform::LineOp*, std::string>>;

// The pages with the figures of the wall, of the section, of the stability check's base and the
// drawing (the formulas of the other pages draw their root signs over text).
bool figurePage(const Inked& inked) {
    return std::any_of(inked.begin(), inked.end(), [](const auto& r) {
        return r.first->text.find("荷重の計算") != std::string::npos ||
               r.first->text.find("断面の検討") != std::string::npos ||
               r.first->text.find("安定性の検討") != std::string::npos ||
               r.first->text.find("略配筋図") != std::string::npos;
    });
}

// Text over text anywhere; on a page with a figure, lines through its texts as well.
void overlaps(const Inked& inked, const Lines& lines, std::vector<std::string>& faults) {
    const bool figure = figurePage(inked);
    for (std::size_t i = 0; i < inked.size(); ++i) {
        for (std::size_t j = i + 1; j < inked.size(); ++j) {
            if (inked[i].second.overlaps(inked[j].second))
                faults.push_back("text over text: " + describe(*inked[i].first) + " and " +
                                 describe(*inked[j].first));
        }
    }
    for (const auto& [run, box] : inked) {
        if (!figure) continue;
        // The glyphs' ink: a line may run along a label's foot, in the room left for descenders.
        const double h = platform::lineHeight(run->size);
        const platform::TextExtent ink{box.left + h / 20, run->y + h / 10, box.right - h / 20,
                                       run->y + h * 0.8};
        for (const auto& [line, at] : lines) {
            if (through({{line->x1, line->y1}, {line->x2, line->y2}}, ink))
                faults.push_back("line through text: " + describe(*run) + " by " + at);
        }
    }
}

std::string describe(const platform::LineOp& l) {
    return platform::formatNumber(l.x1, "0") + ", " + platform::formatNumber(l.y1, "0") + " - " +
           platform::formatNumber(l.x2, "0") + ", " + platform::formatNumber(l.y2, "0");
}

}  // namespace

std::vector<std::string> sheetFaults(const platform::DisplayList& sheet, double width, double height,
                                     int pageNumber) {
    std::vector<std::string> faults;
    const std::string number = "－ " + std::to_string(pageNumber) + " －";
    Inked inked;
    Lines lines;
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
            if (run->y + platform::lineHeight(run->size) > kNumberBand)
                faults.push_back("in the page number's band: " + describe(*run));
            inked.emplace_back(run, box);
        } else if (const auto* line = std::get_if<platform::LineOp>(&op)) {
            const double top = std::min(line->y1, line->y2), bottom = std::max(line->y1, line->y2);
            const double left = std::min(line->x1, line->x2), right = std::max(line->x1, line->x2);
            const std::string at = describe(*line);
            if (left < 0 || top < 0 || right > width || bottom > height)
                faults.push_back("line past the printable area: " + at);
            if (bottom > kNumberBand) faults.push_back("line in the page number's band: " + at);
            lines.emplace_back(line, at);
        }
    }
    if (numbers != 1) faults.push_back("the sheet does not carry its number " + number + " once");
    overlaps(inked, lines, faults);
    return faults;
}

std::vector<std::string> figureFaults(const platform::DisplayList& page) {
    Inked inked;
    Lines lines;
    for (const platform::DisplayOp& op : page) {
        platform::TextExtent box;
        if (const auto* run = std::get_if<platform::TextRun>(&op); run && inkOf(*run, box))
            inked.emplace_back(run, box);
        else if (const auto* line = std::get_if<platform::LineOp>(&op))
            lines.emplace_back(line, describe(*line));
    }
    std::vector<std::string> faults;
    overlaps(inked, lines, faults);
    return faults;
}

}  // namespace layouttest
