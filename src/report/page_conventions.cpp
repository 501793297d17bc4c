#include "report/page_conventions.h"

#include <algorithm>
#include <cmath>

#include "platform/number_text.h"

namespace report {

void printBlankLines(platform::ReportTarget& target, int count) {
    for (int i = 0; i < count; ++i) target.print();
}

std::string n3(double v) { return platform::formatNumber(v, "0.000"); }

std::string n3(float v) { return platform::formatNumber(v, "0.000"); }

std::string f4(double v) { return platform::formatNumber(v, "0.0000"); }

std::string f4(float v) { return platform::formatNumber(v, "0.0000"); }

std::string a2(float degrees) { return platform::formatNumber(degrees, "0.00"); }

std::string n3Widened(double v) { return n3(v); }

double round4(double v) { return std::floor(v * 10000 + 0.5) / 10000; }

double round3(double v) { return std::floor(v * 1000 + 0.5) / 1000; }

double alignedX(double baseX, double roundedValue, int maxSteps) {
    int steps = roundedValue >= 1000 ? 3 : roundedValue >= 100 ? 2 : roundedValue >= 10 ? 1 : 0;
    return baseX - 100 * std::min(steps, maxSteps);
}

void printFailingCheck(platform::ReportTarget& target, const std::function<void(FailingLines&)>& printLines) {
    target.setForeColor(platform::kLightMagenta);
    FailingLines lines(target);
    printLines(lines);
    target.beep();
    target.setForeColor(platform::kBlack);
}

}  // namespace report
