/*
 * Draws the wall's cross-section at the head of its stability chapter: the chapter and load-case
 * headings, then the outline of stem, base, haunch, fence, grounds and surcharge bands, then
 * dimension lines with their millimetre numbers, part numbers and load names, and closes with the
 * angle and height lines at 11 pt. WallFigure keeps references to the geometry, conditions,
 * results and choices, measures stations from the toe end and depths from the figure top, and
 * turns them into page positions through X and Y. report::FigureLabels holds every drawn line,
 * part and mark so that labels are placed clear of them, which fixes the order: lines first, then
 * dimension numbers, then names. The figure also writes a zero backfill area into the results when
 * backfillVanishes holds.
 */
#include "report/stability/wall_figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "calc/earth_pressure.h"
#include "platform/checked.h"
#include "platform/number_text.h"
#include "report/figure_labels.h"
#include "report/page_conventions.h"

namespace stability {
namespace {

using platform::formatNumber;
using report::millimetres;
using report::Names;

// Page position of the toe end (station 0) and of the figure top (depth 0, the fence top), in the
// units that scale_ maps metres to.
constexpr double kOriginX = 2850;
constexpr double kOriginY = 2600;
// Where the lines under the figure start.
constexpr double kClosingY = 7350;

// A batter interpolated over a height: the share of `run` at `part` of `whole`. A stem without
// height has nothing to interpolate, so the share is taken as 0 rather than dividing by it.
double share(double run, double part, double whole) { return whole == 0 ? 0 : run * part / whole; }

// Draws one figure, using print() once. Every outline, dimension and label call goes through
// labels_, so the FigureLabels instance gathers everything before the names are placed.
class WallFigure {
public:
    // Takes references only; the caller's objects must outlive the figure. Only `r` is written,
    // and only its backfill area.
    WallFigure(platform::ReportTarget& t, const WallGeometry& g, const conditions::DesignConditions& d,
               StabilityResults& r, const StabilityReportChoices& c)
        : t_(t), g_(g), d_(d), r_(r), c_(c) {}

    // Fonts and draw styles are changed as it goes and reset at the end to solid lines and 11 pt,
    // with the current position at the closing lines.
    void print() {
        setScale();
        report::printBlankLines(t_, 5);
        t_.print({"          § ", g_.chapterNumber, "．ＲＣ擁壁（", g_.wallSymbol, "）の設計"});
        t_.print();
        // caseHeading returns null when the run has no case heading, and then the "－１" line is
        // left out.
        if (const char* c = report::caseHeading(c_.run, d_.horizontalSeismicCoefficient))
            t_.print({"            ", g_.chapterNumber, "－１ 荷重の計算", c});

        // Each of these registers its lines with labels_ through outlineLine, so they must all
        // come before any label.
        outline();
        fence();
        backGroundLine();
        frontGroundLine();
        backSurchargeBand();
        frontSurchargeBand();
        // Before the labels, which keep clear of them as of the outline.
        dottedLines();
        slopeStroke();
        t_.setFontSize(9);
        // The numbers first: the labels move for them, never they for a label.
        dimensionLines();
        dimensionLabels();
        // Draws the dimension lines with the numbers given to them; it must follow every number()
        // call.
        labels_.drawDimensions();
        // The names stand above the lines under the figure.
        labels_.keepAbove(kClosingY - 50);
        namedParts();
        fenceLabel();
        surchargeLabels();
        slopeLabel();
        partNumbers();

        // The dimension and label work leaves 9 pt and possibly another draw style; these restore
        // the page's defaults before the text lines at kClosingY.
        t_.setDrawStyle(platform::kSolid);
        t_.setFontSize(11);
        t_.setCurrentX(0);
        t_.setCurrentY(kClosingY);
        t_.print({"                   地表面と水平面とのなす角度 α=",
                  formatNumber(d_.backSlopeAngle, "0.00#"), "ﾟ"});
        t_.print({"                   壁背面と鉛直面とのなす角度 θ=",
                  formatNumber(d_.virtualBackFaceAngle, "0.00#"), "ﾟ（仮想背面）"});
        t_.print(
            {"                               擁 壁 全 高 さ Ｈ=", formatNumber(g_.wallHeight, "0.00#"), "m"});
        t_.print();
    }

private:
    // ---- frame

    void setScale() {
        // The total drawn height from the fence top to the base, summed in double and rounded to
        // single. For any height over 1 m the scale is 0.3 of it, so S(h) = h·1000/(0.3h) ≈ 3333
        // units: a 6 m wall (scale 1.8) is as tall on the page as a 3 m one. Heights of 1 m or
        // less keep the 0.3 scale.
        const float h = platform::toSingle(double(g_.stemTopAboveGround) + g_.wallHeight + g_.fenceHeight);
        scale_ = h <= 1 ? platform::toSingle(3.0 / 10) : platform::toSingle(double(h) * 3 / 10);
    }
    // S converts a length in metres to page units; X and Y add the origin. For example, with scale
    // 1.8, 0.9 m gives 500 units.
    double S(double metres) const { return metres * 1000 / scale_; }
    double X(double station) const { return S(station) + kOriginX; }
    double Y(double depth) const { return S(depth) + kOriginY; }

