#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/report_target.h"
#include "records/choices.h"

// Conventions every report page shares.
namespace report {

// What a chapter's heading names after its title: "（常時）" in the normal case; in the seismic case
// "（中地震時）" or "（大地震時）" by the earthquake (kh) under the residential standard and "（地震時）"
// under the road standard. None without a case, or in the seismic case without a standard: the
// heading is then left out.
const char* caseHeading(const conditions::DesignCase& c, float kh);

// The empty lines that put a page's heading on the sixth line (five; four on one page variant).
void printBlankLines(platform::ReportTarget& target, int count = 5);

// Numbers in the report's fixed forms: three decimals, four decimals, an angle's two. Every number
// goes through its mask, so an infinity or NaN throws rather than print. A float prints the digits
// it was stored with; a double prints its own.
std::string n3(double v);
std::string n3(float v);
std::string f4(double v);
std::string f4(float v);
std::string a2(float degrees);
// Three decimals of a stored value widened to double, as the section pages have always printed
// them: a float whose shortest digits end in 5 at the fourth decimal rounds the other way than n3.
std::string n3Widened(double v);

// A length in metres as whole millimetres, "##,###": 1,250; a zero prints nothing. The product is
// held as a 4-byte value, as the figures of the wall and the drawing print it. Widened, as the
// section pages' figure has always printed it, the product keeps its double digits, so a length
// whose product ends in .5 in float digits (0.3455 m) may round the other way.
std::string millimetres(float metres);
std::string millimetresWidened(float metres);

// Cuts a value to four (three) decimals before printing: floor(v x 10^n + 0.5) / 10^n, so a fifth
// (fourth) decimal of exactly 5 goes up, for negative values toward zero.
double round4(double v);
double round3(double v);

// Start of a right-aligned number cell: 100 twips left of the base column for each integer digit
// beyond the first (at least 10, 100, 1000), at most maxSteps steps (2 or 3, as the table has room).
// A negative value counts as below 10.
double alignedX(double baseX, double roundedValue, int maxSteps);

// What a failing check may do while its text is light magenta: print statements, never lines.
class FailingLines {
public:
    explicit FailingLines(platform::ReportTarget& target) : target_(target) {}
    void print(std::initializer_list<std::string_view> items = {}) { target_.print(items); }
    void print(std::span<const std::string_view> items) { target_.print(items); }

private:
    platform::ReportTarget& target_;
};

// A failing check: its lines in light magenta, then one beep, then black again before anything else.
//   report::printFailingCheck(t, [&](auto& lines) { lines.print({"   σc > ", limit, " N/mm2"}); });
void printFailingCheck(platform::ReportTarget& target, const std::function<void(FailingLines&)>& printLines);

}  // namespace report
