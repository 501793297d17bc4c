/*
 * Computes the member forces and bar design at the section positions of a wall: the stem (A, B),
 * the heel slab (C, D), the toe slab (E, F) and the key (G). It works from the stability check's
 * results and the design conditions. For one position, memberRun reads the section choices and
 * runs setUp, which builds the ground-reaction ordinates, the slab reaction branches, the slab
 * loads and the stem back-face angle. It then runs the stem, slab or key forces, then selectBar
 * for the required bars and spacing. A failing run puts back what it wrote. checkStresses then
 * works out the stresses at the typed design spacing and judges them with stressLimits.
 * computeSectionKA reuses the design-conditions KA formulas on a working copy.
 */
#include "calc/section_engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/bar_table.h"
#include "calc/earth_pressure.h"
#include "platform/calc_error.h"
#include "platform/checked.h"
#include "platform/number_text.h"

namespace section {
namespace {

using conditions::SeismicLoadMethod;
using platform::divide;
using stability::WallGeometry;

// Rounds to a 4-byte float, as every stored value is; most steps round each intermediate the same
// way.
float st(double v) { return platform::toSingle(v); }

constexpr const char* kMemberForces = "断面力";

// Bars of this area and more ("D25,D29" up) are the large bars of the steel-stress rule.
constexpr float kLargeBarArea = 5.745f;
constexpr float kLargeBarSteelStress = 195;

// Only these two seismic load methods add the wall's own inertia; the seismic-earth-pressure
// method does not.
bool wallInertia(const SectionChoices& c) {
    return c.seismicLoadMethod == SeismicLoadMethod::inertiaPlusNormalPressure ||
           c.seismicLoadMethod == SeismicLoadMethod::inertiaPlusSeismicPressure;
}

// Σ arm·weight / Σ weight; a sum of 0 has no load, hence no arm.
double arm(double moment, double sum) { return sum == 0 ? 0 : divide(moment, sum); }

// ---- set-up

void groundReaction(const WallGeometry& g, stability::StabilityResults& sr, SectionDesign& s) {
    // Fills V[0..5]: V[0] at the toe end, V[3] and V[1] at the stem's front and back faces, V[2]
    // at the heel end, and V[5] and V[4] at the middles of the toe and heel. It also stores X, the
    // distance from the pressed edge to the zero point, in neutralAxisDistance. Every ordinate is
    // (X − l)·q / X at distance l from the pressed edge.
    const double B = g.baseWidth, Lt = g.toeLength, Lh = g.heelLength, b2 = g.stemBottomWidth;
    const double e = sr.eccentricity, q = sr.maxGroundReaction;
    auto& V = s.groundReactionV;
    const stability::ReactionShape shape = stability::reactionShape(sr.eccentricity, g.baseWidth);
    const bool toePressed = stability::pressedAtToe(sr.eccentricity);
    if (shape == stability::ReactionShape::uniform) {
        // A centred resultant presses the base uniformly; its zero point is nowhere.
        sr.neutralAxisDistance = std::numeric_limits<float>::infinity();
        V.fill(sr.maxGroundReaction);
        return;
    }
    if (shape != stability::ReactionShape::triangle) {
        // For a trapezoid the zero point lies beyond the base; e.g. B = 3 and e = 0.25 give X =
        // 1.5 × (1 + 2) = 4.5, so the far edge carries (4.5 − 3) / 4.5 = 1/3 of q.
        sr.neutralAxisDistance = st((B / 2) * (1 + divide(B, 6 * std::fabs(e))));
        const double X = std::fabs(sr.neutralAxisDistance);
        if (toePressed) {
            V[0] = sr.maxGroundReaction;
            V[1] = st(divide((X - Lt - b2) * q, X));
            V[2] = st(divide((X - B) * q, X));
            V[3] = st(divide((X - Lt) * q, X));
            // The middles are the means of the end ordinates, exact for a straight-line diagram.
            V[4] = st((static_cast<double>(V[2]) + V[1]) / 2);
            V[5] = st((static_cast<double>(V[3]) + V[0]) / 2);
        } else {
            V[2] = sr.maxGroundReaction;
            V[0] = st(divide((X - B) * q, X));
            V[1] = st(divide((X - Lh) * q, X));
            V[3] = st(divide((X - B + Lt) * q, X));
            V[4] = st((static_cast<double>(V[1]) + V[2]) / 2);
            V[5] = st((static_cast<double>(V[3]) + V[0]) / 2);
        }
        return;
    }
    // For a triangle the contact ends within the base; e.g. B = 3 and e = 0.75 give X = 3 × 0.75 =
    // 2.25. The far edge, set to 0 below, lies beyond it.
    sr.neutralAxisDistance = st(3 * (B / 2 - std::fabs(e)));
    const double X = sr.neutralAxisDistance;
    const float Xf = sr.neutralAxisDistance;
    // The ordinate at distance l from the pressed edge, 0 where the contact has ended.
    auto within = [&](double l) { return st(l) < Xf ? st(divide((X - l) * q, X)) : 0.0f; };
    if (toePressed) {
        V[0] = sr.maxGroundReaction;
        V[2] = 0;
        V[1] = st(divide((X - Lt - b2) * q, X));
        V[3] = st(divide((X - Lt) * q, X));
        V[4] = within(B - Lh / 2);
        V[5] = within(Lt / 2);
    } else {
        V[2] = sr.maxGroundReaction;
        V[0] = 0;
        V[1] = st(divide((X - Lh) * q, X));
        V[3] = st(divide((X - B + Lt) * q, X));
        V[4] = within(Lh / 2);
        V[5] = within(B - Lt / 2);
    }
}

void slabLoads(const WallGeometry& g, const conditions::DesignConditions& dc, const SectionChoices& c,
               SectionDesign& s) {
    // Loads per unit area on the heel (W[0] at the stem, W[1] at the end) and on the toe (W[2],
    // W[3]), made of soil, concrete and surcharge. A slab of zero length leaves its two entries as
    // they were, and so does a frontSoilIncluded that is neither yes nor no.
    const double t = g.slabThicknessAtStem, gs = dc.soilUnitWeight, gc = dc.concreteUnitWeight;
    auto& W = s.slabLoadW;
    if (g.heelLength != 0) {
        const double th = g.heelEndThickness, q = g.backSurcharge;
        const SlabSoil soil = heelSoil(g);
        W[0] = st(gc * t + gs * soil.root + q);
        W[1] = st(soil.end * gs + th * gc + q);
    }
    if (g.toeLength != 0) {
        const double tt = g.toeEndThickness, q = g.frontSurcharge;
        if (c.frontSoilIncluded == stability::Choice::yes) {
            const SlabSoil soil = toeSoil(g);
            W[2] = st(soil.root * gs + gc * t + q);
            W[3] = st(soil.end * gs + tt * gc + q);
        } else if (c.frontSoilIncluded == stability::Choice::no) {
            W[2] = st(gc * t + q);
            W[3] = st(tt * gc + q);
        }
    }
}

// ---- slab forces

// The reaction's moment and shear about a section, from the pressed free end over the contact length
// x of a slab portion of length l: a triangle from q at the free end to 0 at x.
struct Terms {
    double M, S;
};
// The resultant qx/2 acts x/3 from the free end, so its arm about a section l from that end is l −
// x/3; e.g. q = 120, x = 1.5 and l = 2 give S = 90 and M = 90 × 1.5 = 135.
Terms contactTriangle(double q, double x, double l) { return {q * x / 2 * (l - x / 3), q * x / 2}; }

Terms slabLoad(DesignPosition p, const WallGeometry& g, const stability::StabilityResults& sr,
               const SectionDesign& s) {
    const auto& W = s.slabLoadW;
    const double Lh = g.heelLength, Lt = g.toeLength;
    const double W1 = W[0], W2 = W[1], W3 = W[2], W4 = W[3];
    // The vertical component of the earth pressure on the virtual back face, as the stability check
    // counted it, rests on the heel end.
    const double pv = static_cast<double>(sr.countedActiveVertical) + sr.countedSurchargeVertical;
    switch (p) {
        case kPositionC:
            if (W[0] == W[1]) return {Lh * Lh * W1 / 2 + pv * Lh, Lh * W1 + pv};
            // Equal end loads (compared as floats) take the rectangle; otherwise the trapezoid has
            // moment L²(2W2 + W1)/6 about the root. e.g. Lh = 2, W1 = 30 and W2 = 36 give M = 4 ×
            // 102 / 6 = 68 and S = 66, plus pv·Lh and pv.
            return {Lh * Lh * (2 * W2 + W1) / 6 + pv * Lh, (W2 + W1) * Lh / 2 + pv};
        case kPositionD: {
            // D lies at the middle of the heel, so its portion is the outer half: W2 at the end
            // and (W1 + W2)/2 at D.
            const double l = Lh / 2;
            if (W[0] == W[1]) return {l * l * W1 / 2 + pv * Lh / 2, Lh * W1 / 2 + pv};
            return {l * l * ((W2 + W1) / 2 + 2 * W2) / 6 + pv * Lh / 2, (W2 + (W2 + W1) / 2) * l / 2 + pv};
        }
        case kPositionE:
            if (W[2] == W[3]) return {Lt * Lt * W3 / 2, Lt * W3};
            return {Lt * Lt * (2 * W4 + W3) / 6, (W4 + W3) * Lt / 2};
        case kPositionF: {
            const double l = Lt / 2;
            if (W[2] == W[3]) return {l * l * W3 / 2, Lt / 2 * W3};
            return {l * l * ((W4 + W3) / 2 + 2 * W4) / 6, (W4 + (W4 + W3) / 2) * l / 2};
        }
        // The stem and key positions have no slab load.
        default: throw platform::CalcError("not a slab position");
    }
}

// Where the diagram covers the slab portion, its trapezoid; where the contact ends inside the
// portion, the triangle in contact; where it does not reach the portion, nothing.
Terms slabReaction(DesignPosition p, const WallGeometry& g, const stability::StabilityResults& sr,
                   const SectionDesign& s) {
    const auto& V = s.groundReactionV;
    const double Lh = g.heelLength, Lt = g.toeLength, b2 = g.stemBottomWidth, B = g.baseWidth;
    const double V1 = V[0], V2 = V[1], V3 = V[2], V4 = V[3], V5 = V[4], V6 = V[5];
    const double q = sr.maxGroundReaction;
    const double X = std::fabs(sr.neutralAxisDistance);
    // setUp chose the branch with slabReactionBranch. The whole and toFixedEnd branches both fall
    // through to the trapezoid below.
    const SlabReaction branch = s.slabReaction[p];
    if (branch == SlabReaction::none) return {0, 0};
    const bool fromFreeEnd = branch == SlabReaction::fromFreeEnd;
    const bool fromZeroPoint = branch == SlabReaction::fromZeroPoint;
    switch (p) {
        case kPositionC: {
            // fromFreeEnd at C arises only with the heel pressed and its contact ending inside the
            // heel, so q acts at the heel end.
            if (fromFreeEnd) return contactTriangle(q, X, Lh);
            if (!fromZeroPoint) return {Lh * Lh * (2 * V3 + V2) / 6, (V3 + V2) * Lh / 2};
            // The toe is pressed and the contact ends beyond the stem's back face, l past it. The
            // triangle runs from V2 at the section to 0.
            const double l = X - Lt - b2;
            return {l * l * V2 / 6, l * V2 / 2};
        }
        case kPositionD: {
            const double half = Lh / 2;
            if (fromFreeEnd) return contactTriangle(q, X, half);
            if (!fromZeroPoint) return {half * half * (2 * V3 + V5) / 6, (V3 + V5) * half / 2};
            // The contact runs past D (B − Lh/2 from the toe) by l, from V5 at D down to 0.
            const double l = X - (B - half);
            return {l * l * V5 / 6, l * V5 / 2};
        }
        case kPositionE: {
            if (fromFreeEnd) return contactTriangle(V1, X, Lt);
            if (!fromZeroPoint) return {Lt * Lt * (2 * V1 + V4) / 6, (V1 + V4) * Lt / 2};
            const double l = X - Lh - b2;
            return {l * l * V4 / 6, l * V4 / 2};
        }
        case kPositionF: {
            const double half = Lt / 2;
            if (fromFreeEnd) return contactTriangle(V1, X, half);
            if (!fromZeroPoint) return {half * half * (2 * V1 + V6) / 6, (V1 + V6) * half / 2};
            const double l = X - Lh - b2 - half;
            return {l * l * V6 / 6, l * V6 / 2};
        }
        default: throw platform::CalcError("not a slab position");
    }
}

// ---- stem forces

struct StemGeometry {
    // From stemGeometry: stem top above ground, retained height, their sum Hs, slab thickness at
    // the stem, top width, front and back batter, and the run from the stem top to the heel end.
    double hs, hr, Hs, t, b1, nf, nb, L;
};

StemGeometry stemGeometry(const WallGeometry& g) {
    const double hs = g.stemTopAboveGround, hr = g.stemRetainedHeight;
    return {hs,
            hr,
            hs + hr,
            g.slabThicknessAtStem,
            g.stemTopWidth,
            g.frontBatter,
            g.backBatter,
            g.stemTopToHeelRun};
}

// Weights and arms of the inertia terms of position A, each measured up from A.
void stemInertiaA(const StemGeometry& w, double hA, const WallGeometry& g,
                  const conditions::DesignConditions& dc, SectionDesign& s) {
    const double Hs = w.Hs;
    // A lies at mid-height of Hs. The parts above it are the rectangle of width b1 and half
    // height, and two batter triangles with base at A of half the batter each. Their arms are Hs/4
    // for the rectangle and Hs/6 for the triangles.
    const double a1 = Hs / 2 * w.b1, a2 = Hs * (w.nf / 2) / 2 / 2, a3 = Hs * (w.nb / 2) / 2 / 2;
    s.stemWeight[kPositionA] =
        st((Hs * (w.nf / 2) / 2 / 2 + Hs * w.b1 / 2 + Hs * (w.nb / 2) / 2 / 2) * dc.concreteUnitWeight);
    s.stemWeightArm[kPositionA] = st(arm(Hs / 6 * a2 + Hs / 4 * a1 + Hs / 6 * a3, a3 + (a2 + a1)));
    // The soil behind the stem above A, taken as hA times the mean of its widths at the ground and
    // at A.
    s.backfillBlockArea = st((w.L - divide(w.nb * w.hs, w.hs + w.hr) + (w.L - w.nb / 2)) * hA / 2);
    // Without heel and back batter the soil's arm at A is not written and keeps its previous
    // value.
    if (g.heelLength != 0 || g.backBatter != 0) {
        const double p1 = (w.L - w.nb / 2) * hA, p2 = hA * (w.nb / 2) / 2;
        s.backfillArm[kPositionA] = st(arm(hA / 2 * p1 + hA * 2 / 3 * p2, p2 + p1));
    }
}

void stemInertiaB(const StemGeometry& w, const WallGeometry& g, const stability::StabilityResults& sr,
                  const conditions::DesignConditions& dc, SectionDesign& s) {
    const double Hs = w.Hs, gc = dc.concreteUnitWeight, gs = dc.soilUnitWeight;
    const double hh = g.haunchHeight, hw = g.haunchWidth;
    s.stemWeight[kPositionB] = st(((w.nb + w.nf) * Hs / 2 + Hs * w.b1) * gc);
    s.haunchWeight = st(hh * hw * gc / 2);
    const double a1 = Hs * w.b1, a2 = Hs * w.nf / 2, a3 = Hs * w.nb / 2, a4 = hh * hw / 2;
    s.stemWeightArm[kPositionB] =
        st(arm(hh / 3 * a4 + (Hs / 3 * a2 + Hs / 2 * a1 + Hs / 3 * a3), a4 + (a2 + a1 + a3)));
    // The soil above B is the stability check's backfill and slope-soil parts. Their centroid
    // heights less t give the arms about B.
    const double A5 = sr.partArea[stability::kBackfill], A6 = sr.partArea[stability::kSlopeSoil];
    if (A5 != 0 || A6 != 0) {
        const double y5 = sr.partCentroidY[stability::kBackfill],
                     y6 = sr.partCentroidY[stability::kSlopeSoil];
        s.backfillArm[kPositionB] = st(arm((y6 - w.t) * A6 * gs + (y5 - w.t) * A5 * gs, A6 * gs + A5 * gs));
    }
}

}  // namespace

// Chooses for each slab portion how the reaction diagram covers it. Xf is +infinity for a uniform
// reaction, so every reaches test holds and each portion returns whole. toFixedEnd arises at C
// only when the contact ends exactly at the stem face.
SlabReaction slabReactionBranch(DesignPosition p, const WallGeometry& g,
                                const stability::StabilityResults& sr) {
    const double Lh = g.heelLength, Lt = g.toeLength, B = g.baseWidth;
    const float Xf = std::fabs(sr.neutralAxisDistance);  // +infinity for a uniform reaction
    const float Bf = g.baseWidth;
    const bool toePressed = stability::pressedAtToe(sr.eccentricity);
    auto reaches = [&](double l) { return st(l) < Xf; };  // the contact passes distance l
    const auto fromZeroPoint = [&](double start) {
        return reaches(start) ? SlabReaction::fromZeroPoint : SlabReaction::none;
    };
    switch (p) {
        case kPositionC:
            // The toe is pressed and the contact ends within the base. If it stops at or before
            // the stem's back face the heel bears none; otherwise only the part past that face
            // bears.
            if (toePressed && Xf <= Bf) {
                return contactShortOfFarSlab(g, sr.neutralAxisDistance, true) ? SlabReaction::none
                                                                              : SlabReaction::fromZeroPoint;
            }
            if (toePressed || reaches(Lh)) return SlabReaction::whole;
            return Xf < g.heelLength ? SlabReaction::fromFreeEnd : SlabReaction::toFixedEnd;
        case kPositionD: {
            const double half = Lh / 2;
            if (toePressed && Xf < Bf) return fromZeroPoint(B - half);
            return !toePressed && !reaches(half) ? SlabReaction::fromFreeEnd : SlabReaction::whole;
        }
        case kPositionE:
            // E takes the whole diagram when the contact passes the base, or when the toe is
            // pressed and the contact passes the toe.
            if (Xf > Bf || (toePressed && Xf > g.toeLength)) return SlabReaction::whole;
            if (toePressed) return SlabReaction::fromFreeEnd;
            return contactShortOfFarSlab(g, sr.neutralAxisDistance, false) ? SlabReaction::none
                                                                           : SlabReaction::fromZeroPoint;
        case kPositionF: {
            const double half = Lt / 2;
            if (!toePressed && Xf <= Bf) return fromZeroPoint(B - half);
            return toePressed && !reaches(half) ? SlabReaction::fromFreeEnd : SlabReaction::whole;
        }
        default: throw platform::CalcError("not a slab position");
    }
}

// Thickness in cm, from the geometry scaled by 100. A, D and F take the mean of their end
// thicknesses, B the stem's bottom width, and C and E the slab at the stem. The default covers
// only the key.
double sectionThickness(DesignPosition p, const WallGeometry& g) {
    switch (p) {
        case kPositionA: return 100 * (static_cast<double>(g.stemTopWidth) + g.stemBottomWidth) / 2;
        case kPositionB: return 100 * static_cast<double>(g.stemBottomWidth);
        case kPositionC:
        case kPositionE: return 100 * static_cast<double>(g.slabThicknessAtStem);
        case kPositionD: return 100 * (static_cast<double>(g.heelEndThickness) + g.slabThicknessAtStem) / 2;
        case kPositionF: return 100 * (static_cast<double>(g.toeEndThickness) + g.slabThicknessAtStem) / 2;
        default: return 100 * static_cast<double>(g.keyWidth);
    }
}

double soilHeightAbove(DesignPosition p, const WallGeometry& g) {
    const double hs = g.stemTopAboveGround, hr = g.stemRetainedHeight;
    // e.g. hs = 0.5 and hr = 3 put A 1.75 below the stem top, with 1.25 of soil above it. A above
    // the ground gets 0.
    const double depth = p == kPositionA ? (hs + hr) / 2 - hs : hr;
    return std::max(0.0, depth);
}

// Soil over a slab reaches its ground and no higher; below the slab's top there is none.
SlabSoil heelSoil(const WallGeometry& g) {
    const double t = g.slabThicknessAtStem, hr = g.stemRetainedHeight;
    return {std::max(0.0, hr), std::max(0.0, t + hr - g.heelEndThickness + g.slopeRise)};
}

SlabSoil toeSoil(const WallGeometry& g) {
    const double t = g.slabThicknessAtStem;
    return {std::max(0.0, static_cast<double>(g.frontSoilDepth)),
            std::max(0.0, g.frontSoilDepth + t - g.toeEndThickness)};
}

// Rounds b2 plus the pressed slab's length to float before comparing it with |X|. An equal value
// counts as short.
bool contactShortOfFarSlab(const WallGeometry& g, float neutralAxisDistance, bool pressedAtToe) {
    const float pressed = pressedAtToe ? g.toeLength : g.heelLength;
    return st(static_cast<double>(g.stemBottomWidth) + pressed) >= std::fabs(neutralAxisDistance);
}

// C and E exist at any nonzero length, but their middle positions D and F only at a length of 1 or
// more.
bool positionExists(DesignPosition p, const WallGeometry& g) {
    switch (p) {
        case kPositionC: return g.heelLength != 0;
        case kPositionD: return g.heelLength >= 1;
        case kPositionE: return g.toeLength != 0;
        case kPositionF: return g.toeLength >= 1;
        case kPositionG: return g.keyHeight != 0;
        default: return true;
    }
}

void recordPositions(WallGeometry& g) {
    for (int p = 0; p < kPositionCount; ++p)
        g.hasPosition[p] = positionExists(static_cast<DesignPosition>(p), g);
}

// Order matters here. The ordinates and neutralAxisDistance must exist before the branches are
// chosen, and the branches and loads before slabForces reads them. The two early throws keep X
// from being 0 or negative.
void setUp(const SectionChoices& c, SectionRecords r) {
    platform::computing(kMemberForces, [&] {
        const WallGeometry& g = r.geometry;
        SectionDesign& s = r.section;
        if (g.baseWidth == 0) throw platform::CalcError("division by zero");
        // A resultant at the base edge or beyond leaves no contact width.
        if (std::fabs(r.stability.eccentricity) >= g.baseWidth / 2)
            throw platform::CalcError("division by zero");
        // Every run reads sectionKA afresh from the typed text.
        s.sectionKA = st(platform::readNumber(c.sectionKAText));
        groundReaction(g, r.stability, s);
        for (DesignPosition p : {kPositionC, kPositionD, kPositionE, kPositionF})
            s.slabReaction[p] = slabReactionBranch(p, g, r.stability);
        slabLoads(g, r.design, c, s);
        // The back face's horizontal run is the bottom width less the top width and front batter,
        // over the stem's height from the slab top to the stem top; e.g. 0.3 over 3 gives about
        // 5.71°.
        const double back = static_cast<double>(g.stemBottomWidth) - g.stemTopWidth - g.frontBatter;
        const double height =
            static_cast<double>(g.wallHeight) - g.slabThicknessAtStem + g.stemTopAboveGround;
        s.stemBackFaceAngleRad = st(platform::arcTangent(divide(back, height)));
        s.stemBackFaceAngle = st(conditions::toDegreesDividingFirst(s.stemBackFaceAngleRad));
    });
}

// The earth pressure PA and the back surcharge's pressure ΔPA on the stem above A or B, h deep in
// soil, along the back face.
void stemPressures(DesignPosition p, double h, const SectionChoices& c, SectionRecords r) {
    const auto& dc = r.design;
    SectionDesign& s = r.section;
    // The pressure along the back face, with its horizontal part taken by cos(back-face angle +
    // section δ); e.g. ka = 0.3, γs = 18, h = 3 and cosine 1 give PA = 2.7 × 9 = 24.3.
    const double ka = s.sectionKA, gs = dc.soilUnitWeight, q = r.geometry.backSurcharge;
    const double cosine = std::cos(
        conditions::toRadians(static_cast<double>(s.stemBackFaceAngle) + dc.sectionWallFrictionAngle));
    s.stemEarthPressure[p] = st(h * h * (ka * 0.5 * gs) * cosine);
    // With the option q is reduced by 5, and a q of 5 or less adds no ΔPA; e.g. q = 10 gives h × 5
    // × ka × cos.
    if (c.reduceBackSurchargeBy5) {
        const float dpa = st(h * (q - 5) * ka * cosine);
        s.stemSurchargePressure[p] = dpa > 0 ? dpa : 0.0f;
    } else {
        s.stemSurchargePressure[p] = st(h * q * ka * cosine);
    }
}

// The moment and shear at A or B in the seismic case with the wall's own inertia: the pressures, the
// wall and the soil above the position, and with the option the inertia of the back surcharge load
// (q over the run to the heel end, as the stability check takes it).
Terms stemInertiaForces(DesignPosition p, double h, const StemGeometry& w, const SectionChoices& c,
                        SectionRecords r) {
    const auto& dc = r.design;
    const auto& sr = r.stability;
    const SectionDesign& s = r.section;
    const double PA = s.stemEarthPressure[p], dPA = s.stemSurchargePressure[p];
    const double kh = dc.horizontalSeismicCoefficient, gs = dc.soilUnitWeight;
    const double hq = s.sectionSurchargeInertiaHeight;
    const double wq = sr.backSurchargeLoad;
    const double A6 = sr.partArea[stability::kSlopeSoil];
    if (p == kPositionA) {
        const double WA = s.stemWeight[kPositionA], yA = s.stemWeightArm[kPositionA];
        // PA acts h/3 and ΔPA h/2 above A, and the stem's inertia kh·WA at its arm yA.
        if (!c.stemSurchargeInertia) return {h * dPA / 2 + h * PA / 3 + kh * WA * yA, dPA + PA + kh * WA};
        const double soil = A6 + s.backfillBlockArea;
        // Adds the surcharge inertia kh·wq with arm h × hq / (hr + t), and the soil block's
        // inertia kh·γs·(A6 + block) at its arm.
        return {h * kh * wq * divide(hq, w.hr + w.t) + h * dPA / 2 + h * PA / 3 + kh * WA * yA +
                    kh * soil * gs * s.backfillArm[kPositionA],
                kh * WA + dPA + PA + kh * soil * gs + kh * wq};
    }
    // At B the haunch's weight joins the stem's.
    const double W = static_cast<double>(s.haunchWeight) + s.stemWeight[kPositionB];
    const double yB = s.stemWeightArm[kPositionB];
    if (!c.stemSurchargeInertia) return {dPA * h / 2 + h * PA / 3 + W * kh * yB, dPA + PA + W * kh};
    const double soil = A6 + sr.partArea[stability::kBackfill];
    // hq less t gives the surcharge inertia's arm about B.
    return {dPA * h / 2 + h * PA / 3 + W * kh * yB + kh * soil * gs * s.backfillArm[kPositionB] +
                (hq - w.t) * kh * wq,
            kh * W + dPA + PA + kh * soil * gs + kh * wq};
}

// The pressures are stored first, then in the seismic case the inertia weights and arms, because
// the force terms below read both back from the record. Moment and shear are scaled by 1e5 and 1e3
// when stored.
void stemForces(DesignPosition p, const SectionChoices& c, SectionRecords r) {
    const WallGeometry& g = r.geometry;
    SectionDesign& s = r.section;
    const StemGeometry w = stemGeometry(g);
    const bool atA = p == kPositionA;
    const double h = soilHeightAbove(p, g);
    stemPressures(p, h, c, r);
    if (c.seismic()) {
        if (atA) {
            stemInertiaA(w, h, g, r.design, s);
        } else {
            stemInertiaB(w, g, r.stability, r.design, s);
        }
    }
    const double PA = s.stemEarthPressure[p], dPA = s.stemSurchargePressure[p];
    Terms forces;
    // A fence puts a unit horizontal load of 1 at the fence height above the stem top: its arm is
    // Hs/2 plus the fence height at A, and the full stem height plus the fence height at B.
    if (c.normal() && c.fencePresent) {
        const double fenceArm = atA ? w.Hs / 2 + g.fenceHeight : w.hs + w.hr + g.fenceHeight;
        forces = {h * dPA / 2 + h * PA / 3 + 1 * fenceArm, dPA + PA + 1};
    } else if (c.normal() ||
               (c.seismic() && c.seismicLoadMethod == SeismicLoadMethod::seismicEarthPressure)) {
        forces = {h * dPA / 2 + h * PA / 3, dPA + PA};
    } else if (c.seismic() && wallInertia(c)) {
        forces = stemInertiaForces(p, h, w, c, r);
    } else {
        // A seismic case with no recognised load method keeps the stored moment and shear.
        return;
    }
    s.sectionMoment[p] = st(forces.M * 1e5);
    s.sectionShear[p] = st(forces.S * 1e3);
}

// The section force is the absolute difference of load and reaction, so either may be the larger;
// e.g. a load moment of 68 against a reaction moment of 80 gives 12 × 1e5.
void slabForces(DesignPosition p, const SectionChoices& c, SectionRecords r) {
    SectionDesign& s = r.section;
    const Terms load = slabLoad(p, r.geometry, r.stability, s);
    const Terms reaction = slabReaction(p, r.geometry, r.stability, s);
    s.slabLoadMoment[p] = st(load.M);
    s.slabReactionMoment[p] = st(reaction.M);
    s.slabLoadShear[p] = st(load.S);
    s.slabReactionShear[p] = st(reaction.S);
    s.sectionMoment[p] =
        st(1e5 * std::fabs(static_cast<double>(s.slabLoadMoment[p]) - s.slabReactionMoment[p]));
    s.sectionShear[p] = st(1e3 * std::fabs(static_cast<double>(s.slabLoadShear[p]) - s.slabReactionShear[p]));
    // With the cap, C's moment is at most the moment stored at B, so B's run must come first for
    // the cap to be B's current value.
    if (p == kPositionC && c.heelMomentCap && s.sectionMoment[kPositionC] > s.sectionMoment[kPositionB]) {
        s.sectionMoment[kPositionC] = s.sectionMoment[kPositionB];
    }
}

void keyForces(const SectionChoices& c, SectionRecords r) {
    if (!c.standard) return;
    // Under either standard the key is loaded by the passive pressure on its face; without one
    // (no stability check has given it) the key bears on nothing and needs no member of its own.
    const double H0 = r.geometry.keyHeight, P = r.stability.keyPassivePressure;
    platform::requireSound(P > 0, stability::kKeyPassivePressure);
    // P acts uniformly over the key's height; e.g. H0 = 0.5 and P = 40 give M = 0.25 × 40 / 2 = 5,
    // stored as 5e5, and S = 20, stored as 2e4.
    r.section.sectionMoment[kPositionG] = st(1e5 * (H0 * H0 * P / 2));
    r.section.sectionShear[kPositionG] = st(1e3 * (H0 * P));
}

// Only the residential normal case varies the steel stress by bar; elsewhere nullopt leaves the
// value in use. e.g. D25,D29 (5.745) with a typed 200 gives 195, and with a typed 180 it stays
// 180.
std::optional<float> positionSteelStress(const conditions::DesignConditions& dc,
                                         const conditions::DesignCase& c, float barArea) {
    if (!(c.residential() && c.normal())) return std::nullopt;
    // The rule lowers the allowable stress for large bars; it never raises a smaller typed value.
    if (barArea >= kLargeBarArea) return std::min(kLargeBarSteelStress, dc.allowableSteelStressLong);
    return dc.allowableSteelStressLong;
}

void applyPositionSteelStress(conditions::DesignConditions& dc, const conditions::DesignCase& c,
                              float barArea) {
    if (const auto sigma = positionSteelStress(dc, c, barArea)) dc.allowableSteelStress = *sigma;
}

namespace {

float coverThickness(const RowInput& row) { return st(platform::readNumber(row.coverText)); }

// d and j of a member `thickness` cm thick with its bar's centre `coverToBarCentre` mm in.
struct Depth {
    float effectiveDepth, leverArm;
};
// e.g. 50 cm with 70 mm to the bar's centre gives d = 43 and j = 37.625.
Depth depthOf(float thickness, float coverToBarCentre) {
    const float d = st(static_cast<double>(thickness) - coverToBarCentre / 10.0);
    return {d, st(7.0 / 8.0 * d)};
}

// The depth of a row's section: its cover, its bar, the member's thickness, d and j.
void sectionDepth(DesignPosition p, const RowInput& row, const WallGeometry& g, SectionDesign& s) {
    s.coverThickness[p] = coverThickness(row);
    // With no bar selected, the position keeps its last bar, and d and j follow from that bar.
    lookUpBar(s, p, row.barListIndex);
    s.sectionThickness[p] = st(sectionThickness(p, g));
    const Depth depth = depthOf(s.sectionThickness[p], s.coverToBarCentre[p]);
    s.effectiveDepth[p] = depth.effectiveDepth;
    s.leverArm[p] = depth.leverArm;
}

}  // namespace

// Lets a row be tested without touching a record. With no bar selected the row counts as fitting;
// otherwise it fits when the lever arm is positive, the test selectBar throws on.
bool barFits(DesignPosition p, const RowInput& row, const WallGeometry& g) {
    if (row.barListIndex < 0 || row.barListIndex >= kBarKindCount) return true;
    // The steps of sectionDepth, on values of its own instead of a record's.
    const float toCentre = coverToBarCentre(coverThickness(row), kBarTable[row.barListIndex]);
    return depthOf(st(sectionThickness(p, g)), toCentre).leverArm > 0;
}

// As = M / (σsa·j) and U = S / (τa·j). The bars needed are the larger of As / a and U / u, and the
// spacing is 1000 / bars; e.g. 4 bars give 250.
void selectBar(DesignPosition p, const RowInput& row, const SectionChoices& c, SectionRecords r) {
    SectionDesign& s = r.section;
    auto& dc = r.design;
    sectionDepth(p, row, r.geometry, s);
    // The steel stress in use must match this position's bar before As divides by it.
    applyPositionSteelStress(dc, c, s.barArea[p]);
    if (s.leverArm[p] <= 0) throw platform::CalcError("no effective depth");
    s.requiredSteelArea[p] = st(divide(s.sectionMoment[p], 100.0 * dc.allowableSteelStress * s.leverArm[p]));
    s.requiredBarPerimeter[p] = st(divide(s.sectionShear[p], 100.0 * dc.allowableBondStress * s.leverArm[p]));
    s.barsForBending[p] = st(divide(s.requiredSteelArea[p], s.barArea[p]));
    s.barsForBond[p] = st(divide(s.requiredBarPerimeter[p], s.barPerimeter[p]));
    s.barsRequired[p] = s.barsForBending[p] >= s.barsForBond[p] ? s.barsForBending[p] : s.barsForBond[p];
    if (s.sectionMoment[p] == 0 && s.sectionShear[p] == 0) {
        // Neither moment nor shear: no bars by calculation, and no spacing bounds the design's.
        s.computedSpacing[p] = std::numeric_limits<float>::infinity();
        return;
    }
    // `!(x > 0)` throws on zero, a negative count and NaN alike.
    if (!(s.barsRequired[p] > 0)) throw platform::CalcError("no bars required");
    s.computedSpacing[p] = st(1000.0 / s.barsRequired[p]);
}

void memberRun(DesignPosition p, const RowInput& row, const SectionChoices& c, SectionRecords r) {
    // A run that fails stores nothing: it puts back the section's values as they were and the one bar
    // name it writes, its own, and of the stability and the design records the one value each it
    // writes (the zero point of the reaction, the position's allowable steel stress).
    const SectionValues before = r.section;
    const std::string barName = r.section.barName[p];
    const float neutralAxisDistance = r.stability.neutralAxisDistance;
    const float allowableSteelStress = r.design.allowableSteelStress;
    try {
        platform::computing(kMemberForces, [&] {
            if (p == kPositionA || p == kPositionB) {
                r.section.sectionSurchargeInertiaHeight =
                    st(platform::readNumber(c.surchargeInertiaHeightText));
            }
            setUp(c, r);
            switch (p) {
                case kPositionA:
                case kPositionB: stemForces(p, c, r); break;
                case kPositionG: keyForces(c, r); break;
                default: slabForces(p, c, r); break;
            }
        });
        // The bar selection runs in its own computing scope, so its errors carry a name of their
        // own rather than that of the member forces.
        platform::computing("必要鉄筋量", [&] { selectBar(p, row, c, r); });
    } catch (...) {
        static_cast<SectionValues&>(r.section) = before;
        r.section.barName[p] = barName;
        r.stability.neutralAxisDistance = neutralAxisDistance;
        r.design.allowableSteelStress = allowableSteelStress;
        throw;
    }
}

// Floored, not rounded: 249.9 shows 249.
std::string computedSpacingCaption(float computedSpacing) {
    if (noBarsRequired(computedSpacing)) return "不要";
    return platform::formatNumber(std::floor(static_cast<double>(computedSpacing)), "0");
}

// d is in mm. The band test uses d rounded to float, while the formula uses the double; e.g. d =
// 650 gives 1.4 − 350 × 0.4 / 700 = 1.2.
double effectiveDepthFactor(double d) {
    const float band = st(d);
    if (band <= 300) return 1.4;
    if (band <= 1000) return 1.4 - (d - 300) * 0.4 / 700;
    // Beyond the sloped band the standard's table goes on: 0.7 at 3 m, 0.6 at 5 m, 0.5 from 10 m.
    if (band <= 3000) return 1.0 - (d - 1000) * 0.3 / 2000;
    if (band <= 5000) return 0.7 - (d - 3000) * 0.1 / 2000;
    if (band <= 10000) return 0.6 - (d - 5000) * 0.1 / 5000;
    return 0.5;
}

// pt is in percent, and the factor is linear within each band; e.g. 0.4 gives 1.0 + 0.1 × 0.2 /
// 0.2 = 1.1.
double steelRatioFactor(float pt) {
    const double v = pt;
    if (pt < 0.1f) return 0.7;
    if (pt < 0.2f) return 0.7 + (v - 0.1) * 0.2 / 0.1;
    if (pt < 0.3f) return 0.9 + (v - 0.2) * 0.1 / 0.1;
    if (pt < 0.5f) return 1.0 + (v - 0.3) * 0.2 / 0.2;
    if (pt < 1.0f) return 1.2 + (v - 0.5) * 0.3 / 0.5;
    return 1.5;
}

// Works per b = 1000 mm at the typed spacing, with n = 15. As = 100a × 1000 / spacing, p = As /
// (b·d), k = √((np)² + 2np) − np and j = 1 − k/3. e.g. a D25 (5.067) at 250 with d = 430 gives As
// ≈ 2027, p ≈ 0.00471, k ≈ 0.312 and j ≈ 0.896.
StressVerdict checkStresses(DesignPosition p, const RowInput& row, const conditions::DesignCase& c,
                            SectionRecords r) {
    return platform::computing("応力度", [&] {
        SectionDesign& s = r.section;
        auto& dc = r.design;
        constexpr double b = 1000, n = 15;
        s.designSpacing[p] = st(platform::readNumber(row.designSpacingText));
        // These checks come before any division by spacing, d or a.
        if (!(s.designSpacing[p] > 0)) throw platform::CalcError("no design spacing");
        if (!(s.effectiveDepth[p] > 0)) throw platform::CalcError("no effective depth");
        if (!(s.barArea[p] > 0)) throw platform::CalcError("no bar");
        const double spacing = s.designSpacing[p], a = s.barArea[p];
        const double d = 10.0 * s.effectiveDepth[p];
        const double M = 10.0 * s.sectionMoment[p], S = s.sectionShear[p];
        const double As = 100 * a * 1000 / spacing;
        s.steelRatio[p] = st(As / (b * d));
        const double np = n * s.steelRatio[p];
        s.neutralAxisRatio[p] = st(platform::squareRoot(np * np + 2 * np) - np);
        s.leverArmRatio[p] = st(1 - s.neutralAxisRatio[p] / 3.0);
        const double k = s.neutralAxisRatio[p], j1 = s.leverArmRatio[p];
        s.concreteStress[p] = st(divide(2 * M, k * j1 * b * d * d));
        s.steelStress[p] = st(divide(M, As * j1 * d));
        const bool road = c.road();
        // Residential shear divides by j·b·d and road shear by b·d only. Without a standard,
        // shearStress keeps its previous value.
        if (c.residential()) {
            s.shearStress[p] = st(divide(S, b * j1 * d));
        } else if (road) {
            s.shearStress[p] = st(S / (b * d));
        }
        applyPositionSteelStress(dc, c, s.barArea[p]);
        if (road) {
            s.effectiveDepthFactor[p] = st(effectiveDepthFactor(d));
            // The provided area repeats As in another order, and the ratio is in percent for
            // steelRatioFactor.
            s.providedSteelArea[p] = st((1000 / spacing) * 100 * a);
            s.tensionSteelRatio[p] = st(s.providedSteelArea[p] / (d * b) * 100);
            s.steelRatioFactor[p] = st(steelRatioFactor(s.tensionSteelRatio[p]));
            // The road's allowable shear is scaled by both factors and judged per position.
            s.allowableShearCorrected[p] = st(static_cast<double>(dc.allowableConcreteShear) *
                                              s.effectiveDepthFactor[p] * s.steelRatioFactor[p]);
        }
        // The stresses are kept, shown, printed and judged with three decimals.
        StressVerdict v;
        v.concreteCaption = platform::formatNumber(s.concreteStress[p], "0.000");
        v.steelCaption = platform::formatNumber(s.steelStress[p], "0.000");
        v.shearCaption = platform::formatNumber(s.shearStress[p], "0.000");
        s.concreteStress[p] = st(platform::readNumber(v.concreteCaption));
        s.steelStress[p] = st(platform::readNumber(v.steelCaption));
        s.shearStress[p] = st(platform::readNumber(v.shearCaption));
        s.stressLimits[p] = stressLimits(p, dc, c, s);
        const StressLimits& limits = s.stressLimits[p];
        v.concreteFails = limits.concreteFails;
        v.steelFails = limits.steelFails;
        v.shearFails = limits.shearFails;
        return v;
    });
}

// A stress equal to its limit passes. Road shear is judged against the corrected allowable, other
// cases against the plain one.
StressLimits stressLimits(DesignPosition p, const conditions::DesignConditions& dc,
                          const conditions::DesignCase& c, const SectionDesign& s) {
    StressLimits l;
    l.concrete = dc.allowableConcreteCompression;
    l.steel = positionSteelStress(dc, c, s.barArea[p]).value_or(dc.allowableSteelStress);
    l.shear = c.road() ? s.allowableShearCorrected[p] : dc.allowableConcreteShear;
    l.concreteFails = s.concreteStress[p] > l.concrete;
    l.steelFails = s.steelStress[p] > l.steel;
    l.shearFails = s.shearStress[p] > l.shear;
    return l;
}

// Normal and inertia-plus-normal-pressure take Coulomb, and the two seismic-pressure methods take
// Mononobe-Okabe; any other method computes nothing. Only θ is written to dc. Because the formula
// runs on the copy, dc's own α, δ, KA and terms stay as they were, and a throw leaves s unchanged.
void computeSectionKA(const SectionChoices& c, conditions::DesignConditions& dc, SectionDesign& s) {
    const bool coulomb = c.normal() || c.seismicLoadMethod == SeismicLoadMethod::inertiaPlusNormalPressure;
    const bool mononobeOkabe = c.seismicLoadMethod == SeismicLoadMethod::seismicEarthPressure ||
                               c.seismicLoadMethod == SeismicLoadMethod::inertiaPlusSeismicPressure;
    if (!coulomb && !mononobeOkabe) return;
    // The design-conditions formulas, with the stem back face as the wall and the section's δ.
    if (!coulomb) conditions::computeCompositeAngle(dc);
    conditions::DesignConditions work = dc;
    work.virtualBackFaceAngle = s.stemBackFaceAngle;
    work.stabilityWallFrictionAngle = dc.sectionWallFrictionAngle;
    work.kaFormulaTerms = s.sectionKATerm;
    if (coulomb) {
        conditions::computeCoulombKA(work);
    } else {
        conditions::computeMononobeOkabeKA(work);
    }
    s.sectionKATerm = work.kaFormulaTerms;
    s.sectionKA = work.activePressureCoefficient;
}

}  // namespace section
