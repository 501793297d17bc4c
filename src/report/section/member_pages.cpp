#include "report/section/member_pages.h"

#include <cmath>
#include <string>

#include "calc/earth_pressure.h"
#include "platform/checked.h"
#include "platform/number_text.h"
#include "report/page_conventions.h"

namespace section {
namespace {

using conditions::SeismicLoadMethod;
using platform::formatNumber;
using report::n3Widened;

// Kh with the digits it has, so that the printed products check.
constexpr std::string_view kKhMask = "0.00##";

class MemberPage {
public:
    MemberPage(platform::ReportTarget& target, const MemberPageRecords& r, const MemberPageChoices& c)
        : t_(target), g_(r.geometry), sr_(r.stability), dc_(r.design), s_(r.section), c_(c) {}

    void stem(DesignPosition p);
    void heel(DesignPosition p);
    void toe(DesignPosition p);
    void key();

private:
    // A slab portion's reaction as the formulas name it: the portion's length (its name, "B" or
    // "(B/2)", and value), the reaction at the position and at the free end, and the contact from
    // the zero point (the length's name and value).
    struct SlabTerms {
        std::string span, length;
        std::string inner;
        float innerValue;
        std::string edge;
        float edgeValue;
        std::string zeroSpan;
        double zeroContact;
    };
    void slabReactionLines(DesignPosition p, const SlabTerms& t);
    // The stem's earth pressures at a position as printed: the soil height above it, PAX and △PAX.
    struct StemPressure {
        double h;
        std::string hText, PA, dPA;
    };
    StemPressure stemPressureLines(DesignPosition p);
    void stemForceLines(DesignPosition p, const StemPressure& e);
    // M1, S1 of a slab's load and M2, S2 of its reaction at a position, as printed.
    struct SlabResults {
        std::string M1, S1, M2, S2;
    };
    void heelLoadLines(DesignPosition p, const SlabResults& f, const std::string& L, const char* B);
    void heelForceLines(DesignPosition p, const SlabResults& f);
    void stemInertiaLines(DesignPosition p, const StemPressure& e, const std::string& earth,
                          const std::string& M, const std::string& S);
    void checkBlock(DesignPosition p);
    // The strings of the section's terms that the stress formulas repeat: As, d in mm, k and j1.
    struct SectionTerms {
        std::string As, dmm, k, j1;
    };
    void barLines(DesignPosition p, const std::string& M, const std::string& S);
    SectionTerms sectionLines(DesignPosition p);
    void stressLines(DesignPosition p, const std::string& M, const std::string& S, const SectionTerms& t);
    void verdict(bool fails, bool headingFirst, const std::string& heading, const std::string& formula,
                 const std::string& passLine, const std::string& failLine);

