/*
 * Typesets two derivations of the active earth pressure coefficient onto a ReportTarget: the
 * Coulomb form, and the seismic form with θk and Kv. It also prints the lines for the design
 * seismic coefficients. A Block anchors every row and stroke of one derivation at the layout's y0,
 * and x positions stay absolute, so moving y0 moves the whole block. Fraction bars, root signs and
 * brackets are drawn as line strokes or as box-drawing text. The values rows recompute each
 * trigonometric term from the input angles, but the final "=K" row prints the stored coefficient.
 */
#include "report/stability/coefficient_blocks.h"

#include <cmath>
#include <string>

#include "calc/earth_pressure.h"
#include "platform/number_text.h"
#include "report/page_conventions.h"

namespace stability {
namespace {

using conditions::toRadians;
using platform::formatNumber;
using report::a2;
using report::f4;
using report::n3;

// Rows and strokes placed relative to a block's title.
class Block {
public:
    // Keeps a reference to the target, so a Block must not outlive it; only the title's y is
    // stored.
    Block(platform::ReportTarget& t, double y0) : t_(t), y0_(y0) {}

    // Both coordinates are set before each print, so rows can be emitted in any order.
    void row(double x, double dy, std::initializer_list<std::string_view> items) {
        t_.setCurrentX(x);
        t_.setCurrentY(y0_ + dy);
        t_.print(items);
    }
    void stroke(double x1, double dy1, double x2, double dy2) { t_.line(x1, y0_ + dy1, x2, y0_ + dy2); }
    // The root sign: a tick, a down-stroke, the long up-stroke and the bar over the radicand.
    void rootSign(double x, double dy, double barEndX) {
        // Traced for the Coulomb symbols, rootSign(4175, 1050, 7050) draws the tick
        // (4175,1125)→(4200,1050), then the down-stroke to (4250,1250). The up-stroke runs to
        // (4400,600), and the bar runs to x 7050 at dy 600, above the numerator row at 650.
        stroke(x, dy + 75, x + 25, dy);
        stroke(x + 25, dy, x + 75, dy + 200);
        stroke(x + 75, dy + 200, x + 225, dy - 450);
        stroke(x + 225, dy - 450, barEndX, dy - 450);
    }
    // Brackets around the root term: two diagonals and a vertical each.
    void brackets(double openX, double closeX, double dyTop) {
        // Each bracket spans dyTop to dyTop+700 and bulges 100 twips outward. For example,
        // brackets(3875, 7100, 600) covers dy 600 to 1300.
        stroke(openX, dyTop, openX - 100, dyTop + 100);
        stroke(openX - 100, dyTop + 100, openX - 100, dyTop + 600);
        stroke(openX - 100, dyTop + 600, openX, dyTop + 700);
        stroke(closeX, dyTop, closeX + 100, dyTop + 100);
        stroke(closeX + 100, dyTop + 100, closeX + 100, dyTop + 600);
        stroke(closeX + 100, dyTop + 600, closeX, dyTop + 700);
    }

private:
    platform::ReportTarget& t_;
    double y0_;
};

// KAE in symbols.
void seismicSymbols(Block& b) {
    // Drawn at the 9 pt size set by printSeismicBlock.
    b.row(3600, 250, {"(1－Kv)cos^2(φ－θ－θk）"});
    b.row(950, 420, {"ＫAE="});
    b.row(5020, 650, {"sin(φ－β－θk)sin(φ＋δ)"});
    b.row(7770, 650, {"2"});
    b.row(1500, 850, {"cosθk cos^2θcos(δ＋θ＋θk)"});
    b.row(4345, 850, {"1＋"});
    b.row(5020, 1050, {"cos(δ＋θ＋θk)cos(θ－β)"});
    b.stroke(1450, 500, 7870, 500);
    b.stroke(4920, 930, 7590, 930);
    // This root sign's up-stroke starts 20 twips right of the down-stroke's end.
    b.stroke(4645, 1125, 4670, 1050);
    b.stroke(4670, 1050, 4720, 1250);
    b.stroke(4740, 1250, 4870, 600);
    b.stroke(4870, 600, 7590, 600);
    b.brackets(4345, 7570, 600);
}

// KAE with the angles and Kv put in.
void seismicSubstitution(Block& b, const SeismicInputs& in) {
    // Angles go through a2, while Kv is printed with two decimals.
    const std::string phi = a2(in.phi), delta = a2(in.delta), beta = a2(in.beta), theta = a2(in.theta),
                      thetaK = a2(in.thetaK), kv = formatNumber(in.Kv, "0.00");
    b.row(4600, 1400, {"(1－", kv, ")×cos^2(", phi, "ﾟ－", theta, "ﾟ－", thetaK, "ﾟ)"});
    b.row(1030, 1570, {"="});
    b.row(6700, 1800, {"sin(", phi, "ﾟ－", beta, "ﾟ－", thetaK, "ﾟ)×sin(", phi, "ﾟ＋", delta, "ﾟ)"});
    b.row(11200, 1800, {"2"});
    b.row(1230, 2000,
          {"cos", thetaK, "ﾟ×cos^2(", theta, "ﾟ)×cos(", delta, "ﾟ＋", theta, "ﾟ＋", thetaK, "ﾟ)×"});
    b.row(6075, 2000, {"1＋"});
    b.row(6700, 2200, {"cos(", delta, "ﾟ＋", theta, "ﾟ＋", thetaK, "ﾟ)×cos(", theta, "ﾟ－", beta, "ﾟ)"});
    b.stroke(1200, 1650, 11250, 1650);
    b.stroke(6650, 2080, 11000, 2080);
    b.rootSign(6375, 2200, 11000);
    b.brackets(6100, 11030, 1750);
}

// The values of the terms, and KAE: without the root where the angles leave it no value.
void seismicValues(Block& b, const SeismicInputs& in, const SeismicLayout& at) {
    // Each angle difference is formed in double, because the first operand is cast before the
    // float members join it.
    const double a1 = 1 - double(in.Kv);
    const double c1 = std::pow(std::cos(toRadians(double(in.phi) - in.theta - in.thetaK)), 2);
    // fabs keeps the sine's argument non-negative whatever the sign of φ−β−θk; c4 takes fabs the
    // same way.
    const double s1 = std::sin(toRadians(std::fabs(double(in.phi) - in.beta - in.thetaK)));
    const double s2 = std::sin(toRadians(double(in.delta) + in.phi));
    const double c0 = std::cos(toRadians(in.thetaK));
    const double c2 = std::pow(std::cos(toRadians(in.theta)), 2);
    const double c3 = std::cos(toRadians(double(in.delta) + in.theta + in.thetaK));
    const double c4 = std::cos(toRadians(std::fabs(double(in.theta) - in.beta)));
    const std::string K = n3(in.K);
    const std::string first = formatNumber(a1, "0.00") + "×" + f4(c1);
    // When the condition holds, the values show only (1−Kv)cos²(φ−θ−θk) over the three cosines,
    // with no root term.
    if (in.beta + in.thetaK > in.phi) {  // the sum in single precision
        b.row(1680, 2550, {first});
        b.row(1030, 2720, {"="});
        b.row(1230, 2900, {f4(c0), "×", f4(c2), "×", f4(c3)});
        b.row(1030, 3200, {"=", K});
        // The short bar's end comes from the layout, since the short numerator is narrower.
        b.stroke(1180, 2800, at.shortBarEndX, 2800);
    } else {
        b.row(3030, 2550, {first});
        b.row(1030, 2720, {"="});
        b.row(4230, 2950, {f4(s1), "×", f4(s2)});
        b.row(5780, 2950, {"2"});
        b.row(1230, 3150, {f4(c0), "×", f4(c2), "×", f4(c3), "×"});
        b.row(3555, 3150, {"1＋"});
        b.row(4230, 3350, {f4(c3), "×", f4(c4)});
        b.row(1030, 3650, {"=", K});
        b.stroke(1180, 2800, at.valuesBarEndX, 2800);
        b.stroke(4130, 3230, 5530, 3230);
        // As in the symbols, the up-stroke starts 10 twips left of where the tick ends.
        b.stroke(3855, 3425, 3880, 3350);
        b.stroke(3870, 3350, 3930, 3550);
        b.stroke(3930, 3550, 4080, 2900);
        b.stroke(4080, 2900, 5530, 2900);
        b.brackets(3555, 5580, 2900);
    }
}

}  // namespace

// Prints the symbols at dy 0–1050, then the substitution at 1350–2200, then the values from 2500.
void printCoulombBlock(platform::ReportTarget& t, const CoulombInputs& in, const CoulombLayout& at) {
    Block b(t, at.y0);
    const std::string phi = a2(in.phi), delta = a2(in.delta), beta = a2(in.beta), theta = a2(in.theta);

    b.row(at.titleX, 0, {"主働土圧係数"});
    b.row(3800, 200, {"cos^2(φ－θ）"});
    // The symbolic fraction bars are text rows, unlike the root signs and brackets, which are
    // strokes.
    b.row(1300, 400, {"KA=──────────────────────────"});
    b.row(4550, 650, {"sin(φ＋δ)sin(φ－β)"});
    b.row(7300, 650, {"2"});
    b.row(1700, 850, {"cos^2θcos(θ＋δ)"});
    b.row(3875, 850, {"1＋"});
    b.row(4450, 850, {"──────────── "});
    b.row(4550, 1050, {"cos(θ＋δ)cos(θ－β)"});
    b.rootSign(4175, 1050, 7050);
    b.brackets(3875, 7100, 600);

    b.row(5100, 1350, {"cos^2(", phi, "ﾟ－", theta, "ﾟ)"});
    // The two substitution bars come from the layout, so each caller can size them to its own
    // angles' text.
    b.row(1500, 1550, {at.substitutionBar});
    b.row(6400, 1800, {"sin(", phi, "ﾟ＋", delta, "ﾟ)×sin(", phi, "ﾟ－", beta, "ﾟ)"});
    b.row(11150, 1800, {"2"});
    b.row(1700, 2000, {"cos^2(", theta, "ﾟ)×cos(", theta, "ﾟ＋", delta, "ﾟ)×"});
    b.row(5775, 2000, {"1＋"});
    b.row(6300, 2000, {at.substitutionRootBar});
    b.row(6400, 2200, {"cos(", theta, "ﾟ＋", delta, "ﾟ)×cos(", theta, "ﾟ－", beta, "ﾟ)"});
    b.rootSign(6075, 2200, 10900);
    b.brackets(5800, 10950, 1750);

    const double c1 = std::pow(std::cos(toRadians(double(in.phi) - in.theta)), 2);
    const double s1 = std::sin(toRadians(double(in.delta) + in.phi));
    // As in the seismic values, fabs keeps the sine's argument non-negative.
    const double s2 = std::sin(toRadians(std::fabs(double(in.phi) - in.beta)));
    const double c2 = std::pow(std::cos(toRadians(in.theta)), 2);
    const double c3 = std::cos(toRadians(double(in.delta) + in.theta));
    const double c4 = std::cos(toRadians(std::fabs(double(in.theta) - in.beta)));
    const std::string K = n3(in.K);
    // The short form returns early: no root sign or brackets are drawn, and "=K" sits at a fixed
    // dy 3200 rather than at resultDy.
    if (in.phi < in.beta) {
        b.row(2150, 2500, {f4(c1)});
        b.row(1500, 2700, {"=────────"});
        b.row(1700, 2900, {f4(c2), "×", f4(c3)});
        b.row(1500, 3200, {"=", K});
        return;
    }
    b.row(3500, 2500, {f4(c1)});
    b.row(1500, 2700, {"=─────────────────────"});
    b.row(4350, 2950, {f4(s1), "×", f4(s2)});
    b.row(6250, 2950, {"2"});
    b.row(1700, 3150, {f4(c2), "×", f4(c3), "×"});
    b.row(3675, 3150, {"1＋"});
    b.row(4250, 3150, {"────────"});
    b.row(4350, 3350, {f4(c3), "×", f4(c4)});
    // resultDy applies only to the full form.
    b.row(1500, at.resultDy, {"=", K});
    b.rootSign(3975, 3350, 6000);
    b.brackets(3675, 6050, 2900);
}

void printSeismicBlock(platform::ReportTarget& t, const SeismicInputs& in, const SeismicLayout& at) {
    Block b(t, at.y0);
    b.row(at.titleX, 0, {"地震時主働土圧係数"});
    // The size changes after the title, so the title keeps the caller's size.
    t.setFontSize(9);
    seismicSymbols(b);
    seismicSubstitution(b, in);
    seismicValues(b, in, at);
    // Two empty lines end the block, then the size is set to 11 rather than restored to what it
    // was before.
    t.print();
    t.print();
    t.setFontSize(11);
}

namespace {

void printKhLine(platform::ReportTarget& t, const conditions::DesignConditions& d,
                 std::optional<conditions::DesignStandard> standard, const SeismicLinesLayout& at) {
    // The Kv text is formatted once and shared by both standards' lines.
    const std::string kv = formatNumber(d.verticalSeismicCoefficient, "0.00");
    // A std::optional compared with an enum value is false when empty, so with no standard, or
    // with any other standard, nothing is printed.
    if (standard == conditions::DesignStandard::residentialLand) {
        t.setCurrentX(at.x);
        t.setCurrentY(at.y1);
        t.print({"設計水平震度Kh=", formatNumber(d.horizontalSeismicCoefficient, "0.00"),
                 "    設計鉛直震度Kv=", kv});
    } else if (standard == conditions::DesignStandard::roadEarthwork) {
        t.setCurrentX(at.x);
        t.setCurrentY(at.y1);
        // An absent correction factor or base coefficient prints as 0.00. Kh after "=" uses the
        // layout's mask.
        t.print({"設計水平震度Kh=CZ･Kho=", formatNumber(d.regionalCorrectionFactor.value_or(0), "0.00"), "×",
                 formatNumber(d.baseHorizontalSeismicCoefficient.value_or(0), "0.00"), "=",
                 formatNumber(d.horizontalSeismicCoefficient, at.khMask), "    設計鉛直震度Kv=", kv});
    }
}

}  // namespace

void printSeismicCoefficientLine(platform::ReportTarget& t, const conditions::DesignConditions& d,
                                 std::optional<conditions::DesignStandard> standard,
                                 const SeismicLinesLayout& at) {
    // Prints the same Kh line as printSeismicCoefficientLines, without the θk line.
    printKhLine(t, d, standard, at);
}

void printSeismicCoefficientLines(platform::ReportTarget& t, const conditions::DesignConditions& d,
                                  std::optional<conditions::DesignStandard> standard,
                                  const SeismicLinesLayout& at) {
    // The θk line below is printed even when printKhLine printed nothing.
    printKhLine(t, d, standard, at);
    t.setCurrentX(at.x);
    t.setCurrentY(at.y2);
    // θk is printed from the stored seismicCompositeAngle, not computed from the Kh and Kv shown
    // beside it.
    t.print({"地震合成角θk=Atn{Kh/(1－Kv)}", "=", "Atn{",
             formatNumber(d.horizontalSeismicCoefficient, at.khMask), "/(1－",
             formatNumber(d.verticalSeismicCoefficient, "0.00"),
             ")}=", formatNumber(d.seismicCompositeAngle, "0.00"), "ﾟ"});
}

}  // namespace stability
