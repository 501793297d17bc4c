// The section calculation on records set up by hand: the set-up, the member forces at A to G, the
// bar selection, the stress check and the section KA. Where a slab's reaction is checked against
// the mechanics, the expected value is the integral of the pressed part of the reaction diagram,
// taken numerically here.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "calc/earth_pressure.h"
#include "calc/section_engine.h"
#include "platform/calc_error.h"

namespace {

using conditions::CalculationCase;
using conditions::DesignStandard;
using conditions::SeismicLoadMethod;
using namespace section;

// The records of one wall and the choices of the screens.
struct Wall {
    // g, r, dc and s are the four records that records() hands to the engine; the tests read every
    // engine result back from these members after a call.
    stability::WallGeometry g;
    stability::StabilityResults r;
    conditions::DesignConditions dc;
    SectionDesign s;
    // c holds the screens' choices: standard, calculation case, seismic method, the KA and height
    // texts, and ticks such as the heel moment cap and the stem surcharge inertia.
    SectionChoices c;

    // The default wall has a stem 3.0 + 0.8 − 0.45 + 0.2 = 3.55 m tall above the slab, 3.35 m of
    // it retained, and a base 0.55 + 1.2 + 1.8 = 3.55 m wide.
    Wall() {
        g.exposedHeight = 3.0f;
        g.embedmentDepth = 0.8f;
        g.stemTopAboveGround = 0.2f;
        g.stemTopWidth = 0.3f;
        g.frontBatter = 0.15f;
        g.stemBottomWidth = 0.55f;
        g.heelLength = 1.8f;
        g.slabThicknessAtStem = 0.45f;
        g.heelEndThickness = 0.35f;
        g.toeLength = 1.2f;
        g.toeEndThickness = 0.35f;
        g.backSurcharge = 10;
        g.frontSurcharge = 5;
        dc.soilUnitWeight = 18;
        dc.concreteUnitWeight = 24.5f;
        dc.sectionWallFrictionAngle = 15;
        dc.backfillFrictionAngle = 30;
        dc.allowableSteelStressLong = 176;
        dc.allowableSteelStress = 176;
        dc.allowableBondStress = 1.6f;
        dc.allowableConcreteCompression = 7;
        dc.allowableConcreteShear = 0.23f;
        // deriveGeometry fills the derived fields, such as base width, retained height and front
        // soil depth, from these inputs. A test that changes an input afterwards calls derive()
        // again, or sets the derived field itself as the sixth-of-the-base test does with
        // baseWidth.
        stability::deriveGeometry(g, dc);
        // e = 0.3 m is under B/6 ≈ 0.592 m, so the ground reaction is a trapezoid pressed hardest
        // at the toe end, with 150 kN/m2 as its peak.
        r.eccentricity = 0.3f;
        r.maxGroundReaction = 150;
        c.standard = DesignStandard::residentialLand;
        c.calculationCase = CalculationCase::normal;
        c.frontSoilIncluded = stability::Choice::yes;
        // setUp turns this text into sectionKA, so every force below uses KA 0.333 unless a test
        // replaces the text.
        c.sectionKAText = "0.333";
    }
    // A new bundle is built on each call, so a change made to g, r, dc or s between calls is what
    // the next engine call works on.
    SectionRecords records() { return {g, r, dc, s}; }
    void derive() { stability::deriveGeometry(g, dc); }
    void setUp() { section::setUp(c, records()); }
    // Every force computation runs setUp first, so slab loads, ground reaction and KA are
    // recomputed from the current inputs. A and B go to the stem, G to the key, and C to F to the
    // slabs.
    void forces(DesignPosition p) {
        setUp();
        if (p == kPositionA || p == kPositionB) {
            stemForces(p, c, records());
        } else if (p == kPositionG) {
            keyForces(c, records());
        } else {
            slabForces(p, c, records());
        }
    }
};

// ---------------------------------------------------------------------------------------------
// Set-up

TEST(SectionSetUp, ReadsTheKAAsShownAndTheBackFaceAngle) {
    Wall w;
    w.c.sectionKAText = "0.297";
    w.setUp();
    // The KA is stored as the float of the text, 0.297, with no rounding.
    EXPECT_EQ(w.s.sectionKA, 0.297f);
    // (0.55 − 0.3 − 0.15) / (3.8 − 0.45 + 0.2)
    EXPECT_NEAR(w.s.stemBackFaceAngleRad, std::atan(0.1 / 3.55), 1e-7);
    // The expected degrees use 3.14159 for π. At about 1.61° that differs from the exact
    // conversion by under 2e-6, inside the 1e-5 tolerance.
    EXPECT_NEAR(w.s.stemBackFaceAngle, std::atan(0.1 / 3.55) / 3.14159 * 180, 1e-5);
    // An empty KA box reads as 0 rather than failing the set-up.
    w.c.sectionKAText = "";
    w.setUp();
    EXPECT_EQ(w.s.sectionKA, 0.0f);
}

// B = 3.0 with e = 0.5 is exactly B/6. The neutral axis X = 3(B/2 − e) = 3 × 1.0 = 3.0 just
// reaches the heel end, where trapezoid meets triangle.
TEST(SectionSetUp, SixthOfTheBaseIsATrapezoidEndingAtTheHeel) {
    Wall w;
    w.g.baseWidth = 3.0f;
    w.g.toeLength = 0.65f;
    w.g.stemBottomWidth = 0.55f;
    w.g.heelLength = 1.8f;
    w.r.eccentricity = 0.5f;  // |e| / B = 1/6
    w.setUp();
    EXPECT_EQ(w.r.neutralAxisDistance, 3.0f);
    // groundReactionV runs toe end, heel root, heel end, toe root; here it is 150 at the toe end
    // and 0 at the heel end.
    EXPECT_EQ(w.s.groundReactionV[0], 150.0f);
    EXPECT_EQ(w.s.groundReactionV[2], 0.0f);
    // The heel root lies 0.65 + 0.55 = 1.2 m from the toe end, giving 150 × (3.0 − 1.2) / 3 = 90
    // kN/m2.
    EXPECT_NEAR(w.s.groundReactionV[1], (3.0 - 0.65 - 0.55) * 150 / 3, 1e-4);
    // The toe root lies 0.65 m in, giving 150 × 2.35 / 3 = 117.5 kN/m2.
    EXPECT_NEAR(w.s.groundReactionV[3], (3.0 - 0.65) * 150 / 3, 1e-4);
}

// With e = 0 the neutral axis is stored as infinite and each slab takes its full uniform form. Lh
// 1.8 gives 243 at C and 135 at D; Lt 1.2 gives 108 at E and 90 at F.
TEST(SectionSetUp, CentredResultantPressesUniformlyAndSlabsTakeTheirFullForms) {
    Wall w;
    w.r.eccentricity = 0;
    w.setUp();
    EXPECT_TRUE(std::isinf(w.r.neutralAxisDistance));
    for (float v : w.s.groundReactionV) EXPECT_EQ(v, 150.0f);
    // The infinite axis must not reach the slab formulas as a NaN or an infinity.
    for (DesignPosition p : {kPositionC, kPositionD, kPositionE, kPositionF}) {
        w.forces(p);
        EXPECT_TRUE(std::isfinite(w.s.sectionMoment[p])) << p;
    }
    const double Lh = w.g.heelLength, Lt = w.g.toeLength;
    EXPECT_NEAR(w.s.slabReactionMoment[kPositionC], Lh * Lh * 150 / 2, 1e-3);
    EXPECT_NEAR(w.s.slabReactionShear[kPositionD], Lh / 2 * 150, 1e-3);
    EXPECT_NEAR(w.s.slabReactionMoment[kPositionE], Lt * Lt * 150 / 2, 1e-3);
    EXPECT_NEAR(w.s.slabReactionShear[kPositionF], Lt / 2 * 150, 1e-3);
}

// Every case leaves no contact: B = 0; |e| = B/2 = 1.5, so X = 3(1.5 − 1.5) = 0, on either side;
// or |e| beyond B/2.
TEST(SectionSetUp, NoBaseOrNoContactWritesNothing) {
    struct Case {
        const char* name;
        float B, e;
    };
    for (const Case& k : {Case{"no base", 0, 0}, Case{"edge", 3.0f, 1.5f},
                          Case{"edge, heel side", 3.0f, -1.5f}, Case{"beyond", 3.0f, 1.6f}}) {
        Wall w;
        w.g.baseWidth = k.B;
        w.r.eccentricity = k.e;
        // These are values a successful set-up would overwrite. Finding them unchanged shows that
        // the contact is checked before anything is written, KA included.
        w.s.sectionKA = 0.5f;
        w.s.groundReactionV.fill(-1);
        w.r.neutralAxisDistance = 7;
        EXPECT_THROW(w.setUp(), platform::CalcError) << k.name;
        EXPECT_EQ(w.s.sectionKA, 0.5f) << k.name;
        EXPECT_EQ(w.s.groundReactionV[0], -1.0f) << k.name;
        EXPECT_EQ(w.r.neutralAxisDistance, 7.0f) << k.name;
    }
}

// t is the slab at the stem, hr the soil over the heel root, th and tt the heel-end and toe-end
// thicknesses. slabLoadW runs heel root, heel end, toe root, toe end, each as concrete + soil +
// surcharge in kN/m2.
TEST(SectionSetUp, SlabLoads) {
    Wall w;
    w.setUp();
    const double t = 0.45, hr = 3.35, th = 0.35, tt = 0.35;
    // At the heel root: 11.025 of concrete + 60.3 of soil + 10 of back surcharge = 81.325.
    EXPECT_NEAR(w.s.slabLoadW[0], 24.5 * t + 18 * hr + 10, 1e-4);
    // At the heel end the slab top sits t − th = 0.1 m lower, so the soil is 3.45 m deep: 62.1 +
    // 8.575 + 10 = 80.675.
    EXPECT_NEAR(w.s.slabLoadW[1], (t + hr - th) * 18 + th * 24.5 + 10, 1e-4);
    // Front soil over the toe root is embedment less slab, 0.8 − 0.45 = 0.35 m, under the 5 kN/m2
    // front surcharge: 22.325. The toe end carries 0.45 m of soil: 21.675.
    EXPECT_NEAR(w.s.slabLoadW[2], 0.35 * 18 + 24.5 * t + 5, 1e-4);
    EXPECT_NEAR(w.s.slabLoadW[3], (0.35 + t - tt) * 18 + tt * 24.5 + 5, 1e-4);
    // Front soil not counted: concrete and surcharge only.
    w.c.frontSoilIncluded = stability::Choice::no;
    w.setUp();
    // With the front soil excluded, the toe keeps its concrete and the front surcharge.
    EXPECT_NEAR(w.s.slabLoadW[2], 24.5 * t + 5, 1e-4);
    EXPECT_NEAR(w.s.slabLoadW[3], tt * 24.5 + 5, 1e-4);
}

TEST(SectionSetUp, FrontGroundBelowTheSlabTopLoadsNoNegativeSoil) {
    struct Case {
        float embedment, toeEnd;
        double rootSoil, endSoil;
    };
    // Ground 0.1 below the slab top: no soil at the root, 0.2 m over a toe end of 0.15.
    // Ground below the toe end too: no soil at all.
    for (const Case& k : {Case{0.35f, 0.15f, 0, 0.2}, Case{0.1f, 0.15f, 0, 0}}) {
        // Case 1 gives 0.35 − 0.45 = −0.1 at the root, clamped to 0. The toe end's top lies 0.3 m
        // lower, so −0.1 + 0.3 = 0.2 m there. Case 2 gives −0.35 + 0.3 = −0.05 at the end, clamped
        // to 0.
        Wall w;
        w.g.embedmentDepth = k.embedment;
        w.g.toeEndThickness = k.toeEnd;
        w.derive();
        ASSERT_LT(w.g.frontSoilDepth, 0);
        w.setUp();
        EXPECT_NEAR(w.s.slabLoadW[2], k.rootSoil * 18 + 24.5 * 0.45 + 5, 1e-4) << k.embedment;
        EXPECT_NEAR(w.s.slabLoadW[3], k.endSoil * 18 + k.toeEnd * 24.5 + 5, 1e-4) << k.embedment;
    }
}

// Without heel or toe the base is the stem's 0.55 m. e = 0.05 stays under B/6 ≈ 0.092, where the
// default 0.3 would exceed B/2 and fail the set-up.
TEST(SectionSetUp, AbsentSlabKeepsItsLoads) {
    Wall w;
    w.g.toeLength = 0;
    w.g.heelLength = 0;
    w.derive();
    w.r.eccentricity = 0.05f;
    w.s.slabLoadW = {1, 2, 3, 4};
    w.setUp();
    EXPECT_EQ(w.s.slabLoadW, (std::array<float, 4>{1, 2, 3, 4}));
}

// ---------------------------------------------------------------------------------------------
// Slab forces against the mechanics

// The reaction pressing on the slab portion [from, to] (distances from the toe end), as moment about
// `about` and shear: the linear diagram from the pressed edge, cut off where it would pull.
struct Integral {
    // M is in kN·m/m and S in kN/m, the units of the engine's slab reaction records.
    double M, S;
};
// This is a midpoint rule over 20000 strips. x runs from the toe end; fromEdge runs from the
// pressed edge, which is the toe end when e ≥ 0. The pressure q(X − fromEdge)/X is cut at 0 past
// the axis, or held at q when X is infinite. It reads the axis stored by the set-up, so it is
// called after forces().
Integral pressedReaction(const Wall& w, double from, double to, double about) {
    const double B = w.g.baseWidth, q = w.r.maxGroundReaction, X = std::fabs(w.r.neutralAxisDistance);
    const bool toePressed = w.r.eccentricity >= 0;
    const int n = 20000;
    double M = 0, S = 0;
    for (int i = 0; i < n; ++i) {
        const double x = from + (to - from) * (i + 0.5) / n;
        const double fromEdge = toePressed ? x : B - x;
        const double p = std::isinf(X) ? q : std::max(0.0, q * (X - fromEdge) / X);
        const double dx = (to - from) / n;
        S += p * dx;
        // |x − about| makes each strip's moment positive, whichever side of the section it lies
        // on.
        M += p * dx * std::fabs(x - about);
    }
    return {M, S};
}

// A contact case: eccentricity (positive presses the toe), peak reaction, and toe and heel
// lengths.
struct ContactCase {
    const char* name;
    float e, q, Lt, Lh;
};

class SlabContact : public ::testing::TestWithParam<ContactCase> {};

TEST_P(SlabContact, ReactionIsThePressedPartOfTheDiagram) {
    const ContactCase& k = GetParam();
    Wall w;
    w.g.toeLength = k.Lt;
    w.g.heelLength = k.Lh;
    // derive() rebuilds the base width from the new lengths. e and q are set after it, so it
    // cannot touch them.
    w.derive();
    w.r.eccentricity = k.e;
    w.r.maxGroundReaction = k.q;
    const double B = w.g.baseWidth, Lt = k.Lt, Lh = k.Lh;
    struct Portion {
        DesignPosition p;
        double from, to, about;
    };
    // Each portion is the slab outboard of its section, measured from the toe end. C runs from the
    // heel root B − Lh to the heel end, D is the outer half of the heel, E is the whole toe about
    // its root, and F is the toe's outer half.
    const Portion portions[] = {
        {kPositionC, B - Lh, B, B - Lh},
        {kPositionD, B - Lh / 2, B, B - Lh / 2},
        {kPositionE, 0, Lt, Lt},
        {kPositionF, 0, Lt / 2, Lt / 2},
    };
    for (const Portion& part : portions) {
        w.forces(part.p);
        const Integral expected = pressedReaction(w, part.from, part.to, part.about);
        // The tolerance is relative, 2e-4, with a floor of 1, so a portion with no contact
        // (expected 0) is held to 2e-4 absolute.
        const double scale = std::max(1.0, expected.M);
        EXPECT_NEAR(w.s.slabReactionMoment[part.p], expected.M, 2e-4 * scale)
            << k.name << " position " << part.p;
        EXPECT_NEAR(w.s.slabReactionShear[part.p], expected.S, 2e-4 * std::max(1.0, expected.S))
            << k.name << " position " << part.p;
        EXPECT_GE(w.s.slabReactionMoment[part.p], 0) << k.name << " position " << part.p;
    }
}

// B = 0.55 + 1.2 + 1.8 = 3.55; triangles have X = 3 (B/2 − |e|).
INSTANTIATE_TEST_SUITE_P(
    Cases, SlabContact,
    ::testing::Values(
        ContactCase{"trapezoid toe pressed", 0.3f, 150, 1.2f, 1.8f},
        ContactCase{"trapezoid heel pressed", -0.3f, 150, 1.2f, 1.8f},
        ContactCase{"triangle toe, contact into the heel", 0.7f, 200, 1.2f, 1.8f},             // X 3.225
        ContactCase{"triangle toe, no contact under heel", 1.2f, 300, 1.2f, 1.8f},             // X 1.725
        ContactCase{"triangle toe, contact ends in the toe half", 1.6f, 300, 1.2f, 1.8f},      // X 0.525
        ContactCase{"triangle heel, contact into the toe", -0.6f, 200, 1.2f, 1.8f},            // X 3.525
        ContactCase{"triangle heel, no contact under toe", -1.0f, 250, 1.2f, 1.8f},            // X 2.325
        ContactCase{"triangle heel, contact ends in the heel", -1.2f, 300, 1.2f, 1.8f},        // X 1.725
        ContactCase{"triangle heel, contact ends in the heel half", -1.5f, 300, 1.2f, 1.8f}),  // X 0.825
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so spaces
        // and commas become '_'.
        std::string n = info.param.name;
        for (char& ch : n) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return n;
    });

