/*
 * Prints the stability-check page: a heading, the overturning check with the moments, resultant
 * position, eccentricity and safety factor, the bearing check with the ground pressures and a
 * verdict, the sliding check, and, when there is a shear key, its passive wedge and sliding factor
 * under the residential or the road standard, then a sketch of the base and its reaction.
 * CheckPage holds only references to the target, conditions, geometry, stored results and screen
 * choices, and print() runs the sections in page order. Every verdict comes from the decisions
 * already stored in the results, and a failing check goes through report::printFailingCheck. The
 * sketch helper is created in figure(), so every draw or place call must come after it. A failing
 * sliding factor in the normal case without a key ends the page before the key lines and the
 * sketch.
 */
#include "report/stability/check_page.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calc/earth_pressure.h"
#include "calc/stability_checks.h"
#include "platform/checked.h"
#include "platform/number_text.h"
#include "report/figure_labels.h"
#include "report/page_conventions.h"

namespace stability {
namespace {

using conditions::toRadians;
using platform::formatNumber;
using report::n3;

// A length of the base that carries a reaction, as printed.
std::string contact(double v) { return n3(platform::toSingle(v)); }

// Lines the figure draws and the labels it places, in twips of the page.
struct Seg {
    // Endpoints of one straight line, from (x1, y1) to (x2, y2).
    double x1, y1, x2, y2;
};
struct Label {
    double x, y;
    // Every Label built on this page takes a string literal, so the pointer stays valid for as
    // long as the page is printing.
    const char* text;
};

// Holds references, not copies, to its inputs, so an object must not outlive the arguments it was
// built from; printCheckPage builds one as a temporary for a single call.
class CheckPage {
public:
    CheckPage(platform::ReportTarget& target, const conditions::DesignConditions& d, const WallGeometry& g,
              const StabilityResults& r, const CheckPageChoices& c)
        : t_(target), d_(d), g_(g), r_(r), c_(c) {}

    void print() {
        // Five blank lines come first, and the font is set to 11 pt before anything else is
        // printed, so the heading and all the text lines use that size.
        report::printBlankLines(t_, 5);
        t_.setFontSize(11);
        heading();
        t_.print();
        t_.print({"            １）転倒に対する検討"});
        t_.print();
        overturning();
        bearing();
        // sliding() returns false only in the normal case without a key; every other case goes on
        // to the key lines and the sketch.
        if (!sliding()) return;  // the page ends on a failing sliding check without a key
        // A key whose standard is neither residential nor road prints only the title line of the
        // key calculation.
        if (c_.key) {
            t_.print();
            t_.print({"              ・突起の計算"});
            if (c_.residential()) {
                residentialKey();
            } else if (c_.road()) {
                roadKey();
            }
        }
        // The sketch is drawn after all the text lines, using coordinates fixed on the page rather
        // than the current print position.
        figure();
        // figure() switches to 9 pt for the sketch labels, so the size is set back to 11 pt for
        // whatever is printed after this page.
        t_.setFontSize(11);
    }

private:
    // The magnitude of e, used wherever the page prints |e| or puts e into the 6e/B and B－2e
    // formulas.
    float absE() const { return std::fabs(r_.eccentricity); }
    // The verdicts, limits and contact lengths were decided by the calculation; the page only
    // reads them and recomputes none of them.
    const StabilityDecisions& decided() const { return r_.decisions; }
    // The shape of the reaction as the formulas take it and as the sketch draws it; a run that left
    // no shape (B = 0) stops the page.
    bool trapezoid() const { return decidedReaction(r_).trapezoid; }
    // Can differ from trapezoid() at the boundary case, which is why the sketch and the W1 lines
    // ask for this flag instead.
    bool drawnTrapezoid() const { return decidedReaction(r_).drawnTrapezoid; }
    // True when the larger reaction lies under the toe; it picks which end gets the σmax or q1
    // label and which contact length is printed.
    bool toeSide() const { return decidedReaction(r_).pressedAtToe; }
    // A centred resultant presses the base uniformly: no zero point anywhere.
    bool uniform() const { return decidedReaction(r_).shape == ReactionShape::uniform; }
    // ρ of a triangular reaction, as printed.
    std::string rho() const { return n3(decided().contactRatio.value()); }

    // Mr and Mo cut to thousandths before printing.
    std::string mr() const { return n3(report::round3(r_.resistingMoment)); }
    std::string mo() const { return n3(report::round3(r_.overturningMoment)); }

    // Prints a check's lines in black when it passes, else in the failing colour with one beep.
    void check(bool passes, const std::vector<std::vector<std::string>>& lines) {
        // Generic so that one body serves both the plain target and the FailingLines sink; each
        // line is turned into views over its own strings, which stay valid while lines does.
        const auto printAll = [&lines](auto& out) {
            for (const auto& line : lines) {
                const std::vector<std::string_view> items(line.begin(), line.end());
                out.print(std::span<const std::string_view>(items));
            }
        };
        if (passes) {
            printAll(t_);
        } else {
            // The failing lines are handed to printFailingCheck in a callback, so that helper can
            // wrap them in its failing colour and beep.
            report::printFailingCheck(t_, [&](report::FailingLines& out) { printAll(out); });
        }
    }

    // ---- heading and overturning

