/*
 * Carries out the drawing kit that the outline and the bar pages share. Model turns the wall's
 * geometry into levels and faces in metres, with x measured from the toe end and y downward from
 * the stem top. Sheet converts those to twips through the frame, then sends plain lines straight
 * to the target and leader legs, dimensions and labels to the figure label set, which places the
 * texts. Around it sit builders for the bar label texts, the moment tests that choose a slab's
 * main face, and placers for the heel's bottom labels and the haunch bar.
 */
#include "report/drawing/drawing_kit.h"

#include <algorithm>
#include <vector>

#include "platform/number_text.h"
#include "platform/page_recorder.h"

namespace drawing {

// Example: toe 0.5, stem bottom width 0.4 and heel 1.2 give stemBackX 0.9 and heelEndX 2.1.
Model::Model(const stability::WallGeometry& wall, const DrawingChoices& choices)
    : w(wall),
      slabTopY(double(wall.stemRetainedHeight) + wall.stemTopAboveGround),
      baseBottomY(double(wall.wallHeight) + wall.stemTopAboveGround),
      stemFrontX(wall.toeLength),
      stemFrontTopX(double(wall.toeLength) + wall.frontBatter),
      stemBackX(double(wall.toeLength) + wall.stemBottomWidth),
      stemBackTopX(double(wall.toeLength) + wall.frontBatter + wall.stemTopWidth),
      heelEndX(double(wall.toeLength) + wall.stemBottomWidth + wall.heelLength) {
    // Covers come in millimetres, so 60 becomes 0.06 m; the loop fills all seven positions A to G.
    for (int i = 0; i < 7; ++i) c[i] = double(choices.cover[i]) / 1000;
}

void Sheet::twips(double x1, double y1, double x2, double y2) {
    // Outline lines go straight to the target and bypass the label set, so later labels are not
    // steered around them.
    t_.line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
}

void Sheet::leaderLeg(double x1, double y1, double x2, double y2) {
    labels_.line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                 static_cast<float>(y2));
}

std::size_t Sheet::dimensionLine(double x1, double y1, double x2, double y2) {
    return labels_.dimensionLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                                 static_cast<float>(y2));
}

void Sheet::extensionLine(double x1, double y1, double x2, double y2) {
    labels_.extensionLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                          static_cast<float>(y2));
}

void Sheet::text(double x, double y, const std::string& text) {
    // An empty text only moves the position, without touching the label set.
    if (text.empty()) {
        t_.setCurrentX(static_cast<float>(x));
        t_.setCurrentY(static_cast<float>(y));
        return;
    }
    labels_.print(static_cast<float>(x), static_cast<float>(y), text);
}

void Sheet::number(std::size_t line, double x, double y, const std::string& text) {
    labels_.number(line, static_cast<float>(x), static_cast<float>(y), text);
}

namespace {

// What a label's text keeps clear of its own leader, and of its shelf's far end.
constexpr double kLeaderClearance = 50;

// A text hung beside its leader on a shelf that runs away from the leader's leg lies along the
// shelf; a text longer than the shelf would run back across the leg. It slides along the shelf
// until it stands clear of the leg, and the shelf grows to hold it. `box`: the text's extent at
// the offset origin.
void keepOffOwnLeg(std::vector<Offset>& path, Offset& at, const platform::TextExtent& box) {
    // A shelf needs both a corner and an end point, so a leader of one leg is left as it is.
    if (path.size() < 2) return;
    Offset& end = path.back();
    const Offset corner = path[path.size() - 2];
    // Only a level last leg that runs toward the toe is handled.
    const bool shelfToLeft = end.dy == corner.dy && end.dx < corner.dx;
    if (!shelfToLeft) return;
    // With only two offsets the leg starts at the anchor, whose offset dy is 0.
    const double legFromY = path.size() > 2 ? path[path.size() - 3].dy : 0;
    const double top = at.dy + box.top, bottom = at.dy + box.bottom;
    // The leg is in the way only when the text's vertical band overlaps the leg's span.
    if (bottom <= std::min(legFromY, corner.dy) || top >= std::max(legFromY, corner.dy)) return;
    // Example: corner.dx 0, at.dx -1450 and box.right 1600 give over 200, so the text moves to
    // -1650; with box.left 0 the shelf end goes from -1550 to -1700.
    const double over = at.dx + box.right - (corner.dx - kLeaderClearance);
    if (over <= 0) return;
    at.dx -= over;
    end.dx = std::min(end.dx, at.dx + box.left - kLeaderClearance);
}

// Every offset is taken from the anchor rather than from the point before it.
void drawPath(Sheet& sheet, Point anchor, const std::vector<Offset>& path) {
    Point from = anchor;
    for (Offset to : path) {
        const Point next{anchor.x + to.dx, anchor.y + to.dy};
        sheet.leaderLeg(from.x, from.y, next.x, next.y);
        from = next;
    }
}

}  // namespace