TEST(SlabForces, ToeTriangleMeetsTheFullFormWhereTheContactReachesTheRoot) {
    // e ≥ 0 with the contact just short of, and exactly at, the toe root: X = 3 (B/2 − e) = Lt.
    Wall w;
    w.g.toeLength = 1.2f;
    w.derive();
    const double B = w.g.baseWidth;
    // B = 3.55, so e = 1.775 − 0.4 = 1.375 and X = 3(B/2 − e) = 1.2 = Lt, up to float rounding.
    const float eAtRoot = static_cast<float>(B / 2 - 1.2 / 3);
    w.r.eccentricity = eAtRoot;
    w.forces(kPositionE);
    ASSERT_NEAR(w.r.neutralAxisDistance, 1.2f, 1e-6);
    const float atRoot = w.s.slabReactionMoment[kPositionE];
    const double V1 = 150;
    // 150 × 1.2 × 2.4 / 6 = 72 kN·m/m.
    EXPECT_NEAR(atRoot, V1 * 1.2 * (3 * 1.2 - 1.2) / 6, 1e-3);  // = Lt² × V1 / 3, the full form with V4 = 0
    // Raising e by 0.001 shortens X by 0.003 m into the toe. The triangle form must then give a
    // moment just below 72 and within 0.5 of it, so the two forms meet without a jump.
    w.r.eccentricity = eAtRoot + 0.001f;
    w.forces(kPositionE);
    EXPECT_NEAR(w.s.slabReactionMoment[kPositionE], atRoot, 0.5);
    EXPECT_LT(w.s.slabReactionMoment[kPositionE], atRoot);
}

