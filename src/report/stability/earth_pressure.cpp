/*
 * Prints the earth-pressure page of the wall chapter from stored design conditions and stability
 * results, computing only the trigonometric values and sums it shows. EarthPressurePage keeps
 * references to geometry, conditions, results and choices, and print() goes down the page in
 * order: heading, KA as typed or as a Coulomb or seismic block, seismic coefficients and the δ
 * derivation where they apply, the resultants, then the ruled load table. Two vertical offsets are
 * the only state: pageOffsetY_ is set before the KA blocks and blockOffsetY_ after the resultants.
 * Every table coordinate passes through Y(), which adds both, so blockOffsetY_ must be set before
 * loadTable runs.
 */
#include "report/stability/earth_pressure.h"

#include <cmath>
#include <string>

#include "calc/earth_pressure.h"
#include "platform/checked.h"
#include "platform/number_text.h"
#include "report/page_conventions.h"
#include "report/stability/coefficient_blocks.h"

namespace stability {
namespace {

using conditions::SeismicLoadMethod;
using conditions::toRadiansByFactor;
using platform::formatNumber;
using report::a2;
using report::f4;
using report::n3;

// Sets both cursor coordinates before printing, so the text lands at an absolute page position
// whatever the previous print left behind; table cells and the δ derivation rely on this.
void at(platform::ReportTarget& t, double x, double y, std::initializer_list<std::string_view> items) {
    t.setCurrentX(x);
    t.setCurrentY(y);
    t.print(items);
}

class EarthPressurePage {
public:
    EarthPressurePage(platform::ReportTarget& t, const WallGeometry& g, const conditions::DesignConditions& d,
                      const StabilityResults& r, const StabilityReportChoices& c)
        : t_(t), g_(g), d_(d), r_(r), c_(c) {}

    void print() {
        report::printBlankLines(t_, 5);
        t_.print({"　          ３）擁壁に及ぼす土圧"});
        t_.setDrawStyle(platform::kSolid);
        // Both offsets belong to this page alone: nothing left by an earlier page moves it.
        pageOffsetY_ = pageOffset();
        // In the normal case a typed KA follows the heading at the running cursor; the
        // inertia-plus-normal branch below places it at a fixed height instead.
        if (c_.run.normal() && c_.kaTyped) {
            t_.print();
            typedKa();
        }
        // Every Kh × W of the table is traced to the Kh printed above it.
        if (khLineAlone()) printSeismicCoefficientLine(t_, d_, c_.run.standard, {});
        // Under inertia plus normal pressure, the coefficient lines and the δ derivation print
        // only when δ was derived. With δ typed, the lone Kh line above takes their place.
        if (method(SeismicLoadMethod::inertiaPlusNormalPressure)) {
            if (deltaDerived()) {
                printSeismicCoefficientLines(t_, d_, c_.run.standard, {});
                printWallFrictionDerivation(t_, d_);
            }
            if (c_.kaTyped) {
                // With δ derived, pageOffset is 2600, so KA lands at 4200. With δ typed and the
                // lone Kh line printed, it is 400, so KA lands at 2000.
                t_.setCurrentY(pageOffsetY_ + 1600);
                typedKa();
            }
        }
        if (c_.kaComputed) {
            // The Coulomb block serves the normal case and inertia plus normal pressure. It is
            // drawn from y0 = pageOffsetY_ + 1500, and the two blank lines after it advance the
            // cursor past the block.
            if (method(SeismicLoadMethod::inertiaPlusNormalPressure) || c_.run.normal()) {
                printCoulombBlock(t_,
                                  {d_.activePressureCoefficient, d_.backfillFrictionAngle,
                                   d_.stabilityWallFrictionAngle, d_.backSlopeAngle, d_.virtualBackFaceAngle},
                                  {.titleX = 1300, .y0 = pageOffsetY_ + 1500.0});
                t_.print();
                t_.print();
            }
            // Both seismic-pressure methods show their coefficients, the δ derivation when
            // derived, and the seismic block. The block also takes the composite angle and the
            // vertical coefficient, and is drawn from y0 = pageOffsetY_ + 2100.
            if (seismicPressure()) {
                printSeismicCoefficientLines(t_, d_, c_.run.standard, {});
                if (deltaDerived()) printWallFrictionDerivation(t_, d_);
                printSeismicBlock(t_,
                                  {d_.activePressureCoefficient, d_.backfillFrictionAngle,
                                   d_.stabilityWallFrictionAngle, d_.backSlopeAngle, d_.virtualBackFaceAngle,
                                   d_.seismicCompositeAngle, d_.verticalSeismicCoefficient},
                                  {.titleX = 1300, .y0 = pageOffsetY_ + 2100.0});
            }
        }
        resultants();
        // Must follow resultants() and precede loadTable(), because every Y() call in the table
        // reads this value.
        blockOffsetY_ = blockOffset();
        loadTable();
    }

private:
    // Compares with the single method held in the run choices, so at most one of the method tests
    // below is true at a time.
    bool method(SeismicLoadMethod m) const { return c_.method(m); }
    bool seismicPressure() const {
        return method(SeismicLoadMethod::inertiaPlusSeismicPressure) ||
               method(SeismicLoadMethod::seismicEarthPressure);
    }
    // Only the value 1 counts as derived; any other value is handled as a typed δ.
    bool deltaDerived() const { return d_.deltaDerivedFlag == 1; }
    bool verticalCounted() const { return c_.run.verticalComponentIncluded == Choice::yes; }
    // The wall's inertia is a load only in the seismic case with an inertia method.
    bool inertiaMethod() const { return c_.run.wallInertiaCounted(); }
    // The inertia of the back surcharge: the seismic case, an inertia method and the box ticked.
    bool surchargeInertia() const {
        // Requires the run to be seismic and explicitly not normal, in addition to an inertia
        // method and the ticked surcharge box.
        return !c_.run.normal() && c_.run.seismic() && inertiaMethod() && c_.run.includeSurchargeInertia;
    }
    // The fence row, its label and its unit load in the totals all depend on this test or on
    // fencePresent under normal().
    bool fenceRow() const { return c_.run.normal() && c_.run.fencePresent; }

