#pragma once

#include <array>
#include <vector>

#include "platform/report_target.h"
#include "records/section_design.h"
#include "records/wall_geometry.h"
#include "report/figure_labels.h"

// The rough reinforcement drawing "－４ 略配筋図": the wall's cross-section to scale with its
// outline and dimensions (Haikinzu), then its bars with their labels on both faces (Haikinzu_D) or
// in one layer (Haikinzu_S).
namespace drawing {

// What the page's owner takes from the section screen when the page is made: the choices the last
// successful stress calculation checked, never a box's later text. Positions A to G by index.
struct DrawingChoices {
    // Form7.chk1: 0 bars on both faces, 1 a single layer; any other value draws no bars.
    int singleLayerCheck = 0;
    // ListIndex of the bar combos (BarTable order), -1 where nothing was chosen.
    std::array<int, 7> barKindIndex{-1, -1, -1, -1, -1, -1, -1};
    std::array<float, 7> designSpacing{};  // mm
    std::array<float, 7> cover{};          // mm, surface to bar surface
    // The printable area of the page in twips; nothing is drawn outside it.
    double pageWidth = 0;
    double pageHeight = 0;
};

// The scale Haikinzu fixes from the base width, handed to the bar procedures of the same page.
// Model points are metres, x from the toe end toward the heel and y down from the stem top.
struct DrawingFrame {
    static constexpr double kToeEndX = 4000;   // twips
    static constexpr double kStemTopY = 3500;  // twips
    float figureScale = 0;                     // metres per 1000 twips
    // The labels and dimension lines on the page so far (dimension values, the note), for the bars'
    // labels to keep clear of.
    report::FigureContent content;
    double X(double x) const { return x * 1000 / figureScale + kToeEndX; }
    double Y(double y) const { return y * 1000 / figureScale + kStemTopY; }
};

// Heading, concrete outline, dimension lines and values, and the cover note, from the top of a
// fresh page. Returns the frame the bars are drawn in.
DrawingFrame Haikinzu(platform::ReportTarget& target, const stability::WallGeometry& wall,
                      const DrawingChoices& choices);

// The bars on both faces of every member with their labels, then the haunch bar.
void Haikinzu_D(platform::ReportTarget& target, const DrawingFrame& frame,
                const stability::WallGeometry& wall, const section::SectionDesign& section,
                const DrawingChoices& choices);

// One layer of bars: stem back face, heel and toe on their tension faces, the key's toe-side face,
// and the haunch bar.
void Haikinzu_S(platform::ReportTarget& target, const DrawingFrame& frame,
                const stability::WallGeometry& wall, const section::SectionDesign& section,
                const DrawingChoices& choices);

// The whole page as both callers make it: Haikinzu, then the bar procedure singleLayerCheck names.
void drawReinforcementPage(platform::ReportTarget& target, const stability::WallGeometry& wall,
                           const section::SectionDesign& section, const DrawingChoices& choices);

}  // namespace drawing