// Constant heel thickness under level ground gives W1 = W2 = 81.325. The load moment is 81.325 ×
// 1.8² / 2 ≈ 131.75 and the shear ≈ 146.39.
TEST(SlabForces, UniformHeelAndAbsoluteDifference) {
    Wall w;
    w.g.heelEndThickness = w.g.slabThicknessAtStem;  // constant thickness, level ground: W1 = W2
    w.derive();
    w.forces(kPositionC);
    const double W1 = w.s.slabLoadW[0], Lh = 1.8;
    ASSERT_EQ(w.s.slabLoadW[0], w.s.slabLoadW[1]);
    EXPECT_NEAR(w.s.slabLoadMoment[kPositionC], W1 * Lh * Lh / 2, 1e-4);
    EXPECT_NEAR(w.s.slabLoadShear[kPositionC], W1 * Lh, 1e-4);
    const double diff = double(w.s.slabLoadMoment[kPositionC]) - w.s.slabReactionMoment[kPositionC];
    // The section moment is the load moment less the reaction moment, taken as a magnitude and
    // converted from kN·m to N·cm by 1e5.
    EXPECT_NEAR(w.s.sectionMoment[kPositionC], 1e5 * std::fabs(diff), 1);
}

// The counted vertical components, 12 + 3 = 15 kN/m, act as a point load at the heel end.
TEST(SlabForces, CountedVerticalEarthPressureRestsOnTheHeelEnd) {
    Wall w;
    w.forces(kPositionC);
    const float m1C = w.s.slabLoadMoment[kPositionC], s1C = w.s.slabLoadShear[kPositionC];
    w.forces(kPositionD);
    const float m1D = w.s.slabLoadMoment[kPositionD], s1D = w.s.slabLoadShear[kPositionD];
    w.r.countedActiveVertical = 12;
    w.r.countedSurchargeVertical = 3;
    w.forces(kPositionC);
    // From C the arm is the whole heel, 1.8 m, giving +27.
    EXPECT_NEAR(w.s.slabLoadMoment[kPositionC], m1C + 15 * 1.8, 1e-3);
    EXPECT_NEAR(w.s.slabLoadShear[kPositionC], s1C + 15, 1e-4);
    w.forces(kPositionD);
    // From D at mid-heel the arm is 0.9 m, giving +13.5. The shear gains the full 15 at both
    // positions.
    EXPECT_NEAR(w.s.slabLoadMoment[kPositionD], m1D + 15 * 0.9, 1e-3);
    EXPECT_NEAR(w.s.slabLoadShear[kPositionD], s1D + 15, 1e-4);
    // The toe carries none of it.
    w.forces(kPositionE);
    // E is computed with the components set and then without them; the equal results show the toe
    // ignores them.
    const float m1E = w.s.slabLoadMoment[kPositionE];
    w.r.countedActiveVertical = w.r.countedSurchargeVertical = 0;
    w.forces(kPositionE);
    EXPECT_EQ(w.s.slabLoadMoment[kPositionE], m1E);
}

// With the cap on, C's moment is the smaller of its own and B's. forces(kPositionC) does not
// recompute B, so the hand-set value is the one read.
TEST(SlabForces, HeelMomentCapAtTheStemBase) {
    Wall w;
    w.forces(kPositionC);
    const float uncapped = w.s.sectionMoment[kPositionC];
    w.c.heelMomentCap = true;
    // Twice the uncapped value leaves C as computed; half of it caps C to that half.
    for (float b : {uncapped * 2, uncapped / 2}) {
        w.s.sectionMoment[kPositionB] = b;
        w.forces(kPositionC);
        EXPECT_EQ(w.s.sectionMoment[kPositionC], std::min(b, uncapped));
    }
    // This shear comes from the last capped run and has to equal the uncapped run's.
    const float shear = w.s.sectionShear[kPositionC];
    w.c.heelMomentCap = false;
    w.forces(kPositionC);
    EXPECT_EQ(w.s.sectionShear[kPositionC], shear);  // the shear is never capped
}