    platform::ReportTarget& t_;
    const stability::WallGeometry& g_;
    const stability::StabilityResults& sr_;
    const conditions::DesignConditions& dc_;
    const SectionDesign& s_;
    const MemberPageChoices& c_;
};

// A check's heading, formula and verdict: black when it passes; when it fails the formula and the
// verdict (and the heading, unless it was printed before the test) in the failing colour, one beep.
// Without a heading only the formula and the verdict.
void MemberPage::verdict(bool fails, bool headingFirst, const std::string& heading,
                         const std::string& formula, const std::string& passLine,
                         const std::string& failLine) {
    const bool ownHeading = !heading.empty();
    if (ownHeading && headingFirst) t_.print({heading});
    if (!fails) {
        if (ownHeading && !headingFirst) t_.print({heading});
        t_.print({formula});
        t_.print({passLine});
        return;
    }
    report::printFailingCheck(t_, [&](report::FailingLines& out) {
        if (ownHeading && !headingFirst) out.print({heading});
        out.print({formula});
        out.print({failLine});
    });
}

// M2 and S2 of the ground reaction on a slab portion as the set-up judged it bears there: the
// trapezoid under the whole portion, the triangle in contact from the free end where the diagram
// ends inside it, the triangle from the zero point, or nothing where it does not reach it.
void MemberPage::slabReactionLines(DesignPosition p, const SlabTerms& t) {
    const std::string M2 = n3Widened(s_.slabReactionMoment[p]), S2 = n3Widened(s_.slabReactionShear[p]);
    const std::string inner = n3Widened(t.innerValue), edge = n3Widened(t.edgeValue);
    switch (s_.slabReaction[p]) {
        case SlabReaction::whole:
            t_.print({"                 M2=(", t.inner, "＋2･", t.edge, ")･", t.span, "^2/6=(", inner, "＋2×",
                      edge, ")×", t.length, "^2/6=", M2, "kNm/m"});
            t_.print({"                 S2=(", t.inner, "＋", t.edge, ")･", t.span, "/2=(", inner, "＋", edge,
                      ")×", t.length, "/2=", S2, "kN/m"});
            break;
        case SlabReaction::fromFreeEnd:
        case SlabReaction::toFixedEnd: {
            const std::string x = n3Widened(std::fabs(sr_.neutralAxisDistance));
            t_.print({"                 M2=", t.edge, "･Xn･(3･", t.span, "－Xn)/6=", edge, "×", x, "×(3×",
                      t.length, "－", x, ")/6=", M2, "kNm/m"});
            t_.print({"                 S2=", t.edge, "･Xn/2=", edge, "×", x, "/2=", S2, "kN/m"});
            break;
        }
        case SlabReaction::fromZeroPoint: {
            const std::string l = n3Widened(t.zeroContact);
            t_.print({"                 M2=", t.inner, "･", t.zeroSpan, "^2/6=", inner, "×", l, "^2/6=", M2,
                      "kNm/m"});
            t_.print(
                {"                 S2=", t.inner, "･", t.zeroSpan, "/2=", inner, "×", l, "/2=", S2, "kN/m"});
            break;
        }
        case SlabReaction::none:
            t_.print({"                 M2=0.000kNm/m"});
            t_.print({"                 S2=0.000kN/m"});
            break;
    }
}

// The bars a position needs by M and S, and the bars chosen for it.
void MemberPage::barLines(DesignPosition p, const std::string& M, const std::string& S) {
    const float D = s_.sectionThickness[p], d = s_.effectiveDepth[p], j = s_.leverArm[p];
    t_.print({"                  D=", formatNumber(D, "0.00#"), "cm    d=", formatNumber(d, "0.00#"),
              "cm    j=", formatNumber(j, "0.000"), "cm"});
    // The allowable stresses this position was calculated and checked with, by the engine's own rule.
    const float sigmaSa = s_.stressLimits[p].steel;
    const std::string jText = formatNumber(j, "0.000");
    t_.print({"                 at=M/(ft･j)=", M, "/(", formatNumber(100.0 * sigmaSa, "0"), "×", jText,
              ")=", formatNumber(s_.requiredSteelArea[p], "0.000"), "cm2/m"});
    t_.print({"                 φ=S/(fa･j)=", S, "/(", formatNumber(100.0 * dc_.allowableBondStress, "0.00"),
              "×", jText, ")=", formatNumber(s_.requiredBarPerimeter[p], "0.000"), "cm/m"});
    t_.print();
    const std::string& bar = s_.barName[p];
    // A position without load needs no bars by calculation; the bars chosen for it are the design's.
    const std::string computed = noBarsRequired(s_.computedSpacing[p])
                                     ? std::string("計算上不要")
                                     : bar + "-" + formatNumber(std::floor(s_.computedSpacing[p]), "0") + "@";
    t_.print({"                 配筋 ", computed, "  -----> ∴ ", bar, "-",
              formatNumber(c_.designSpacing[p], "0"), "@  とする"});
    t_.print({"                ───────────────────────"});
    t_.print({"                 n=15    b=100cm"});
}

// As of the chosen bars at the design spacing, p, k and j1.
MemberPage::SectionTerms MemberPage::sectionLines(DesignPosition p) {
    const double As = 100 * platform::divide(1000, c_.designSpacing[p], "design spacing") * s_.barArea[p];
    const std::string AsText = formatNumber(As, "0.000");
    const std::string dmm = formatNumber(10.0 * s_.effectiveDepth[p], "0.00");
    const std::string pText = formatNumber(s_.steelRatio[p], "0.00000");
    const std::string k = formatNumber(s_.neutralAxisRatio[p], "0.000"),
                      j1 = formatNumber(s_.leverArmRatio[p], "0.000");
    t_.print({"                 p=As/(b･d)=", AsText, "/(1000×", dmm, ")=", pText});
    t_.print({"                 k=sqr{2n･p＋(n･p)^2}－n･p=sqr{2×15×", pText, "＋(15×", pText, ")^2}－15×",
              pText, "=", k});
    t_.print({"                 j1=1－(k/3)=1－(", k, "/3)=", j1});
    t_.print();
    return {AsText, dmm, k, j1};
}

// σc, σs and τc of a position against the allowable stresses it was checked with.
void MemberPage::stressLines(DesignPosition p, const std::string& M, const std::string& S,
                             const SectionTerms& t) {
    const StressLimits& limits = s_.stressLimits[p];
    // The stem middle prints its first two headings before judging them.
    const bool headingFirst = p == kPositionA;
    const std::string sigmaCa = formatNumber(dc_.allowableConcreteCompression, "0.0");
    verdict(limits.concreteFails, headingFirst, "                 ・コンクリートの曲げ圧縮応力度",
            "                   σc=2M/(k･j1･b･d^2)=2×(" + M + "×10)/(" + t.k + "×" + t.j1 + "×1000×" + t.dmm +
                "^2)=" + formatNumber(s_.concreteStress[p], "0.000") + "N/mm2",
            "                                     <σca=" + sigmaCa + "N/mm2  ∴ O.K",
            "                                     >σca=" + sigmaCa + "N/mm2");
    if (c_.run.residential()) t_.print();
    const std::string sa = formatNumber(limits.steel, "0");
    verdict(limits.steelFails, headingFirst, "                 ・鉄筋の引張応力度",
            "                   σs=M/(As･j1･d)=(" + M + "×10)/(" + t.As + "×" + t.j1 + "×" + t.dmm +
                ")=" + formatNumber(s_.steelStress[p], "0.000") + "N/mm2",
            "                                 <σsa=" + sa + "N/mm2  ∴ O.K",
            "                                 >σsa=" + sa + "N/mm2");
    if (c_.run.residential() && p != kPositionC) t_.print();
    t_.print({"                 ・コンクリートのせん断応力度"});
    const std::string tau = formatNumber(s_.shearStress[p], "0.000");
    const std::string tauA = formatNumber(dc_.allowableConcreteShear, "0.0##");
    if (c_.run.residential()) {
        verdict(
            limits.shearFails, true, {},
            "                   τc=S/(b･j1･d)=" + S + "/(1000×" + t.j1 + "×" + t.dmm + ")=" + tau + "N/mm2",
            "                                <τca=" + tauA + "N/mm2  ∴ O.K",
            "                                >τca=" + tauA + "N/mm2");
    } else if (c_.run.road()) {
        const std::string ce = formatNumber(s_.effectiveDepthFactor[p], "0.00#");
        const std::string cpt = formatNumber(s_.steelRatioFactor[p], "0.00#");
        t_.print({"                   部材断面の有効高に関する補正係数Ce=", ce});
        t_.print({"                   軸方向引張鉄筋比Ptに関する補正係数Cpt=", cpt});
        const std::string limit = "τca=τa1･Ce･Cpt=" + tauA + "×(" + ce + "×" + cpt +
                                  ")=" + formatNumber(s_.allowableShearCorrected[p], "0.0##") + "N/mm2";
        verdict(limits.shearFails, true, {},
                "                   τc=S/(b･d)=" + S + "/(1000×" + t.dmm + ")=" + tau + "N/mm2",
                "                                <" + limit + "  ∴ O.K",
                "                                >" + limit);
    }
}

void MemberPage::checkBlock(DesignPosition p) {
    const std::string M = formatNumber(s_.sectionMoment[p], "0"), S = formatNumber(s_.sectionShear[p], "0");
    barLines(p, M, S);
    stressLines(p, M, S, sectionLines(p));
}

// PAX and △PAX at a stem position: the earth pressure on the stem over the soil above it, and the
// back surcharge's.
MemberPage::StemPressure MemberPage::stemPressureLines(DesignPosition p) {
    const double h = section::soilHeightAbove(p, g_);
    const std::string hText = formatNumber(h, "0.000");
    const std::string delta = formatNumber(dc_.sectionWallFrictionAngle, "0.00");
    const std::string theta = formatNumber(s_.stemBackFaceAngle, "0.00#");
    const std::string ka = formatNumber(s_.sectionKA, "0.00#");
    const double cosine = std::cos(
        conditions::toRadians(static_cast<double>(s_.stemBackFaceAngle) + dc_.sectionWallFrictionAngle));
    const std::string cosText = formatNumber(cosine, "0.0000");
    const std::string PA = formatNumber(s_.stemEarthPressure[p], "0.000");
    const std::string dPA = formatNumber(s_.stemSurchargePressure[p], "0.000");
    t_.print({"                  PAX=1/2･KA･γ･H^2･cos(", delta, "ﾟ", "＋", theta, "ﾟ)=1/2×", ka, "×",
              formatNumber(dc_.soilUnitWeight, "0.0#"), "×", hText, "^2×", cosText, "=", PA, "kN/m"});
    const std::string q = formatNumber(g_.backSurcharge, "0.0");
    if (!c_.run.reduceBackSurchargeBy5) {
        t_.print({"                △PAX=KA･q･H･cos(", delta, "ﾟ", "＋", theta, "ﾟ)=", ka, "×", q, "×", hText,
                  "×", cosText, "=", dPA, "kN/m"});
    } else if (c_.kaTyped) {
        t_.print({"                △PAX=KA･q･H･cos(", delta, "ﾟ", "＋", theta, "ﾟ)=", ka, "×(", q, "-5.0)×",
                  hText, "×", cosText, "=", dPA, "kN/m"});
    }
    return {h, hText, PA, dPA};
}

// M and S at a stem position by the loads of the case: the earth pressure alone, with the fence
// load in the normal case, or with the wall's inertia (and the soil's and the surcharge's) under
// the methods that count it.
void MemberPage::stemForceLines(DesignPosition p, const StemPressure& e) {
    const bool atA = p == kPositionA;
    const double hs = g_.stemTopAboveGround, hr = g_.stemRetainedHeight;
    const std::string &PA = e.PA, &dPA = e.dPA;
    const std::string M = formatNumber(s_.sectionMoment[p], "0"), S = formatNumber(s_.sectionShear[p], "0");
    const std::string earth = PA + "×(" + e.hText + "/3)＋" + dPA + "×(" + e.hText + "/2)";
    const bool plain =
        (c_.run.normal() && !c_.run.fencePresent) ||
        (c_.run.seismic() && c_.run.seismicLoadMethod == SeismicLoadMethod::seismicEarthPressure);
    const bool inertia =
        c_.run.seismic() && (c_.run.seismicLoadMethod == SeismicLoadMethod::inertiaPlusNormalPressure ||
                             c_.run.seismicLoadMethod == SeismicLoadMethod::inertiaPlusSeismicPressure);
    if (plain) {
        t_.print({"                  M=PAX･n＋△PAX･n={", earth, "}×10^5=", M, "Ncm/m"});
        t_.print({"                  S=PAX＋△PAX=(", PA, "＋", dPA, ")×10^3=", S, "N/m"});
        t_.print();
    } else if (c_.run.normal()) {  // with the fence
        const double fenceArm = atA ? (hs + hr) / 2 + g_.fenceHeight : hs + hr + g_.fenceHeight;
        t_.print({atA ? "                 フェンス荷重 H=1kN/m" : "                 フェンス荷重H=1kN/m"});
        t_.print({"                  M=PAX･n＋△PAX･n＋H･y"});
        t_.print({"                   ={", earth, "＋1.000×", formatNumber(fenceArm, "0.000"), "}×10^5=", M,
                  "Ncm/m"});
        t_.print({"                  S=PAX＋△PAX＋H=(", PA, "＋", dPA, "＋1.000)×10^3=", S, "N/m"});
    } else if (inertia) {
        stemInertiaLines(p, e, earth, M, S);
    }
}

// The inertia terms of a stem position: the stem's weight W, and with the surcharge's inertia the
// soil above the heel W2 and the surcharge load Wq with their arms.
void MemberPage::stemInertiaLines(DesignPosition p, const StemPressure& e, const std::string& earth,
                                  const std::string& M, const std::string& S) {
    const bool atA = p == kPositionA;
    const std::string &PA = e.PA, &dPA = e.dPA;
    const double hr = g_.stemRetainedHeight;
    const double W = atA ? static_cast<double>(s_.stemWeight[kPositionA])
                         : static_cast<double>(s_.stemWeight[kPositionB]) + s_.haunchWeight;
    const std::string WText = formatNumber(W, "0.000");
    const std::string kh = formatNumber(dc_.horizontalSeismicCoefficient, kKhMask);
    const std::string y1 = formatNumber(s_.stemWeightArm[p], "0.000");
    if (!c_.run.stemSurchargeInertia) {
        t_.print({"                 たて壁重量 W=", WText, "kN/m"});
        t_.print({"                  M=PAX･n＋△PAX･n＋W･Kh･y"});
        t_.print({"                   ={", earth, "＋", WText, "×", kh, "×", y1, "}×10^5=", M, "Ncm/m"});
        t_.print({"                  S=PAX＋△PAX＋W･Kh=(", PA, "＋", dPA, "＋", WText, "×", kh, ")×10^3=", S,
                  "N/m"});
    } else {
        const auto& area = sr_.partArea;
        const double soilArea =
            atA ? static_cast<double>(area[stability::kSlopeSoil]) + s_.backfillBlockArea
                : static_cast<double>(area[stability::kSlopeSoil]) + area[stability::kBackfill];
        const std::string W2 = formatNumber(soilArea * dc_.soilUnitWeight, "0.000");
        const std::string y2 = formatNumber(s_.backfillArm[p], "0.000");
        // The back surcharge's load Wq acts at the height given above the base bottom.
        const double hq = s_.sectionSurchargeInertiaHeight, t = g_.slabThicknessAtStem;
        const double y3 = atA ? platform::divide(hq, t + hr, "wall height") * e.h : hq - t;
        const std::string wq = formatNumber(sr_.backSurchargeLoad, "0.000");
        t_.print({"                 たて壁重量 W1=", WText, "kN/m　  背面土重量 W2=", W2, "kN/m"});
        t_.print({"                  M=PAX･n＋△PAX･n＋W1･Kh･y1＋W2･Kh･y2＋Wq･Kh･y3"});
        t_.print({"                   ={", earth, "＋", WText, "×", kh, "×", y1});
        t_.print({"                    ＋", W2, "×", kh, "×", y2, "＋", wq, "×", kh, "×",
                  formatNumber(y3, "0.000"), "}×10^5=", M, "Ncm/m"});
        t_.print({"                  S=PAX＋△PAX＋W1･Kh＋W2･Kh＋Wq･Kh"});
        t_.print({"                   =(", PA, "＋", dPA, "＋", WText, "×", kh, "＋", W2, "×", kh, "＋", wq,
                  "×", kh, ")×10^3"});
        t_.print({"                   =", S, "N/m"});
    }
}

void MemberPage::stem(DesignPosition p) {
    const bool atA = p == kPositionA;
    const bool inertiaSurcharge = c_.run.stemSurchargeInertia;
    if (atA) {
        report::printBlankLines(t_, 5);
        t_.print({"              １）たて壁（中央部）"});
    } else {
        if (!inertiaSurcharge) t_.print();
        t_.print({"              ２）たて壁（固定部）"});
    }
    if (!inertiaSurcharge) t_.print();

    const StemPressure e = stemPressureLines(p);
    stemForceLines(p, e);
    checkBlock(p);
    if (atA) {
        t_.print();
        t_.print();
    }
}

// M1 and S1 of the heel's load at C or D, with the vertical earth pressure on the virtual back face,
// which rests on the heel end.
void MemberPage::heelLoadLines(DesignPosition p, const SlabResults& f, const std::string& L, const char* B) {
    const bool atC = p == kPositionC;
    const float W1 = s_.slabLoadW[0], W2 = s_.slabLoadW[1];
    const double pv = static_cast<double>(sr_.countedActiveVertical) + sr_.countedSurchargeVertical;
    const bool withPv = pv != 0;
    const std::string Pv = n3Widened(pv);
    const std::string pvM = withPv ? std::string("＋Pv･") + B : "", pvMv = withPv ? "＋" + Pv + "×" + L : "";
    const std::string pvS = withPv ? "＋Pv" : "", pvSv = withPv ? "＋" + Pv : "";
    if (W1 == W2) {
        t_.print({"                 M1=(W1･", B, "^2)/2", pvM, "=(", n3Widened(W1), "×", L, "^2)/2", pvMv,
                  "=", f.M1, "kNm/m"});
        t_.print({"                 S1=W1･", B, pvS, "=", n3Widened(W1), "×", L, pvSv, "=", f.S1, "kN/m"});
    } else if (atC) {
        t_.print({"                 M1=(W1＋2･W2)･B^2/6", pvM, "=(", n3Widened(W1), "＋2×", n3Widened(W2),
                  ")×", L, "^2/6", pvMv, "=", f.M1, "kNm/m"});
        t_.print({"                 S1=(W1＋W2)･B/2", pvS, "=(", n3Widened(W1), "＋", n3Widened(W2), ")×", L,
                  "/2", pvSv, "=", f.S1, "kN/m"});
    } else {
        const std::string Wc = n3Widened(platform::toSingle((static_cast<double>(W1) + W2) / 2));
        t_.print({"                 M1={(W1＋W2)/2＋2･W2}･(B/2)^2/6", pvM, "=(", Wc, "＋2×", n3Widened(W2),
                  ")×", L, "^2/6", pvMv, "=", f.M1, "kNm/m"});
        t_.print({"                 S1={(W1＋W2)/2＋W2}･(B/2)/2", pvS, "=(", Wc, "＋", n3Widened(W2), ")×", L,
                  "/2", pvSv, "=", f.S1, "kN/m"});
    }
}

// M and S of the heel at C or D: the moment of the load less that of the reaction; at C, with the
// cap chosen, held at the stem base's.
void MemberPage::heelForceLines(DesignPosition p, const SlabResults& f) {
    const bool atC = p == kPositionC;
    const float M = atC ? platform::toSingle(1e5 * std::fabs(static_cast<double>(s_.slabLoadMoment[p]) -
                                                             s_.slabReactionMoment[p]))
                        : s_.sectionMoment[p];
    t_.print({"                  M=|M1-M2|=|", f.M1, "-", f.M2, "|×10^5=", formatNumber(M, "0"), "Ncm/m"});
    if (atC && c_.run.heelMomentCap && M > s_.sectionMoment[kPositionB]) {
        t_.print({"                  かかと版(固定部)M＞たて壁(固定部)Mより M=",
                  formatNumber(s_.sectionMoment[kPositionB], "0"), "Ncm/m"});
        const double size = t_.fontSize();
        t_.setFontSize(10);
        t_.print(
            {"                     "
             "「道路土工－擁壁工指針」より、かかと版(固定部)M＞たて壁(固定部)Mの場合、"});
        t_.print(
            {"                     "
             "かかと版(固定部)M＝たて壁(固定部)Mとし、たて壁(固定部)Mを超えないものとする"});
        t_.setFontSize(size);
    }
    t_.print({"                  S=|S1-S2|=|", f.S1, "-", f.S2,
              "|×10^3=", formatNumber(s_.sectionShear[p], "0"), "N/m"});
}

void MemberPage::heel(DesignPosition p) {
    const bool atC = p == kPositionC;
    const bool shortEnd = c_.run.heelMomentCap && c_.run.road();
    if (atC) report::printBlankLines(t_, shortEnd ? 4 : 5);
    t_.print({atC ? "              ３）かかと版（固定部）" : "              ４）かかと版（中央部）"});
    t_.print();
    const float V2 = s_.groundReactionV[1], V3 = s_.groundReactionV[2], V5 = s_.groundReactionV[4];
    const double Lh = g_.heelLength, half = Lh / 2;
    const SlabResults f{n3Widened(s_.slabLoadMoment[p]), n3Widened(s_.slabLoadShear[p]),
                        n3Widened(s_.slabReactionMoment[p]), n3Widened(s_.slabReactionShear[p])};
    const std::string L = n3Widened(atC ? Lh : half);
    const char* B = atC ? "B" : "(B/2)";
    heelLoadLines(p, f, L, B);

    // Pressed at the heel end, the contact may end inside the portion: V3, the largest reaction,
    // at the free end.
    const double start = atC ? g_.toeLength + g_.stemBottomWidth : g_.baseWidth - half;
    slabReactionLines(
        p, {B, L, atC ? "V2" : "V5", atC ? V2 : V5, "V3", V3, B, std::fabs(sr_.neutralAxisDistance) - start});

    heelForceLines(p, f);
    t_.print();
    checkBlock(p);
    if (atC) {
        t_.print();
        if (!shortEnd) t_.print();
    }
}

void MemberPage::toe(DesignPosition p) {
    const bool atE = p == kPositionE;
    if (atE) report::printBlankLines(t_, 5);
    t_.print({atE ? "              ５）つま先版（固定部）" : "              ６）つま先版（中央部）"});
    t_.print();
    const float W3 = s_.slabLoadW[2], W4 = s_.slabLoadW[3];
    const float V1 = s_.groundReactionV[0], V4 = s_.groundReactionV[3], V6 = s_.groundReactionV[5];
    const double B0 = g_.toeLength;
    const float half = platform::toSingle(B0 / 2);
    const std::string M1 = n3Widened(s_.slabLoadMoment[p]), S1 = n3Widened(s_.slabLoadShear[p]);
    const std::string M2 = n3Widened(s_.slabReactionMoment[p]), S2 = n3Widened(s_.slabReactionShear[p]);
    const std::string L = n3Widened(atE ? B0 : half);
    if (W3 == W4) {
        if (atE) {
            t_.print({"                 M1=(W3･B0^2)/2=(", n3Widened(W3), "×", L, "^2)/2=", M1, "kNm/m"});
            t_.print({"                 S1=W3･B0=", n3Widened(W3), "×", L, "=", S1, "kN/m"});
        } else {
            t_.print({"                 M1=(W3･(B0/2)^2)/2=(", n3Widened(W3), "×", L, "^2)/2=", M1, "kNm/m"});
            t_.print({"                 S1=W3･B0/2=", n3Widened(W3), "×", L, "=", S1, "kN/m"});
        }
    } else if (atE) {
        t_.print({"                 M1=(W3＋2･W4)･B0^2/6=(", n3Widened(W3), "＋2×", n3Widened(W4), ")×", L,
                  "^2/6=", M1, "kNm/m"});
        t_.print({"                 S1=(W3＋W4)･B0/2=(", n3Widened(W3), "＋", n3Widened(W4), ")×", L,
                  "/2=", S1, "kN/m"});
    } else {
        const std::string Wm = n3Widened(platform::toSingle((static_cast<double>(W3) + W4) / 2));
        t_.print({"                 M1={(W3＋W4)/2＋2･W4}･(B0/2)^2/6=(", Wm, "＋2×", n3Widened(W4), ")×", L,
                  "^2/6=", M1, "kNm/m"});
        t_.print({"                 S1={(W3＋W4)/2＋W4}･(B0/2)/2=(", Wm, "＋", n3Widened(W4), ")×", L,
                  "/2=", S1, "kN/m"});
    }

    // Pressed at the toe end, the contact may end inside the portion: V1, the largest reaction, at
    // the free end.
    const double heelSide = static_cast<double>(g_.heelLength) + g_.stemBottomWidth;
    slabReactionLines(p, {atE ? "B0" : "(B0/2)", L, atE ? "V4" : "V6", atE ? V4 : V6, "V1", V1, "B",
                          std::fabs(sr_.neutralAxisDistance) - (atE ? heelSide : heelSide + half)});

    t_.print({"                  M=|M1-M2|=|", M1, "-", M2, "|×10^5=", formatNumber(s_.sectionMoment[p], "0"),
              "Ncm/m"});
    t_.print({"                  S=|S1-S2|=|", S1, "-", S2, "|×10^3=", formatNumber(s_.sectionShear[p], "0"),
              "N/m"});
    t_.print();
    checkBlock(p);
    if (atE) {
        t_.print();
        t_.print();
    }
}

void MemberPage::key() {
    report::printBlankLines(t_, 5);
    t_.print({"              ７）突起部"});
    const std::string P = formatNumber(sr_.keyPassivePressure, "0.000"),
                      H0 = formatNumber(g_.keyHeight, "0.000");
    t_.print({"                  P=", P, "kN/m2"});
    t_.print({"                  M=P･H0^2/2=(", P, "×", H0,
              "^2/2)×10^5=", formatNumber(s_.sectionMoment[kPositionG], "0"), "Ncm/m"});
    t_.print({"                  S=P･H0=(", P, "×", H0,
              ")×10^3=", formatNumber(s_.sectionShear[kPositionG], "0"), "N/m"});
    t_.print();
    checkBlock(kPositionG);
}

}  // namespace

void printStemPage(platform::ReportTarget& target, DesignPosition p, const MemberPageRecords& r,
                   const MemberPageChoices& c) {
    MemberPage(target, r, c).stem(p);
}

void printHeelPage(platform::ReportTarget& target, DesignPosition p, const MemberPageRecords& r,
                   const MemberPageChoices& c) {
    MemberPage(target, r, c).heel(p);
}

void printToePage(platform::ReportTarget& target, DesignPosition p, const MemberPageRecords& r,
                  const MemberPageChoices& c) {
    MemberPage(target, r, c).toe(p);
}

void printKeyPage(platform::ReportTarget& target, const MemberPageRecords& r, const MemberPageChoices& c) {
    MemberPage(target, r, c).key();
}

}  // namespace section