    void heading() {
        // caseHeading can return null; in that case no heading line is printed at all, but the
        // blank line after it still is.
        if (const char* c = report::caseHeading(c_, d_.horizontalSeismicCoefficient))
            t_.print({"            ", g_.chapterNumber, "－２ 安定性の検討", c});
    }

    void resultantLine() {
        t_.print({"                合力の作用位置  d=(Mr－Mo)/ΣV=(", mr(), "－", mo(), ")/",
                  n3(r_.totalVertical), "=", n3(r_.resultantPosition), "m"});
    }

    // e against B/n. The comparison is of |e|: a resultant on the heel side shows its |e| after the
    // signed e of the arithmetic.
    void eccentricityLines(int n, const LimitCheck& judged) {
        // The divisor text is shared by both halves of the comparison; for example, n = 6 gives
        // "/6=", which prints as "B/6=3.000/6=0.500" when B is 3.000.
        const std::string div = "/" + std::to_string(n) + "=";
        const auto [limit, passes] = judged;
        std::vector<std::string> line{"                偏　心　距　離  e=(B/2)－d=(",
                                      n3(g_.baseWidth),
                                      "/2)－",
                                      n3(r_.resultantPosition),
                                      "=",
                                      n3(r_.eccentricity),
                                      "m"};
        // A heel-side resultant has a negative e, so its magnitude is appended before the
        // comparison, because the limit is checked against |e|.
        if (r_.eccentricity < 0) {
            line.insert(line.end(), {"  |e|=", n3(absE()), "m"});
        }
        // The comparison sign and the trailing "∴ O.K" both follow the stored verdict; the limit
        // itself is the stored one and is not recomputed here.
        line.insert(line.end(), {passes ? " < B" : " > B", div, n3(g_.baseWidth), div, n3(limit),
                                 passes ? "m ∴ O.K" : "m"});
        check(passes, {line});
    }

    // An exact float comparison: any limit other than 1.5 or 1.0 prints as "1.2", so a new
    // criterion value would need a branch here.
    static std::string limitText(float k) { return k == 1.5f ? "1.5" : k == 1.0f ? "1.0" : "1.2"; }
    // The end of a safety-factor line: " > 1.5  ∴ O.K" or " < 1.5".
    static std::string safetyEnd(bool passes, float k) {
        return passes ? " > " + limitText(k) + "  ∴ O.K" : " < " + limitText(k);
    }

    void overturningSafety(const LimitCheck& judged) {
        // The structured binding takes the limit and the verdict of the stored check, in that
        // order.
        const auto [k, passes] = judged;
        check(passes, {{"                転 倒 安 全 率  F=Mr/Mo=", mr(), "/", mo(), "=",
                        n3(r_.overturningSafety), safetyEnd(passes, k)}});
    }

    // The second line sets d against B/3, using the stored limit value for the figure after "/3=".
    void resultantLines(const LimitCheck& judged) {
        const auto [limit, passes] = judged;
        check(passes, {{"                合力の作用位置  d=(Mr－Mo)/ΣV"},
                       {"                                 =(", mr(), "－", mo(), ")/", n3(r_.totalVertical),
                        "=", n3(r_.resultantPosition), passes ? "m > B/3=" : "m < B/3=", n3(g_.baseWidth),
                        "/3=", n3(limit), passes ? "m ∴ O.K" : "m"}});
    }

    // Mr and Mo are always printed; each following check appears only when the calculation stored
    // a decision for it.
    void overturning() {
        t_.print({"                抵抗モーメント Mr=ΣV･x=", mr(), "kNm/m"});
        t_.print({"                転倒モーメント Mo=ΣH･y=", mo(), "kNm/m"});
        const StabilityDecisions& d = decided();
        // A stored eccentricity decision also requires overturningLimits to be set, because its
        // divisor is dereferenced without a check.
        if (d.eccentricity) {
            resultantLine();
            eccentricityLines(d.overturningLimits->eccentricityDivisor, *d.eccentricity);
        }
        if (d.overturningSafety) overturningSafety(*d.overturningSafety);
        if (d.resultant) resultantLines(*d.resultant);
    }

    // ---- bearing

    void bearing() {
        t_.print();
        t_.print();
        t_.print({"            ２）地盤支持力(接地圧)に対する検討"});
        t_.print();
        bearingEccentricity();
        groundPressures();
        bearingVerdict();
    }

    // d and e again where the overturning check has not printed them for this case.
    void bearingEccentricity() {
        const auto resultant = [this] {
            t_.print({"                合力の作用位置 d=(Mr－Mo)/ΣV=(", mr(), "－", mo(), ")/",
                      n3(r_.totalVertical), "=", n3(r_.resultantPosition), "m"});
        };
        const auto eccentricity = [this](const char* label) {
            t_.print(
                {label, n3(g_.baseWidth), "/2)－", n3(r_.resultantPosition), "=", n3(r_.eccentricity), "m"});
        };
        // In the normal case, safety15 prints both d and e, resultantB3 prints e only, and any
        // other choice prints neither of them here.
        if (c_.normal()) {
            const auto m = c_.normalOverturning;
            if (m == NormalOverturning::safety15) resultant();
            if (m == NormalOverturning::safety15 || m == NormalOverturning::resultantB3)
                eccentricity("                偏  心  距  離 e=(B/2)－d=(");
        } else if (c_.seismic()) {
            const auto m = c_.seismicOverturning;
            // In the seismic case, d and e are repeated here only under the two safety-factor
            // criteria.
            if (m == SeismicOverturning::safety10 || m == SeismicOverturning::safety12) {
                resultant();
                eccentricity("                偏　心　距　離 e=(B/2)－d=(");
            }
        }
    }