    // An inertia method whose page would otherwise print no seismic coefficient at all: under
    // inertia plus normal pressure with δ typed (and a typed KA with inertia plus seismic pressure).
    bool khLineAlone() const {
        // Traced: inertia plus normal with δ typed leaves linesPrinted false, so the lone line
        // prints. Inertia plus seismic pressure with computed KA prints the full lines, so this
        // returns false.
        if (!inertiaMethod()) return false;
        const bool linesPrinted = (method(SeismicLoadMethod::inertiaPlusNormalPressure) && deltaDerived()) ||
                                  (c_.kaComputed && seismicPressure());
        return !linesPrinted;
    }

    // Makes room for what is drawn above the positioned KA blocks. The δ derivation occupies fixed
    // heights from 2100 to 3650, so a derived δ shifts the page down by 2000, or by 2600 when
    // inertia plus normal pressure also places a KA. A lone Kh line shifts it by 400.
    int pageOffset() const {
        if (!deltaDerived()) {
            // The lone Kh line takes the place above the positioned KA of this method.
            return khLineAlone() && method(SeismicLoadMethod::inertiaPlusNormalPressure) ? 400 : 0;
        }
        if (method(SeismicLoadMethod::inertiaPlusNormalPressure) && (c_.kaTyped || c_.kaComputed))
            return 2600;
        return 2000;
    }

    // Pulls the table back up by the height the KA text above did not use. Example: δ derived,
    // inertia plus normal, typed KA gives 2600 − 3100 = −500, so the table's top rule at 9500 is
    // drawn at 9000. Computed KA in the normal case leaves the offset at 0.
    int blockOffset() const {
        const bool k2 = method(SeismicLoadMethod::inertiaPlusNormalPressure);
        if (c_.kaTyped) return k2 ? -3100 : -3500;
        if (c_.kaComputed && c_.run.seismic()) return k2 ? -600 : 0;
        return 0;
    }

    void typedKa() {
        // The "0.00#" pattern shows KA with two or three decimals; the same pattern is used for KA
        // in the PA formulas.
        t_.print({"                主働土圧係数 KA=", formatNumber(d_.activePressureCoefficient, "0.00#")});
        t_.print();
    }