// ---------------------------------------------------------------------------------------------
// Stem

TEST(StemForces, SurchargeReducedByFiveNeverNegative) {
    for (float q : {3.0f, 5.0f}) {
        Wall w;
        w.g.backSurcharge = q;
        w.c.reduceBackSurchargeBy5 = true;
        for (DesignPosition p : {kPositionA, kPositionB}) {
            w.forces(p);
            EXPECT_EQ(w.s.stemSurchargePressure[p], 0.0f) << q;
        }
    }
    Wall w;
    w.c.reduceBackSurchargeBy5 = true;
    w.forces(kPositionB);
    // δ is dc.sectionWallFrictionAngle, 15°. At B: 3.35 m retained × (10 − 5) × 0.333 × cos(θ + δ)
    // ≈ 5.34 kN/m.
    const double c = std::cos((w.s.stemBackFaceAngle + 15) * 3.14159 / 180);
    EXPECT_NEAR(w.s.stemSurchargePressure[kPositionB], 3.35 * 5 * 0.333 * c, 1e-5);
}

// The fence adds 1 kN/m at its top: shear rises by 1000 N/m and moment by 1e5 × the arm from the
// section to the fence top.
TEST(StemForces, FenceAddsOneKilonewtonAndSeismicEarthPressureEqualsNormalWithoutFence) {
    for (DesignPosition p : {kPositionA, kPositionB}) {
        Wall w;
        w.forces(p);
        const float m = w.s.sectionMoment[p], s = w.s.sectionShear[p];
        w.c.fencePresent = true;
        w.g.fenceHeight = 1.2f;
        w.forces(p);
        EXPECT_FLOAT_EQ(w.s.sectionShear[p], s + 1000) << p;
        // A sits 3.55 / 2 = 1.775 m below the stem top, so its arm is 2.975 m; B is 3.55 m down,
        // with an arm of 4.75 m.
        const double arm = p == kPositionA ? 3.55 / 2 + 1.2 : 3.55 + 1.2;
        EXPECT_NEAR(w.s.sectionMoment[p], m + 1e5 * arm, 1) << p;
        // Under the seismic earth-pressure method with the same KA text, the fence load drops out
        // and both forces equal the plain normal values m and s exactly.
        w.c.calculationCase = CalculationCase::seismic;
        w.c.seismicLoadMethod = SeismicLoadMethod::seismicEarthPressure;
        w.forces(p);
        EXPECT_EQ(w.s.sectionMoment[p], m) << p;
        EXPECT_EQ(w.s.sectionShear[p], s) << p;
    }
}

TEST(StemForces, SurchargeInertiaIsTheBackSurchargeLoad) {
    // q 10 kN/m2 over 2.2 m, Kh 0.2: 4.4 kN/m more shear at both stem positions. Without a height
    // (empty box) the force still acts, with arm −t at B and 0 at A.
    for (float hq : {4.0f, 0.0f}) {
        for (DesignPosition p : {kPositionA, kPositionB}) {
            Wall w;
            w.c.calculationCase = CalculationCase::seismic;
            w.c.seismicLoadMethod = SeismicLoadMethod::inertiaPlusNormalPressure;
            w.dc.horizontalSeismicCoefficient = 0.2f;
            // Kh × 22 kN/m = 4.4 kN/m is the surcharge inertia the tick adds.
            w.r.backSurchargeLoad = 22;
            // At B the backfill inertia uses this area: 0.2 × 5 × 18 = 18 kN/m more. At A the
            // engine's own block area over A is used instead.
            w.r.partArea[stability::kBackfill] = 5;
            w.r.partCentroidY[stability::kBackfill] = 2;
            w.s.sectionSurchargeInertiaHeight = hq;
            w.forces(p);
            // The forces without the tick come first, so the difference isolates what the tick
            // brings: the surcharge and backfill inertia together.
            const float withoutM = w.s.sectionMoment[p], withoutS = w.s.sectionShear[p];
            w.c.stemSurchargeInertia = true;
            w.forces(p);
            const double soil = p == kPositionA ? w.s.backfillBlockArea : 5.0;
            const double soilArm = w.s.backfillArm[p];
            EXPECT_NEAR(w.s.sectionShear[p] - withoutS, 1e3 * (4.4 + 0.2 * soil * 18), 0.05)
                << p << " " << hq;
            // A lies 3.55/2 − 0.2 = 1.575 m below the back ground. Its arm scales that depth by hq
            // over the 3.35 + 0.45 = 3.8 m of stem and slab.
            const double hA = 3.55 / 2 - 0.2;
            // With hq = 4 the arms are about 1.658 m at A and 3.55 m at B.
            const double surchargeArm = p == kPositionA ? hA * hq / (3.35 + 0.45) : hq - 0.45;
            EXPECT_NEAR(w.s.sectionMoment[p] - withoutM,
                        1e5 * (4.4 * surchargeArm + 0.2 * soil * 18 * soilArm), 5)
                << p << " " << hq;
        }
    }
    // The member run reads the height from its box: empty is 0.
    Wall w;
    // memberRun reads the height from the text, so the empty box overwrites the stored 3 with 0.
    w.c.surchargeInertiaHeightText = "";
    w.s.sectionSurchargeInertiaHeight = 3;
    memberRun(kPositionA, {2, "60", ""}, w.c, w.records());
    EXPECT_EQ(w.s.sectionSurchargeInertiaHeight, 0.0f);
}

// A stem standing well above the back ground: the exposed height 0.5 m, the stem top 1.0 m above the
// back ground (hr 0.85 m, A 0.075 m above the ground). No soil lies over A, so neither the earth
// pressure nor the surcharge's pressure loads it, and nothing turns a force negative; the fence and
// the stem's own inertia still act. A negative depth made the shear at A −487 N/m on such a wall.
struct AboveGroundCase {
    // p is A or B. Embedment and slab set the retained height, 0.5 + embedment − slab. inertia,
    // when set, makes the case seismic with the surcharge tick on.
    const char* name;
    DesignPosition p;
    float embedment, slab;  // m; a slab thicker than the ground's height puts B above it too
    bool fence;
    std::optional<SeismicLoadMethod> inertia;
};

class StemAboveTheGround : public ::testing::TestWithParam<AboveGroundCase> {};