    // Stations from the toe end.
    double stemFrontFootX() const { return g_.toeLength; }
    // Front batter widens the stem top forward of the foot, so the front top lies that far back
    // from the toe end.
    double stemFrontTopX() const { return double(g_.toeLength) + g_.frontBatter; }
    double stemBackTopX() const { return stemFrontTopX() + g_.stemTopWidth; }
    double stemBackFootX() const { return double(g_.toeLength) + g_.stemBottomWidth; }
    double haunchFootX() const { return stemBackFootX() + g_.haunchWidth; }
    double heelEndX() const { return g_.baseWidth; }
    // The stem back face at the back ground, at the fence top, and as the slope mark takes it.
    double groundBackFaceX() const {
        // The back face leans by the whole back batter over the stem height (retained height plus
        // height above ground). Here it is taken at the back ground, stemTopAboveGround down: with
        // batter 0.3 over 5 m and 0.5 m above ground, 0.03 m behind the top.
        return stemBackTopX() + share(g_.backBatter, g_.stemTopAboveGround,
                                      double(g_.stemRetainedHeight) + g_.stemTopAboveGround);
    }
    // The same lean, with the fence height added to both the part and the whole.
    double fenceBackFaceX() const {
        return stemBackTopX() + share(g_.backBatter, double(g_.fenceHeight) + g_.stemTopAboveGround,
                                      double(g_.stemRetainedHeight) + g_.stemTopAboveGround + g_.fenceHeight);
    }
    // The lean measured against the stem above ground plus the full wall height, which the slope
    // mark and the back surcharge label use.
    double markBackFaceX() const {
        return stemBackTopX() +
               share(g_.backBatter, g_.stemTopAboveGround, double(g_.stemTopAboveGround) + g_.wallHeight);
    }

    // Depths below the top of the figure.
    double stemTopDepth() const { return g_.fenceHeight; }
    // Depths add downward from the fence top: stem top, then back ground, then the front ground
    // and slab top, each relative to the back ground.
    double backGroundDepth() const { return double(g_.fenceHeight) + g_.stemTopAboveGround; }
    double frontGroundDepth() const { return backGroundDepth() + g_.exposedHeight; }
    double slabTopDepth() const { return backGroundDepth() + g_.stemRetainedHeight; }
    double haunchTopDepth() const { return slabTopDepth() - g_.haunchHeight; }
    double baseDepth() const { return backGroundDepth() + g_.wallHeight; }
    double heelEndTopDepth() const { return baseDepth() - g_.heelEndThickness; }
    double toeEndTopDepth() const { return baseDepth() - g_.toeEndThickness; }
    // The top of the virtual back face at the heel end, slopeRise above the back ground.
    double virtualBackTopDepth() const { return backGroundDepth() - g_.slopeRise; }

    double tanBeta() const { return std::tan(conditions::toRadians(d_.backSlopeAngle)); }
    // Toe and haunch are drawn only when their sizes are non-zero; either haunch size alone is
    // enough.
    bool hasToe() const { return g_.toeLength != 0; }
    bool hasHaunch() const { return g_.haunchWidth != 0 || g_.haunchHeight != 0; }
    bool fenceTicked() const { return c_.run.fencePresent; }
    // The front ground lies at or above the slab top.
    bool frontGroundOverSlab() const { return g_.slabThicknessAtStem <= g_.embedmentDepth; }

    // These forward to labels_; dimensionLine returns the index that number() later needs to
    // attach its text.
    void number(std::size_t line, double x, double y, std::string_view text) {
        labels_.number(line, x, y, text);
    }
    std::size_t dimensionLine(double x1, double y1, double x2, double y2) {
        return labels_.dimensionLine(x1, y1, x2, y2);
    }
    void extensionLine(double x1, double y1, double x2, double y2) { labels_.extensionLine(x1, y1, x2, y2); }
    // A line of the wall, the ground or a load: the labels keep clear of it.
    void outlineLine(double x1, double y1, double x2, double y2) { labels_.line(x1, y1, x2, y2); }

    // ---- the figure

