#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "records/wall_geometry.h"

// The pages of the calculation report, what fills each of them, and the page chain of the preview:
// which page follows which, and what is recomputed on the way. The preview windows, the print job
// and the tests all take the order from here.
namespace report {

// One page of the report: the nine pages of the chain in their order, then the drawing, which the
// section screen shows in a window of its own and the print job prints last.
enum class ReportPage {
    conditions,       // design conditions
    wallFigure,       // wall figure and self weight
    earthPressure,    // earth pressure and load summary
    stabilityChecks,  // overturning, bearing, sliding
    sectionFirst,     // first page of the section chapter
    stemMembers,      // positions A and B
    heelMembers,      // positions C and D
    toeMembers,       // positions E and F
    keyMember,        // position G
    drawing,          // rough reinforcement drawing
};

inline constexpr ReportPage kChainPages[] = {
    ReportPage::conditions,      ReportPage::wallFigure,   ReportPage::earthPressure,
    ReportPage::stabilityChecks, ReportPage::sectionFirst, ReportPage::stemMembers,
    ReportPage::heelMembers,     ReportPage::toeMembers,   ReportPage::keyMember,
};

// What a page is called in a message to the engineer.
std::string_view pageTitle(ReportPage page);

// The procedures that rebuild records from the screens before a page is made.
enum class Recompute {
    designConditions,  // Form3.HENSUU
    wall,              // Form4.DANMEM_1: WallGeometry and StabilityResults
};

// The content procedures, each printing part of a page on the surface its owner chose.
enum class Content {
    Ippan,
    KEIJYOU,
    JIJYUU,
    Doatu,
    KENTOU,
    HAIKIN,
    HAIKIN_A,
    HAIKIN_B,
    HAIKIN_C,
    HAIKIN_D,
    HAIKIN_E,
    HAIKIN_F,
    HAIKIN_G,
    Haikinzu,
    Haikinzu_D,
    Haikinzu_S,
};

// Whether the wall's report has the page: the heel, toe and key pages only for a wall with that
// member (a length other than 0), every other page always.
bool pageExists(ReportPage page, const stability::WallGeometry& wall);

// The content procedures that fill the page, in order, on one surface. A middle position (D, F)
// is added for a heel or toe of at least 1 m; the drawing's bars follow the single-layer box
// (0 both faces, 1 one layer, anything else no bars).
std::vector<Content> pageContent(ReportPage page, const stability::WallGeometry& wall, int singleLayerCheck);

// One step of the preview: the page shown next and what runs before its content.
struct Link {
    ReportPage target;
    std::vector<Recompute> recompute;
    // The section screen is hidden on the way, and stays hidden after the preview.
    bool hidesSectionScreen = false;
    // The section chapter is shown only for a complete, current section calculation.
    bool needsSectionCalculation = false;
    friend bool operator==(const Link&, const Link&) = default;
};

// The first page of the preview, by the input screen in front (1 design conditions, 2 dimensions,
// 3 section); none without a screen.
std::optional<Link> entryLink(int currentScreen);

// The next and the previous page from a page of the chain; none at either end of the wall's chain.
// A page without a next page has its next-page command disabled.
std::optional<Link> nextLink(ReportPage from, const stability::WallGeometry& wall);
std::optional<Link> previousLink(ReportPage from, const stability::WallGeometry& wall);

// The commands a page window carries: the first page has no previous-page command, the key page
// no next-page command, the drawing neither.
bool hasNextCommand(ReportPage page);
bool hasPreviousCommand(ReportPage page);

}  // namespace report