    // ---- resultants and points of application

    void resultants() {
        // δ is converted through toRadiansByFactor once here, and its cosine and sine strings
        // serve both the PA and the △PA lines.
        const float delta = d_.stabilityWallFrictionAngle;
        const std::string ka = formatNumber(d_.activePressureCoefficient, "0.00#");
        const std::string h = n3(g_.virtualBackHeight);
        const std::string cosDelta = f4(std::cos(toRadiansByFactor(delta))),
                          sinDelta = f4(std::sin(toRadiansByFactor(delta)));
        // PA and △PA are printed as stored. Their components are cut to four decimals with round4
        // before formatting.
        const std::string pa = f4(r_.activeEarthPressure), dpa = f4(r_.surchargeEarthPressure);

        t_.print({" 　　　　　　　 背面土による土圧"});
        t_.print({"                PA=1/2･KA･γ･H'^2=1/2×", ka, "×", formatNumber(d_.soilUnitWeight, "0.0#"),
                  "×", h, "^2=", pa, "kN/m"});
        t_.print({"                PAX=PA･cosδ=PA･cos", a2(delta), "ﾟ=", pa, "×", cosDelta, "=",
                  f4(report::round4(r_.activeEarthPressureH)), "kN/m"});
        t_.print({"                PAY=PA･sinδ=PA･sin", a2(delta), "ﾟ=", pa, "×", sinDelta, "=",
                  f4(report::round4(r_.activeEarthPressureV)), "kN/m"});
        // The surcharge block is skipped entirely when there is no back surcharge, even if a
        // stored △PA exists.
        if (g_.backSurcharge != 0) {
            const std::string q = formatNumber(g_.backSurcharge, "0.0#");
            t_.print();
            t_.print({" 　　　　　　　 背面上載荷重による土圧"});
            // With the reduction on, only the printed formula shows q − 5.0; dpa is still the
            // stored result, not recomputed here.
            if (!c_.run.reduceBackSurchargeBy5) {
                t_.print({"                △PA=KA･q･H'=", ka, "×", q, "×", h, "=", dpa, "kN/m"});
            } else {
                t_.print(
                    {"               "
                     "(宅造法施行令の別表第二を用いるので、上載荷重から５kN/m2を差し引いて算定する。)"});
                t_.print({"                △PA=KA･q･H'=", ka, "×(", q, "-5.0)×", h, "=", dpa, "kN/m"});
            }
            t_.print({"                △PAX=△PA･cosδ=△PA･cos", a2(delta), "ﾟ=", dpa, "×", cosDelta, "=",
                      f4(report::round4(r_.surchargeEarthPressureH)), "kN/m"});
            t_.print({"                △PAY=△PA･sinδ=△PA･sin", a2(delta), "ﾟ=", dpa, "×", sinDelta, "=",
                      f4(report::round4(r_.surchargeEarthPressureV)), "kN/m"});
        }
        t_.print();
        t_.print({"                作用点の位置"});
        // The heights of application are computed here from H' alone. For H' = 3.0, PA acts at 1.0
        // and △PA at 1.5 above the base.
        const std::string third = n3(double(g_.virtualBackHeight) / 3);
        const std::string half = n3(double(g_.virtualBackHeight) / 2);
        const std::string b = n3(g_.baseWidth);
        // The x of PAY and △PAY is shown only when PA's vertical component is nonzero; the same
        // flag governs the surcharge line.
        const bool withVertical = r_.activeEarthPressureV != 0;
        // A zero horizontal component suppresses its line of points entirely.
        if (r_.activeEarthPressureH != 0) {
            if (withVertical)
                t_.print({"                  PAX：y=H'/3=", h, "/3=", third, "m      PAY：x=", b, "m"});
            else
                t_.print({"                  PAX：y=H'/3=", h, "/3=", third, "m"});
        }
        if (r_.surchargeEarthPressureH != 0) {
            if (withVertical)
                t_.print({"                △PAX：y=H'/2=", h, "/2=", half, "m    △PAY：x=", b, "m"});
            else
                t_.print({"                △PAX：y=H'/2=", h, "/2=", half, "m"});
        }
    }

    // ---- load summary table

    double Y(double y) const { return y + pageOffsetY_ + blockOffsetY_; }

