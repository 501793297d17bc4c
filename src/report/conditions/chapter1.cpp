/*
 * Prints report chapter 1, the design conditions, as fixed-layout lines on the caller's report
 * target. printChapter1 builds a short-lived Chapter1 that holds references to the target, the
 * conditions record and the choices. Its print() walks the headings and sections in page order,
 * with blank lines between them. Each section reads fields of the record and formats them with
 * formatNumber. The wording of several lines depends on the standard (residential land or road
 * earthwork) and on the normal or seismic case, and nothing is computed or stored.
 */
#include "report/conditions/chapter1.h"

#include <string>

#include "platform/number_text.h"
#include "report/page_conventions.h"

namespace conditions {
namespace {

using platform::formatNumber;

// Indents: runs of blanks, with the ideographic blank where the layout has one.
const std::string kIndent10(10, ' ');
const std::string kIndent12(12, ' ');
const std::string kIndent14(14, ' ');
const std::string kIndent17(17, ' ');
const std::string kIndent22(22, ' ');
const std::string kIndent13I2 = std::string(13, ' ') + "　" + std::string(2, ' ');
const std::string kIndent13I3 = std::string(13, ' ') + "　" + std::string(3, ' ');
const std::string kIndent15I = std::string(15, ' ') + "　";
const std::string kIndentIII12 = "　　　" + std::string(12, ' ');

class Chapter1 {
public:
    // Only references are kept, so the target, record and choices must outlive the object;
    // printChapter1 uses it as a temporary.
    Chapter1(platform::ReportTarget& target, const DesignConditions& d, const Chapter1Choices& c)
        : t_(target), d_(d), c_(c) {}

    // The order of the calls and of the blank lines between them is the page layout: five blank
    // lines at the top, then 1-1 to 1-4. The subheading of 1-3 is printed here because backfill,
    // earth pressure and foundation all sit under it.
    void print() {
        report::printBlankLines(t_, 5);
        heading();
        t_.print();
        structure();
        t_.print();
        t_.print();
        materials();
        t_.print();
        t_.print();
        t_.print({kIndent12, "１－３ 設計条件"});
        t_.print();
        backfill();
        t_.print();
        earthPressure();
        t_.print();
        foundation();
        t_.print();
        t_.print();
        policy();
    }

private:
    void heading() {
        // When caseHeading gives a null pointer, the chapter title line is left out and the page
        // goes straight to 1-1.
        if (const char* c = report::caseHeading(c_, d_.horizontalSeismicCoefficient))
            t_.print({kIndent10, "§１．設計条件", c});
    }

    void structure() {
        t_.print({kIndent12, "１－１ 工作物の概要"});
        t_.print();
        t_.print({kIndent14, "・築造地 ： ", d_.constructionSite});
        t_.print();
        t_.print({kIndent14, "・形　式 ： 片持梁式鉄筋コンクリート造擁壁"});
    }

    // A stress line "<indent><text><value> N/mm2" whose text depends on the standard; left out
    // without a standard.
    void standardLine(const std::string& indent, const char* residentialText, const char* roadText,
                      const std::string& value, const char* end) {
        // Residential is tested first. With neither standard chosen the line is skipped, so such a
        // page has no Fc, bond, steel, φ or bearing line.
        if (c_.residential()) {
            t_.print({indent, residentialText, value, end});
        } else if (c_.road()) {
            t_.print({indent, roadText, value, end});
        }
    }

    void materials() {
        t_.print({kIndent12, "１－２ 使用材料及び許容応力度"});
        t_.print();
        t_.print({kIndent17, "・ コンクリート"});
        standardLine(kIndent22, "設計基準強度     ： Ｆc= ", "設計基準強度     ：σck= ",
                     formatNumber(d_.concreteDesignStrength, "0"), " N/mm2");
        t_.print({kIndent22, "許容圧縮応力度   ：σca= ",
                  formatNumber(d_.allowableConcreteCompression, "0.0#"), " N/mm2"});
        t_.print({kIndent22, "許容せん断応力度 ：τca= ", formatNumber(d_.allowableConcreteShear, "0.0#"),
                  " N/mm2"});
        standardLine(kIndent22, "許容付着応力度   ： ｆa= ", "許容付着応力度   ：τ0a= ",
                     formatNumber(d_.allowableBondStress, "0.0#"), " N/mm2");
        t_.print();
        t_.print({kIndent17, "・ 鉄　筋"});
        // The seismic case prints the short-term allowable steel stress; every other case prints
        // the long-term one.
        const float steel = c_.seismic() ? d_.allowableSteelStressShort : d_.allowableSteelStressLong;
        standardLine(kIndent22,
                     "許容引張応力度   ：ｆt= ", "許容引張応力度   ：σsa= ", formatNumber(steel, "0.0#"),
                     " N/mm2");
        t_.print();
        t_.print({kIndent13I2, "・ 鉄筋コンクリート"});
        t_.print(
            {kIndent22, "単位体積重量     ： γ= ", formatNumber(d_.concreteUnitWeight, "0.0#"), " kN/m3"});
    }

    void frictionAngleLine(float angle) {
        standardLine(kIndent13I2, "・内部摩擦角          ： φ= ", "・せん断抵抗角        ： φ= ",
                     formatNumber(angle, "0.0#"), "°");
    }

