#pragma once

#include <array>

#include "records/stability_decisions.h"

namespace stability {

// The seven parts of the wall section and the soil it carries, in the order of the self-weight
// table. Parts kStem to kHaunch weigh the concrete unit weight, the others the soil unit weight.
enum WallPart : int {
    kStem = 0,   // "① たて壁", with the slab under the stem
    kHeel,       // "②かかと版"
    kToe,        // "③つま先版"
    kHaunch,     // "④ ハンチ"
    kBackfill,   // "⑤ 背面土"
    kSlopeSoil,  // "⑥ 法面土"
    kFrontSoil,  // "⑦ 前面土"
    kWallPartCount
};

// Rows of the work table of pieces the part centroids are built from (row 1 of the table is index 0).
inline constexpr int kPieceCount = 19;

using PartValues = std::array<float, kWallPartCount>;
using PieceValues = std::array<float, kPieceCount>;

// The results of one stability calculation for the current case. Forces in kN/m, moments in kN·m/m,
// pressures in kN/m2, lengths in m; x from the toe end toward the heel, y up from the base bottom.
// Written by Form4::DANMEM_1; a value a run does not reach keeps that of an earlier run.
struct StabilityResults {
    float activeEarthPressure = 0;       // PA on the virtual back face
    float activeEarthPressureH = 0;      // PAH
    float activeEarthPressureV = 0;      // PAV
    float surchargeEarthPressure = 0;    // △PA of the back surcharge
    float surchargeEarthPressureH = 0;   // △PAH
    float surchargeEarthPressureV = 0;   // △PAV
    PartValues partArea{};               // m2/m
    float backSurchargeLoad = 0;         // Wq
    float frontSurchargeLoad = 0;        // Wq', never negative
    float countedActiveVertical = 0;     // PAV as counted (0 when not counted)
    float countedSurchargeVertical = 0;  // △PAV as counted
    float totalWeight = 0;               // ΣW of the seven parts
    float totalVertical = 0;             // ΣV
    PieceValues pieceArea{};
    PieceValues pieceArmX{};  // local x of each piece (origin per part, see the engine)
    PieceValues pieceArmY{};  // y of each piece; only in runs with the wall's inertia
    PartValues partCentroidX{};
    float backSurchargeArm = 0;
    float frontSurchargeArm = 0;
    float activeVerticalArm = 0;
    float surchargeVerticalArm = 0;
    PartValues partCentroidY{};    // only in runs with the wall's inertia
    float weightMomentX = 0;       // ΣW·x
    float weightMomentY = 0;       // ΣW·y, only in runs with the wall's inertia
    float overturningMoment = 0;   // Mo
    float resistingMoment = 0;     // Mr
    float overturningSafety = 0;   // Mr / Mo
    float resultantPosition = 0;   // d
    float eccentricity = 0;        // e = B/2 - d, signed: 0 or more toward the toe
    float maxGroundReaction = 0;   // q1, at the pressed edge
    float minGroundReaction = 0;   // q2
    float slidingResistance = 0;   // RH
    float effectiveBaseWidth = 0;  // A' = B - 2|e|, only when the ground has cohesion
    float slidingSafety = 0;
    // Xn: from the pressed edge to the zero point of the reaction. A centred resultant (e = 0)
    // gives a uniform reaction whose zero point is nowhere: +infinity.
    float neutralAxisDistance = 0;
    float keyWedgeLength = 0;       // L
    float keyMeanPressure = 0;      // σ0
    float keyWedgeEndPressure = 0;  // σ1
    float keyPressure = 0;          // σ2 (residential land) or q3 (road earthwork)
    float keyPassivePressure = 0;   // P
    float keyBaseVerticalLoad = 0;  // W1 (residential land)
    double keyShearResistance = 0;  // Hk (road earthwork)
    float keySlidingSafety = 0;
    float totalHorizontal = 0;  // ΣH
    // Judged afresh on the values above by every run that finishes.
    StabilityDecisions decisions;
    // A run finished on the current inputs with a sliding factor, whatever its value: a base without
    // friction slides at 0 and is judged so. Cleared as its inputs change.
    bool checkDone = false;
};

// No finished check on the current inputs: the sliding factor that stood for one goes with it.
inline void withdrawCheck(StabilityResults& r) {
    r.slidingSafety = 0;
    r.checkDone = false;
}

}  // namespace stability
