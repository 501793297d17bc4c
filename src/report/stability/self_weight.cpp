/*
 * Prints the self-weight table and the surcharge loads of the wall chapter: ruled grid, header,
 * one row per wall part, totals, the centroid of the wall, then the back and front surcharges.
 * SelfWeight holds the results mutably. Before the backfill's row is printed, it zeroes that
 * part's stored area when backfillVanishes says so, and later readers of the results see the zero.
 * Font sizes change in a fixed order: 9 for the header, 10 for the rows and totals, and 11 from
 * the centroids on. All positions are absolute, starting at 8500.
 */
#include "report/stability/self_weight.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calc/stability_engine.h"
#include "platform/checked.h"
#include "platform/number_text.h"
#include "report/page_conventions.h"
#include "report/stability/wall_figure.h"

namespace stability {
namespace {

using conditions::SeismicLoadMethod;
using platform::formatNumber;
using report::f4;
using report::n3;

// Start of a rounded cell by its value: below 10, below 100, below 1000, and 1000 or more.
double bandX(const double (&bands)[4], double rounded) {
    // Larger values start further left, so their digits end near the same place. Example: 123.4567
    // takes bands[2].
    if (rounded >= 1000) return bands[3];
    if (rounded >= 100) return bands[2];
    if (rounded >= 10) return bands[1];
    return bands[0];
}

// Each array holds the start x for values below 10, below 100, below 1000, and 1000 or more. The
// area and weight columns start 1000-and-up values at the same place as those from 100.
constexpr double kAreaBands[4] = {5050, 4950, 4850, 4850};
constexpr double kWeightBands[4] = {6900, 6800, 6700, 6700};
constexpr double kMomentXBands[4] = {9400, 9300, 9200, 9100};
constexpr double kMomentYBands[4] = {10500, 10400, 10300, 10200};

class SelfWeight {
public:
    SelfWeight(platform::ReportTarget& t, const WallGeometry& g, const conditions::DesignConditions& d,
               StabilityResults& r, const StabilityReportChoices& c)
        : t_(t), g_(g), d_(d), r_(r), c_(c) {}

    void print() {
        t_.setCurrentY(8500);
        t_.print({"            １）自 重"});
        grid();
        t_.setFontSize(9);
        header();
        t_.setFontSize(10);
        for (int part = kStem; part < kWallPartCount; ++part) {
            // The backfill area is zeroed before its row, so partRow skips that row.
            if (part == kBackfill && backfillVanishes(g_)) r_.partArea[kBackfill] = 0;
            partRow(part);
        }
        totals();
        t_.setFontSize(11);
        centroids();
        surcharges();
    }

private:
    // Which y cells the rows fill: dashes where the wall's inertia is not a load, the values with an
    // inertia method, nothing when the seismic case has no method chosen.
    bool dashRule() const { return c_.run.normal() || c_.method(SeismicLoadMethod::seismicEarthPressure); }
    // When the seismic case has no method and no wall inertia is counted, neither rule holds and
    // the y cells stay blank.
    bool inertiaRule() const { return !dashRule() && c_.run.wallInertiaCounted(); }

    // Derived lengths the formulas print.
    double backRunAtGround() const {
        // Guards against dividing by a zero stem height, in which case no batter share is removed.
        const double hsh0 = double(g_.stemRetainedHeight) + g_.stemTopAboveGround;
        const double run =
            g_.stemTopToHeelRun - (hsh0 == 0 ? 0 : double(g_.backBatter) * g_.stemTopAboveGround / hsh0);
        // As the calculation holds it: no run where the ground meets the back face's line behind the heel.
        return std::max(0.0, run);
    }
    double frontWidthAtGround() const {
        const double hsh0 = double(g_.stemRetainedHeight) + g_.stemTopAboveGround;
        // Toe length plus front batter, minus the batter's share over the exposed height and the
        // part above the ground, with the same zero-height guard.
        return double(g_.toeLength) + g_.frontBatter -
               (hsh0 == 0 ? 0 : (double(g_.exposedHeight) + g_.stemTopAboveGround) * g_.frontBatter / hsh0);
    }
    // True when the front batter alone makes up the difference between the stem's top and bottom
    // widths.
    bool noBackBatter() const { return g_.frontBatter + g_.stemTopWidth == g_.stemBottomWidth; }
    bool noFrontBatter() const { return g_.backBatter + g_.stemTopWidth == g_.stemBottomWidth; }
    bool uniformHeel() const { return g_.slabThicknessAtStem == g_.heelEndThickness; }
    bool uniformToe() const { return g_.slabThicknessAtStem == g_.toeEndThickness; }

