/*
 * Compares test output text with stored files under the fixtures golden folder, or rewrites those
 * files when KURETAMU_UPDATE_GOLDEN is exactly "1". expectGolden reads the file in binary and
 * hands both texts to describeFirstDifference, which splits each into lines and reports the first
 * line where they part. paperDump lays a page out at the A4 PDF printable width, expects no figure
 * faults, and returns the dump that tests then pass to expectGolden.
 */
#include "golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "platform/display_dump.h"
#include "report/page_layout.h"
#include "support/sheet_layout.h"

namespace {

std::filesystem::path goldenPath(const std::string& name) {
    return std::filesystem::path(KURETAMU_FIXTURES) / "golden" / (name + ".txt");
}

// Splits at "\n", keeping a last line without an end; a text that ends in "\n" has an empty line
// after it, so a missing last line end shows as a difference too.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    out.push_back(text.substr(start));
    return out;
}

bool updating() {
    const char* flag = std::getenv("KURETAMU_UPDATE_GOLDEN");
    // Only the exact value "1" turns on writing. Any other value, or none, compares.
    return flag != nullptr && std::string(flag) == "1";
}

}  // namespace

std::string describeFirstDifference(const std::string& expected, const std::string& actual) {
    // An empty result is the "no difference" signal that callers test for.
    if (expected == actual) return {};
    const std::vector<std::string> want = lines(expected);
    const std::vector<std::string> got = lines(actual);
    std::size_t i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
    auto show = [](const std::vector<std::string>& v, std::size_t k) {
        return k < v.size() ? "[" + v[k] + "]" : std::string("(end of text)");
    };
    return "line " + std::to_string(i + 1) + ":\n  expected " + show(want, i) + "\n  actual   " +
           show(got, i);
}

void expectGolden(const std::string& name, const std::string& actual) {
    const std::filesystem::path path = goldenPath(name);
    if (updating()) {
        std::filesystem::create_directories(path.parent_path());
        // Binary mode writes line ends unchanged, so the file matches the text byte for byte.
        std::ofstream(path, std::ios::binary) << actual;
        std::cout << "golden file written: " << path << "\n";
        return;
    }
    std::ifstream in(path, std::ios::binary);
    // A missing file fails the test instead of passing silently.
    if (!in) {
        ADD_FAILURE() << "no golden file " << path << "; run with KURETAMU_UPDATE_GOLDEN=1 to write it";
        return;
    }
    std::ostringstream expected;
    expected << in.rdbuf();
    const std::string difference = describeFirstDifference(expected.str(), actual);
    if (!difference.empty()) ADD_FAILURE() << "golden file " << path << " differs at " << difference;
}

std::string paperDump(const platform::DisplayList& page) {
    const platform::DisplayList laidOut = report::layOutPage(page, layouttest::kA4Pdf.printableWidth);
    // A non-fatal check, so the dump is still returned and compared even when faults are found.
    EXPECT_EQ(layouttest::figureFaults(laidOut), std::vector<std::string>{});
    return platform::dumpDisplayList(laidOut);
}
