#pragma once

// What the outline and the two bar procedures of the drawing share: the wall's levels and faces in
// the model frame, drawing in metres or twips, the two label texts and the faces the slabs' main
// bars lie on.

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report_target.h"
#include "records/section_design.h"
#include "records/wall_geometry.h"
#include "report/drawing/reinforcement_drawing.h"
#include "report/figure_labels.h"

namespace drawing {

using Position = section::DesignPosition;
inline constexpr Position kA = section::kPositionA, kB = section::kPositionB, kC = section::kPositionC,
                          kD = section::kPositionD, kE = section::kPositionE, kF = section::kPositionF,
                          kG = section::kPositionG;

struct Point {
    double x = 0;
    double y = 0;
};

// A twips offset from a label's anchor: +x toward the heel, +y downward.
struct Offset {
    double dx = 0;
    double dy = 0;
};

// The wall's levels and faces in metres of the model frame, and the covers of A to G in metres.
struct Model {
    Model(const stability::WallGeometry& wall, const DrawingChoices& choices);

    const stability::WallGeometry& w;
    double slabTopY;       // slab top at the stem
    double baseBottomY;    // underside of the base
    double stemFrontX;     // stem front face at the slab top
    double stemFrontTopX;  // stem front face at the stem top
    double stemBackX;      // stem back face at the slab top, the heel root
    double stemBackTopX;   // stem back face at the stem top
    double heelEndX;
    std::array<double, 7> c;  // covers

    bool hasHeel() const { return w.heelLength != 0; }
    bool hasToe() const { return w.toeLength != 0; }
    bool hasKey() const { return w.keyHeight != 0; }
    bool hasHaunch() const { return w.haunchWidth != 0 || w.haunchHeight != 0; }
};

// Draws on the page in model metres or in twips; every coordinate reaches the surface as a
// single-precision twip.
class Sheet {
public:
    // The frame's labels and dimensions are those printed on the page before: the sheet's own labels
    // keep clear of them.
    Sheet(platform::ReportTarget& target, const DrawingFrame& frame)
        : t_(target), f_(frame), labels_(target, frame.content) {}

    double X(double x) const { return f_.X(x); }
    double Y(double y) const { return f_.Y(y); }
    void line(Point a, Point b) { twips(X(a.x), Y(a.y), X(b.x), Y(b.y)); }
    void twips(double x1, double y1, double x2, double y2);
    // A stretch of a leader in twips, drawn now; the labels after it keep clear of it.
    void leaderLeg(double x1, double y1, double x2, double y2);
    // A dimension line (its index, for its value) and an extension line in twips, drawn by
    // drawDimensions(): the values keep to their lines' rows, and the lines are left out under them.
    std::size_t dimensionLine(double x1, double y1, double x2, double y2);
    void extensionLine(double x1, double y1, double x2, double y2);
    // Places and prints the values, then draws the lines.
    void drawDimensions() { labels_.drawDimensions(); }
    // Sets CurrentX and CurrentY, then prints one statement unless the text is empty; a text that
    // would lie over a label printed before moves clear of it.
    void text(double x, double y, const std::string& text);
    // A dimension's value on its dimension line, printed by drawDimensions().
    void number(std::size_t line, double x, double y, const std::string& text);
    // A leader from the anchor through the offsets in turn.
    void leader(Point anchor, std::initializer_list<Offset> path);
    // A leader, then its text at an offset from the anchor; a text longer than its shelf slides
    // along it clear of the leader's leg, the shelf growing under it; a text that would lie over a
    // label printed before, or whose leader would pass through one, moves clear of it, and the
    // leader's path (not its anchor) with it.
    void label(Point anchor, std::initializer_list<Offset> path, Offset at, const std::string& text);
    // The same from an anchor in twips.
    void labelAt(Point anchorTwips, std::initializer_list<Offset> path, Offset at, const std::string& text);
    platform::ReportTarget& target() { return t_; }
    const report::FigureContent& content() const { return labels_.content(); }

private:
    platform::ReportTarget& t_;
    const DrawingFrame& f_;
    report::FigureLabels labels_;
};

// "D16-250@(60)": the bar name and design spacing of one position with the cover of another.
std::string mainBarLabel(const section::SectionDesign& s, const DrawingChoices& ch, Position bar,
                         Position cover);

// The distribution bars named after a main bar kind (BarTable order); empty for no chosen kind.
std::string distributionBand(int barKindIndex);
// The band followed by the bracket; empty for no chosen kind.
std::string distributionBarLabel(int barKindIndex, std::string_view bracket);
// "(60)"
std::string coverBracket(float coverMm);

// The heel's distribution label text: D's kind and cover while D has a bar, else C's.
std::string heelDistributionLabel(const section::SectionDesign& s, const DrawingChoices& ch);

// A slab's main bars lie on the face its larger root moment puts in tension: the top face when the
// load moment is at least the reaction moment.
bool heelMainOnTop(const section::SectionDesign& s);
bool toeMainOnTop(const section::SectionDesign& s);

// Whether a member's middle position gets a label of its own.
bool stemHasTwoLabels(const section::SectionDesign& s, const DrawingChoices& ch);
bool heelHasTwoLabels(const section::SectionDesign& s, const DrawingChoices& ch);
bool toeHasTwoLabels(const section::SectionDesign& s, const DrawingChoices& ch);

// The heel's labels on its bottom face: one where the key's labels leave room, or a tick there
// and one label for each of C and D.
void heelBottomLabels(Sheet& sheet, const Model& m, bool twoLabels, const std::string& oneText,
                      const std::string& textC, const std::string& textD);

// The haunch bar, from the stem bar near the haunch's top to the heel's top-bar level short of the
// haunch's end, roughly at cover along the haunch face. Empty for a wall without heel or with a base
// bottom at the stem top, where its ends are not defined.
struct HaunchBar {
    Point top;
    Point foot;
};
std::optional<HaunchBar> haunchBar(const Model& m);
// Draws the haunch bar, where there is one, with the heel's distribution label on a shelf
// `shelfLength` twips long, 800 twips above the level heelMidY (m) of the heel's middle label.
void drawHaunchBar(Sheet& sheet, const Model& m, const section::SectionDesign& s, const DrawingChoices& ch,
                   double heelMidY, double shelfLength);

// Level of the slab bar the key's side bar at x anchors into, given the covers of the bottom bars
// that pass over it (-1: none passes); the key's own cover when none does.
double keyBarTopY(const Model& m, double coverOfBarAbove);

}  // namespace drawing