    void groundPressures() {
        // The formulas use |e|, so a heel-side resultant prints the same arithmetic as a toe-side
        // one; only the stored σmax and σmin differ.
        const std::string sv = n3(r_.totalVertical), b = n3(g_.baseWidth), e = n3(absE());
        // A trapezoidal reaction gets both closed-form edge values; otherwise the triangular form
        // is used and σmin is printed as zero text, not from the results.
        if (trapezoid()) {
            t_.print({"                最 大 接 地 圧 σmax=(ΣV/B)･{1＋(6e/B)}"});
            t_.print({"                           　　     =(", sv, "/", b, ")×{1＋(6×", e, "/", b, ")}"});
            t_.print({"                          　　      =", n3(r_.maxGroundReaction), "kN/m2"});
            t_.print({"                最 小 接 地 圧 σmin=(ΣV/B)･{1－(6e/B)}"});
            t_.print({"                           　　     =(", sv, "/", b, ")×{1－(6×", e, "/", b, ")}"});
            t_.print({"                          　　      =", n3(r_.minGroundReaction), "kN/m2"});
        } else {
            t_.print({"                最 大 接 地 圧 σmax=(ΣV/B)･[2/{3×(1/2－e/B)}]"});
            t_.print(
                {"                           　　     =(", sv, "/", b, ")×[2/{3×(1/2－", e, "/", b, ")}]"});
            t_.print({"                          　　      =", n3(r_.maxGroundReaction), "kN/m2"});
            t_.print({"                最 小 接 地 圧 σmin=0kN/m2"});
        }
    }

    void bearingVerdict() {
        // Printed with one decimal through the "0.0" format; for example, 300 becomes "300.0".
        const float qa = d_.allowableBearing;
        const std::string allowable = formatNumber(qa, "0.0");
        // There is no default branch, so any other verdict value prints no bearing verdict line at
        // all.
        switch (decided().bearing) {
            case BearingVerdict::passes:
                t_.print({"                               σmax,σmin < ", allowable, "kN/m2  ∴ O.K"});
                break;
            case BearingVerdict::bothExceed:
                check(false, {{"                               σmax,σmin > ", allowable, "kN/m2  ∴ NG"}});
                break;
            case BearingVerdict::maxExceeds:
                check(false, {{"                               σmax > ", allowable, "kN/m2  ∴ NG"}});
                break;
        }
    }

    // ---- sliding

    bool noDeduction() const { return c_.effectiveWidth == EffectiveWidth::noDeduction; }
    bool deduction() const { return c_.effectiveWidth == EffectiveWidth::deduction; }
    // The "0.0#" format keeps one or two decimals; for example, 10 prints as "10.0" and 12.25 as
    // "12.25".
    std::string cohesion() const { return formatNumber(d_.foundationCohesion, "0.0#"); }

    void totalHorizontalLine() {
        t_.print({"                水 平 力 の 総 和 ΣH=", n3(r_.totalHorizontal), "kN/m"});
    }

    void resistanceLines() {
        // μ gets one to three decimals here, while the key's full-width and triangle lines print
        // it through n3.
        const std::string mu = formatNumber(d_.baseFrictionCoefficient, "0.0##");
        const std::string rh = n3(r_.slidingResistance);
        // Zero cohesion takes the full-B or Xn form whatever the width choice is; non-zero
        // cohesion with neither width choice prints no resistance lines.
        if (d_.foundationCohesion == 0 || noDeduction()) {
            totalHorizontalLine();
            if (trapezoid()) {
                t_.print({"                滑動に対する抵抗力 RH=C･B＋ΣV･μ=", cohesion(), "×",
                          n3(g_.baseWidth), "＋", n3(r_.totalVertical), "×", mu, "=", rh, "kN/m"});
            } else {
                // C × B × ρ is the cohesion over the contact width Xn.
                t_.print({"                滑動に対する抵抗力 RH=C･Xn＋ΣV･μ=", cohesion(), "×(",
                          n3(g_.baseWidth), "×", rho(), ")＋", n3(r_.totalVertical), "×", mu, "=", rh,
                          "kN/m"});
            }
        } else if (deduction()) {
            // The effective width is printed from the stored result; the B－2×|e| shown before it
            // is only the formula with its numbers.
            t_.print({"                底版の有効載荷面積 A'=B-2e=", n3(g_.baseWidth), "－2×", n3(absE()),
                      "=", n3(r_.effectiveBaseWidth), "m2/m"});
            totalHorizontalLine();
            t_.print({"                滑動に対する抵抗力 RH=C･A'＋ΣV･μ=", cohesion(), "×",
                      n3(r_.effectiveBaseWidth), "＋", n3(r_.totalVertical), "×", mu, "=", rh, "kN/m"});
        }
    }