TEST_P(StemAboveTheGround, CarriesNoSoilAndNoNegativeForce) {
    const AboveGroundCase& k = GetParam();
    Wall w;
    w.g.exposedHeight = 0.5f;
    w.g.embedmentDepth = k.embedment;
    w.g.slabThicknessAtStem = k.slab;
    w.g.stemTopAboveGround = 1.0f;
    w.g.fenceHeight = 1.2f;
    w.derive();
    // A sits (1 + hr)/2 below the stem top, so it is above the ground when hr < 1.0. B is above
    // the ground when hr is negative: 0.5 + 0.1 − 0.7 = −0.1.
    ASSERT_LT(w.g.stemRetainedHeight, k.p == kPositionA ? w.g.stemTopAboveGround : 0.0f);
    w.c.fencePresent = k.fence;
    if (k.inertia) {
        w.c.calculationCase = CalculationCase::seismic;
        w.c.seismicLoadMethod = *k.inertia;
        w.c.stemSurchargeInertia = true;
        w.s.sectionSurchargeInertiaHeight = 2;
        w.dc.horizontalSeismicCoefficient = 0.2f;
        w.r.backSurchargeLoad = 22;
    }
    // The soil over the position is clamped to 0 rather than given as a negative depth.
    EXPECT_EQ(soilHeightAbove(k.p, w.g), 0.0);
    w.forces(k.p);
    EXPECT_EQ(w.s.stemEarthPressure[k.p], 0.0f);
    EXPECT_EQ(w.s.stemSurchargePressure[k.p], 0.0f);
    EXPECT_GE(w.s.sectionMoment[k.p], 0.0f);
    EXPECT_GE(w.s.sectionShear[k.p], 0.0f);
    // Hs is the stem height: 1.0 + 0.85 = 1.85 m in the middle cases and 1.0 − 0.1 = 0.9 m in the
    // base cases.
    const double Hs = static_cast<double>(w.g.stemTopAboveGround) + w.g.stemRetainedHeight;
    if (k.fence) {
        // The fence load alone, 1 kN/m at the fence top.
        const double arm = k.p == kPositionA ? Hs / 2 + 1.2 : Hs + 1.2;
        // At A the arm is 1.85 / 2 + 1.2 = 2.125 m, giving 212500 N·cm/m; at B it is 0.9 + 1.2 =
        // 2.1 m.
        EXPECT_NEAR(w.s.sectionMoment[k.p], 1e5 * arm, 0.05);
        EXPECT_EQ(w.s.sectionShear[k.p], 1000.0f);
    } else if (k.inertia) {
        // The stem above A and the surcharge load (Kh·Wq = 4.4 kN/m), with no soil block over A
        // and no arm for the surcharge load, which acts at the ground.
        EXPECT_EQ(w.s.backfillBlockArea, 0.0f);
        const double WA = w.s.stemWeight[kPositionA];
        // Only the stem's weight over A has an arm; the 4.4 kN/m adds to the shear alone.
        EXPECT_NEAR(w.s.sectionShear[k.p], 1e3 * (0.2 * WA + 4.4), 0.01);
        EXPECT_NEAR(w.s.sectionMoment[k.p], 1e5 * 0.2 * WA * w.s.stemWeightArm[kPositionA], 0.05);
    } else {
        // With neither fence nor inertia nothing loads the stem, and both forces are exactly 0.
        EXPECT_EQ(w.s.sectionMoment[k.p], 0.0f);
        EXPECT_EQ(w.s.sectionShear[k.p], 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StemAboveTheGround,
    ::testing::Values(AboveGroundCase{"MiddleNormal", kPositionA, 0.8f, 0.45f, false, std::nullopt},
                      AboveGroundCase{"MiddleFence", kPositionA, 0.8f, 0.45f, true, std::nullopt},
                      AboveGroundCase{"MiddleInertia", kPositionA, 0.8f, 0.45f, false,
                                      SeismicLoadMethod::inertiaPlusNormalPressure},
                      AboveGroundCase{"BaseNormal", kPositionB, 0.1f, 0.7f, false, std::nullopt},
                      AboveGroundCase{"BaseFence", kPositionB, 0.1f, 0.7f, true, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StemForces, ArmsOfEmptySumsAreZero) {
    // A stem without width above A (no top width, no batters) has no weight and no arm; a backfill
    // block without height (A at the ground level: hs = hr) none either.
    Wall w;
    w.g.stemTopWidth = 0;
    w.g.frontBatter = 0;
    w.g.stemBottomWidth = 0;
    w.g.heelLength = 1.8f;
    w.g.exposedHeight = 2.0f;
    w.g.embedmentDepth = 0.45f;
    w.g.stemTopAboveGround = 2.0f;
    w.g.slabThicknessAtStem = 0.45f;
    w.derive();
    // The retained height 2 + 0.45 − 0.45 = 2 m equals the 2 m the stem rises above the ground,
    // which puts A of the 4 m stem exactly at ground level.
    ASSERT_FLOAT_EQ(w.g.stemRetainedHeight, w.g.stemTopAboveGround);
    w.c.calculationCase = CalculationCase::seismic;
    w.c.seismicLoadMethod = SeismicLoadMethod::inertiaPlusSeismicPressure;
    w.c.stemSurchargeInertia = true;
    w.dc.horizontalSeismicCoefficient = 0.2f;
    // The arms are preset to 9 and must come back as 0, neither a leftover 9 nor the result of
    // 0/0.
    w.s.stemWeightArm[kPositionA] = 9;
    w.s.backfillArm[kPositionA] = 9;
    w.s.stemWeightArm[kPositionB] = 9;
    w.forces(kPositionA);
    EXPECT_EQ(w.s.stemWeight[kPositionA], 0.0f);
    EXPECT_EQ(w.s.stemWeightArm[kPositionA], 0.0f);
    EXPECT_EQ(w.s.backfillArm[kPositionA], 0.0f);
    EXPECT_TRUE(std::isfinite(w.s.sectionMoment[kPositionA]));
    w.forces(kPositionB);
    EXPECT_EQ(w.s.stemWeightArm[kPositionB], 0.0f);
    EXPECT_TRUE(std::isfinite(w.s.sectionMoment[kPositionB]));
}

// ---------------------------------------------------------------------------------------------
// Key

TEST(KeyForces, PassivePressureOnTheFaceUnderEitherStandard) {
    for (auto standard : {DesignStandard::residentialLand, DesignStandard::roadEarthwork}) {
        Wall w;
        w.c.standard = standard;
        w.g.keyHeight = 0.5f;
        // 40 kN/m2 over the 0.5 m key gives a shear of 20 kN/m and a moment of 20 × 0.25 = 5
        // kN·m/m, i.e. 500000 N·cm/m, under both standards.
        w.r.keyPassivePressure = 40;
        w.r.keyShearResistance = 333;  // a force, not the key's load
        w.forces(kPositionG);
        EXPECT_EQ(w.s.sectionMoment[kPositionG], 500000.0f);
        EXPECT_EQ(w.s.sectionShear[kPositionG], 20000.0f);
    }
    Wall w;
    // With no standard chosen, G keeps the 7 set before.
    w.c.standard.reset();
    w.g.keyHeight = 0.5f;
    w.r.keyPassivePressure = 40;
    w.s.sectionMoment[kPositionG] = 7;
    w.forces(kPositionG);
    EXPECT_EQ(w.s.sectionMoment[kPositionG], 7.0f);
}

// No passive pressure (no stability check with the key has given one): a key that bears on
// nothing. The run names the pressure rather than end in "no bars required", and G keeps its forces.
TEST(KeyForces, WithoutPassivePressureTheRunNamesIt) {
    for (auto standard : {DesignStandard::residentialLand, DesignStandard::roadEarthwork}) {
        Wall w;
        w.c.standard = standard;
        w.g.keyHeight = 0.5f;
        // A passive pressure of 0 ends the run with a CalcError naming the key's passive pressure,
        // and G's moment is not written.
        w.r.keyPassivePressure = 0;
        w.r.keyShearResistance = 333;
        w.s.sectionMoment[kPositionG] = 7;
        try {
            memberRun(kPositionG, {2, "60", ""}, w.c, w.records());
            ADD_FAILURE() << "no message";
        } catch (const platform::CalcError& e) {
            EXPECT_EQ(e.quantity(), "突起の受働土圧");
        }
        EXPECT_EQ(w.s.sectionMoment[kPositionG], 7.0f);
    }
}

// ---------------------------------------------------------------------------------------------
// Bar selection

TEST(BarSelection, DepthLeverArmAndSpacing) {
    Wall w;
    w.setUp();
    w.s.sectionMoment[kPositionC] = 2.5e6f;
    w.s.sectionShear[kPositionC] = 1e4f;
    // selectBar reads the thickness from the geometry, so the 0.4 m set after setUp gives the 40
    // cm section.
    w.g.slabThicknessAtStem = 0.4f;
    selectBar(kPositionC, {2, "60", ""}, w.c, w.records());  // "  D13"
    EXPECT_FLOAT_EQ(w.s.sectionThickness[kPositionC], 40);
    EXPECT_FLOAT_EQ(w.s.effectiveDepth[kPositionC], 33.35f);
    EXPECT_FLOAT_EQ(w.s.leverArm[kPositionC], 7.0f / 8 * 33.35f);
    // at = M / (100 σsa j d) with j = 7/8: 2.5e6 / (100 × 176 × 29.18) ≈ 4.868 cm2. 4.868 / 1.267
    // ≈ 3.84 bars per metre, a spacing ≈ 260 mm.
    const double at = 2.5e6 / (100 * 176 * (7.0 / 8 * 33.35));
    EXPECT_NEAR(w.s.requiredSteelArea[kPositionC], at, 1e-4);
    EXPECT_NEAR(w.s.barsForBending[kPositionC], at / 1.267, 1e-4);
    EXPECT_EQ(w.s.barsRequired[kPositionC], w.s.barsForBending[kPositionC]);
    EXPECT_NEAR(w.s.computedSpacing[kPositionC], 1000 / (at / 1.267), 1e-2);
}

TEST(BarSelection, BondGovernsWhenItNeedsMoreBars) {
    Wall w;
    w.setUp();
    // A small moment with a large shear makes bond ask for more bars; the required count and the
    // spacing follow it.
    w.s.sectionMoment[kPositionA] = 1e5f;
    w.s.sectionShear[kPositionA] = 8e4f;
    selectBar(kPositionA, {4, "60", ""}, w.c, w.records());
    ASSERT_GT(w.s.barsForBond[kPositionA], w.s.barsForBending[kPositionA]);
    EXPECT_EQ(w.s.barsRequired[kPositionA], w.s.barsForBond[kPositionA]);
    EXPECT_FLOAT_EQ(w.s.computedSpacing[kPositionA], 1000 / w.s.barsForBond[kPositionA]);
}

TEST(BarSelection, SpacingLabelIsCutDown) {
    // The caption truncates: 1000 / 5.33 ≈ 187.6 shows "187" and 249.99 shows "249".
    EXPECT_EQ(computedSpacingCaption(1000 / 5.33f), "187");
    EXPECT_EQ(computedSpacingCaption(250.0f), "250");
    EXPECT_EQ(computedSpacingCaption(249.99f), "249");
}

// A position with neither moment nor shear needs no bars by calculation: its run ends with no spacing
// bounding the design's (the row says so), and the stress check at the spacing designed finds no
// stress. The run used to end on a calculation failure, so the section could never be judged.
TEST(BarSelection, APositionWithoutLoadNeedsNoBars) {
    struct Case {
        const char* name;
        void (*wall)(Wall&);
    };
    // Case 1 puts A above the back ground, as in the stem tests. Case 2 keeps the default wall
    // with a KA of 0, so neither earth nor surcharge pressure reaches A.
    for (const Case& k : {Case{"the stem's middle 0.075 m above the back ground",
                               [](Wall& w) {
                                   w.g.exposedHeight = 0.5f;
                                   w.g.embedmentDepth = 0.8f;
                                   w.g.stemTopAboveGround = 1.0f;
                                   w.derive();
                               }},
                          Case{"a KA of 0", [](Wall& w) { w.c.sectionKAText = "0"; }}}) {
        SCOPED_TRACE(k.name);
        Wall w;
        k.wall(w);
        const RowInput row{4, "60", "250"};
        memberRun(kPositionA, row, w.c, w.records());
        EXPECT_EQ(w.s.sectionMoment[kPositionA], 0);
        EXPECT_EQ(w.s.sectionShear[kPositionA], 0);
        EXPECT_EQ(w.s.requiredSteelArea[kPositionA], 0);
        EXPECT_EQ(w.s.requiredBarPerimeter[kPositionA], 0);
        EXPECT_EQ(w.s.barsRequired[kPositionA], 0);
        EXPECT_TRUE(noBarsRequired(w.s.computedSpacing[kPositionA]));
        EXPECT_EQ(computedSpacingCaption(w.s.computedSpacing[kPositionA]), "不要");
        // The stress check at the designed 250 mm still runs, finding every stress 0 and no NG.
        const StressVerdict v = checkStresses(kPositionA, row, w.c, w.records());
        EXPECT_FALSE(v.ng());
        EXPECT_EQ(v.concreteCaption, "0.000");
        EXPECT_EQ(v.steelCaption, "0.000");
        EXPECT_EQ(v.shearCaption, "0.000");
    }
}

TEST(BarSelection, NoBarNoDepthOrForcesBelowNoneAreACalculationFailure) {
    struct Case {
        const char* name;
        int row;
        float moment, shear, thickness;
    };
    // Each case fails with a CalcError: bar row −1; negative forces asking for fewer than no bars;
    // a negative moment alone; or a 0.06 m slab that the 60 mm cover leaves without depth.
    for (const Case& k : {Case{"no bar looked up", -1, 1e5f, 1e4f, 0.45f},
                          Case{"forces asking for fewer than no bars", 2, -1e5f, -1e4f, 0.45f},
                          Case{"a moment below 0 without shear", 2, -1e5f, 0, 0.45f},
                          Case{"no effective depth", 2, 1e5f, 1e4f, 0.06f}}) {
        Wall w;
        w.setUp();
        w.g.slabThicknessAtStem = k.thickness;
        w.s.sectionMoment[kPositionE] = k.moment;
        w.s.sectionShear[kPositionE] = k.shear;
        // 123 sits where a failed selection would write, and it must survive the failure.
        w.s.computedSpacing[kPositionE] = 123;
        EXPECT_THROW(selectBar(kPositionE, {k.row, "60", ""}, w.c, w.records()), platform::CalcError)
            << k.name;
        EXPECT_EQ(w.s.computedSpacing[kPositionE], 123.0f) << k.name;
    }
}

// A member run that fails after its set-up and force part have computed leaves every record as it
// was: not the moment, the depth, the bar, the KA or the steel stress of the failed attempt.
TEST(MemberRun, ARunThatFailsStoresNothing) {
    struct Case {
        const char* name;
        int bar;
        const char* cover;
        const char* ka;
    };
    for (const Case& k : {Case{"a cover that leaves no depth", 2, "420", "0.333"},
                          Case{"a bar too large for its cover", 20, "410", "0.333"},
                          Case{"a KA below 0 asks for no bars", 2, "60", "-1"}}) {
        SCOPED_TRACE(k.name);
        Wall w;
        w.c.standard = DesignStandard::residentialLand;
        // A first run that succeeds supplies the stored values the failed run is compared with.
        memberRun(kPositionA, {4, "60", ""}, w.c, w.records());
        const SectionDesign before = w.s;
        const float steel = w.dc.allowableSteelStress, axis = w.r.neutralAxisDistance;
        w.c.sectionKAText = k.ka;
        w.dc.allowableSteelStressLong = 170;  // what the failed run's steel-stress rule would store
        EXPECT_THROW(memberRun(kPositionA, {k.bar, k.cover, ""}, w.c, w.records()), platform::CalcError);
        EXPECT_EQ(w.s.sectionKA, before.sectionKA);
        EXPECT_EQ(w.s.sectionMoment[kPositionA], before.sectionMoment[kPositionA]);
        EXPECT_EQ(w.s.sectionShear[kPositionA], before.sectionShear[kPositionA]);
        EXPECT_EQ(w.s.coverThickness[kPositionA], before.coverThickness[kPositionA]);
        EXPECT_EQ(w.s.effectiveDepth[kPositionA], before.effectiveDepth[kPositionA]);
        EXPECT_EQ(w.s.barName[kPositionA], before.barName[kPositionA]);
        EXPECT_EQ(w.s.barArea[kPositionA], before.barArea[kPositionA]);
        EXPECT_EQ(w.s.computedSpacing[kPositionA], before.computedSpacing[kPositionA]);
        EXPECT_EQ(w.s.stemEarthPressure[kPositionA], before.stemEarthPressure[kPositionA]);
        EXPECT_EQ(w.dc.allowableSteelStress, steel);
        EXPECT_EQ(w.r.neutralAxisDistance, axis);
    }
}

TEST(SteelStressRule, ResidentialNormalLargeBarsNeverRaiseTheTypedValue) {
    struct Case {
        DesignStandard standard;
        CalculationCase calc;
        float typedLong, barArea;
        std::optional<float> expected;
    };
    // Under the residential standard in the normal case, a bar area above 5.067 cm2 lowers the
    // long-term value to 195 but never raises it. Typed 200 gives 195 and typed 176 stays 176; at
    // 5.067 exactly, the typed 200 stands.
    const Case cases[] = {
        {DesignStandard::residentialLand, CalculationCase::normal, 200, 5.067f, 200.0f},  // D25
        {DesignStandard::residentialLand, CalculationCase::normal, 200, 5.745f, 195.0f},  // D25,D29
        {DesignStandard::residentialLand, CalculationCase::normal, 200, 13.4f, 195.0f},
        {DesignStandard::residentialLand, CalculationCase::normal, 176, 6.424f, 176.0f},  // D29 typed low
        {DesignStandard::residentialLand, CalculationCase::normal, 176, 4.469f, 176.0f},
        {DesignStandard::residentialLand, CalculationCase::seismic, 200, 6.424f, std::nullopt},
        {DesignStandard::roadEarthwork, CalculationCase::normal, 200, 6.424f, std::nullopt},
    };
    for (const Case& k : cases) {
        conditions::DesignConditions dc;
        dc.allowableSteelStressLong = k.typedLong;
        dc.allowableSteelStress = 300;
        SectionChoices c;
        c.standard = k.standard;
        c.calculationCase = k.calc;
        // nullopt means no rule applies, as in the seismic case or under the road standard.
        // applyPositionSteelStress then leaves the 300 in allowableSteelStress.
        EXPECT_EQ(positionSteelStress(dc, c, k.barArea), k.expected) << k.barArea;
        applyPositionSteelStress(dc, c, k.barArea);
        EXPECT_EQ(dc.allowableSteelStress, k.expected.value_or(300.0f)) << k.barArea;
    }
}

// ---------------------------------------------------------------------------------------------
// Stress check

// The worked section: D13 at 250 mm, d = 333.5 mm, M = 5·10^6 N·cm/m, S = 5·10^4 N/m.
Wall workedSection(DesignStandard standard) {
    Wall w;
    w.c.standard = standard;
    w.s.effectiveDepth[kPositionB] = 33.35f;
    w.s.barArea[kPositionB] = 1.267f;
    w.s.sectionMoment[kPositionB] = 5e6f;
    w.s.sectionShear[kPositionB] = 5e4f;
    w.dc.allowableConcreteCompression = 7;
    w.dc.allowableSteelStress = 400;
    w.dc.allowableSteelStressLong = 400;
    w.dc.allowableConcreteShear = 0.23f;
    return w;
}

TEST(StressCheck, WorkedSection) {
    struct Case {
        DesignStandard standard;
        double tau;
    };
    for (const Case& k :
         {Case{DesignStandard::residentialLand, 0.160}, Case{DesignStandard::roadEarthwork, 0.150}}) {
        Wall w = workedSection(k.standard);
        const StressVerdict v = checkStresses(kPositionB, {2, "60", "250"}, w.c, w.records());
        const auto& s = w.s;
        // As = 1.267 cm2 × 1000 / 250 = 506.8 mm2 per metre; p = 506.8 / (1000 × 333.5).
        EXPECT_EQ(s.designSpacing[kPositionB], 250.0f);
        EXPECT_NEAR(s.steelRatio[kPositionB] * 1000 * 333.5, 506.8, 1e-3);
        // j = 1 − k/3 = 1 − 0.1919/3 = 0.9360.
        EXPECT_NEAR(s.neutralAxisRatio[kPositionB], 0.1919, 5e-5);
        EXPECT_NEAR(s.leverArmRatio[kPositionB], 0.9360, 5e-5);
        // σc = 2M / (k j b d²) = 1e8 / (0.1919 × 0.936 × 1000 × 333.5²) ≈ 5.005 N/mm2, with M in
        // N·mm. σs = M / (As j d) ≈ 316.0.
        EXPECT_EQ(v.concreteCaption, "5.005");
        EXPECT_EQ(v.steelCaption.substr(0, 5), "316.0");
        // τ is S / (b j d) ≈ 0.160 under the residential standard and S / (b d) ≈ 0.150 under the
        // road standard.
        EXPECT_NEAR(s.shearStress[kPositionB], k.tau, 5e-4);
        EXPECT_EQ(s.concreteStress[kPositionB], 5.005f);
        EXPECT_FALSE(v.ng());
        if (k.standard == DesignStandard::roadEarthwork) {
            EXPECT_NEAR(s.providedSteelArea[kPositionB], 506.8, 1e-3);
            // d = 333.5 mm interpolates to 1.4 − 0.4 × 33.5 / 700 ≈ 1.381. pt = 0.152 %
            // interpolates to 0.7 + 0.2 × 0.5196 ≈ 0.804.
            EXPECT_NEAR(s.effectiveDepthFactor[kPositionB], 1.381, 5e-4);
            EXPECT_NEAR(s.tensionSteelRatio[kPositionB], 0.15196, 5e-5);
            EXPECT_NEAR(s.steelRatioFactor[kPositionB], 0.804, 5e-4);
            EXPECT_FLOAT_EQ(s.allowableShearCorrected[kPositionB],
                            0.23f * s.effectiveDepthFactor[kPositionB] * s.steelRatioFactor[kPositionB]);
        }
    }
}

TEST(StressCheck, VerdictJudgesTheShownValuesAndEqualityPasses) {
    struct Case {
        const char* name;
        float sigmaCa, sigmaSa, tauA;
        bool concrete, steel, shear;
    };
    // Each stress is judged as its three-decimal caption shows it, and equality passes. A computed
    // 5.00497 shows 5.005 and passes against 5.005, but fails against 5.0049.
    const Case cases[] = {
        {"σc shown 5.005 against 5.005 passes", 5.005f, 400, 1, false, false, false},
        {"σc shown 5.005 against 5.0049 fails", 5.0049f, 400, 1, true, false, false},
        {"σc 5.00497 shows 5.005 and passes against 5.005", 5.005f, 400, 1, false, false, false},
        {"σs fails", 7, 316, 1, false, true, false},
        {"τc shown 0.160 against 0.16 passes", 7, 400, 0.16f, false, false, false},
        {"τc fails", 7, 400, 0.159f, false, false, true},
    };
    for (const Case& k : cases) {
        Wall w = workedSection(DesignStandard::residentialLand);
        w.dc.allowableConcreteCompression = k.sigmaCa;
        w.dc.allowableSteelStress = w.dc.allowableSteelStressLong = k.sigmaSa;
        w.dc.allowableConcreteShear = k.tauA;
        const StressVerdict v = checkStresses(kPositionB, {2, "60", "250"}, w.c, w.records());
        EXPECT_EQ(v.concreteFails, k.concrete) << k.name;
        EXPECT_EQ(v.steelFails, k.steel) << k.name;
        EXPECT_EQ(v.shearFails, k.shear) << k.name;
        // ng() is true when any of the three verdicts fails.
        EXPECT_EQ(v.ng(), k.concrete || k.steel || k.shear) << k.name;
    }
}

TEST(StressCheck, RoadShearFailsAloneOnTheCorrectedAllowable) {
    Wall w = workedSection(DesignStandard::roadEarthwork);
    w.dc.allowableConcreteShear = 0.13f;  // τca = 0.13 × 1.381 × 0.804 ≈ 0.144 < 0.150
    const StressVerdict v = checkStresses(kPositionB, {2, "60", "250"}, w.c, w.records());
    // σc and σs still pass against 7 and 400; only the corrected shear allowable fails.
    EXPECT_FALSE(v.concreteFails);
    EXPECT_FALSE(v.steelFails);
    EXPECT_TRUE(v.shearFails);
}

TEST(StressCheck, NoSpacingNoDepthOrNoBarIsACalculationFailure) {
    struct Case {
        const char* name;
        const char* spacing;
        float depth, area;
    };
    // A spacing of 0, a negative or empty spacing, no depth or no bar area each throw, and the 1.5
    // stored before stays in concreteStress.
    for (const Case& k :
         {Case{"spacing 0", "0", 33.35f, 1.267f}, Case{"spacing negative", "-100", 33.35f, 1.267f},
          Case{"empty spacing", "", 33.35f, 1.267f}, Case{"no depth", "250", 0, 1.267f},
          Case{"no bar", "250", 33.35f, 0}}) {
        Wall w = workedSection(DesignStandard::residentialLand);
        w.s.effectiveDepth[kPositionB] = k.depth;
        w.s.barArea[kPositionB] = k.area;
        w.s.concreteStress[kPositionB] = 1.5f;
        EXPECT_THROW(checkStresses(kPositionB, {2, "60", k.spacing}, w.c, w.records()), platform::CalcError)
            << k.name;
        EXPECT_EQ(w.s.concreteStress[kPositionB], 1.5f) << k.name;
    }
}

TEST(StressCheck, EffectiveDepthAndSteelRatioFactors) {
    struct Point {
        double x, factor;
    };
    // The effective depth is in mm. The factor is 1.4 up to 300 and 0.5 from 10000, linear between
    // the listed points, e.g. 650 → 1.2 and 1500 → 0.925.
    for (const Point& p : {Point{200, 1.4}, Point{300, 1.4}, Point{650, 1.2}, Point{1000, 1.0},
                           Point{1500, 0.925}, Point{3000, 0.7}, Point{4000, 0.65}, Point{5000, 0.6},
                           Point{7500, 0.55}, Point{10000, 0.5}, Point{20000, 0.5}}) {
        EXPECT_NEAR(effectiveDepthFactor(p.x), p.factor, 1e-12) << "d " << p.x;
    }
    // pt is in percent. The factor is 0.7 up to 0.1 and 1.5 from 1.0, linear between, e.g. 0.25 →
    // 0.95.
    for (const Point& p :
         {Point{0.05, 0.7}, Point{0.1, 0.7}, Point{0.15, 0.8}, Point{0.2, 0.9}, Point{0.25, 0.95},
          Point{0.3, 1.0}, Point{0.5, 1.2}, Point{0.75, 1.35}, Point{1.0, 1.5}, Point{2.5, 1.5}}) {
        EXPECT_NEAR(steelRatioFactor(static_cast<float>(p.x)), p.factor, 1e-6) << "pt " << p.x;
    }
}

// ---------------------------------------------------------------------------------------------
// Section KA

TEST(SectionKA, TheDesignFormulasWithTheStemBackFace) {
    conditions::DesignConditions dc;
    dc.backfillFrictionAngle = 30;
    dc.backSlopeAngle = 10;
    dc.sectionWallFrictionAngle = 15;
    dc.stabilityWallFrictionAngle = 20;
    dc.horizontalSeismicCoefficient = 0.2f;
    SectionChoices c;
    c.calculationCase = CalculationCase::normal;
    SectionDesign s;
    // With the back face at 0°, the section KA equals the Coulomb KA computed with the section's
    // 15° wall friction in place of the stability check's 20°.
    computeSectionKA(c, dc, s);
    conditions::DesignConditions plain = dc;
    plain.stabilityWallFrictionAngle = 15;
    conditions::computeCoulombKA(plain);
    EXPECT_EQ(s.sectionKA, plain.activePressureCoefficient);  // θ = 0: the design-conditions value
    const float vertical = s.sectionKA;
    s.stemBackFaceAngle = 3;
    computeSectionKA(c, dc, s);
    // A back face leaning 3° back raises KA, and the normal case leaves the seismic composite
    // angle at 0.
    EXPECT_GT(s.sectionKA, vertical);  // a back face leaning back takes more pressure
    EXPECT_EQ(dc.seismicCompositeAngle, 0.0f);
    // Mononobe-Okabe writes the composite angle; with nothing chosen nothing is computed.
    c.calculationCase = CalculationCase::seismic;
    c.seismicLoadMethod = SeismicLoadMethod::seismicEarthPressure;
    computeSectionKA(c, dc, s);
    // The seismic earth-pressure method writes atan(Kh) = atan(0.2) ≈ 11.31° into dc and raises
    // the KA.
    EXPECT_NEAR(dc.seismicCompositeAngle, std::atan(0.2) * 180 / 3.14159, 1e-4);
    EXPECT_GT(s.sectionKA, vertical);
    const float seismicKA = s.sectionKA;
    c.seismicLoadMethod.reset();
    // In the seismic case with no method chosen, sectionKA keeps the previous seismic value.
    computeSectionKA(c, dc, s);
    EXPECT_EQ(s.sectionKA, seismicKA);
    // Slope steeper than the friction angle: no root term.
    dc.backSlopeAngle = 35;
    c.calculationCase = CalculationCase::normal;
    computeSectionKA(c, dc, s);
    // A 35° slope exceeds the 30° friction angle, and the term at index 4 is 0.
    EXPECT_EQ(s.sectionKATerm[4], 0.0f);
}

}  // namespace

namespace {

// A and B exist on every wall. In these cases C and E exist for any positive heel or toe, D and F
// appear at 1.0 but not at 0.9 or 0.999, and G appears for a key of 0.001.
TEST(DesignPositions, ExistByExactComparisons) {
    struct Case {
        float heel, toe, key;
        bool C, D, E, F, G;
    };
    const Case cases[] = {
        {0.5f, 0, 0, true, false, false, false, false},
        {1.0f, 1.0f, 0.3f, true, true, true, true, true},
        {0.9f, 0.999f, 0, true, false, true, false, false},
        {0, 2.0f, 0.001f, false, false, true, true, true},
    };
    for (const Case& k : cases) {
        stability::WallGeometry g;
        g.heelLength = k.heel;
        g.toeLength = k.toe;
        g.keyHeight = k.key;
        EXPECT_TRUE(positionExists(kPositionA, g));
        EXPECT_TRUE(positionExists(kPositionB, g));
        EXPECT_EQ(positionExists(kPositionC, g), k.C) << k.heel;
        EXPECT_EQ(positionExists(kPositionD, g), k.D) << k.heel;
        EXPECT_EQ(positionExists(kPositionE, g), k.E) << k.toe;
        EXPECT_EQ(positionExists(kPositionF, g), k.F) << k.toe;
        EXPECT_EQ(positionExists(kPositionG, g), k.G) << k.key;
    }
}

}  // namespace