    void outline() {
        // The stem front face runs from its top to the foot at the slab top, and the back face to
        // the haunch top (the slab top when there is no haunch). The slab top runs from the haunch
        // foot to the heel end.
        const double xf = X(stemFrontFootX());
        outlineLine(X(stemFrontTopX()), Y(stemTopDepth()), X(stemBackTopX()), Y(stemTopDepth()));
        outlineLine(X(stemFrontTopX()), Y(stemTopDepth()), xf, Y(slabTopDepth()));
        outlineLine(X(stemBackTopX()), Y(stemTopDepth()), X(stemBackFootX()), Y(haunchTopDepth()));
        outlineLine(X(haunchFootX()), Y(slabTopDepth()), X(heelEndX()), Y(heelEndTopDepth()));
        outlineLine(X(heelEndX()), Y(heelEndTopDepth()), X(heelEndX()), Y(baseDepth()));
        outlineLine(xf, Y(baseDepth()), X(heelEndX()), Y(baseDepth()));
        // Without a toe the stem front face continues straight down to the base. With a toe, the
        // toe's top slopes from the foot at the slab top down to the toe end's thickness.
        if (!hasToe()) {
            outlineLine(xf, Y(slabTopDepth()), xf, Y(baseDepth()));
        } else {
            outlineLine(xf, Y(slabTopDepth()), kOriginX, Y(toeEndTopDepth()));
            outlineLine(xf, Y(baseDepth()), kOriginX, Y(baseDepth()));
            outlineLine(kOriginX, Y(toeEndTopDepth()), kOriginX, Y(baseDepth()));
        }
        if (hasHaunch())
            outlineLine(X(stemBackFootX()), Y(haunchTopDepth()), X(haunchFootX()), Y(slabTopDepth()));
    }

    // The fence post stands at the middle of the stem top.
    double fenceX() const { return X(stemFrontTopX() + g_.stemTopWidth / 2.0); }
    // The fence load counts in the normal case only: in the seismic case the post stands without it.
    bool fenceLoad() const { return fenceTicked() && c_.run.normal(); }

    // An unticked fence draws nothing. A ticked fence in the seismic case draws only the post. The
    // load adds a 750-unit horizontal line at the fence top and a short stroke rising 50 units.
    void fence() {
        if (!fenceTicked()) return;
        const double xc = fenceX();
        outlineLine(xc, kOriginY, xc, Y(stemTopDepth()));
        if (!fenceLoad()) return;
        outlineLine(xc, kOriginY, xc + 750, kOriginY);
        outlineLine(xc, kOriginY, xc + 200, 2550);
    }

    // Printed in the page's size, as the figure's first label was.
    void fenceLabel() {
        // Font 11 for this one label, back to 9 because the other labels around it are 9 pt.
        if (!fenceLoad()) return;
        t_.setFontSize(11);
        // Tied to the fence mark registered in namedParts, so the label is placed with respect to
        // that line.
        labels_.printName(fenceX() + 200, 2350, "フェンス荷重 1kN/m", {Names::Kind::mark, fenceMark_});
        t_.setFontSize(9);
    }

    void backGroundLine() {
        // The back ground starts at the stem back face and climbs at tan β.
        const double xg = X(groundBackFaceX()), yg = Y(backGroundDepth());
        const double t = tanBeta();
        // A heel end exactly at the limit is drawn as a wide heel; neither rule would leave the line out.
        if (platform::toSingle(X(heelEndX()) + 500) >= platform::toSingle(xg + 1200)) {
            const double a = g_.stemTopToHeelRun +
                             share(g_.backBatter, double(g_.fenceHeight) + g_.stemTopAboveGround,
                                   double(g_.stemRetainedHeight) + g_.stemTopAboveGround + g_.fenceHeight);
            outlineLine(xg, yg, X(heelEndX()) + 900, yg - S(a * t) - 800 * t);
        } else {
            // The figure has always drawn this run at the slope's angle over 120, not 180.
            outlineLine(xg, yg, X(fenceBackFaceX()) + 2000,
                        yg - 1200 * std::tan(d_.backSlopeAngle * conditions::kPi / 120));
        }
    }

    void frontGroundLine() {
        // Starts at x = 1600, left of the toe end, and runs to the stem front foot or, when the
        // front ground is below the slab top, only to the toe end.
        const double yf = Y(frontGroundDepth());
        outlineLine(1600, yf, frontGroundOverSlab() ? X(stemFrontFootX()) : kOriginX, yf);
    }

    void backSurchargeBand() {
        // The band is 10 units tall per kN/m²; 10 kN/m² gives 100 units. A zero surcharge draws
        // nothing.
        const double q = g_.backSurcharge;
        if (q == 0) return;
        const double xg = X(groundBackFaceX()), yg = Y(backGroundDepth()), t = tanBeta();
        // The top follows the slope out to 1200 units past the back face at the fence top. Twelve
        // verticals, one every 100 units, stand on the sloping ground.
        outlineLine(xg, yg - 10 * q, X(fenceBackFaceX()) + 1200, yg - (10 * q + 1200 * t));
        outlineLine(xg, yg, X(fenceBackFaceX()), yg - 10 * q);
        for (int k = 100; k <= 1200; k += 100) outlineLine(xg + k, yg - k * t, xg + k, yg - (10 * q + k * t));
    }

    // The front band stands on the front ground, or on the slab top when the front ground lies
    // below it.
    double frontBandBase() const { return frontGroundOverSlab() ? Y(frontGroundDepth()) : Y(slabTopDepth()); }

