/*
 * Shared helpers for the report pages: the case heading for a chapter, the blank lines before a
 * heading, numbers printed through fixed masks, rounding before print, the start column of
 * right-aligned cells, and the colour-and-beep frame for a failing check. The helpers hold no
 * state of their own; only printBlankLines and printFailingCheck act on the target, and
 * printFailingCheck sets its colour back to black when it ends.
 */
#include "report/page_conventions.h"

#include <algorithm>
#include <cmath>

#include "calc/allowable_stresses.h"
#include "platform/checked.h"
#include "platform/number_text.h"

namespace report {

// The normal case is tested first, so a case that is also seismic gets "（常時）"; the residential
// standard is tested before the road standard.
const char* caseHeading(const conditions::DesignCase& c, float kh) {
    if (c.normal()) return "（常時）";
    if (!c.seismic()) return nullptr;
    if (c.residential())
        return conditions::earthquakeLevel(kh) == conditions::EarthquakeLevel::medium ? "（中地震時）"
                                                                                      : "（大地震時）";
    if (c.road()) return "（地震時）";
    return nullptr;
}

void printBlankLines(platform::ReportTarget& target, int count) {
    for (int i = 0; i < count; ++i) target.print();
}

std::string n3(double v) { return platform::formatNumber(v, "0.000"); }

std::string n3(float v) { return platform::formatNumber(v, "0.000"); }

std::string f4(double v) { return platform::formatNumber(v, "0.0000"); }

std::string f4(float v) { return platform::formatNumber(v, "0.0000"); }

std::string a2(float degrees) { return platform::formatNumber(degrees, "0.00"); }

std::string n3Widened(double v) { return n3(v); }

std::string millimetres(float metres) {
    // 1.25 m gives a product of 1250, which narrows to a float before the mask and prints "1,250".
    return platform::formatNumber(platform::toSingle(static_cast<double>(metres) * 1000), "##,###");
}

std::string millimetresWidened(float metres) {
    return platform::formatNumber(static_cast<double>(metres) * 1000, "##,###");
}

// round4(0.12345) gives floor(1234.5 + 0.5) = 1235, so 0.1235; round4(-0.00005) gives floor(0) =
// 0.
double round4(double v) { return std::floor(v * 10000 + 0.5) / 10000; }

double round3(double v) { return std::floor(v * 1000 + 0.5) / 1000; }

double alignedX(double baseX, double roundedValue, int maxSteps) {
    // 123.4 counts two steps, so with baseX 3000 the cell starts at 2800; 1234.0 with maxSteps 2
    // is held to two steps, also 2800.
    int steps = roundedValue >= 1000 ? 3 : roundedValue >= 100 ? 2 : roundedValue >= 10 ? 1 : 0;
    return baseX - 100 * std::min(steps, maxSteps);
}

// The colour is set before the lines so every line is magenta, the beep comes after them so it
// sounds once for the check, and black is set last.
void printFailingCheck(platform::ReportTarget& target, const std::function<void(FailingLines&)>& printLines) {
    target.setForeColor(platform::kLightMagenta);
    FailingLines lines(target);
    printLines(lines);
    target.beep();
    target.setForeColor(platform::kBlack);
}

}  // namespace report