    void backfill() {
        t_.print({kIndent14, "◎背面土"});
        t_.print({kIndent13I2, "・土質の種類          ： ", d_.backfillSoilKind});
        t_.print(
            {kIndent13I2, "・土の単位体積重量    ：γs= ", formatNumber(d_.soilUnitWeight, "0.0#"), " kN/m3"});
        frictionAngleLine(d_.backfillFrictionAngle);
        // The backfill's cohesion is printed as the fixed text 0 and is not read from the record.
        t_.print({kIndent15I, "・粘 着 力            ： Ｃ= 0 kN/m2"});
        // An absent flag counts as 0, so only a flag of exactly 1 prints that δ is computed. Any
        // other value prints the typed stability δ with two decimals.
        if (d_.deltaDerivedFlag.value_or(0) == 1) {
            t_.print({kIndent13I2, "・土(仮想背面)と土との摩擦角：（安定計算時）δ= 計算による"});
        } else {
            t_.print({kIndent13I2, "・土(仮想背面)と土との摩擦角：（安定計算時）δ=",
                      formatNumber(d_.stabilityWallFrictionAngle, "0.00"), "°"});
        }
        t_.print({kIndent13I2, "・壁背面と土との摩擦角　　　：（断面計算時）δ=",
                  formatNumber(d_.sectionWallFrictionAngle, "0.00"), "°"});
    }

    // "○土圧" and the method line under it; the KA options count only where KA may be typed.
    void earthPressure() {
        const std::string ka = formatNumber(d_.activePressureCoefficient, "0.0#");
        const float kh = d_.horizontalSeismicCoefficient;
        // In the normal case the heading prints, then a method line only if one KA option is set.
        // In the seismic case nothing prints, heading included, unless a load method was read. A
        // case that is neither prints no earth-pressure block.
        if (c_.normal()) {
            t_.print({kIndent14, "○土圧"});
            if (c_.kaComputed) {
                t_.print({kIndent13I3, "クーロンの土圧式による。"});
            } else if (c_.kaTyped) {
                t_.print({kIndent13I3, "直接入力 KA=", ka});
            }
        } else if (c_.seismic() && c_.loadMethod) {
            t_.print({kIndent14, "○土圧"});
            // Any load method other than inertia plus normal pressure prints the Mononobe-Okabe
            // line, whatever the KA options say. Only that one method falls back to Coulomb or to
            // the typed KA.
            if (*c_.loadMethod != SeismicLoadMethod::inertiaPlusNormalPressure) {
                t_.print({kIndent13I3, "岡部･物部式による。(水平震度 Kh＝", formatNumber(kh, "0.0###"), ")"});
            } else if (c_.kaComputed) {
                t_.print(
                    {kIndent13I3, "クーロンの土圧式による。(水平震度 Kh＝", formatNumber(kh, "0.0#"), ")"});
            } else if (c_.kaTyped) {
                t_.print(
                    {kIndent13I3, "直接入力 KA=", ka, " (水平震度 Kh＝", formatNumber(kh, "0.0###"), ")"});
            }
        }
    }

    void foundation() {
        t_.print({kIndent14, "◎基礎地盤"});
        t_.print({kIndent13I2, "・土質の種類          ： ", d_.foundationSoilKind});
        frictionAngleLine(d_.foundationFrictionAngle);
        // A nonzero cohesion prints with one decimal; exactly 0 prints the literal 0.
        if (d_.foundationCohesion != 0) {
            t_.print({kIndent13I2,
                      "・粘 着 力            ： Ｃ= ", formatNumber(d_.foundationCohesion, "0.0"), " kN/m2"});
        } else {
            t_.print({kIndent13I2, "・粘 着 力            ： Ｃ= 0", " kN/m2"});
        }
        standardLine(kIndent17, "・許容応力度(地耐力)  ： fe= ", "・許容応力度(地耐力)  ：ｑa= ",
                     formatNumber(d_.allowableBearing, "0"), " kN/m2");
        // μ typed is tested before μ = tan φ, and with neither option set no μ line prints. The
        // tan φ line shows the foundation's φ beside the stored μ and does not compute the
        // tangent.
        if (c_.muTyped) {
            t_.print({kIndent13I2,
                      "・底面の摩擦係数      ： μ= ", formatNumber(d_.baseFrictionCoefficient, "0.0#")});
        } else if (c_.muTanPhi) {
            t_.print({kIndent13I2, "・底面の摩擦係数      ： μ=tan",
                      formatNumber(d_.foundationFrictionAngle, "0.0#"),
                      "°= ", formatNumber(d_.baseFrictionCoefficient, "0.00#")});
        }
    }

    void policy() {
        t_.print({kIndent12, "１－４ 設計方針"});
        t_.print();
        t_.print({kIndent14, "・　本計算は、片持梁式鉄筋コンクリート擁壁として、すべて土圧にて行う。"});
        t_.print();
        if (c_.residential()) {
            t_.print(
                {kIndent14, "・　本計算は、宅地造成及び特定盛土等規制法、同施行令、建築基準法、同施行令"});
            t_.print({std::string(16, ' '),
                      "及び、日本建築学会諸基準「鉄筋コンクリート構造計算基準、建築基礎構造設計指針」"});
            t_.print({std::string(16, ' '), "に準拠して行う｡ "});
            t_.print({kIndentIII12, "なお、応力計算は、日本土木学会「コンクリート標準示方書」による。"});
        } else if (c_.road()) {
            t_.print({kIndent14, "・　本計算は、(社)日本道路協会「道路土工(擁壁工指針)」及び、日本土木学会"});
            t_.print({std::string(16, ' '), "「コンクリート標準示方書」に準拠して行う。"});
        }
    }

    platform::ReportTarget& t_;
    const DesignConditions& d_;
    const Chapter1Choices& c_;
};

}  // namespace

void printChapter1(platform::ReportTarget& target, const DesignConditions& d, const Chapter1Choices& c) {
    Chapter1(target, d, c).print();
}

}  // namespace conditions