    // False when the page ends here: the normal case without a key and a failing factor.
    bool sliding() {
        t_.print();
        t_.print();
        t_.print({"            ３）滑り出しに対する検討"});
        t_.print();
        // With a road key only ΣH is printed here, because the resistance is given later as Hk in
        // roadKey.
        if (c_.noKey || (c_.key && c_.residential())) {
            resistanceLines();
        } else if (c_.key && c_.road()) {
            t_.print({"                水平力の総和 ΣH=", n3(r_.totalHorizontal), "kN/m"});
        }

        // The factor is read from the stored results; the ratio printed before it is the
        // arithmetic, not a recomputation.
        const float f = r_.slidingSafety;
        const auto factorLine = [&](bool passes, const std::string& end) {
            check(passes, {{"                滑 動 安 全 率      F=RH/ΣH=", n3(r_.slidingResistance), "/",
                            n3(r_.totalHorizontal), "=", n3(f), end}});
        };
        // Without the key the factor is judged by the case's criterion; with a residential key only
        // against 1.0, the key then carrying the rest.
        const auto withoutKey = [&](const LimitCheck& judged) {
            factorLine(judged.passes, safetyEnd(judged.passes, judged.limit));
            return judged.passes;
        };
        const auto beforeKey = [&] {
            const bool passes = decided().slidingBeforeKey.passes;
            factorLine(passes, passes ? " > 1.0  ――-> 突起を設ける" : " < 1.0");
        };
        // sliding is optional; only the normal case without a key requires it to be present, and
        // value() throws there if it is absent.
        const std::optional<LimitCheck>& judged = decided().sliding;
        if (c_.normal()) {
            // The returned verdict ends the page when it fails; this is the one path through which
            // sliding() returns false.
            if (c_.noKey) return withoutKey(judged.value());
            if (c_.key && c_.residential()) beforeKey();
        } else if (c_.seismic()) {
            if (c_.noKey) {
                // In the seismic case a failing factor is printed but does not end the page, and a
                // missing decision prints no factor line.
                if (judged) withoutKey(*judged);
            } else if (c_.key && c_.residential() && c_.seismicSliding) {
                beforeKey();
            }
        }
        // Every path except the normal case without a key reaches this line, so the page goes on
        // to the key lines and the sketch.
        return true;
    }

    // ---- shear key

    // A wedge reaching beyond the zero point of the reaction: the base is lifted there, so σ0 is the
    // mean of the reaction in contact: half the reaction at the end in contact, over the part up to
    // the zero point, by similar triangles σ/(σ1－σ2) of the wedge's part on the base.
    void liftedWedgeLine() {
        // When the key end is the end in contact, σ2 is the higher value and is named first in the
        // formula; otherwise σ1 is.
        const bool keyInContact = decided().wedgeContact == WedgeContact::atKey;
        const float high = keyInContact ? r_.keyPressure : r_.keyWedgeEndPressure;
        const float low = keyInContact ? r_.keyWedgeEndPressure : r_.keyPressure;
        const std::string name = keyInContact ? "σ2" : "σ1", other = keyInContact ? "σ1" : "σ2";
        const std::string v = n3(high);
        const std::string formula = "(" + name + "/2)･{" + name + "/(" + name + "－" + other + ")}";
        // The divisor is the difference of the two values, computed in double; for example, 80 and
        // 20 print as "(80/2)×(80/60)" in n3 form.
        const std::string numbers = "(" + v + "/2)×(" + v + "/" + n3(static_cast<double>(high) - low) + ")";
        const std::string s0 = n3(r_.keyMeanPressure);
        // A wedge past the toe adds the B1/L factor, which would make the single line too long, so
        // the formula and its numbers are split over two lines.
        if (decided().wedgePastToe) {
            // With the part past the toe end too the line would leave the sheet: two lines, as P.
            t_.print({"                σ0=", formula, "･(B1/L)"});
            t_.print({"                   =", numbers, "×(", n3(g_.keyPosition), "/", n3(r_.keyWedgeLength),
                      ")=", s0, "kN/m2"});
        } else {
            t_.print({"                σ0=", formula, "=", numbers, "=", s0, "kN/m2"});
        }
    }

    // The passive wedge in front of the key: H0, L, the reactions at its ends, their mean and P.
    void wedgeLines(double t, bool withMin) {
        const std::string h0 = n3(g_.keyHeight), phi = formatNumber(d_.foundationFrictionAngle, "0.00");
        t_.print({"                 H0=", h0, "m"});
        t_.print({"                  L=H0･tan(45ﾟ＋φB/2)=", h0, "×tan{45ﾟ＋(", phi, "ﾟ/2)}=", h0, "×", n3(t),
                  "=", n3(r_.keyWedgeLength), "m"});
        // σmin is listed only when the sketch draws a trapezoid; in a triangle it would be zero.
        if (withMin && drawnTrapezoid()) {
            t_.print({"                σmin=", n3(r_.minGroundReaction), "kN/m2"});
        }
        const std::string s1 = n3(r_.keyWedgeEndPressure), s2 = n3(r_.keyPressure),
                          s0 = n3(r_.keyMeanPressure);
        t_.print({"                σ1=", s1, "kN/m2   σ2=", s2, "kN/m2"});
        // Three forms of σ0: a wedge partly lifted off the base, a wedge in full contact that
        // reaches past the toe, and the plain mean of the two ends.
        if (decided().wedgeContact != WedgeContact::whole) {
            liftedWedgeLine();
        } else if (decided().wedgePastToe) {
            t_.print({"                σ0={(σ1＋σ2)/2}･(B1/L)={(", s1, "＋", s2, ")/2}×(", n3(g_.keyPosition),
                      "/", n3(r_.keyWedgeLength), ")=", s0, "kN/m2"});
        } else {
            t_.print({"                σ0=(σ1＋σ2)/2=(", s1, "＋", s2, ")/2=", s0, "kN/m2"});
        }
        t_.print({"                  P=σ0･tan^2(45ﾟ＋φB/2)"});
        // The t² printed here is recomputed from t, while the value of P is the stored one.
        t_.print({"                   =", s0, "×tan^2{45ﾟ＋(", phi, "ﾟ/2)}=", s0, "×", n3(std::pow(t, 2)),
                  "=", n3(r_.keyPassivePressure), "kN/m2"});
    }