    void at(double x, double y, std::initializer_list<std::string_view> items) {
        t_.setCurrentX(x);
        t_.setCurrentY(y);
        t_.print(items);
    }
    void dash(double x1, double x2, double y) { t_.line(x1, y, x2, y); }

    void grid() {
        t_.line(1000, 8900, 11200, 8900);
        t_.line(7600, 9200, 11200, 9200);
        // Nine rules from 9500 to 13500 bound seven part rows and the totals row. The divider at
        // 2000 stops at 13000, so the total label can span it.
        for (double y = 9500; y <= 13500; y += 500) t_.line(1000, y, 11200, y);
        t_.line(1000, 8900, 1000, 13500);
        t_.line(2000, 8900, 2000, 13000);
        for (double x : {5750.0, 6650.0, 7600.0}) t_.line(x, 8900, x, 13500);
        t_.line(8300, 9200, 8300, 13500);
        t_.line(9000, 8900, 9000, 13500);
        t_.line(10100, 9200, 10100, 13500);
        t_.line(11200, 8900, 11200, 13500);
    }

    void header() {
        at(1300, 9100, {"区 分"});
        at(3350, 9100, {"面  積 Ａ (m2)"});
        at(5850, 9000, {"単位重量"});
        at(5800, 9250, {"γ(kN/m3)"});
        at(6850, 9000, {"重  量"});
        at(6800, 9250, {"Ｗ(kN/m)"});
        at(7800, 8950, {"重心距離 (m)"});
        at(7900, 9250, {"ｘ"});
        at(8550, 9250, {"ｙ"});
        at(9400, 8950, {"モーメント(kN･m/m)"});
        at(9400, 9250, {"Ｗ･x"});
        at(10500, 9250, {"Ｗ･y"});
        static const char* const kLabels[] = {"① たて壁", "②かかと版", "③つま先版", "④ ハンチ",
                                              "⑤ 背面土", "⑥ 法面土",  "⑦ 前面土"};
        // Labels are placed at 9650 + 500·part, one per row, whether or not the row has values.
        for (int part = 0; part < kWallPartCount; ++part) at(1050, 9650 + 500 * part, {kLabels[part]});
        at(3000, 13150, {"合   計   Σ"});
    }

    // A number cut to four decimals, placed in its column by the value it prints.
    void rounded(const double (&bands)[4], double y, double v) {
        const double r = report::round4(v);
        at(bandX(bands, r), y, {f4(r)});
    }

    void partRow(int part) {
        const float area = r_.partArea[part];
        // The front soil row is skipped for any area at or below zero; every other part is skipped
        // only at exactly zero.
        if (part == kFrontSoil ? area <= 0 : area == 0) return;
        const double top = 9500 + 500 * part, y = top + 150;
        // Parts up to the haunch take the concrete unit weight; the soils take the soil unit
        // weight.
        const float gamma = part <= kHaunch ? d_.concreteUnitWeight : d_.soilUnitWeight;
        formula(part, y);
        at(4700, y, {"＝"});
        rounded(kAreaBands, y, area);
        at(6000, y, {formatNumber(gamma, "0.0")});
        // The weight is recomputed as γ × A for this row rather than read from the results; the
        // totals row prints the stored ΣW.
        const double weight = double(gamma) * area;
        rounded(kWeightBands, y, weight);
        at(7700, y, {n3(r_.partCentroidX[part])});
        rounded(kMomentXBands, y, weight * r_.partCentroidX[part]);
        if (dashRule()) {
            // Dashes sit mid-row at top + 250, 100 below the value baseline.
            dash(8500, 8800, top + 250);
            dash(10500, 10800, top + 250);
        } else if (inertiaRule()) {
            at(8400, y, {n3(r_.partCentroidY[part])});
            rounded(kMomentYBands, y, weight * r_.partCentroidY[part]);
        }
    }