    void frontSurchargeBand() {
        if (!hasToe()) return;
        // A 700-unit band of seven verticals ends at the stem front foot. It is drawn even for a
        // zero front surcharge, as a flat line with zero-height verticals.
        const double q = g_.frontSurcharge, xf = X(stemFrontFootX()), yq = frontBandBase();
        outlineLine(xf - 700, yq - 10 * q, xf, yq - 10 * q);
        for (int k = 700; k >= 100; k -= 100) outlineLine(xf - k, yq, xf - k, yq - 10 * q);
        // A toe under 1 m with a heel over 0.5 m keeps the short band. frontBandTop uses the same
        // test, so the two must change together.
        if (g_.toeLength < 1 && g_.heelLength > 0.5f) return;
        outlineLine(xf - 700, yq - 10 * q, xf - 1200, yq - 10 * q);
        for (int k = 800; k <= 1200; k += 100) outlineLine(xf - k, yq, xf - k, yq - 10 * q);
    }

    // The dimension lines, each with the index its number is printed by.
    struct DimensionLines {
        // Each field holds the index that dimensionLine returned. Fields start at 0 and are set
        // only when their line is drawn.
        std::size_t topWidth, frontBatter, exposed, embedment, aboveGround, height, slopeRiseAndHeight,
            slopeRise, heightToHeelEnd, slabAtStem, heelEnd, toeEnd, toe, stem, heel, base, haunchHeight,
            haunchWidth, fence;
    };

    void dimensionLines() {
        stemDimensionLines();
        backDimensionLines();
        baseDimensionLines();
        if (fenceTicked()) {
            // The fence height is measured on the same x = 1350 column as the stem heights, from
            // the stem top up to the figure top.
            dims_.fence = dimensionLine(1350, Y(stemTopDepth()), 1350, kOriginY);
            extensionLine(1350, kOriginY, 2750, kOriginY);
        }
    }

    // Over the stem and in front of it: the top width, the front batter and the heights.
    void stemDimensionLines() {
        const double xT = X(stemFrontTopX()), xU = X(stemBackTopX()), xf = X(stemFrontFootX());
        const double yTop = Y(stemTopDepth()), yBase = Y(baseDepth()), yBack = Y(backGroundDepth());
        auto& d = dims_;
        // With a fence, the top-width line sits 1000 units above the stem top instead of 500, and
        // its extension lines start 400 above rather than 100.
        if (!fenceTicked()) {
            d.topWidth = dimensionLine(xT, yTop - 500, xU, yTop - 500);
            extensionLine(xT, yTop - 500, xT, yTop - 100);
            extensionLine(xU, yTop - 500, xU, yTop - 100);
        } else {
            d.topWidth = dimensionLine(xT, yTop - 1000, xU, yTop - 1000);
            extensionLine(xT, yTop - 1000, xT, yTop - 400);
            extensionLine(xU, yTop - 1000, xU, yTop - 400);
        }
        if (g_.frontBatter != 0) {
            d.frontBatter = dimensionLine(xf, yTop - 500, xT, yTop - 500);
            extensionLine(xf, yTop - 500, xf, yTop - 100);
        }
        // Each dimension on its own line, so that a short one keeps its number outside it.
        if (g_.stemTopAboveGround != 0) d.aboveGround = dimensionLine(1350, yTop, 1350, yBack);
        // The x = 1350 column splits the stem into the part above the back ground and the wall
        // height. The x = 1850 column splits the wall height into exposed height and embedment.
        d.height = dimensionLine(1350, yBack, 1350, yBase);
        d.exposed = dimensionLine(1850, yBack, 1850, Y(frontGroundDepth()));
        d.embedment = dimensionLine(1850, Y(frontGroundDepth()), 1850, yBase);
        extensionLine(1350, yTop, 2750, yTop);
        extensionLine(1350, yBase, 2750, yBase);
    }