    void residentialKey() {
        // For example, φB = 30 gives tan 60° ≈ 1.732, so L = H0 × 1.732.
        const double t = std::tan(toRadians(static_cast<double>(d_.foundationFrictionAngle) / 2 + 45));
        wedgeLines(t, true);

        // At 1/6 the lines are the triangle's.
        const bool strictTrapezoid = drawnTrapezoid();
        const std::string smax = n3(r_.maxGroundReaction), smin = n3(r_.minGroundReaction);
        const std::string s1 = n3(r_.keyWedgeEndPressure), s2 = n3(r_.keyPressure);
        const std::string w1 = n3(r_.keyBaseVerticalLoad);
        // L1 and L2 are the stored contact lengths on either side of the wedge and the key,
        // printed by contact() as single-precision values.
        const std::string l1 = contact(decided().contactBeforeWedge), l2 = contact(decided().keyToHeelEnd);
        // The four W1 forms cross the shape with the pressed side; on triangular branches the
        // lifted side uses the stored contact length in place of L1 or L2.
        if (strictTrapezoid && toeSide()) {
            t_.print({"                 W1={(σmax＋σ1)/2}･L1＋{(σ2＋σmin)/2}･L2"});
            t_.print({"                   ={(", smax, "＋", s1, ")/2}×", l1, "＋{(", s2, "＋", smin, ")/2}×",
                      l2, "=", w1, "kN/m"});
        } else if (strictTrapezoid) {
            t_.print({"                 W1={(σmin＋σ1)/2}･L1＋{(σ2＋σmax)/2}･L2"});
            t_.print({"                   ={(", smin, "＋", s1, ")/2}×", l1, "＋{(", s2, "＋", smax, ")/2}×",
                      l2, "=", w1, "kN/m"});
        } else if (toeSide()) {
            t_.print({"                 W1={(σmax＋σ1)/2}･L1＋(σ2/2)･L2"});
            t_.print({"                   ={(", smax, "＋", s1, ")/2}×", l1, "＋(", s2, "/2)×",
                      contact(decided().contactBehindKey), "=", w1, "kN/m"});
        } else {
            t_.print({"                 W1=(σ1)/2･L1＋{(σ2＋σmax)/2}･L2"});
            t_.print({"                   =(", s1, "/2)×", contact(decided().liftedContactBeforeWedge),
                      "＋{(", s2, "＋", smax, ")/2}×", l2, "=", w1, "kN/m"});
        }
        // The key's sliding factor comes right after W1, because its formula uses W1 and P.
        residentialKeySafety();
    }

    // How the key's sliding factor counts the cohesion: over the whole base B, over the contact
    // width Xn of a triangular reaction, or over the effective width A'. None where the cohesion
    // is counted without a choice of width.
    enum class CohesionWidth { fullWidth, triangle, effective };
    // Zero cohesion always counts over the full B; with no deduction the reaction's shape picks B
    // or Xn; with a deduction, A'.
    std::optional<CohesionWidth> keyCohesionWidth() const {
        if (d_.foundationCohesion == 0) return CohesionWidth::fullWidth;
        if (noDeduction()) return trapezoid() ? CohesionWidth::fullWidth : CohesionWidth::triangle;
        if (deduction()) return CohesionWidth::effective;
        return std::nullopt;
    }

    void residentialKeySafety() {
        const std::optional<CohesionWidth> width = keyCohesionWidth();
        const std::optional<LimitCheck>& judged = decided().keySliding;
        // Nothing is printed when no width applies or when the calculation stored no key-sliding
        // decision.
        if (!width || !judged) return;

        const std::string w1 = n3(r_.keyBaseVerticalLoad), p = n3(r_.keyPassivePressure),
                          h0 = n3(g_.keyHeight);
        const std::string sh = n3(r_.totalHorizontal);
        const char* label = nullptr;
        // The numbers line is started with C× here, and each width case appends its own width term
        // after it.
        std::vector<std::string> numbers{"                            =(", cohesion(), "×"};
        std::string mu;
        switch (*width) {
            case CohesionWidth::fullWidth:
                label = "                滑動安全率 F=(C･B＋W1･μ＋P･H0)/∑H";
                numbers.push_back(n3(g_.baseWidth));
                mu = n3(d_.baseFrictionCoefficient);
                break;
            case CohesionWidth::triangle:
                // C × B × ρ is the cohesion over the contact width Xn.
                label = "                滑動安全率 F=(C･Xn＋W1･μ＋P･H0)/∑H";
                numbers.insert(numbers.end(), {n3(g_.baseWidth), "×", rho()});
                mu = n3(d_.baseFrictionCoefficient);
                break;
            case CohesionWidth::effective:
                label = "                滑動安全率 F=(C･A'＋W1･μ＋P･H0)/∑H";
                numbers.push_back(n3(r_.effectiveBaseWidth));
                // Only the effective-width form prints μ with the "0.0##" format; the other two
                // forms print it through n3.
                mu = formatNumber(d_.baseFrictionCoefficient, "0.0##");
                break;
        }
        // The remaining terms are the same for all three width forms: W1·μ, then P·H0, all divided
        // by ΣH.
        numbers.insert(numbers.end(), {"＋", w1, "×", mu, "＋", p, "×", h0, ")/", sh});
        const auto [k, passes] = *judged;
        check(passes, {{label},
                       numbers,
                       {"                            =", n3(r_.keySlidingSafety), safetyEnd(passes, k)}});
    }