    // A value cut to four decimals, placed by its magnitude from the column's base.
    void cell(double base, double textY, double v) {
        const double rounded = report::round4(v);
        at(t_, report::alignedX(base, rounded, 2), Y(textY), {f4(rounded)});
    }
    // A point of application: the value as stored, unrounded, at a fixed place.
    void point(double x, double textY, float v) { at(t_, x, Y(textY), {n3(v)}); }
    // A 500-wide rule 100 below the text baseline, starting at the column base; it stands in the
    // cell for "no value".
    void dash(double x1, double textY) { t_.line(x1, Y(textY + 100), x1 + 500, Y(textY + 100)); }

    // Base x of each value column. Points of application use kPointX and kPointY instead, which
    // sit 100 to the right of kX and kY.
    enum Column { kV = 3500, kH = 4800, kX = 6100, kY = 7400, kVx = 8700, kHy = 10000 };
    static constexpr double kPointX = 6200, kPointY = 7500;

    // Rows are drawn at fixed heights 400 apart, from 10400 to 12800, each centred between the
    // grid's horizontal rules.
    void loadTable() {
        loadTableHeading();
        loadTableGrid();
        selfWeightRow();
        // Divisor 3 places PA at H'/3 and divisor 2 places △PA at H'/2, matching the points
        // printed in resultants().
        earthPressureRow(10800, r_.activeEarthPressureV, r_.activeEarthPressureH, 3);
        earthPressureRow(11200, r_.surchargeEarthPressureV, r_.surchargeEarthPressureH, 2);
        backSurchargeRow();
        frontSurchargeRow();
        fenceCells();
        totalsRow();
    }

    // The table's heading names the horizontal forces of the case.
    void loadTableHeading() {
        // When the seismic case has no method chosen, heading stays null and nothing is printed
        // except the blank line. The normal case's heading sits 200 higher than the seismic ones.
        const char* heading = nullptr;
        double headingY = 9200;
        if (c_.run.normal()) {
            heading = "            ４）荷重の集計";
            headingY = 9000;
        } else if (method(SeismicLoadMethod::seismicEarthPressure)) {
            heading = "            ４）荷重の集計（水平力＝地震時土圧）";
        } else if (method(SeismicLoadMethod::inertiaPlusNormalPressure)) {
            heading = "            ４）荷重の集計（水平力＝慣性力＋常時土圧）";
        } else if (method(SeismicLoadMethod::inertiaPlusSeismicPressure)) {
            heading = "            ４）荷重の集計（水平力＝慣性力＋地震時土圧）";
        }
        if (heading) {
            t_.setCurrentY(Y(headingY));
            t_.print({heading});
        }
        t_.print();
    }

    // The table's lines, its column heads and the names of its rows.
    void loadTableGrid() {
        t_.line(1600, Y(9500), 10900, Y(9500));
        t_.line(5700, Y(9900), 10900, Y(9900));
        // Eight rules from 10300 to 13100 bound the seven rows of weight, PA, △PA, back surcharge,
        // front surcharge, fence and totals.
        for (double y = 10300; y <= 13100; y += 400) t_.line(1600, Y(y), 10900, Y(y));
        for (double x : {1600.0, 3100.0, 4400.0, 5700.0}) t_.line(x, Y(9500), x, Y(13100));
        // The x/y and V·x/H·y dividers start at 9900, so the two group headings above them span
        // both sub-columns.
        t_.line(7000, Y(9900), 7000, Y(13100));
        t_.line(8300, Y(9500), 8300, Y(13100));
        t_.line(9600, Y(9900), 9600, Y(13100));
        t_.line(10900, Y(9500), 10900, Y(13100));

        at(t_, 1800, Y(9800), {"荷重の種類"});
        at(t_, 3300, Y(9650), {"鉛 直 力"});
        at(t_, 3300, Y(9950), {"Ｖ(kN/m)"});
        at(t_, 4550, Y(9650), {"水 平 力"});
        at(t_, 4550, Y(9950), {"Ｈ(kN/m)"});
        at(t_, 6400, Y(9600), {"作 用 点 (m)"});
        at(t_, 8550, Y(9600), {"モーメント(kN･m/m)"});
        at(t_, 6250, Y(10000), {"ｘ"});
        at(t_, 7550, Y(10000), {"ｙ"});
        at(t_, 8750, Y(10000), {"Ｖ･x"});
        at(t_, 10000, Y(10000), {"Ｈ･y"});

        at(t_, 1900, Y(10400), {"自 重(W)"});
        at(t_, 1900, Y(10800), {"土圧(PA)"});
        at(t_, 1800, Y(11200), {"土圧(△PA)"});
        at(t_, 1700, Y(11600), {"背面上載荷重"});
        at(t_, 1700, Y(12000), {"前面上載荷重"});
        // The fence is a load of the normal case only: in the seismic case the totals leave it out,
        // and so does the table.
        if (fenceRow()) at(t_, 1700, Y(12400), {"フェンス荷重"});
        at(t_, 1900, Y(12800), {"合 計 Σ"});
    }

