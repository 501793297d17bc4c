#pragma once

#include <array>
#include <string>
#include <type_traits>

namespace section {

// The seven design cross-sections; the index selects the slot of every per-position field.
enum DesignPosition : int {
    kPositionA = 0,  // stem, half the full stem height below its top
    kPositionB,      // stem base, at the top of the base slab
    kPositionC,      // heel at the stem back face
    kPositionD,      // heel at half its length
    kPositionE,      // toe at the stem front face
    kPositionF,      // toe at half its length
    kPositionG,      // root of the shear key
    kPositionCount
};

using PositionValues = std::array<float, kPositionCount>;

// How the ground reaction bears on slab portion p (C to F), as the forces take it and the member
// pages print it.
enum class SlabReaction {
    whole,          // the diagram covers the portion: its trapezoid
    fromFreeEnd,    // pressed at the portion's free end, the contact ends inside it: the triangle
    toFixedEnd,     // C pressed at the heel end, the contact ending exactly at the stem: the forces
                    // take the trapezoid, whose value there is 0; the page prints the same load as
                    // the triangle in contact
    fromZeroPoint,  // pressed at the other end, the contact reaches into the portion from its zero
                    // point: the triangle from there
    none,           // the contact does not reach the portion
};

// The allowable stresses of a position's stress check and its verdicts on the stresses stored.
struct StressLimits {
    float concrete = 0, steel = 0, shear = 0;
    bool concreteFails = false, steelFails = false, shearFails = false;
};

// All that the section calculation computes but the bar names (see SectionDesign): plain values, so
// that a member run saves and puts them back in one copy.
//
// Units: section lengths in cm, covers and spacings in mm, bar areas in cm2, moments in N·cm per
// metre of wall, shears in N per metre, stresses in N/mm2; the stem and slab terms stay in the units
// of the stability side (kN/m2, kN/m, kN·m/m, m).
struct SectionValues {
    // ---- Common values.
    float sectionKA = 0;                      // active earth pressure coefficient of the stem
    std::array<float, 6> groundReactionV{};   // V1..V6: toe end, stem back face, heel end,
                                              // stem front face, heel centre, toe centre (kN/m2)
    std::array<float, 4> slabLoadW{};         // W1..W4: heel at the stem, heel end, toe at the
                                              // stem, toe end (kN/m2, downward)
    float stemBackFaceAngleRad = 0;           // θ of the stem back face to the vertical
    float stemBackFaceAngle = 0;              // θ in degrees
    std::array<float, 8> sectionKATerm{};     // working terms of the computed section KA
    float sectionSurchargeInertiaHeight = 0;  // m above the base bottom

    // ---- Stem terms, slots A and B only.
    PositionValues stemEarthPressure{};      // PA above the position, kN/m
    PositionValues stemSurchargePressure{};  // ΔPA of the back surcharge above the position, kN/m
    PositionValues stemWeight{};             // stem above the position (seismic case), kN/m
    PositionValues stemWeightArm{};          // its centroid above the position (B: with the haunch), m
    float haunchWeight = 0;                  // B, kN/m
    float backfillBlockArea = 0;             // A: backfill between A's level and the ground, m2/m
    PositionValues backfillArm{};            // centroid above the position of the soil whose inertia
                                             // acts on the stem, m

    // ---- Forces.
    PositionValues sectionMoment{};       // design moment, N·cm/m
    PositionValues sectionShear{};        // design shear, N/m
    PositionValues slabLoadMoment{};      // C..F: M1 of the slab load, kN·m/m
    PositionValues slabReactionMoment{};  // C..F: M2 of the ground reaction, kN·m/m
    PositionValues slabLoadShear{};       // C..F: S1, kN/m
    PositionValues slabReactionShear{};   // C..F: S2, kN/m

    // ---- Section and bars, per position.
    PositionValues sectionThickness{};      // D, cm
    PositionValues coverThickness{};        // surface to bar surface, mm
    PositionValues coverToBarCentre{};      // cover plus the bar's centre offset, mm
    PositionValues effectiveDepth{};        // d, cm
    PositionValues leverArm{};              // j = 7/8 d, cm
    PositionValues requiredSteelArea{};     // cm2/m
    PositionValues requiredBarPerimeter{};  // cm/m
    PositionValues barArea{};               // cm2 per bar (mixed kinds: the mean)
    PositionValues barPerimeter{};          // cm per bar
    PositionValues barsForBending{};        // bars/m
    PositionValues barsForBond{};           // bars/m
    PositionValues barsRequired{};          // bars/m, the larger count
    PositionValues computedSpacing{};       // largest admissible spacing, mm
    PositionValues designSpacing{};         // the engineer's spacing, mm

    // ---- Stress check, per position.
    PositionValues steelRatio{};        // p
    PositionValues neutralAxisRatio{};  // k
    PositionValues leverArmRatio{};     // j1
    PositionValues concreteStress{};    // σc, as shown (three decimals)
    PositionValues steelStress{};       // σs, as shown
    PositionValues shearStress{};       // τc, as shown
    // Road earthwork only: the corrected allowable shear.
    PositionValues effectiveDepthFactor{};     // Ce
    PositionValues providedSteelArea{};        // As', mm2/m
    PositionValues tensionSteelRatio{};        // pt, percent
    PositionValues steelRatioFactor{};         // Cpt
    PositionValues allowableShearCorrected{};  // τca, N/mm2

    // ---- What the runs judged, printed as judged.
    std::array<SlabReaction, kPositionCount> slabReaction{};  // C..F, by every set-up
    std::array<StressLimits, kPositionCount> stressLimits{};  // by each position's stress check
};
static_assert(std::is_trivially_copyable_v<SectionValues>);

// Everything the section (member) calculation computes: the values shared by all positions, the
// stem and slab terms, and per position the section, the bar, the counts, the spacings and the
// stresses. One instance lives for the whole run, created zeroed and never reset as a whole (not by
// New, Close or Open): a run overwrites only the fields it computes, and the report and the drawing
// print what the last run left.
struct SectionDesign : SectionValues {
    std::array<std::string, kPositionCount> barName{};  // per position: "D13", "D19,D22", ...
};

}  // namespace section