    void roadKey() {
        // The wedge uses tan(45°＋φB/2), while the shear resistance in roadKeyResistance uses tan
        // φB itself.
        const double tKey = std::tan(toRadians(static_cast<double>(d_.foundationFrictionAngle) / 2 + 45));
        wedgeLines(tKey, false);
        const std::string hk = roadKeyResistance();
        // Hk is always printed, but the key's factor line only appears when a key-sliding decision
        // is stored.
        if (const std::optional<LimitCheck>& judged = decided().keySliding) {
            const auto [k, passes] = *judged;
            check(passes, {{"                  滑動安全率  F=Hk/∑H=", hk, "/", n3(r_.totalHorizontal), "=",
                            n3(r_.keySlidingSafety), safetyEnd(passes, k)}});
        }
    }

    // The shear resistance Hk of the base with the key, its formula and its numbers; returns Hk as
    // printed.
    std::string roadKeyResistance() {
        // For example, φB = 30 gives tan 30° ≈ 0.577 in every term of Hk.
        const double t = std::tan(toRadians(d_.foundationFrictionAngle));
        const bool cohesive = d_.foundationCohesion != 0;
        const bool trap = trapezoid();
        const std::string q1 = n3(r_.maxGroundReaction), q2 = n3(r_.minGroundReaction),
                          q3 = n3(r_.keyPressure);
        const std::string tan = n3(t), l1 = n3(g_.keyPosition), l2 = contact(decided().keyToHeelEnd);

        std::string label;
        // The pressed side decides whether q1 (the maximum) or q2 (the minimum) sits in front of
        // the key; a triangle drops the zero end's value from that part.
        if (toeSide()) {
            label = trap ? "                せん断抵抗力 Hk={(q1+q3)/2}･L1･tanφB+{(q2+q3)/2}･L2･tanφB"
                         : "                せん断抵抗力 Hk={(q1+q3)/2}･L1･tanφB+(q3/2)･L2･tanφB";
        } else {
            label = trap ? "                せん断抵抗力 Hk={(q2+q3)/2}･L1･tanφB+{(q1+q3)/2}･L2･tanφB"
                         : "                せん断抵抗力 Hk=(q3/2)･L1'･tanφB+{(q1+q3)/2}･L2･tanφB";
        }
        // With cohesion a c·L1 term is added to the formula, and its number is printed as the last
        // line before Hk.
        if (cohesive) label += "+c･L1";
        t_.print({label});

        // The first term uses q1 when the reaction is pressed at the toe and q2 otherwise; only
        // the triangle pressed at the heel takes the contact length.
        if (toeSide() || trap) {
            t_.print(
                {"                               ={(", toeSide() ? q1 : q2, "＋", q3, ")/2}×", l1, "×", tan});
        } else {
            // Pressed at the heel: in front of the key only the part in contact carries.
            t_.print({"                               =(", q3, "/2)×",
                      contact(decided().liftedContactBeforeKey), "×", tan});
        }
        // The second term mirrors the first: a trapezoid uses the other edge value over L2, and a
        // triangle pressed at the toe uses q3/2 over the contact behind the key.
        if (trap) {
            t_.print({"                                ＋{(", toeSide() ? q2 : q1, "＋", q3, ")/2}×", l2, "×",
                      tan});
        } else if (toeSide()) {
            t_.print({"                                ＋(", q3, "/2)×", contact(decided().contactBehindKey),
                      "×", tan});
        } else {
            t_.print({"                                ＋{(", q1, "＋", q3, ")/2}×", l2, "×", tan});
        }
        const std::string hk = n3(r_.keyShearResistance);
        // With cohesion, the value of Hk closes the c×L1 line; without it, Hk is printed on a line
        // of its own.
        if (cohesive) {
            t_.print({"                                ＋", cohesion(), "×", l1, "=", hk, "kN/m"});
        } else {
            t_.print({"                               =", hk, "kN/m"});
        }
        // A blank line separates Hk from the key's factor line printed by roadKey.
        t_.print();
        return hk;
    }

    // ---- the sketch of the base

