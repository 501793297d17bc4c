/*
 * Draws one of ten fixed sketches of the ground reaction under the base in a shear-key dialog.
 * `shapeOf` reduces the run's reaction decision to one of five shapes, `pictureOf` pairs that
 * shape with the dialog kind to pick a line table and a label table, and `drawReactionSchematic`
 * draws the lines solid and prints each label at its own point. The tables are constant and
 * nothing is computed from the numbers of the wall, so the sketch shows only the shape, never its
 * scale.
 */
#include "stability/key_schematic.h"

#include <span>

#include "calc/stability_checks.h"

namespace stability {
namespace {

// One straight line from (x1, y1) to (x2, y2), in the drawing target's own coordinates.
struct Segment {
    int x1, y1, x2, y2;
};
// A caption printed with its position set to (x, y).
struct Mark {
    const char* text;
    int x, y;
};
// A sketch is two views onto constant arrays; it owns no data and lives as long as the tables do.
struct Picture {
    std::span<const Segment> lines;
    std::span<const Mark> labels;
};

// ---- residential land: σ1 at the front end of the passive wedge, σ2 at the key.

constexpr Segment kResTrapToeLines[] = {{1560, 3420, 1560, 4000}, {3600, 3420, 3600, 3700},
                                        {1560, 4000, 3600, 3700}, {2160, 3420, 2160, 3930},
                                        {2580, 3420, 2580, 3870}, {1560, 4500, 3600, 4500}};
// σmax sits left at x 1000, beside the toe edge at x 1560, whose line reaches y 4000 against 3700
// at the heel edge x 3600.
constexpr Mark kResTrapToeLabels[] = {{"σmax", 1000, 3600}, {"σmin", 3650, 3500}, {"σ1", 1860, 3600},
                                      {"σ2", 2630, 3550},   {"L1", 1800, 4300},   {"L2", 3000, 4300}};
constexpr Segment kResTrapHeelLines[] = {{1560, 3420, 1560, 3700}, {3600, 3420, 3600, 4000},
                                         {1560, 3700, 3600, 4000}, {2160, 3420, 2160, 3800},
                                         {2580, 3420, 2580, 3860}, {1560, 4500, 3600, 4500}};
// The mirror of the toe case: σmax moves right to x 3650 and the heel edge line now reaches y
// 4000.
constexpr Mark kResTrapHeelLabels[] = {{"σmax", 3650, 3600}, {"σmin", 1000, 3500}, {"σ1", 1860, 3500},
                                       {"σ2", 2630, 3550},   {"L1", 1800, 4300},   {"L2", 3000, 4300}};
constexpr Segment kResTriToeLines[] = {{1560, 3420, 1560, 3800}, {1560, 3800, 3400, 3420},
                                       {2160, 3420, 2160, 3670}, {2580, 3420, 2580, 3600},
                                       {1560, 4500, 3400, 4500}, {3400, 4500, 3400, 4140}};
// A triangle has no σmin: the outline closes on the base line itself at x 3400, short of the heel
// edge.
constexpr Mark kResTriToeLabels[] = {
    {"σmax", 1000, 3500}, {"σ1", 1860, 3500}, {"σ2", 2630, 3550}, {"L1", 1800, 4300}, {"L2", 2900, 4300}};
constexpr Segment kResTriHeelLines[] = {{3600, 3420, 3600, 3800}, {1760, 3420, 3600, 3800},
                                        {2160, 3420, 2160, 3500}, {2580, 3420, 2580, 3600},
                                        {1760, 4500, 3600, 4500}, {1760, 4500, 1760, 4140}};
// In this triangle the edge line stops at x 1760, short of the toe edge at x 1560.
constexpr Mark kResTriHeelLabels[] = {
    {"σmax", 3650, 3500}, {"σ1", 1860, 3500}, {"σ2", 2630, 3430}, {"L1", 1900, 4300}, {"L2", 3000, 4300}};
// Uniform: both ordinates equal, the marks reaching the same depth.
constexpr Segment kResUniformLines[] = {{1560, 3420, 1560, 3850}, {3600, 3420, 3600, 3850},
                                        {1560, 3850, 3600, 3850}, {2160, 3420, 2160, 3850},
                                        {2580, 3420, 2580, 3850}, {1560, 4500, 3600, 4500}};
constexpr Mark kResUniformLabels[] = {{"σmax", 1000, 3550}, {"σmin", 3650, 3550}, {"σ1", 1860, 3550},
                                      {"σ2", 2630, 3550},   {"L1", 1800, 4300},   {"L2", 3000, 4300}};

// ---- road earthwork: σ1 the larger edge value, σ2 the smaller, σ3 at the key.

constexpr Segment kRoadTrapToeLines[] = {{1560, 3420, 1560, 4000},
                                         {3600, 3420, 3600, 3700},
                                         {1560, 4000, 3600, 3700},
                                         {2580, 3420, 2580, 3870},
                                         {1560, 4500, 3600, 4500}};
// The road tables have no mark at x 2160, so they carry one line and one label fewer than the
// residential ones of the same shape.
constexpr Mark kRoadTrapToeLabels[] = {
    {"σ1", 1200, 3600}, {"σ2", 3650, 3500}, {"σ3", 2630, 3550}, {"L1", 2000, 4300}, {"L2", 3050, 4300}};
constexpr Segment kRoadTrapHeelLines[] = {{1560, 3420, 1560, 3700},
                                          {3600, 3420, 3600, 4000},
                                          {1560, 3700, 3600, 4000},
                                          {2580, 3420, 2580, 3860},
                                          {1560, 4500, 3600, 4500}};
constexpr Mark kRoadTrapHeelLabels[] = {
    {"σ1", 3650, 3600}, {"σ2", 1200, 3500}, {"σ3", 2630, 3550}, {"L1", 2000, 4300}, {"L2", 3050, 4300}};
constexpr Segment kRoadTriToeLines[] = {{1560, 3420, 1560, 3800},
                                        {1560, 3800, 3400, 3420},
                                        {2580, 3420, 2580, 3600},
                                        {1560, 4500, 3400, 4500},
                                        {3400, 4500, 3400, 4140}};
// As in the residential triangles, the σ2 label is left out here.
constexpr Mark kRoadTriToeLabels[] = {
    {"σ1", 1000, 3500}, {"σ3", 2630, 3550}, {"L1", 2000, 4300}, {"L2", 2950, 4300}};
constexpr Segment kRoadTriHeelLines[] = {{3600, 3420, 3600, 3800},
                                         {1760, 3420, 3600, 3800},
                                         {2580, 3420, 2580, 3600},
                                         {1760, 4500, 3600, 4500},
                                         {1760, 4500, 1760, 4140}};
constexpr Mark kRoadTriHeelLabels[] = {
    {"σ1", 3650, 3500}, {"σ3", 2630, 3430}, {"L1", 2100, 4300}, {"L2", 3050, 4300}};
constexpr Segment kRoadUniformLines[] = {{1560, 3420, 1560, 3850},
                                         {3600, 3420, 3600, 3850},
                                         {1560, 3850, 3600, 3850},
                                         {2580, 3420, 2580, 3850},
                                         {1560, 4500, 3600, 4500}};
constexpr Mark kRoadUniformLabels[] = {
    {"σ1", 1200, 3550}, {"σ2", 3650, 3550}, {"σ3", 2630, 3550}, {"L1", 2000, 4300}, {"L2", 3050, 4300}};

// The five outlines a reaction is drawn with; the toe and heel variants mirror each other.
enum Shape { kUniform, kTrapezoidToe, kTrapezoidHeel, kTriangleToe, kTriangleHeel };

// The dialogs draw the triangle from |e|/B = 1/6 on, where the reaction's zero point reaches the
// heel end.
Shape shapeOf(const ReactionDecision& reaction) {
    // Uniform wins whatever the other two flags hold.
    if (reaction.shape == ReactionShape::uniform) return kUniform;
    const bool trapezoid = reaction.drawnTrapezoid;
    // The side decides toe or heel; `drawnTrapezoid` then chooses between trapezoid and triangle
    // for that side.
    if (reaction.pressedAtToe) return trapezoid ? kTrapezoidToe : kTriangleToe;
    return trapezoid ? kTrapezoidHeel : kTriangleHeel;
}

// Any kind other than residential land gets the road earthwork sketches.
Picture pictureOf(KeyDialogKind kind, Shape shape) {
    if (kind == KeyDialogKind::residentialLand) {
        switch (shape) {
            case kUniform: return {kResUniformLines, kResUniformLabels};
            case kTrapezoidToe: return {kResTrapToeLines, kResTrapToeLabels};
            case kTrapezoidHeel: return {kResTrapHeelLines, kResTrapHeelLabels};
            case kTriangleToe: return {kResTriToeLines, kResTriToeLabels};
            case kTriangleHeel: return {kResTriHeelLines, kResTriHeelLabels};
        }
    }
    switch (shape) {
        case kUniform: return {kRoadUniformLines, kRoadUniformLabels};
        case kTrapezoidToe: return {kRoadTrapToeLines, kRoadTrapToeLabels};
        case kTrapezoidHeel: return {kRoadTrapHeelLines, kRoadTrapHeelLabels};
        case kTriangleToe: return {kRoadTriToeLines, kRoadTriToeLabels};
        case kTriangleHeel: return {kRoadTriHeelLines, kRoadTriHeelLabels};
    }
    // Reached only for a shape outside the enum: empty spans, so nothing is drawn.
    return {};
}

}  // namespace

// The sketch follows the reaction the stability run decided, so it matches the last run held in
// `r`.
void drawReactionSchematic(platform::ReportTarget& target, KeyDialogKind kind, const StabilityResults& r) {
    const Picture picture = pictureOf(kind, shapeOf(decidedReaction(r)));
    target.setDrawStyle(platform::kSolid);
    // Lines go first, so the labels print over them.
    for (const Segment& s : picture.lines) target.line(s.x1, s.y1, s.x2, s.y2);
    for (const Mark& m : picture.labels) {
        // Print writes at the current position, so both coordinates are set before each label.
        target.setCurrentX(m.x);
        target.setCurrentY(m.y);
        target.print({m.text});
    }
}

}  // namespace stability
