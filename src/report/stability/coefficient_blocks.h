#pragma once

#include <optional>
#include <string_view>

#include "platform/report_target.h"
#include "records/choices.h"
#include "records/design_conditions.h"

// The typeset derivations of the active earth pressure coefficient. The earth-pressure page prints
// them for the wall, the first page of the section chapter again for the stem, each with its own
// inputs, position and the few rows that differ there.
namespace stability {

// Coulomb's formula: K is the stored coefficient printed on the last row; the angles in degrees.
struct CoulombInputs {
    float K = 0, phi = 0, delta = 0, beta = 0, theta = 0;
};

struct CoulombLayout {
    double titleX = 1300;
    double y0 = 1500;  // y of the title; every row is placed below it
    // The fraction bar of the substituted formula and the bar under its root, as texts.
    std::string_view substitutionBar = "=───────────────────────────────────────────";
    std::string_view substitutionRootBar = "─────────────────────";
    // Offset of the "=K" row below the title in the full form of the values.
    double resultDy = 3550;
};

// Symbols, substitution and values; the values take the short form (no root term) when φ < β.
// Changes neither the font size nor the line style. In the full form it ends at the end of its last
// line; in the short form below its last row.
void printCoulombBlock(platform::ReportTarget& t, const CoulombInputs& in, const CoulombLayout& at);

// The Mononobe-Okabe formula.
struct SeismicInputs {
    float K = 0, phi = 0, delta = 0, beta = 0, theta = 0, thetaK = 0, Kv = 0;
};

struct SeismicLayout {
    double titleX = 1300;
    double y0 = 2100;
    // Right ends of the fraction bar of the values, in the full and in the short form.
    double valuesBarEndX = 6130;
    double shortBarEndX = 3180;
};

// The title in the current size, the rest at 9 pt; the values take the short form when β + θk > φ.
// Ends with two empty lines and 11 pt.
void printSeismicBlock(platform::ReportTarget& t, const SeismicInputs& in, const SeismicLayout& at);

// The lines of the design seismic coefficients and the composite angle θk, at x and at y1 and y2.
struct SeismicLinesLayout {
    double x = 1925;
    double y1 = 1400;
    double y2 = 1700;
    // Kh after "=" in the road-earthwork line and in the θk line.
    std::string_view khMask = "0.00##";
};

// The Kh line alone (none without a standard).
void printSeismicCoefficientLine(platform::ReportTarget& t, const conditions::DesignConditions& d,
                                 std::optional<conditions::DesignStandard> standard,
                                 const SeismicLinesLayout& at);
// The Kh line and the θk line.
void printSeismicCoefficientLines(platform::ReportTarget& t, const conditions::DesignConditions& d,
                                  std::optional<conditions::DesignStandard> standard,
                                  const SeismicLinesLayout& at);

}  // namespace stability