    // Dashes where the wall's inertia is no load: the normal case and seismic earth pressure alone.
    bool inertiaDashes() const { return c_.run.normal() || method(SeismicLoadMethod::seismicEarthPressure); }

    // Fills the W row: W, its inertia Kh × W, its centroid and both moments. In the normal case
    // and under seismic earth pressure, dashes replace the inertia cells.
    void selfWeightRow() {
        const double y = 10400;
        const float W = r_.totalWeight;
        const double kh = d_.horizontalSeismicCoefficient;
        cell(kV, y, W);
        if (inertiaDashes())
            dash(kH, y);
        else if (inertiaMethod())
            at(t_, report::alignedX(kH, std::floor(double(W) * 10000 * kh + 0.5) / 10000, 2), Y(y),
               {f4(std::floor(double(W) * 10000 * kh + 0.5) / 10000)});
        // The lever arms are quotients by W: a wall of no weight has none, and its cells stay empty.
        const bool weighed = W != 0;
        // x is the stored moment divided by W. The V·x cell then prints x × W, which gives the
        // stored moment back.
        const double x = weighed ? double(r_.weightMomentX) / W : 0;
        if (weighed) point(kPointX, y, platform::toSingle(x));
        if (inertiaDashes()) {
            dash(kY, y);
        } else if (inertiaMethod() && weighed) {
            point(kPointY, y, platform::toSingle(double(r_.weightMomentY) / W));
        }
        if (weighed) cell(kVx, y, x * W);
        if (inertiaDashes())
            dash(kHy, y);
        else if (inertiaMethod())
            cell(kHy, y, kh * r_.weightMomentY);
    }

    // An earth-pressure row; the force acts at H' / divisor above the base.
    void earthPressureRow(double y, float vertical, float horizontal, int divisor) {
        const double h = g_.virtualBackHeight;
        // When the vertical component is not counted, the V, x and V·x cells of both
        // earth-pressure rows are dashed; the horizontal cells always print.
        if (verticalCounted())
            cell(kV, y, vertical);
        else
            dash(kV, y);
        cell(kH, y, horizontal);
        if (verticalCounted())
            point(kPointX, y, g_.baseWidth);
        else
            dash(kX, y);
        point(kPointY, y, platform::toSingle(h / divisor));
        if (verticalCounted())
            cell(kVx, y, double(g_.baseWidth) * vertical);
        else
            dash(kVx, y);
        // Both branches give H × H' / divisor. Example: H = 10, H' = 3, divisor 3 gives 10.0.
        cell(kHy, y, divisor == 3 ? double(horizontal) * h / 3 : h * horizontal / 2);
    }

    void backSurchargeRow() {
        const double y = 11600;
        // The row stays empty with no back surcharge, and also when the heel and back batter add
        // to zero.
        if (g_.backSurcharge == 0 || g_.heelLength + g_.backBatter == 0) return;
        const float wq = r_.backSurchargeLoad;
        const double kh = d_.horizontalSeismicCoefficient;
        cell(kV, y, wq);
        if (surchargeInertia()) {
            // The same half-up four-decimal rounding as the wall's inertia, applied to Kh × Wq.
            const double v = std::floor(double(wq) * 10000 * kh + 0.5) / 10000;
            at(t_, report::alignedX(kH, v, 2), Y(y), {f4(v)});
        } else {
            dash(kH, y);
        }
        point(kPointX, y, r_.backSurchargeArm);
        if (surchargeInertia())
            point(kPointY, y, g_.surchargeInertiaHeight);
        else
            dash(kY, y);
        cell(kVx, y, double(r_.backSurchargeArm) * wq);
        if (surchargeInertia())
            cell(kHy, y, kh * wq * g_.surchargeInertiaHeight);
        else
            dash(kHy, y);
    }