    // Behind the heel end: the slope's rise, the heights there, and the slab's thickness at the stem.
    void backDimensionLines() {
        // The column at 900 units past the heel end stacks the slope rise, the height down to the
        // heel end top, and the heel end thickness. An outer column at 1400 gives the rise plus
        // the wall height.
        const double xb = X(stemBackFootX()), xE = X(heelEndX());
        const double yBase = Y(baseDepth()), yBack = Y(backGroundDepth());
        const double yVirtual = Y(virtualBackTopDepth());
        auto& d = dims_;
        if (d_.backSlopeAngle != 0) d.slopeRise = dimensionLine(xE + 900, yVirtual, xE + 900, yBack);
        // On a flat back the height starts at the virtual back top, since no rise line stands
        // above it.
        d.heightToHeelEnd = dimensionLine(xE + 900, d_.backSlopeAngle != 0 ? yBack : yVirtual, xE + 900,
                                          Y(heelEndTopDepth()));
        if (g_.stemTopAboveGround != 0) extensionLine(1350, yBack, 2750, yBack);
        if (d_.backSlopeAngle != 0) {
            // With neither back batter nor heel there is no outer column, and only the ground's
            // extension line is drawn.
            if (g_.backBatter + g_.heelLength != 0) {
                d.slopeRiseAndHeight = dimensionLine(xE + 1400, yVirtual, xE + 1400, yBase);
                extensionLine(xE + 100, yBack, xE + 900, yBack);
                extensionLine(xE + 100, yVirtual, xE + 1400, yVirtual);
                extensionLine(xE + 900, yBase, xE + 1400, yBase);
            } else {
                extensionLine(xE + 100, yBack, xE + 900, yBack);
            }
        }
        d.heelEnd = dimensionLine(xE + 900, Y(heelEndTopDepth()), xE + 900, yBase);
        extensionLine(xE + 100, Y(heelEndTopDepth()), xE + 900, Y(heelEndTopDepth()));
        extensionLine(xE + 100, yBase, xE + 900, yBase);
        // The slab thickness at the stem is dimensioned only when it differs from the heel end
        // thickness, which the heel column already shows.
        if (g_.slabThicknessAtStem != g_.heelEndThickness) {
            d.slabAtStem = dimensionLine(xb + 500, Y(slabTopDepth()), xb + 500, yBase);
            extensionLine(xb + 100, Y(slabTopDepth()), xb + 500, Y(slabTopDepth()));
        }
    }

    // Under the base: the toe end's thickness, the row of toe, stem and heel, the base, the haunch.
    void baseDimensionLines() {
        // Rows below the base: the haunch width at 600, toe, stem and heel at 900, and the whole
        // base at 1200 units down.
        const double xf = X(stemFrontFootX()), xb = X(stemBackFootX()), xh = X(haunchFootX());
        const double xE = X(heelEndX()), yBase = Y(baseDepth());
        auto& d = dims_;
        if (hasToe()) {
            d.toeEnd = dimensionLine(2350, Y(toeEndTopDepth()), 2350, yBase);
            extensionLine(2350, Y(toeEndTopDepth()), 2750, Y(toeEndTopDepth()));
        }
        // The toe, the stem and the heel each on its own stretch of the row.
        if (hasToe()) d.toe = dimensionLine(kOriginX, yBase + 900, xf, yBase + 900);
        d.stem = dimensionLine(xf, yBase + 900, xb, yBase + 900);
        if (g_.heelLength != 0) d.heel = dimensionLine(xb, yBase + 900, xE, yBase + 900);
        d.base = dimensionLine(kOriginX, yBase + 1200, xE, yBase + 1200);
        // The toe end's extension reaches the base row from the toe end. Without a toe it reaches
        // it from the stem front foot.
        if (hasToe()) {
            extensionLine(kOriginX, yBase + 1200, kOriginX, yBase + 200);
            extensionLine(xf, yBase + 900, xf, yBase + 200);
        } else {
            extensionLine(xf, yBase + 1200, xf, yBase + 200);
        }
        extensionLine(xb, yBase + 900, xb, yBase + 200);
        extensionLine(xE, yBase + 1200, xE, yBase + 200);
        if (hasHaunch()) {
            d.haunchHeight = dimensionLine(xb + 500, Y(haunchTopDepth()), xb + 500, Y(slabTopDepth()));
            extensionLine(xb + 100, Y(haunchTopDepth()), xb + 500, Y(haunchTopDepth()));
            d.haunchWidth = dimensionLine(xb, yBase + 600, xh, yBase + 600);
            extensionLine(xh, yBase + 600, xh, yBase + 200);
        }
    }