    void formula(int part, double y) {
        const WallGeometry& g = g_;
        switch (part) {
            case kStem:
                if (g.stemTopWidth == g.stemBottomWidth)
                    at(2100, y, {n3(g.stemTopWidth), "×", n3(g.stemTopAboveGround + g.wallHeight)});
                // With either batter, the stem formula is drawn on two fixed lines within the stem
                // row: the trapezoid over the height, then the bottom width times the slab
                // thickness at the stem.
                if (g.frontBatter != 0 || g.backBatter != 0) {
                    at(2100, 9550,
                       {n3(g.stemRetainedHeight + g.stemTopAboveGround), "×(", n3(g.stemTopWidth), "＋",
                        n3(g.stemBottomWidth), ")/2"});
                    at(3150, 9750, {"＋", n3(g.stemBottomWidth), "×", n3(g.slabThicknessAtStem)});
                }
                break;
            case kHeel:
                if (uniformHeel())
                    at(2100, y, {n3(g.heelLength), "×", n3(g.slabThicknessAtStem)});
                else
                    at(2100, y,
                       {n3(g.heelLength), "×(", n3(g.slabThicknessAtStem), "＋", n3(g.heelEndThickness),
                        ")/2"});
                break;
            case kToe:
                if (uniformToe())
                    at(2100, y, {n3(g.toeLength), "×", n3(g.slabThicknessAtStem)});
                else
                    at(2100, y,
                       {n3(g.toeLength), "×(", n3(g.slabThicknessAtStem), "＋", n3(g.toeEndThickness),
                        ")/2"});
                break;
            case kHaunch: at(2100, y, {n3(g.haunchWidth), "×", n3(g.haunchHeight), "/2"}); break;
            case kBackfill: backfillFormula(); break;
            case kSlopeSoil: at(2100, y, {n3(backRunAtGround()), "×", n3(g.slopeRise), "/2"}); break;
            case kFrontSoil: frontSoilFormula(y); break;
        }
    }

    void backfillFormula() {
        const WallGeometry& g = g_;
        const std::string lh = n3(g.heelLength), hs = n3(g.stemRetainedHeight);
        const std::string run = n3(backRunAtGround());
        // With no heel, only the triangle over the back batter can hold backfill, and nothing
        // prints without one.
        if (g.heelLength == 0) {
            if (!noBackBatter()) at(2100, 11650, {run, "×", hs, "/2"});
            return;
        }
        // Where the ground cuts the haunch, only its part under the ground takes the place of soil.
        const float haunch =
            backfillCutByGround(g) ? platform::toSingle(haunchInBackfill(g)) : r_.partArea[kHaunch];
        const std::string minusHaunch = f4(haunch);
        // The soil depth at the heel's far end. A negative value there, or a negative retained
        // height, means the ground dips below the heel top at one end.
        const double farEndDepth = double(g.slabThicknessAtStem) + g.stemRetainedHeight - g.heelEndThickness;
        if (g.stemRetainedHeight < 0 || farEndDepth < 0) {
            heldBackfillFormula(farEndDepth, haunch);
            return;
        }
        const std::string farEnd = n3(farEndDepth);
        // Four shapes follow: rectangle, trapezoid over the back batter, trapezoid over a tapered
        // heel, or both. The haunch term moves the formula onto two lines.
        if (noBackBatter() && uniformHeel()) {
            if (haunch != 0)
                at(2100, 11650, {lh, "×", hs, "－", minusHaunch});
            else
                at(2100, 11650, {lh, "×", hs});
        } else if (uniformHeel()) {
            if (haunch != 0) {
                at(2100, 11550, {"(", lh, "＋", run, ")×", hs, "/2"});
                at(3800, 11750, {"－", minusHaunch});
            } else {
                at(2100, 11650, {"(", lh, "＋", run, ")×", hs, "/2"});
            }
        } else if (noBackBatter()) {
            if (haunch != 0) {
                at(2100, 11550, {lh, "×(", hs, "＋", farEnd, ")/2"});
                at(3800, 11750, {"－", minusHaunch});
            } else {
                at(2100, 11650, {lh, "×(", hs, "＋", farEnd, ")/2"});
            }
        } else {
            const std::string taper = n3(g.slabThicknessAtStem - g.heelEndThickness);
            at(2100, 11550, {hs, "×(", lh, "＋", run, ")/2"});
            if (haunch != 0)
                at(2100, 11750, {"＋", lh, "×", taper, "/2－", minusHaunch});
            else
                at(2900, 11750, {"＋", lh, "×", taper, "/2"});
        }
    }

    // The ground under the heel's top at one end: the soil over the heel lies over the run from the
    // other end to where the ground meets the top, its depth at the first end held at 0; with the
    // ground still over the slab top at the stem, the soil over the back batter and the haunch's part
    // under the ground follow on a second line.
    void heldBackfillFormula(double farEndDepth, float haunch) {
        const WallGeometry& g = g_;
        const double stemDepth = g.stemRetainedHeight;
        const double deep = std::max(stemDepth, farEndDepth), shallow = std::min(stemDepth, farEndDepth);
        // Similar triangles give the run from the deeper end to where the depth reaches zero.
        // Example: heel 2.0, depths 0.6 and −0.2 give 2.0 × 0.6 / 0.8 = 1.5.
        const double run = platform::divide(double(g.heelLength) * deep, deep - shallow);
        std::string more;
        if (stemDepth > 0 && !noBackBatter()) {
            more += "＋" + n3(backRunAtGround() - g.heelLength) + "×" + n3(stemDepth) + "/2";
        }
        if (haunch != 0) more += "－" + f4(haunch);
        const std::string first =
            n3(run) + "×(" + n3(std::max(0.0, stemDepth)) + "＋" + n3(std::max(0.0, farEndDepth)) + ")/2";
        if (more.empty()) {
            at(2100, 11650, {first});
        } else {
            at(2100, 11550, {first});
            at(2900, 11750, {more});
        }
    }