    // The front surcharge is a vertical load only; its H, y and H·y cells are always dashed.
    void frontSurchargeRow() {
        const double y = 12000;
        if (g_.frontSurcharge == 0) return;
        cell(kV, y, r_.frontSurchargeLoad);
        dash(kH, y);
        point(kPointX, y, r_.frontSurchargeArm);
        dash(kY, y);
        cell(kVx, y, double(r_.frontSurchargeArm) * r_.frontSurchargeLoad);
        dash(kHy, y);
    }

    // The fence load acts at the top of the fence, measured as wall height plus stem above ground
    // plus fence height.
    float fenceTopHeight() const { return g_.wallHeight + g_.stemTopAboveGround + g_.fenceHeight; }

    void fenceCells() {
        const double y = 12400;
        if (!fenceRow()) return;
        dash(kV, y);
        // A fixed unit horizontal force, the same 1.0 added to ΣH in totalsRow. Its H·y is
        // therefore the top height itself.
        at(t_, 4800, Y(y), {"1.0000"});
        dash(kX, y);
        point(kPointY, y, fenceTopHeight());
        dash(kVx, y);
        cell(kHy, y, fenceTopHeight());
    }

    // ΣH depends on the case: the normal case adds the fence's 1.0, seismic earth pressure takes
    // PAX + △PAX only, and an inertia method adds Kh × ΣW. With the surcharge box ticked, it also
    // adds Kh × back surcharge load.
    void totalsRow() {
        const double y = 12800;
        const double pax = r_.activeEarthPressureH, dpax = r_.surchargeEarthPressureH;
        const double kh = d_.horizontalSeismicCoefficient;
        // ΣV, like ΣH·y below, is read from the results rather than summed from the rows.
        cell(kV, y, r_.totalVertical);
        if (c_.run.normal()) {
            cell(kH, y, pax + dpax + (c_.run.fencePresent ? 1.0 : 0.0));
        } else if (method(SeismicLoadMethod::seismicEarthPressure)) {
            cell(kH, y, pax + dpax);
        } else if (inertiaMethod()) {
            double sum = pax + dpax + kh * r_.totalWeight;
            if (c_.run.includeSurchargeInertia) sum += kh * r_.backSurchargeLoad;
            cell(kH, y, sum);
        }
        dash(kX, y);
        dash(kY, y);
        const double surcharges = double(r_.backSurchargeArm) * r_.backSurchargeLoad +
                                  double(r_.frontSurchargeArm) * r_.frontSurchargeLoad;
        // With the vertical component counted, ΣV·x adds PAY and △PAY times their stored arms to
        // ΣW·x and the surcharge moments. Otherwise it is ΣW·x plus the surcharge moments only.
        if (verticalCounted()) {
            cell(kVx, y,
                 double(r_.activeEarthPressureV) * r_.activeVerticalArm + r_.weightMomentX +
                     double(r_.surchargeVerticalArm) * r_.surchargeEarthPressureV + surcharges);
        } else {
            cell(kVx, y,
                 double(r_.backSurchargeArm) * r_.backSurchargeLoad + r_.weightMomentX +
                     double(r_.frontSurchargeArm) * r_.frontSurchargeLoad);
        }
        cell(kHy, y, r_.overturningMoment);
    }