    void dimensionLabels() {
        // Numbers sit about 200 units left of a vertical line and 200 to 300 units above a
        // horizontal one, near its middle, with fixed shifts to centre the text.
        const double xT = X(stemFrontTopX()), xU = X(stemBackTopX()), xf = X(stemFrontFootX());
        const double xb = X(stemBackFootX()), xh = X(haunchFootX()), xE = X(heelEndX());
        const double yTop = Y(stemTopDepth()), yBase = Y(baseDepth()), yBack = Y(backGroundDepth());
        const float rise = g_.slopeRise;
        const auto& d = dims_;
        number(d.topWidth, (xT + xU) / 2 - 100, fenceTicked() ? yTop - 1200 : yTop - 700,
               millimetres(g_.stemTopWidth));
        if (g_.frontBatter != 0) number(d.frontBatter, xf - 300, yTop - 700, millimetres(g_.frontBatter));
        number(d.exposed, 1650, (Y(frontGroundDepth()) + yBack) / 2 - 50, millimetres(g_.exposedHeight));
        // The midpoint of the embedment span, measured from the base up by the embedment depth.
        number(d.embedment, 1650, (yBase - S(g_.embedmentDepth) + yBase) / 2 - 75,
               millimetres(g_.embedmentDepth));
        if (g_.stemTopAboveGround != 0)
            number(d.aboveGround, 1150, (yBack + yTop) / 2 - 50, millimetres(g_.stemTopAboveGround));
        number(d.height, 1150, (yBase + yBack) / 2 - 50, millimetres(g_.wallHeight));
        if (rise != 0) {
            // Without its outer line (a wall with neither back batter nor heel) the sum stands by
            // the line of the slope's rise, which it continues.
            const std::size_t outer = d_.backSlopeAngle != 0 && g_.backBatter + g_.heelLength != 0
                                          ? d.slopeRiseAndHeight
                                          : d.slopeRise;
            // Placed midway between the base and the depth stemTopDepth() − rise.
            number(outer, xE + 1200, (yBase + Y(stemTopDepth() - rise)) / 2 - 50,
                   millimetres(rise + g_.wallHeight));
            number(d.slopeRise, xE + 700, (Y(stemTopDepth() - rise) + yBack) / 2 - 50, millimetres(rise));
        }
        number(d.heightToHeelEnd, xE + 700, (Y(frontGroundDepth() + g_.frontSoilDepth) + yTop) / 2 - 50,
               millimetres(g_.wallHeight - g_.heelEndThickness));
        if (g_.slabThicknessAtStem != g_.heelEndThickness)
            number(d.slabAtStem, xb + 350, (Y(slabTopDepth()) + yBase) / 2 - 75,
                   millimetres(g_.slabThicknessAtStem));
        number(d.heelEnd, xE + 700, (Y(heelEndTopDepth()) + yBase) / 2 - 75,
               millimetres(g_.heelEndThickness));
        if (hasToe())
            number(d.toeEnd, 2400, (Y(toeEndTopDepth()) + yBase) / 2 - 75, millimetres(g_.toeEndThickness));
        number(d.stem, (xb + xf) / 2 - 150, yBase + 700, millimetres(g_.stemBottomWidth));
        if (g_.heelLength != 0) number(d.heel, (xb + xE) / 2 - 200, yBase + 700, millimetres(g_.heelLength));
        // The toe number centres on half the toe length from the toe end.
        if (hasToe()) number(d.toe, X(g_.toeLength / 2.0) - 200, yBase + 700, millimetres(g_.toeLength));
        number(d.base, (xE + kOriginX) / 2 - 200, yBase + 1000, millimetres(g_.baseWidth));
        if (hasHaunch()) {
            number(d.haunchHeight, xb + 350,
                   (Y(haunchTopDepth()) + Y(baseDepth() - g_.haunchHeight)) / 2 - 150,
                   millimetres(g_.haunchHeight));
            number(d.haunchWidth, (xh + xb) / 2 - 150, yBase + 400, millimetres(g_.haunchWidth));
        }
        if (fenceTicked()) number(d.fence, 1150, Y(g_.fenceHeight / 2.0) - 50, millimetres(g_.fenceHeight));
    }

    // ---- the labels that name a part or a load

    std::vector<report::LeaderPoint> frontBandTop() const {
        // The band's top edge, 10 units above its base per kN/m², over the same 700- or 1200-unit
        // width that frontSurchargeBand draws.
        const double xf = X(stemFrontFootX()), top = frontBandBase() - 10.0 * g_.frontSurcharge;
        const bool extended = !(g_.toeLength < 1 && g_.heelLength > 0.5f);
        return {{xf - (extended ? 1200 : 700), top}, {xf, top}};
    }

