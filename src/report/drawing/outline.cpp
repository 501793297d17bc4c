// The drawing page without its bars: scale, heading, concrete outline, dimensions and cover note.

#include <algorithm>
#include <string>

#include "report/drawing/clipped_target.h"
#include "report/drawing/drawing_kit.h"
#include "report/drawing/reinforcement_drawing.h"
#include "report/page_conventions.h"
#include "report/page_layout.h"

namespace drawing {
namespace {

using report::millimetres;

// Below the underside's level (with a key, the level 500 twips lower) the drawing reaches down to
// the base width's value under the lowest dimension line; one line more keeps it clear of the page
// number's line.
constexpr double kBelowBase = 2300 + 220 + 220;

// The base width sets the scale: up to 1.6 m a fixed 0.28, wider bases fill the same width. A wall
// too tall for that scale is drawn smaller, just so far that its lowest dimension stays above the
// page number's line (and inside the page).
float scaleFor(const stability::WallGeometry& w, const DrawingChoices& choices) {
    const float width = w.stemBottomWidth + w.toeLength + w.heelLength;
    float scale = width <= 1.6f ? static_cast<float>(2.8 / 10) : static_cast<float>(double(width) * 2.2 / 10);
    const double bottom = std::min(choices.pageHeight, report::kPageNumberY);
    const double room = bottom - DrawingFrame::kStemTopY - kBelowBase - (w.keyHeight != 0 ? 500 : 0);
    const double depth = double(w.wallHeight) + w.stemTopAboveGround;
    if (room > 0 && depth * 1000 / scale > room) scale = static_cast<float>(depth * 1000 / room);
    return scale;
}

void outline(Sheet& s, const Model& m) {
    const auto& w = m.w;
    const double kp = w.keyPosition;
    const double kBack = double(w.keyPosition) + w.keyWidth;
    const double kBottom = m.baseBottomY + w.keyHeight;
    const double bby = m.baseBottomY;
    const double sty = m.slabTopY;
    s.line({m.stemFrontTopX, 0}, {m.stemBackTopX, 0});
    s.line({m.stemFrontTopX, 0}, {m.stemFrontX, sty});
    s.line({m.stemBackTopX, 0}, {m.stemBackX, sty - w.haunchHeight});
    s.line({m.stemBackX + w.haunchWidth, sty}, {m.heelEndX, bby - w.heelEndThickness});
    s.line({w.baseWidth, bby - w.heelEndThickness}, {w.baseWidth, bby});
    if (!m.hasKey()) s.line({m.stemFrontX, bby}, {w.baseWidth, bby});
    if (m.hasKey() && w.toeLength <= w.keyPosition) s.line({m.stemFrontX, bby}, {kp, bby});
    if (m.hasKey()) {
        s.line({kBack, bby}, {w.baseWidth, bby});
        s.line({kp, bby}, {kp, kBottom});
        s.line({kBack, bby}, {kBack, kBottom});
        s.line({kp, kBottom}, {kBack, kBottom});
    }
    if (m.hasToe()) {
        s.line({m.stemFrontX, sty}, {0, bby - w.toeEndThickness});
        if (m.hasKey() && w.toeLength > w.keyPosition) {
            s.line({kp, bby}, {0, bby});
        } else {
            s.line({m.stemFrontX, bby}, {0, bby});
        }
        s.line({0, bby - w.toeEndThickness}, {0, bby});
    } else {
        s.line({0, sty}, {0, bby});
    }
    if (m.hasHaunch()) s.line({m.stemBackX, sty - w.haunchHeight}, {m.stemBackX + w.haunchWidth, sty});
}

// The dimension lines the values stand on, by their index in the figure.
struct DimensionLines {
    std::size_t topWidth, frontBatter, aboveGround, height, retained, slab, key, toe, stem, heel, base,
        keyPosition, keyWidth;
};

DimensionLines dimensionLines(Sheet& s, const Model& m, double base) {
    const auto& w = m.w;
    DimensionLines d{};
    // Top: stem top width and front batter.
    d.topWidth = s.dimensionLine(s.X(m.stemFrontTopX), 2500, s.X(m.stemBackTopX), 2500);
    s.extensionLine(s.X(m.stemFrontTopX), 2500, s.X(m.stemFrontTopX), 3000);
    s.extensionLine(s.X(m.stemBackTopX), 2500, s.X(m.stemBackTopX), 3000);
    if (w.frontBatter != 0) {
        d.frontBatter = s.dimensionLine(s.X(m.stemFrontX), 2500, s.X(m.stemFrontTopX), 2500);
        s.extensionLine(s.X(m.stemFrontX), 2500, s.X(m.stemFrontX), 3000);
    }
    // Left: heights.
    const double groundY = s.Y(w.stemTopAboveGround);
    const double bottomY = s.Y(m.baseBottomY);
    // Each dimension on its own line, so that a short one keeps its value outside it.
    if (w.stemTopAboveGround != 0) d.aboveGround = s.dimensionLine(1200, 3500, 1200, groundY);
    d.height = s.dimensionLine(1200, groundY, 1200, bottomY);
    d.retained = s.dimensionLine(1700, groundY, 1700, s.Y(m.slabTopY));
    d.slab = s.dimensionLine(1700, s.Y(m.slabTopY), 1700, bottomY);
    s.extensionLine(1200, 3500, 2350, 3500);
    if (w.stemTopAboveGround != 0) s.extensionLine(1200, groundY, 2350, groundY);
    s.extensionLine(1700, s.Y(m.slabTopY), 2350, s.Y(m.slabTopY));
    s.extensionLine(1200, bottomY, 2350, bottomY);
    if (m.hasKey()) {
        const double keyBottomY = s.Y(m.baseBottomY + w.keyHeight);
        d.key = s.dimensionLine(1200, bottomY, 1200, keyBottomY);
        s.extensionLine(1200, keyBottomY, 2750, keyBottomY);
    }
    // Bottom: widths.
    const double endX = s.X(w.baseWidth);
    // The toe, the stem and the heel each on its own stretch of the row.
    if (m.hasToe()) d.toe = s.dimensionLine(4000, base + 2000, s.X(m.stemFrontX), base + 2000);
    d.stem = s.dimensionLine(s.X(m.stemFrontX), base + 2000, s.X(m.stemBackX), base + 2000);
    if (m.hasHeel()) d.heel = s.dimensionLine(s.X(m.stemBackX), base + 2000, endX, base + 2000);
    d.base = s.dimensionLine(4000, base + 2500, endX, base + 2500);
    if (m.hasToe()) {
        s.extensionLine(4000, base + 1000, 4000, base + 2500);
        s.extensionLine(s.X(m.stemFrontX), base + 1000, s.X(m.stemFrontX), base + 2000);
    } else {
        s.extensionLine(s.X(m.stemFrontX), base + 1000, s.X(m.stemFrontX), base + 2500);
    }
    s.extensionLine(s.X(m.stemBackX), base + 1000, s.X(m.stemBackX), base + 2000);
    s.extensionLine(endX, base + 1000, endX, base + 2500);
    if (m.hasKey()) {
        const double keyFrontX = s.X(w.keyPosition), keyBackX = s.X(double(w.keyPosition) + w.keyWidth);
        // The key's position and its width each on its own stretch of the row.
        d.keyPosition = s.dimensionLine(4000, base + 1500, keyFrontX, base + 1500);
        d.keyWidth = s.dimensionLine(keyFrontX, base + 1500, keyBackX, base + 1500);
        s.extensionLine(keyBackX, base + 1500, keyBackX, base + 1000);
        s.extensionLine(keyFrontX, base + 1500, keyFrontX, base + 1000);
    }
    return d;
}

void dimensionValues(Sheet& s, const Model& m, double base, const DimensionLines& d) {
    const auto& w = m.w;
    s.number(d.topWidth, s.X(m.stemFrontTopX + double(w.stemTopWidth) / 2) - 150, 2300,
             millimetres(w.stemTopWidth));
    if (w.frontBatter != 0)
        s.number(d.frontBatter, s.X(m.stemFrontX) - 300, 2300, millimetres(w.frontBatter));
    s.number(d.retained, 1450, s.Y(w.stemTopAboveGround + double(w.stemRetainedHeight) / 2) - 50,
             millimetres(w.stemRetainedHeight));
    s.number(d.slab, 1450, s.Y(m.slabTopY + double(w.slabThicknessAtStem) / 2) - 50,
             millimetres(w.slabThicknessAtStem));
    s.number(d.height, 950, s.Y(w.stemTopAboveGround + double(w.wallHeight) / 2) - 50,
             millimetres(w.wallHeight));
    s.number(d.aboveGround, 950, s.Y(double(w.stemTopAboveGround) / 2) - 50,
             millimetres(w.stemTopAboveGround));
    if (m.hasKey())
        s.number(d.key, 1000, s.Y(m.baseBottomY + double(w.keyHeight) / 2) - 150, millimetres(w.keyHeight));
    if (m.hasToe())
        s.number(d.toe, s.X(double(w.toeLength) / 2) - 250, base + 1800, millimetres(w.toeLength));
    s.number(d.stem, (s.X(m.stemFrontX) + s.X(m.stemBackX)) / 2 - 150, base + 1800,
             millimetres(w.stemBottomWidth));
    s.number(d.heel, (s.X(m.stemBackX) + s.X(w.baseWidth)) / 2 - 150, base + 1800, millimetres(w.heelLength));
    s.number(d.base, (4000 + s.X(w.baseWidth)) / 2 - 100, base + 2300, millimetres(w.baseWidth));
    if (m.hasKey()) {
        s.number(d.keyPosition, s.X(double(w.keyPosition) / 2) - 100, base + 1300,
                 millimetres(w.keyPosition));
        s.number(d.keyWidth, s.X(w.keyPosition + double(w.keyWidth) / 2) - 150, base + 1300,
                 millimetres(w.keyWidth));
    }
}

}  // namespace

DrawingFrame Haikinzu(platform::ReportTarget& target, const stability::WallGeometry& wall,
                      const DrawingChoices& choices) {
    DrawingFrame frame{scaleFor(wall, choices), {}};
    ClippedTarget page(target, choices.pageWidth, choices.pageHeight);
    report::printBlankLines(page, 5);
    page.print({"            ", wall.chapterNumber, "－４ 略配筋図"});
    page.print();

    Sheet sheet(page, frame);
    const Model model(wall, choices);
    outline(sheet, model);
    // With a key the widths stand 500 twips lower, below the key.
    const double base = model.hasKey() ? sheet.Y(model.baseBottomY) + 500 : sheet.Y(model.baseBottomY);
    // The values keep clear of the dimension lines, which are drawn around them.
    const DimensionLines lines = dimensionLines(sheet, model, base);
    dimensionValues(sheet, model, base, lines);
    sheet.drawDimensions();
    sheet.text(1500, 1500, "(　)内は、鉄筋のかぶり厚さ(コンクリート表面から鉄筋表面までの最小間隔)を示す。");
    frame.content = sheet.content();
    return frame;
}

void drawReinforcementPage(platform::ReportTarget& target, const stability::WallGeometry& wall,
                           const section::SectionDesign& section, const DrawingChoices& choices) {
    const DrawingFrame frame = Haikinzu(target, wall, choices);
    if (choices.singleLayerCheck == 0) Haikinzu_D(target, frame, wall, section, choices);
    if (choices.singleLayerCheck == 1) Haikinzu_S(target, frame, wall, section, choices);
}

}  // namespace drawing
