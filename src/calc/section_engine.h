#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "calc/stability_engine.h"
#include "records/choices.h"
#include "records/design_conditions.h"
#include "records/section_design.h"
#include "records/stability_results.h"
#include "records/wall_geometry.h"

// The section (member) calculation: the set-up shared by every position, the moment and shear at
// each design position, the bar count and spacing for the chosen bar, and the stresses at the
// designed spacing. Pure functions over the records and the choices below; every formula is
// evaluated in double from stored values and rounded when stored. A step that cannot give a number
// throws platform::CalcError with the fields written up to then.
namespace section {

// What the section calculation reads of the screens, as they stand when it runs. A group with
// nothing chosen (no value) selects no formula: the results that depend on it keep their values.
struct SectionChoices : conditions::DesignCase {
    std::optional<conditions::SeismicLoadMethod> seismicLoadMethod;
    stability::Choice frontSoilIncluded = stability::Choice::none;
    bool reduceBackSurchargeBy5 = false;
    bool fencePresent = false;
    std::string sectionKAText;               // the section KA box, as shown
    std::string surchargeInertiaHeightText;  // the height box of the stem's surcharge inertia
    bool stemSurchargeInertia = false;       // the stem takes the surcharge's inertia force
    bool heelMomentCap = false;              // C's moment is capped at B's
};

// The records a section calculation reads and writes. The set-up writes the neutral-axis distance
// of the stability results again and the bar selection the steel stress in use of the conditions.
struct SectionRecords {
    const stability::WallGeometry& geometry;
    stability::StabilityResults& stability;
    conditions::DesignConditions& design;
    SectionDesign& section;
};

// One position's row on the section screen as far as the calculation reads it.
struct RowInput {
    int barListIndex = -1;          // the bar combo's list position; outside 0..20 no lookup
    std::string coverText;          // the cover label's caption (mm)
    std::string designSpacingText;  // the design-spacing box (mm); read by the stress check only
};

// The depth of soil over a stem position (A or B): from the back ground down to the position, 0
// where the position stands above the ground.
double soilHeightAbove(DesignPosition p, const stability::WallGeometry& g);

// The depth of soil over a slab at its root by the stem and at its free end, m: from its ground (the
// back ground over the heel, the front ground over the toe) down to the slab's top, 0 where the
// ground lies below that top.
struct SlabSoil {
    double root, end;
};
SlabSoil heelSoil(const stability::WallGeometry& g);
SlabSoil toeSoil(const stability::WallGeometry& g);

// Under a reaction pressed at the toe end (or the heel end): true when its zero point, Xn from there,
// lies no further than the root of the far slab, t2 plus the pressed slab held as a 4-byte value.
// The far slab then carries none of the reaction.
bool contactShortOfFarSlab(const stability::WallGeometry& g, float neutralAxisDistance, bool pressedAtToe);

// True when the position exists for this wall (A and B always).
bool positionExists(DesignPosition p, const stability::WallGeometry& g);
// Records in g.hasPosition which positions exist, from its Lh, Lt and H0 as they stand; whatever
// writes one of those lengths runs it (deriveGeometry does), so that no reader meets an old answer.
void recordPositions(stability::WallGeometry& g);
// Runs `write`, which writes some of Lh, Lt and H0 into g, and records the positions after it, also
// when it throws with a length written already.
template <class Write>
void writeLengths(stability::WallGeometry& g, Write&& write) {
    try {
        write();
    } catch (...) {
        recordPositions(g);
        throw;
    }
    recordPositions(g);
}
// The member's thickness at the position, cm: the mean stem width at A, the stem's bottom width at
// B, the slab at the stem at C and E, the means with the slab ends at D and F, the key's width at G.
double sectionThickness(DesignPosition p, const stability::WallGeometry& g);

// ---- Set-up shared by every member run: the section KA from its box, the ground-reaction
// ordinates V1..V6 with the neutral-axis distance and how the reaction bears on each slab portion,
// the slab loads W1..W4 and the stem back-face angle. A base of no width or a resultant at or beyond the base edge (no contact) throws before
// anything is written. A resultant exactly at the centre gives a uniform reaction.
void setUp(const SectionChoices& c, SectionRecords r);

// How the ground reaction bears on slab portion p (C to F); the set-up records it for each portion.
// Expects the ground reaction of the set-up; another position throws.
SlabReaction slabReactionBranch(DesignPosition p, const stability::WallGeometry& g,
                                const stability::StabilityResults& sr);

// ---- Force parts; each expects the set-up to have run.
// Stem (A or B): earth pressure, surcharge, fence or inertia; writes hq from its box first.
void stemForces(DesignPosition p, const SectionChoices& c, SectionRecords r);
// Heel and toe (C to F): slab load against the ground reaction in contact.
void slabForces(DesignPosition p, const SectionChoices& c, SectionRecords r);
// Shear key (G): a cantilever loaded by the passive pressure on its face.
void keyForces(const SectionChoices& c, SectionRecords r);

// The allowable steel stress a position with bars of `barArea` takes: under the residential-land
// standard in the normal case the long-term value, but for bars of 5.745 cm2 and more not above
// 195 N/mm2; otherwise no value (the design conditions' value stands).
std::optional<float> positionSteelStress(const conditions::DesignConditions& dc,
                                         const conditions::DesignCase& c, float barArea);
// Stores that value into allowableSteelStress when there is one.
void applyPositionSteelStress(conditions::DesignConditions& dc, const conditions::DesignCase& c,
                              float barArea);

// ---- Bar selection: cover, bar lookup, thickness, d, j, the steel stress, the required steel and
// perimeter, the bar counts and the computed spacing. A position without a bar (area or perimeter
// 0), with no effective depth (j <= 0) or whose forces ask for fewer than no bars throws; one with
// neither moment nor shear needs none (see noBarsRequired).
void selectBar(DesignPosition p, const RowInput& row, const SectionChoices& c, SectionRecords r);
// Whether the row's bar, at its cover, leaves the member an effective depth (j > 0), computed as the
// bar selection computes it; a row without a bar fits.
bool barFits(DesignPosition p, const RowInput& row, const stability::WallGeometry& g);

// A whole member run of one position after the section-KA check: hq (A, B), set-up, force part,
// bar selection. Without the heel cap it computes nothing for other positions. A run that fails
// stores nothing.
void memberRun(DesignPosition p, const RowInput& row, const SectionChoices& c, SectionRecords r);

// A position with neither moment nor shear needs no bars by calculation: its computed spacing is
// unbounded.
inline bool noBarsRequired(float computedSpacing) { return std::isinf(computedSpacing); }

// The computed spacing as its label shows it: cut down to whole millimetres, or "不要" (not required)
// under the label's heading "計算" where no bars are required.
std::string computedSpacingCaption(float computedSpacing);

// ---- Stress check of one position at its design spacing.
struct StressVerdict {
    std::string concreteCaption, steelCaption, shearCaption;  // "0.000"
    bool concreteFails = false, steelFails = false, shearFails = false;
    bool ng() const { return concreteFails || steelFails || shearFails; }
};

// The allowable stresses of position p's stress check, and its verdicts on the stresses stored: σca;
// the position's σsa (see positionSteelStress); τa, under the road standard the position's corrected
// τca. A stress fails above its allowable value. The stress check records them.
StressLimits stressLimits(DesignPosition p, const conditions::DesignConditions& dc,
                          const conditions::DesignCase& c, const SectionDesign& s);

// Writes designSpacing, p, k, j1, σc, σs, τc (and under the road standard Ce, As', pt, Cpt, τca),
// applies the position's steel stress, and stores the stresses as shown, three decimals; the
// verdict judges those shown values and is recorded with its limits. A spacing of 0 or less, no effective depth or no bar throws
// after designSpacing is stored.
StressVerdict checkStresses(DesignPosition p, const RowInput& row, const conditions::DesignCase& c,
                            SectionRecords r);

// The road standard's effective-depth factor for d in mm (its bands tested on d as 4 bytes),
// continued beyond 1000 mm by the standard's table.
double effectiveDepthFactor(double d);
// The road standard's factor for the tension-steel ratio pt in percent.
double steelRatioFactor(float pt);

// ---- The section KA: Coulomb, or Mononobe-Okabe with (1 - kv), with the stem back-face angle as
// the wall angle and the section's wall friction angle. Writes sectionKA and its terms, and in the
// Mononobe-Okabe branch the composite seismic angle of the design conditions; with no formula
// selected it computes nothing.
void computeSectionKA(const SectionChoices& c, conditions::DesignConditions& dc, SectionDesign& s);

}  // namespace section