    // The parts and loads the labels name, each given before the first label so that every label
    // keeps out of the others' parts.
    void namedParts() {
        // The outlines are the same page corners the figure draws, so each part's area on the page
        // matches its lines.
        const double xT = X(stemFrontTopX()), xU = X(stemBackTopX()), xf = X(stemFrontFootX());
        const double xb = X(stemBackFootX()), xh = X(haunchFootX()), xE = X(heelEndX());
        const double yTop = Y(stemTopDepth()), yBack = Y(backGroundDepth()), yBase = Y(baseDepth());
        const double ySlab = Y(slabTopDepth()), yHaunch = Y(haunchTopDepth()), yFront = Y(frontGroundDepth());
        const double yHeelEnd = Y(heelEndTopDepth()), yToeEnd = Y(toeEndTopDepth());
        const double xg = X(groundBackFaceX());
        // The backfill over a heel of nothing behind an upright face has no area.
        if (backfillVanishes(g_)) r_.partArea[kBackfill] = 0;
        const auto& a = r_.partArea;
        // labels_.part returns the part's index, which is kept in parts_ for the part numbers that
        // partNumbers prints.
        const auto part = [&](std::size_t& index, std::vector<report::LeaderPoint> outline) {
            index = labels_.part(std::move(outline));
        };
        // A part is registered only when its area is non-zero; front soil only when its area is
        // positive. partNumbers uses the same tests.
        if (a[kStem] != 0)
            part(parts_[kStem],
                 {{xT, yTop}, {xU, yTop}, {xb, yHaunch}, {xb, yBase}, {xf, yBase}, {xf, ySlab}});
        if (a[kHeel] != 0) part(parts_[kHeel], {{xb, ySlab}, {xE, yHeelEnd}, {xE, yBase}, {xb, yBase}});
        if (a[kToe] != 0)
            part(parts_[kToe], {{kOriginX, yToeEnd}, {xf, ySlab}, {xf, yBase}, {kOriginX, yBase}});
        if (hasHaunch()) part(parts_[kHaunch], {{xb, yHaunch}, {xh, ySlab}, {xb, ySlab}});
        if (a[kBackfill] != 0)
            part(parts_[kBackfill], {{xg, yBack}, {xE, yBack}, {xE, yHeelEnd}, {xh, ySlab}, {xb, yHaunch}});
        if (a[kSlopeSoil] != 0)
            part(parts_[kSlopeSoil], {{xg, yBack}, {xE, Y(virtualBackTopDepth())}, {xE, yBack}});
        if (a[kFrontSoil] > 0) {
            // The stem's front face where the front ground meets it.
            const double xFace = xT + (xf - xT) * (yFront - yTop) / (ySlab - yTop);
            part(parts_[kFrontSoil], {{kOriginX, yFront}, {xFace, yFront}, {xf, ySlab}, {kOriginX, yToeEnd}});
        }
        // Each mark covers the top line of its load, so the load's name can be tied to it and kept
        // clear of the other marks.
        if (fenceLoad()) fenceMark_ = labels_.mark({fenceX(), kOriginY}, {fenceX() + 750, kOriginY});
        if (g_.backSurcharge != 0) {
            const double q = g_.backSurcharge, t = tanBeta();
            backMark_ =
                labels_.mark({xg, yBack - 10 * q}, {X(fenceBackFaceX()) + 1200, yBack - (10 * q + 1200 * t)});
        }
        if (hasToe() && g_.frontSurcharge != 0) {
            const auto top = frontBandTop();
            frontMark_ = labels_.mark(top[0], top[1]);
        }
    }

    void surchargeLabels() {
        const double yg = Y(backGroundDepth()), t = tanBeta();
        const double q = g_.backSurcharge;
        if (q != 0) {
            // Placed 100 units right of the mark's back face and 200 above the band's top at its
            // far end.
            labels_.printName(X(markBackFaceX()) + 100, yg - (10 * q + 1200 * t) - 200,
                              "上載荷重 " + formatNumber(g_.backSurcharge, "0.0#") + "kN/m2",
                              {Names::Kind::mark, backMark_});
        }
        const double qf = g_.frontSurcharge;
        if (!hasToe() || qf == 0) return;
        const double xf = X(stemFrontFootX()), yq = frontBandBase();
        // A heel over 0.5 m puts the words 950 units before the foot. Otherwise they go 1700
        // before it and 300 or 450 above the band base, depending on where the band stands.
        const bool longHeel = g_.heelLength > 0.5f;
        report::FigureLabels::Run caption{xf - 950, yq - qf - 450, "上載荷重 "};
        if (!longHeel) caption = {xf - 1700, yq - qf - (frontGroundOverSlab() ? 300 : 450), "上載荷重 "};
        const report::FigureLabels::Run value{xf - 900, yq - qf - 300,
                                              formatNumber(g_.frontSurcharge, "0.0#") + "kN/m2"};
        // The two read as one label: the words over the value (a line above it where the fixed
        // places would set them over each other) or level before it.
        const platform::TextExtent words = platform::textExtent(caption.x, caption.y, caption.text, 9);
        const platform::TextExtent number = platform::textExtent(value.x, value.y, value.text, 9);
        // When the measured text boxes at 9 pt overlap, the words move up one 9 pt line above the
        // value.
        if (words.overlaps(number)) caption.y = value.y - platform::lineHeight(9);
        // Both runs go out as one name tied to the front mark.
        labels_.printName({caption, value}, {Names::Kind::mark, frontMark_});
    }

    // The slope's reference line and its angle stroke, drawn with the outline: the labels keep
    // clear of them.
    void slopeStroke() {
        // A flat back draws neither the reference line nor the stroke.
        if (d_.backSlopeAngle == 0) return;
        const double xm = X(markBackFaceX()), yg = Y(backGroundDepth()), t = tanBeta();
        // The horizontal reference runs dash-dot-dot from the mark's back face to the heel end. It
        // is drawn before the labels so they avoid it.
        t_.setDrawStyle(platform::kDashDotDot);
        outlineLine(xm, yg, X(heelEndX()), yg);
        t_.setDrawStyle(platform::kSolid);
        // The stroke starts 500 units right of the face, at (1500 − 0)/3, and ends 428.6 units
        // right, rising 328.125·tan β + 30. For tan β = 0.5 that is about 194 units.
        outlineLine(((xm + 1500) - xm) / 3 + xm, yg, xm + 1500 / 3.5, yg - (1050 + 3150.0 / 12) * t / 4 - 30);
    }