    // The sketch's labels stand where the page puts them unless one would lie over a label before
    // it or on a line; at 9 points the heel-side maximum of the key sketch meets its neighbours.
    void draw(const std::vector<Seg>& lines) {
        // Requires sketch_ to have been set by figure(); each segment is passed through to the
        // helper unchanged.
        for (const Seg& s : lines) sketch_->line(s.x1, s.y1, s.x2, s.y2);
    }
    void place(const std::vector<Label>& labels) {
        for (const Label& l : labels) sketch_->print(l.x, l.y, l.text);
    }

    void figure() {
        // A fresh FigureLabels for each figure, so the labels of an earlier figure do not count in
        // placement here.
        sketch_.emplace(t_);
        // Each flag draws its own sketch at 9 pt; the two checks are independent of each other.
        if (c_.noKey) {
            t_.setFontSize(9);
            sketchWithoutKey();
        }
        if (c_.key) {
            t_.setFontSize(9);
            sketchWithKey();
        }
    }

    void sketchWithoutKey() {
        // The base runs from x 9500 to 11000, with its bottom edge at y 3800 and the B dimension
        // line below it at y 5200.
        draw({{9500, 3800, 11000, 3800},
              {9500, 3800, 9500, 3550},
              {11000, 3800, 11000, 3550},
              {9500, 5200, 11000, 5200},
              {9500, 5200, 9500, 4800},
              {11000, 5200, 11000, 4800}});
        place({{10150, 5000, "Ｂ"}});
        // The reaction is drawn below the base: a rectangle for a uniform reaction, a trapezoid
        // sloping toward the lower side, or a triangle.
        if (drawnTrapezoid()) {
            if (uniform()) {
                draw({{9500, 4100, 11000, 4100},
                      {9500, 4100, 9500, 4600},
                      {11000, 4100, 11000, 4600},
                      {9500, 4600, 11000, 4600}});
                place({{9000, 4250, "σmax"}, {10650, 4650, "σmin"}});
            } else if (toeSide()) {
                draw({{9500, 4100, 11000, 4100},
                      {9500, 4100, 9500, 4600},
                      {11000, 4100, 11000, 4350},
                      {9500, 4600, 11000, 4350}});
                place({{9000, 4250, "σmax"}, {10650, 4450, "σmin"}});
            } else {
                draw({{9500, 4100, 11000, 4100},
                      {9500, 4100, 9500, 4350},
                      {11000, 4100, 11000, 4600},
                      {9500, 4350, 11000, 4600}});
                place({{10650, 4650, "σmax"}, {9000, 4150, "σmin"}});
            }
        } else if (toeSide()) {
            // The toe-side triangle ends at x 10750, the point where its zero lies in this sketch.
            draw({{9500, 4100, 10750, 4100}, {9500, 4600, 10750, 4100}, {9500, 4100, 9500, 4600}});
            place({{9000, 4350, "σmax"}});
        } else {
            // The heel-side triangle starts at x 9750 and rises to its maximum at the heel end, x
            // 11000.
            draw({{9500, 4100, 11000, 4100}, {11000, 4600, 11000, 4100}, {9750, 4100, 11000, 4600}});
            place({{10650, 4650, "σmax"}});
        }
    }

    void sketchWithKey() {
        const bool res = c_.residential();
        // The key is the notch between x 10250 and 10450, reaching down to y 4050; the base line
        // is broken across it.
        draw({{9500, 3800, 10250, 3800},
              {10450, 3800, 11000, 3800},
              {9500, 3800, 9500, 3550},
              {11000, 3800, 11000, 3550},
              {10250, 3800, 10250, 4050},
              {10450, 3800, 10450, 4050},
              {10250, 4050, 10450, 4050}});
        // Only the residential standard shows the passive wedge line from the foot of the key back
        // to x 9900, together with its angle mark and label.
        if (res) {
            draw({{10250, 4050, 9900, 3800}, {10130, 3950, 10250, 3900}});
            angleLabel();
        }
        // The H0 dimension is drawn beside the key, with its label placed just above it.
        draw({{10800, 3800, 10800, 4050}, {10800, 4050, 10550, 4050}});
        place({{10600, 3850, "H0"}});
        draw({{9500, 5400, 11000, 5400}, {9500, 5400, 9500, 4850}, {11000, 5400, 11000, 4850}});
        place({{10150, 5230, "Ｂ"}});
        divisionRow(res);
        keyDiagram(res);
    }

    // The wedge angle's label with its leader from the angle mark, which ends in the label: the
    // leader goes with the label if it moves.
    void angleLabel() { sketch_->print(10000, 3500, "45ﾟ＋φB/2", {{10180, 3910}, {10050, 3650}}); }

    // The labels of the design standard: residential, road, or none without a standard.
    void placeByStandard(const std::vector<Label>& residentialLabels, const std::vector<Label>& roadLabels) {
        // Without a design standard neither list is placed, so the sketch carries no labels for
        // these parts.
        if (c_.residential()) place(residentialLabels);
        if (c_.road()) place(roadLabels);
    }

