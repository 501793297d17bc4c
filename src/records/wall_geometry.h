#pragma once

#include <array>
#include <string>

#include "records/section_design.h"

namespace stability {

// The guide values the key dialogs show for a base of width B: a height of 10 to 15 % of B and a
// position within the middle third of the base (B/2 − B/6 to B/2 + B/6, each held as a 4-byte value).
struct KeyGuides {
    double lowestHeight = 0, highestHeight = 0;
    float nearestPosition = 0, farthestPosition = 0;
};

// The wall as typed on the dimensions screen and the key dialogs, with the geometry derived from it.
// Lengths in m, surcharges in kN/m2. Written by Form4::DANMEM_1 at the start of every run, in the
// order of the fields; a field the run does not reach keeps its earlier value.
struct WallGeometry {
    std::string chapterNumber;      // Form4.Text1 as typed
    std::string wallSymbol;         // Form4.Text2 as typed
    float exposedHeight = 0;        // hE: back ground above front ground
    float embedmentDepth = 0;       // hD: front ground above the base bottom
    float heelLength = 0;           // Lh
    float toeLength = 0;            // Lt
    float stemTopWidth = 0;         // t1
    float stemBottomWidth = 0;      // t2
    float frontBatter = 0;          // m1
    float slabThicknessAtStem = 0;  // tS
    float heelEndThickness = 0;     // tH
    float toeEndThickness = 0;      // tT
    float stemTopAboveGround = 0;   // h0: stem top above the back ground
    float backSurcharge = 0;        // q
    float frontSurcharge = 0;       // q'
    float fenceHeight = 0;          // hf, read whether or not the fence is ticked
    float haunchWidth = 0;          // bh
    float haunchHeight = 0;         // hh
    float stemTopToHeelRun = 0;     // R = (t2 + Lh) - (m1 + t1)
    float baseWidth = 0;            // B = t2 + Lt + Lh
    KeyGuides keyGuides;            // derived with B
    float backBatter = 0;           // m2 = t2 - t1 - m1
    float wallHeight = 0;           // H = hD + hE
    float stemRetainedHeight = 0;   // hs = H - tS
    float frontSoilDepth = 0;       // df = hD - tS
    float slopeRise = 0;            // Δh over the back ground run
    float virtualBackHeight = 0;    // H' = Δh + H
    // Shear key, from the key dialog of the chosen standard; a keyHeight of 0 means no key.
    float keyHeight = 0;    // H0
    float keyPosition = 0;  // B1: toe end to the toe-side face of the key
    float keyWidth = 0;     // not used by the stability calculation
    // Which design positions the wall has, judged from Lh, Lt and H0 by section::recordPositions,
    // which every writer of those three runs after writing: A and B always, C..G with their member.
    std::array<bool, section::kPositionCount> hasPosition{true, true};
    // Height above the base bottom of the back surcharge's inertia force. Not written by the engine:
    // the seismic check-method dialog stores it on OK (and Open restores it), and it outlives that
    // dialog's unloading.
    float surchargeInertiaHeight = 0;
};

}  // namespace stability