    platform::ReportTarget& t_;
    const WallGeometry& g_;
    const conditions::DesignConditions& d_;
    const StabilityResults& r_;
    const StabilityReportChoices& c_;
    // Both offsets start at 0 and are set once in print(): the first before the KA blocks, the
    // second before the table.
    int pageOffsetY_ = 0;
    int blockOffsetY_ = 0;
};

}  // namespace

// Builds a page object for this one call; the object exists only for the duration of the print.
void printEarthPressurePage(platform::ReportTarget& t, const WallGeometry& g,
                            const conditions::DesignConditions& d, const StabilityResults& r,
                            const StabilityReportChoices& c) {
    EarthPressurePage(t, g, d, r, c).print();
}

// Draws at absolute coordinates, independent of the page offsets. When β + θk reaches φ, δ = φ and
// only two lines print. Otherwise the two fraction steps for sinΔ and tanδ follow. Δ, sinΔ, tanδ
// and δ come from the stored conditions; only the intermediate sines and cosines are computed
// here.
void printWallFrictionDerivation(platform::ReportTarget& t, const conditions::DesignConditions& d) {
    const float beta = d.backSlopeAngle, thetaK = d.seismicCompositeAngle, phi = d.backfillFrictionAngle;
    const float delta = d.stabilityWallFrictionAngle, aux = d.virtualBackAuxAngle;
    at(t, 1925, 2100, {"土(仮想背面)と土との摩擦角"});
    const float sum = beta + thetaK;
    // Example: β = 10, θk = 5, φ = 30 give 15 < 30, so the full derivation prints.
    if (sum >= phi) {
        at(t, 2125, 2400, {"β＋θk=", a2(beta), "ﾟ＋", a2(thetaK), "=", a2(sum), "ﾟ", " ≧ φ=", a2(phi), "ﾟ"});
        at(t, 2125, 2700, {"∴δ=", a2(phi), "ﾟ"});
        return;
    }
    const double sinPhi = std::sin(toRadiansByFactor(phi));
    // θk + Δ − β in radians feeds both the sine of the numerator and the cosine of the denominator
    // of tanδ.
    const double turned = toRadiansByFactor(double(aux) + thetaK - beta);
    t.setFontSize(10);
    at(t, 1925, 2540, {"sinΔ="});
    at(t, 2700, 2400, {"sin(β＋θk)"});
    at(t, 3000, 2650, {"sinφ"});
    // Each fraction bar sits between its numerator baseline and its denominator baseline, 25 above
    // the latter.
    t.line(2650, 2625, 3900, 2625);
    at(t, 3950, 2540, {"="});
    at(t, 4150, 2400, {"sin(", a2(beta), "ﾟ＋", a2(thetaK), "ﾟ)"});
    at(t, 4600, 2650, {"sin", a2(phi), "ﾟ"});
    t.line(4100, 2625, 6100, 2625);
    at(t, 6150, 2540, {"="});
    at(t, 6350, 2400, {f4(std::sin(toRadiansByFactor(double(thetaK) + beta)))});
    at(t, 6350, 2650, {f4(sinPhi)});
    t.line(6300, 2625, 7100, 2625);
    at(t, 7150, 2540, {"=", f4(d.virtualBackAuxSin), "　∴Δ=", a2(aux), "ﾟ"});
    at(t, 1925, 3040, {"tanδ="});
    at(t, 2900, 2900, {"sinφ･sin(θk＋Δ－β)"});
    at(t, 2700, 3150, {"1－sinφ･cos(θk＋Δ－β)"});
    t.line(2650, 3125, 5250, 3125);
    at(t, 5300, 3040, {"="});
    at(t, 5650, 2900, {"sin", a2(phi), "ﾟ×sin(", a2(thetaK), "ﾟ＋", a2(aux), "ﾟ－", a2(beta), "ﾟ)"});
    at(t, 5500, 3150, {"1－sin", a2(phi), "ﾟ×cos(", a2(thetaK), "ﾟ＋", a2(aux), "ﾟ－", a2(beta), "ﾟ)"});
    t.line(5450, 3125, 9750, 3125);
    at(t, 2450, 3540, {"="});
    at(t, 2850, 3400, {f4(sinPhi), "×", f4(std::sin(turned))});
    at(t, 2700, 3650, {"1－", f4(sinPhi), "×", f4(std::cos(turned))});
    t.line(2650, 3625, 4550, 3625);
    at(t, 4600, 3540, {"=", f4(d.virtualBackFrictionTan), "　∴δ=", a2(delta), "ﾟ"});
    // Restores 11 pt; the early return above never left it.
    t.setFontSize(11);
}

}  // namespace stability