    void frontSoilFormula(double y) {
        const WallGeometry& g = g_;
        const std::string lt = n3(g.toeLength), df = n3(g.frontSoilDepth);
        const std::string width = n3(frontWidthAtGround());
        // Four shapes as for the backfill: rectangle, trapezoid over the front batter, trapezoid
        // over a tapered toe, or both on two lines.
        if (noFrontBatter() && uniformToe()) {
            at(2100, y, {lt, "×", df});
        } else if (uniformToe()) {
            at(2100, y, {df, "×(", lt, "＋", width, ")/2"});
        } else if (noFrontBatter()) {
            at(2100, y,
               {lt, "×(", df, "＋", n3(g.slabThicknessAtStem + g.frontSoilDepth - g.toeEndThickness), ")/2"});
        } else {
            at(2100, 12550, {df, "×(", lt, "＋", width, ")/2"});
            at(2900, 12750, {"＋", lt, "×", n3(g.slabThicknessAtStem - g.toeEndThickness), "/2"});
        }
    }

    void totals() {
        // Dashes fill the γ, x and y columns, which have no total.
        dash(6050, 6350, 13250);
        rounded(kWeightBands, 13150, r_.totalWeight);
        dash(7800, 8100, 13250);
        dash(8500, 8800, 13250);
        rounded(kMomentXBands, 13150, r_.weightMomentX);
        if (dashRule())
            dash(10500, 10800, 13250);
        else if (inertiaRule())
            rounded(kMomentYBands, 13150, r_.weightMomentY);
    }

    // "<label><moment>/<ΣW>=<quotient>m"; with no weight at all the quotient has no value and the
    // line ends in a dash.
    std::vector<std::string> centroidItems(const char* label, float moment) const {
        // The printed moment and ΣW are rounded to three decimals, while the quotient uses the
        // unrounded values.
        std::vector<std::string> items{label, n3(report::round3(moment)), "/",
                                       n3(report::round3(r_.totalWeight)), "="};
        if (r_.totalWeight == 0) {
            items.push_back("－");
        } else {
            items.push_back(n3(double(moment) / r_.totalWeight));
            items.push_back("m");
        }
        return items;
    }

    void printItems(const std::vector<std::string>& items) {
        // The views point into items, which outlive the print call.
        std::vector<std::string_view> views(items.begin(), items.end());
        t_.print(std::span<const std::string_view>(views));
    }

    void centroids() {
        t_.setCurrentX(1850);
        t_.setCurrentY(13900);
        printItems(centroidItems("重心 ｘ=ΣW･x/ΣW=", r_.weightMomentX));
        // The y line prints only when the wall's inertia is counted, matching the y cells of the
        // rows.
        if (c_.run.wallInertiaCounted()) {
            t_.setCurrentX(1850);
            printItems(centroidItems("　　 ｙ=ΣW･y/ΣW=", r_.weightMomentY));
        }
    }

    void surcharges() {
        t_.print();
        t_.print();
        t_.print({"　          ２）上載荷重"});
        t_.print();
        // Each surcharge line prints only when its intensity is nonzero; when both are zero, a
        // single W=0 line stands for them.
        if (g_.backSurcharge != 0)
            t_.print({"                背面上載荷重･･･W=", formatNumber(g_.backSurcharge, "0.00#"), "×",
                      n3(backRunAtGround()), "=", n3(r_.backSurchargeLoad), "kN/m"});
        if (g_.frontSurcharge != 0)
            t_.print({"                前面上載荷重･･･W=", formatNumber(g_.frontSurcharge, "0.00#"), "×",
                      n3(frontWidthAtGround()), "=", n3(r_.frontSurchargeLoad), "kN/m"});
        if (g_.backSurcharge == 0 && g_.frontSurcharge == 0) t_.print({"                上載荷重･･･W=0"});
    }

    platform::ReportTarget& t_;
    const WallGeometry& g_;
    const conditions::DesignConditions& d_;
    // Non-const because print() writes partArea[kBackfill].
    StabilityResults& r_;
    const StabilityReportChoices& c_;
};

}  // namespace

void printSelfWeight(platform::ReportTarget& t, const WallGeometry& g, const conditions::DesignConditions& d,
                     StabilityResults& r, const StabilityReportChoices& c) {
    SelfWeight(t, g, d, r, c).print();
}

}  // namespace stability