    // The ticks at x 9900 (the wedge end, residential only) and x 10250 (the key) divide the
    // contact row into L1, L and L2.
    void divisionRow(bool res) {
        // Shared by all three branches, so the wedge end stays at the same x whatever the
        // reaction's shape.
        const Seg wedgeTick{9900, 5150, 9900, 4850};
        if (drawnTrapezoid()) {
            draw({{9500, 5150, 11000, 5150}});
            if (res) draw({wedgeTick});
            draw({{10250, 5150, 10250, 4850}});
            placeByStandard({{9600, 4980, "L1"}, {10050, 4980, "L"}, {10550, 4980, "L2"}},
                            {{9800, 4980, "L1"}, {10550, 4980, "L2"}});
        } else if (toeSide()) {
            draw({{9500, 5150, 10750, 5150}});
            if (res) draw({wedgeTick});
            draw({{10750, 5150, 10750, 4850}, {10250, 5150, 10250, 4850}});
            placeByStandard({{9600, 4980, "L1"}, {10050, 4980, "L"}, {10450, 4980, "L2"}},
                            {{9800, 4980, "L1"}, {10450, 4980, "L2"}});
        } else {
            draw({{9750, 5150, 11000, 5150}, {9750, 5150, 9750, 4850}});
            if (res) draw({wedgeTick});
            draw({{10250, 5150, 10250, 4850}});
            placeByStandard({{9550, 4980, "L1"}, {10050, 4980, "L"}, {10450, 4980, "L2"}},
                            {{9750, 4980, "L1"}, {10450, 4980, "L2"}});
        }
    }

    // The ordinate at the wedge end (x 9900) is the residential standard's; the one at the key
    // (x 10250) is drawn under either standard.
    void keyDiagram(bool res) {
        // The reaction is drawn as in the sketch without a key, but 100 twips lower; its ordinates
        // stop on the sloping edge at each x.
        if (drawnTrapezoid()) {
            if (uniform()) {
                draw({{9500, 4200, 11000, 4200},
                      {9500, 4200, 9500, 4700},
                      {11000, 4200, 11000, 4700},
                      {9500, 4700, 11000, 4700}});
                // In a uniform reaction both ordinates span the full height of the rectangle.
                if (res) draw({{9900, 4200, 9900, 4700}});
                draw({{10250, 4200, 10250, 4700}});
                placeByStandard(
                    {{9000, 4350, "σmax"}, {10550, 4480, "σmin"}, {9600, 4350, "σ1"}, {10300, 4280, "σ2"}},
                    {{9200, 4350, "ｑ1"}, {10700, 4350, "ｑ2"}, {10300, 4280, "ｑ3"}});
            } else if (toeSide()) {
                draw({{9500, 4200, 11000, 4200},
                      {9500, 4200, 9500, 4700},
                      {11000, 4200, 11000, 4450},
                      {9500, 4700, 11000, 4450}});
                if (res) draw({{9900, 4200, 9900, 4640}});
                draw({{10250, 4200, 10250, 4590}});
                placeByStandard(
                    {{9000, 4350, "σmax"}, {10650, 4550, "σmin"}, {9600, 4350, "σ1"}, {10300, 4280, "σ2"}},
                    {{9200, 4350, "ｑ1"}, {10750, 4550, "ｑ2"}, {10300, 4280, "ｑ3"}});
            } else {
                draw({{9500, 4200, 11000, 4200},
                      {9500, 4200, 9500, 4450},
                      {11000, 4200, 11000, 4700},
                      {9500, 4450, 11000, 4700}});
                if (res) draw({{9900, 4200, 9900, 4520}});
                draw({{10250, 4200, 10250, 4590}});
                placeByStandard(
                    {{10550, 4350, "σmax"}, {9000, 4250, "σmin"}, {9600, 4280, "σ1"}, {10300, 4330, "σ2"}},
                    {{10750, 4350, "ｑ1"}, {9200, 4250, "ｑ2"}, {10300, 4330, "ｑ3"}});
            }
        } else if (toeSide()) {
            draw({{9500, 4300, 11000, 4300}, {9500, 4300, 9500, 4700}, {9500, 4700, 10750, 4300}});
            if (res) draw({{9900, 4300, 9900, 4590}});
            draw({{10250, 4300, 10250, 4490}});
            placeByStandard({{9000, 4450, "σmax"}, {9600, 4380, "σ1"}, {10300, 4440, "σ2"}},
                            {{9200, 4450, "ｑ1"}, {10300, 4440, "ｑ3"}});
        } else {
            draw({{9500, 4300, 11000, 4300}, {11000, 4300, 11000, 4700}, {9750, 4300, 11000, 4700}});
            if (res) draw({{9900, 4300, 9900, 4370}});
            draw({{10250, 4300, 10250, 4490}});
            placeByStandard({{10550, 4450, "σmax"}, {9600, 4380, "σ1"}, {10300, 4320, "σ2"}},
                            {{10750, 4450, "ｑ1"}, {10300, 4320, "ｑ3"}});
        }
    }

    // Every printed line and every size change goes to this target.
    platform::ReportTarget& t_;
    const conditions::DesignConditions& d_;
    const WallGeometry& g_;
    const StabilityResults& r_;
    const CheckPageChoices& c_;
    // Empty until figure() runs; every draw, place and angleLabel call goes through it.
    std::optional<report::FigureLabels> sketch_;
};

}  // namespace

// Prints the whole page with one call; what is printed before a throw stays on the target.
void printCheckPage(platform::ReportTarget& target, const conditions::DesignConditions& d,
                    const WallGeometry& g, const StabilityResults& r, const CheckPageChoices& c) {
    CheckPage(target, d, g, r, c).print();
}

}  // namespace stability