    // The angle's name stands by its mark, over the backfill under a slope too flat to hold it.
    void slopeLabel() {
        if (d_.backSlopeAngle == 0) return;
        const double xm = X(markBackFaceX());
        // S plus 2650 is Y plus 50, just under the ground line, for slopes up to 20°. Steeper
        // slopes use S plus 2400, which is 200 units above it.
        labels_.print(xm + 500, S(backGroundDepth()) + (d_.backSlopeAngle > 20 ? 2400 : 2650), "β");
    }

    void partNumbers() {
        const auto& a = r_.partArea;
        // Stem and backfill numbers sit at mid exposed height. Heel and toe numbers sit at mid
        // slab thickness at the stem.
        const double midExposed = (Y(frontGroundDepth()) + Y(backGroundDepth())) / 2 - 50;
        const double slabMid = Y(baseDepth()) - S(g_.slabThicknessAtStem / 2.0) - 50;
        const auto name = [&](int part, double x, double y, std::string_view text) {
            // Each circled number is tied to its registered part, so FigureLabels can place it
            // with respect to that part.
            labels_.printName(x, y, text, {Names::Kind::part, parts_[std::size_t(part)]});
        };
        if (a[kStem] != 0) name(kStem, X(stemFrontTopX()) + 50, midExposed, "①");
        if (a[kHeel] != 0) name(kHeel, X(stemBackFootX()) + S(g_.heelLength) / 2 - 100, slabMid, "②");
        if (a[kToe] != 0) name(kToe, X(g_.toeLength / 2.0) - 100, slabMid, "③");
        if (hasHaunch()) name(kHaunch, X(stemBackFootX()) + 50, Y(slabTopDepth()) - 200, "④");
        if (a[kBackfill] != 0)
            name(kBackfill, X(stemBackFootX()) + S(g_.heelLength) / 2 - 100, midExposed, "⑤");
        if (a[kSlopeSoil] != 0)
            name(kSlopeSoil, X(heelEndX()) - 300, (Y(-double(g_.slopeRise)) + Y(backGroundDepth())) / 2, "⑥");
        if (a[kFrontSoil] > 0)
            name(kFrontSoil, X(g_.toeLength / 2.0) - 100,
                 Y(frontGroundDepth() + g_.frontSoilDepth / 2.0) - 50, "⑦");
    }

    // The dotted lines are the virtual back face above the heel end and the splits between toe,
    // stem, heel and haunch. They go through outlineLine so the labels keep clear of them too.
    void dottedLines() {
        const double xf = X(stemFrontFootX()), xb = X(stemBackFootX());
        t_.setDrawStyle(platform::kDotted);
        outlineLine(X(heelEndX()), Y(heelEndTopDepth()), X(heelEndX()), Y(virtualBackTopDepth()));
        if (r_.partArea[kFrontSoil] > 0)
            outlineLine(kOriginX, Y(baseDepth()), kOriginX, Y(frontGroundDepth()));
        if (hasToe()) outlineLine(xf, Y(baseDepth()), xf, Y(slabTopDepth()));
        if (g_.heelLength != 0) outlineLine(xb, Y(baseDepth()), xb, Y(slabTopDepth()));
        if (hasHaunch()) {
            outlineLine(xb, Y(slabTopDepth()), xb, Y(haunchTopDepth()));
            outlineLine(xb, Y(slabTopDepth()), X(haunchFootX()), Y(slabTopDepth()));
        }
        t_.setDrawStyle(platform::kSolid);
    }

    // References to the caller's objects; only r_ is written.
    platform::ReportTarget& t_;
    const WallGeometry& g_;
    const conditions::DesignConditions& d_;
    StabilityResults& r_;
    const StabilityReportChoices& c_;
    // Replaced in setScale before any drawing.
    float scale_ = 0.3f;  // metres of wall per 1000 twips
    // Initialised from t_, which is declared above it and so is already bound.
    report::FigureLabels labels_{t_};
    DimensionLines dims_{};
    // The parts and marks the labels name, by their index in the figure.
    std::array<std::size_t, 7> parts_{};
    // Filled in namedParts; they stay 0 when their load is absent.
    std::size_t fenceMark_ = 0, backMark_ = 0, frontMark_ = 0;
};

}  // namespace

// True only for a wall without heel whose back batter, recomputed in single precision from the
// widths, is under 0.00001 (negative values included).
bool backfillVanishes(const WallGeometry& g) {
    // Recomputed from the widths in single precision, as the test has always been made.
    const float backBatter = (g.stemBottomWidth - g.stemTopWidth) - g.frontBatter;
    return g.heelLength == 0 && backBatter < 0.00001f;
}

// Draws the figure onto `t`. It may set the backfill area in `r` to 0 first.
void printWallFigure(platform::ReportTarget& t, const WallGeometry& g, const conditions::DesignConditions& d,
                     StabilityResults& r, const StabilityReportChoices& c) {
    WallFigure(t, g, d, r, c).print();
}

}  // namespace stability
