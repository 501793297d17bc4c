#include "report/page_conventions.h"

#include <algorithm>
#include <cmath>

namespace report {

void printBlankLines(platform::ReportTarget& target, int count) {
    for (int i = 0; i < count; ++i) target.print();
}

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
