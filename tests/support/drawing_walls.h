#pragma once

// Walls and section results for the reinforcement drawing, filled directly as the stability and
// section calculations would have left them.

#include <string>
#include <vector>

#include "records/section_design.h"
#include "records/wall_geometry.h"
#include "report/drawing/reinforcement_drawing.h"

namespace drawingtest {

// The dimensions as typed, m; the derived fields follow as the stability calculation derives them.
struct Dimensions {
    float exposedHeight, embedmentDepth, stemTopAboveGround;
    float stemTopWidth, stemBottomWidth, frontBatter;
    float heelLength, toeLength;
    float slabThicknessAtStem, heelEndThickness, toeEndThickness;
    float haunchWidth = 0, haunchHeight = 0;
    float keyHeight = 0, keyPosition = 0, keyWidth = 0;
};

stability::WallGeometry wallOf(const Dimensions& d, const std::string& chapter = "§３");

// A4 portrait less a quarter inch all round: where the drawing may draw.
inline constexpr double kPageWidth = 11906 - 720;
inline constexpr double kPageHeight = 16838 - 720;

// One position's bar as the stress calculation checked it.
struct Bar {
    int kind = -1;  // ListIndex
    float spacing = 0;
    std::string name;
};

struct Bars {
    Bar a, b, c, d, e, f, g;
    float stemCover = 60, heelCover = 60, toeCover = 60, keyCover = 60;
    // Root moments M1 (load) and M2 (reaction) of heel and toe, kN·m/m.
    float heelLoad = 0, heelReaction = 0, toeLoad = 0, toeReaction = 0;
    int singleLayerCheck = 0;
};

struct Drawing {
    stability::WallGeometry wall;
    section::SectionDesign section;
    drawing::DrawingChoices choices;
};

Drawing drawingOf(const Dimensions& d, const Bars& bars);

}  // namespace drawingtest

namespace drawingtest {

// The walls the drawing's golden pages are made of.
struct Fixture {
    const char* name;
    Dimensions dimensions;
    Bars bars;
};
const std::vector<Fixture>& fixtures();
const Fixture& fixture(const std::string& name);

}  // namespace drawingtest