void Sheet::leader(Point anchor, std::initializer_list<Offset> path) {
    // Only the anchor is in metres; the offsets are already twips.
    drawPath(*this, {X(anchor.x), Y(anchor.y)}, std::vector<Offset>(path));
}

void Sheet::label(Point anchor, std::initializer_list<Offset> path, Offset at, const std::string& text) {
    labelAt({X(anchor.x), Y(anchor.y)}, path, at, text);
}

void Sheet::labelAt(Point anchorTwips, std::initializer_list<Offset> path, Offset at,
                    const std::string& text) {
    std::vector<Offset> legs(path);
    // The extent is measured at the current font size, which is the size the text is printed in.
    if (!text.empty()) keepOffOwnLeg(legs, at, platform::textExtent(0, 0, text, t_.fontSize()));
    const float x = static_cast<float>(anchorTwips.x + at.dx), y = static_cast<float>(anchorTwips.y + at.dy);
    // With no text, the legs are drawn now and only the position is set.
    if (text.empty()) {
        drawPath(*this, anchorTwips, legs);
        t_.setCurrentX(x);
        t_.setCurrentY(y);
        return;
    }
    // The whole leader goes to the label set in absolute twips, starting at the anchor, so it can
    // move the path along with the text.
    std::vector<report::LeaderPoint> leader{{anchorTwips.x, anchorTwips.y}};
    for (Offset o : legs) leader.push_back({anchorTwips.x + o.dx, anchorTwips.y + o.dy});
    labels_.print(x, y, text, leader);
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal put before a temporary string.
std::string coverBracket(float coverMm) {
    std::string bracket = "(";
    bracket += platform::formatNumber(coverMm, "0");
    bracket += ')';
    return bracket;
}

std::string mainBarLabel(const section::SectionDesign& s, const DrawingChoices& ch, Position bar,
                         Position cover) {
    return s.barName[bar] + "-" + platform::formatNumber(ch.designSpacing[bar], "0") + "@" +
           coverBracket(ch.cover[cover]);
}

std::string distributionBand(int barKindIndex) {
    // Any index outside 0 to 20, such as a negative one for no chosen kind, falls through to an
    // empty band.
    if (barKindIndex == 0 || barKindIndex == 1) return "D10-300@";
    if (barKindIndex >= 2 && barKindIndex <= 7) return "D13-300@";
    if (barKindIndex >= 8 && barKindIndex <= 13) return "D16-300@";
    if (barKindIndex >= 14 && barKindIndex <= 19) return "D19-300@";
    if (barKindIndex == 20) return "D22-300@";
    return {};
}

std::string distributionBarLabel(int barKindIndex, std::string_view bracket) {
    const std::string band = distributionBand(barKindIndex);
    // An empty band stays empty, so a cover bracket is never printed on its own.
    return band.empty() ? band : band + std::string(bracket);
}

std::string heelDistributionLabel(const section::SectionDesign& s, const DrawingChoices& ch) {
    // An empty name at D means D has no bar, so C's kind and cover are used.
    const Position p = s.barName[kD].empty() ? kC : kD;
    return distributionBarLabel(ch.barKindIndex[p], coverBracket(ch.cover[p]));
}

bool heelMainOnTop(const section::SectionDesign& s) {
    // A tie puts the main bars on top.
    return s.slabLoadMoment[kC] >= s.slabReactionMoment[kC];
}

bool toeMainOnTop(const section::SectionDesign& s) {
    return s.slabLoadMoment[kE] >= s.slabReactionMoment[kE];
}

namespace {

bool sameBars(const section::SectionDesign& s, const DrawingChoices& ch, Position a, Position b) {
    return s.barName[a] == s.barName[b] && ch.designSpacing[a] == ch.designSpacing[b];
}

}  // namespace

bool stemHasTwoLabels(const section::SectionDesign& s, const DrawingChoices& ch) {
    return !sameBars(s, ch, kA, kB);
}

bool heelHasTwoLabels(const section::SectionDesign& s, const DrawingChoices& ch) {
    // A design spacing of 0 at D means D has no bars, so the heel keeps a single label.
    return ch.designSpacing[kD] != 0 && !sameBars(s, ch, kC, kD);
}

bool toeHasTwoLabels(const section::SectionDesign& s, const DrawingChoices& ch) {
    return ch.designSpacing[kF] != 0 && !sameBars(s, ch, kE, kF);
}

void heelBottomLabels(Sheet& sheet, const Model& m, bool twoLabels, const std::string& oneText,
                      const std::string& textC, const std::string& textD) {
    const auto& w = m.w;
    // The bottom bars lie cover C above the underside; y grows downward, so the cover is
    // subtracted.
    const double barY = m.baseBottomY - m.c[kC];
    // Hang the label where the key's labels, below the key, leave room: between the heel root and a
    // key that reaches the heel's middle with the shelf toward the stem, else beyond the key.
    double x = (m.stemBackX + m.heelEndX - 0.06) / 2;
    bool towardStem = false;
    double textDx = 100;
    if (m.hasKey()) {
        const float keyBack = static_cast<float>(double(w.keyPosition) + w.keyWidth);
        const float heelMiddle = static_cast<float>(m.stemBackX + double(w.heelLength) / 2);
        // When the key's back reaches the heel's middle, the label goes between the heel root and
        // the key and its text is set well left of the leg, -1450 twips, on the shelf toward the
        // stem.
        if (keyBack >= heelMiddle) {
            x = (m.stemBackX + w.keyPosition) / 2;
            towardStem = true;
            textDx = -1450;
        } else {
            x = (double(w.keyPosition) + w.keyWidth + m.heelEndX) / 2;
            textDx = 150;
        }
    }
    // The shelf is 1550 twips long on either side of the leg.
    const double shelf = towardStem ? -1550 : 1550;
    if (!twoLabels) {
        sheet.label({x, barY}, {{0, 1000}, {shelf, 1000}}, {textDx, 800}, oneText);
        return;
    }
    // The tick marks the boundary of the two zones, the heel's middle.
    sheet.leader({(m.stemBackX + m.heelEndX - 0.06) / 2, barY}, {{0, -100}});
    // C's label stands at the heel's quarter point and D's at its three-quarter point; D's leader
    // is 300 twips shorter, so the two texts sit on different rows.
    sheet.label({m.stemBackX + double(w.heelLength) / 4, barY}, {{0, 1000}, {1550, 1000}}, {100, 800}, textC);
    sheet.label({m.stemBackX + 3 * double(w.heelLength) / 4, barY}, {{0, 700}, {1550, 700}}, {100, 500},
                textD);
}

std::optional<HaunchBar> haunchBar(const Model& m) {
    const auto& w = m.w;
    const double height = double(w.wallHeight) + w.stemTopAboveGround;
    // Both lengths are divisors below, so a zero leaves the bar undefined.
    if (w.heelLength == 0 || height == 0) return std::nullopt;
    HaunchBar bar;
    // The top end sits cover A inside the stem's back face, moved toward the toe by the back
    // batter scaled by its depth's share of the height.
    bar.top = {m.stemBackX - m.c[kA] -
                   double(w.backBatter) * (double(w.haunchHeight) + w.slabThicknessAtStem - 0.2) / height,
               m.slabTopY - w.haunchHeight + 0.03};
    // The foot drops from the slab top by the heel's thickness taper applied over the haunch
    // width, then lies cover C lower.
    bar.foot = {
        m.stemBackX + w.haunchWidth - 0.02,
        m.slabTopY +
            (double(w.haunchWidth) / w.heelLength) * (double(w.slabThicknessAtStem) - w.heelEndThickness) +
            m.c[kC]};
    return bar;
}

void drawHaunchBar(Sheet& sheet, const Model& m, const section::SectionDesign& s, const DrawingChoices& ch,
                   double heelMidY, double shelfLength) {
    const auto bar = haunchBar(m);
    if (!bar) return;
    sheet.line(bar->top, bar->foot);
    // The label hangs from the bar's midpoint, converted to twips.
    const double xm = sheet.X((bar->top.x + bar->foot.x) / 2);
    const double ym = sheet.Y((bar->top.y + bar->foot.y) / 2);
    // This leg runs from the midpoint to a level 800 twips above the heel's middle label, because
    // Y grows downward.
    const double shelf = sheet.Y(heelMidY) - 800 - ym;
    sheet.labelAt({xm, ym}, {{0, shelf}, {shelfLength, shelf}}, {50, shelf - 200},
                  heelDistributionLabel(s, ch));
}

double keyBarTopY(const Model& m, double coverOfBarAbove) {
    // Any negative cover means no bar passes over the key, so the key's own cover G is used; for a
    // cover of 0.06 the level is baseBottomY - 0.06.
    return m.baseBottomY - (coverOfBarAbove < 0 ? m.c[kG] : coverOfBarAbove);
}

}  // namespace drawing
