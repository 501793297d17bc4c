#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace conditions {

// The design conditions of one project and the values derived from them. One instance lives for the
// whole run, created zeroed; nothing resets it as a whole. Numbers are 4-byte floats (formulas are
// evaluated in double and rounded when stored) except the three fields that may hold no value. The
// fields typed on the design-conditions screen lie in the order the screen reads them.
struct DesignConditions {
    // 1: the stability δ was computed on the virtual back face; 0 or no value: typed.
    std::optional<std::int16_t> deltaDerivedFlag;
    std::string constructionSite;
    float concreteDesignStrength = 0;        // Fc (residential land) or σck (road earthwork), N/mm2
    float allowableConcreteCompression = 0;  // σca in use
    float allowableConcreteCompressionLong = 0;
    float allowableConcreteCompressionShort = 0;
    float allowableConcreteShear = 0;  // τca in use
    float allowableConcreteShearLong = 0;
    std::array<float, 2> concreteShearCandidates{};  // Fc / 30 and 0.49 + Fc / 100
    float allowableConcreteShearShort = 0;
    float allowableSteelStressLong = 0;   // ft as typed (long term)
    float allowableSteelStressShort = 0;  // ft as typed (short term)
    float allowableSteelStress = 0;       // σsa in use
    float allowableBondStress = 0;        // in use
    float allowableBondStressLong = 0;
    std::array<float, 2> bondStressCandidates{};  // Fc / 15 and 0.9 + (2 / 75) Fc
    float allowableBondStressShort = 0;
    float allowableBearing = 0;      // kN/m2, in use
    float allowableBearingLong = 0;  // fe or qa as typed
    float allowableBearingShort = 0;
    float soilUnitWeight = 0;      // γ, kN/m3
    float concreteUnitWeight = 0;  // kN/m3
    std::string backfillSoilKind;
    std::string foundationSoilKind;
    float backSlopeAngle = 0;               // β, degrees
    float virtualBackFaceAngle = 0;         // always 0: the virtual back face is vertical
    float foundationCohesion = 0;           // C, kN/m2; 0 means none
    float backfillFrictionAngle = 0;        // φ, degrees
    float foundationFrictionAngle = 0;      // φB, degrees
    float baseFrictionCoefficient = 0;      // μ
    float stabilityWallFrictionAngle = 0;   // δ of the stability calculation, degrees
    float sectionWallFrictionAngle = 0;     // δ of the section calculation, degrees
    float activePressureCoefficient = 0;    // KA of the stability calculation
    float virtualBackAuxSin = 0;            // sin Δ
    float virtualBackAuxAngleRad = 0;       // Δ
    float virtualBackAuxAngle = 0;          // Δ, degrees
    float virtualBackFrictionTan = 0;       // tan δ
    float virtualBackFrictionAngleRad = 0;  // δ
    // Cz: exactly 1 (zone A), 0.85 or 0.70 (8-byte); no value multiplies as 0.
    std::optional<double> regionalCorrectionFactor;
    std::optional<double> baseHorizontalSeismicCoefficient;  // Kho as typed
    float horizontalSeismicCoefficient = 0;                  // Kh
    float verticalSeismicCoefficient = 0;                    // Kv
    float seismicCompositeAngleRad = 0;                      // θ = arctan(Kh / (1 − Kv))
    float seismicCompositeAngle = 0;                         // θ, degrees
    // Working terms of the KA formulas, each rounded when stored; nothing else reads them.
    std::array<float, 8> kaFormulaTerms{};
};

}  // namespace conditions
