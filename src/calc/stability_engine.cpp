#include "calc/stability_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "calc/earth_pressure.h"
#include "calc/section_engine.h"
#include "platform/checked.h"

namespace stability {
namespace {

using conditions::DesignConditions;
using conditions::toRadians;
using platform::divide;

// Every formula is evaluated in double and rounded when its result is stored.
float st(double v) { return platform::toSingle(v); }

double stemHeight(const WallGeometry& g) {
    return static_cast<double>(g.stemRetainedHeight) + g.stemTopAboveGround;
}

// Rb: at the back ground level, from the stem back face to the heel end. A ground under the slab top
// meets the back face's line behind the end of a short heel (or of none): no run over the wall then.
double backGroundRun(const WallGeometry& g) {
    const double run =
        g.stemTopToHeelRun - divide(static_cast<double>(g.backBatter) * g.stemTopAboveGround,
                                    static_cast<double>(g.stemTopAboveGround) + g.stemRetainedHeight);
    return std::max(0.0, run);
}

// The front batter's offset between the slab top and the front ground.
double frontBatterOffset(const WallGeometry& g) {
    return divide(static_cast<double>(g.frontSoilDepth) * g.frontBatter, stemHeight(g));
}

// Unit weight of a part: concrete for the wall, soil for the rest.
double unitWeight(const DesignConditions& dc, int part) {
    return part <= kHaunch ? dc.concreteUnitWeight : dc.soilUnitWeight;
}

// ---- earth pressure

void computeEarthPressure(const WallGeometry& g, const DesignConditions& dc, const EngineChoices& c,
                          StabilityResults& r) {
    r.partArea.fill(0);
    const double hv = g.virtualBackHeight;
    const double ka = dc.activePressureCoefficient;
    const double delta = toRadians(dc.stabilityWallFrictionAngle);
    r.activeEarthPressure = st(hv * hv * (ka * 0.5 * dc.soilUnitWeight));
    r.activeEarthPressureH = st(r.activeEarthPressure * std::cos(delta));
    r.activeEarthPressureV = st(r.activeEarthPressure * std::sin(delta));
    const double q = g.backSurcharge;
    r.surchargeEarthPressure = st(c.reduceBackSurchargeBy5 ? (q - 5) * ka * hv : ka * q * hv);
    r.surchargeEarthPressureH = st(r.surchargeEarthPressure * std::cos(delta));
    r.surchargeEarthPressureV = st(r.surchargeEarthPressure * std::sin(delta));
}

struct Piece {
    double area, x, y;
};

// The soil over the tapered toe top, from the toe end, below the front ground only: with the ground
// under the slab top at the stem (df < 0) it is the triangle between the taper and the ground, and
// nothing once the ground is at or under the toe end's top.
Piece toeTaperSoil(const WallGeometry& g) {
    const double lt = g.toeLength, tS = g.slabThicknessAtStem, tT = g.toeEndThickness;
    if (g.frontSoilDepth >= 0) return {(tS - tT) * lt / 2, lt / 3, (tS - tT) * 2 / 3 + tT};
    const double ground = g.embedmentDepth;
    if (ground <= tT) return {0, 0, tT};
    const double run = divide(lt * (ground - tT), tS - tT);
    return {run * (ground - tT) / 2, run / 3, (tT + 2 * ground) / 3};
}

// ---- the backfill under a back ground that cuts it

// A region of the section, its points x from the heel end toward the toe and y up from the base
// bottom.
using Polygon = std::vector<std::array<double, 2>>;

// The part of `p` where a·x + b·y <= c.
Polygon clip(const Polygon& p, double a, double b, double c) {
    Polygon kept;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        const double fu = a * u[0] + b * u[1] - c, fv = a * v[0] + b * v[1] - c;
        if (fu <= 0) kept.push_back(u);
        if ((fu <= 0) != (fv <= 0)) {
            const double t = fu / (fu - fv);
            kept.push_back({u[0] + t * (v[0] - u[0]), u[1] + t * (v[1] - u[1])});
        }
    }
    return kept;
}

// Area and centroid of a polygon; one without area has no centroid either (0, 0).
Piece region(const Polygon& p) {
    double twice = 0, mx = 0, my = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        const double cross = u[0] * v[1] - v[0] * u[1];
        twice += cross;
        mx += (u[0] + v[0]) * cross;
        my += (u[1] + v[1]) * cross;
    }
    if (twice == 0) return {0, 0, 0};
    return {std::fabs(twice) / 2, mx / (3 * twice), my / (3 * twice)};
}

double backGroundLevel(const WallGeometry& g) {
    return static_cast<double>(g.slabThicknessAtStem) + g.stemRetainedHeight;
}

// The haunch's part in the soil: under the back ground, over the heel's top and within the heel.
Piece haunchInSoil(const WallGeometry& g) {
    const double lh = g.heelLength, tS = g.slabThicknessAtStem, tH = g.heelEndThickness;
    Polygon haunch{{lh, tS}, {lh - g.haunchWidth, tS}, {lh, tS + g.haunchHeight}};
    haunch = clip(clip(haunch, 0, 1, backGroundLevel(g)), -1, 0, 0);
    // Above the line of the heel's top from its end (0, tH) to the stem (lh, tS).
    if (lh != 0) haunch = clip(haunch, tS - tH, -lh, -lh * tH);
    return region(haunch);
}

// Rows 10 to 15 where the ground cuts the backfill: the soil under the ground between the stem's back
// face, the heel's top and the virtual back face, and the haunch's part in it taken away.
std::array<Piece, 6> backfillUnderGround(const WallGeometry& g) {
    const double lh = g.heelLength, tS = g.slabThicknessAtStem, tH = g.heelEndThickness;
    const double top = backGroundLevel(g) + g.stemTopAboveGround;
    const Polygon behindStem{{lh, tS}, {0, tH}, {0, top}, {lh + g.backBatter, top}};
    const Piece soil = region(clip(behindStem, 0, 1, backGroundLevel(g)));
    const Piece haunch = haunchInSoil(g);
    return {{soil, {-haunch.area, haunch.x, haunch.y}, {}, {}, {}, {}}};
}

// ---- part areas, self weight, loads

void computePartAreas(const WallGeometry& g, const EngineChoices& c, StabilityResults& r) {
    const double hs = g.stemRetainedHeight, h0 = g.stemTopAboveGround, tS = g.slabThicknessAtStem;
    const double t1 = g.stemTopWidth, t2 = g.stemBottomWidth, m1 = g.frontBatter, m2 = g.backBatter;
    const double lh = g.heelLength, lt = g.toeLength, tH = g.heelEndThickness, tT = g.toeEndThickness;
    auto& a = r.partArea;
    a[kStem] = st((hs + h0) * (m2 + m1) / 2 + (hs + h0) * t1 + tS * t2);
    a[kHeel] = st((tH + tS) * lh / 2);
    a[kToe] = st((tT + tS) * lt / 2);
    a[kHaunch] = st(static_cast<double>(g.haunchHeight) * g.haunchWidth / 2);
    const double rb = backGroundRun(g);
    if (backfillCutByGround(g)) {
        const auto rows = backfillUnderGround(g);
        // The haunch's part lies in the soil, so nothing but rounding can take the sum under 0.
        a[kBackfill] = st(std::max(0.0, rows[0].area + rows[1].area));
    } else {
        a[kBackfill] = st(hs * (rb + lh) / 2 + lh * (tS - tH) / 2 - a[kHaunch]);
    }
    a[kSlopeSoil] = st(rb * g.slopeRise / 2);
    if (c.frontSoilIncluded == Choice::yes) {
        const double df = g.frontSoilDepth, hE = g.exposedHeight;
        if (df < 0) {
            a[kFrontSoil] = st(toeTaperSoil(g).area);
        } else {
            a[kFrontSoil] =
                st((lt + (lt + m1 - divide((h0 + hE) * m1, hs + h0))) * df / 2 + lt * (tS - tT) / 2);
        }
    } else if (c.frontSoilIncluded == Choice::no) {
        a[kFrontSoil] = 0;
    }
}

// γc·(A1 + A2 + A3 + A4) + γs·(A5 + A6 + A7), from the stored areas.
double selfWeight(const DesignConditions& dc, const PartValues& a) {
    return static_cast<double>(dc.concreteUnitWeight) *
               (static_cast<double>(a[kStem]) + a[kHeel] + a[kToe] + a[kHaunch]) +
           static_cast<double>(dc.soilUnitWeight) *
               (static_cast<double>(a[kBackfill]) + a[kSlopeSoil] + a[kFrontSoil]);
}

void computeLoads(const WallGeometry& g, const DesignConditions& dc, const EngineChoices& c,
                  StabilityResults& r) {
    r.totalWeight = st(selfWeight(dc, r.partArea));
    r.backSurchargeLoad = st(backGroundRun(g) * g.backSurcharge);
    r.frontSurchargeLoad = st((frontBatterOffset(g) + g.toeLength) * g.frontSurcharge);
    if (c.verticalComponentIncluded == Choice::yes) {
        r.countedActiveVertical = r.activeEarthPressureV;
        r.countedSurchargeVertical = r.surchargeEarthPressureV;
    } else if (c.verticalComponentIncluded == Choice::no) {
        r.countedActiveVertical = 0;
        r.countedSurchargeVertical = 0;
    }
    if (!(r.frontSurchargeLoad >= 0)) r.frontSurchargeLoad = 0;
    r.totalVertical = st(selfWeight(dc, r.partArea) + r.backSurchargeLoad + r.frontSurchargeLoad +
                         r.countedActiveVertical + r.countedSurchargeVertical);
}

// ---- pieces and centroids

// The rectangles and triangles the part centroids are built from, in the rows of the work table.
std::array<Piece, kPieceCount> buildPieces(const WallGeometry& g) {
    const double hs = g.stemRetainedHeight, h0 = g.stemTopAboveGround, tS = g.slabThicknessAtStem;
    const double t1 = g.stemTopWidth, t2 = g.stemBottomWidth, m1 = g.frontBatter, m2 = g.backBatter;
    const double lh = g.heelLength, lt = g.toeLength, tH = g.heelEndThickness, tT = g.toeEndThickness;
    const double bh = g.haunchWidth, hh = g.haunchHeight;
    const double dh = g.slopeRise, H = g.wallHeight;
    const double stem = hs + h0;
    // The back batter's run at the back ground level, from the stem's bottom back corner.
    const double wb = divide(hs * m2, hs + h0);
    const double slopeRun = wb + lh;
    // The front soil lies below the front ground: no rectangle or batter piece above a ground that
    // is under the slab top.
    const double df = std::max(0.0, static_cast<double>(g.frontSoilDepth));
    const double w = g.frontSoilDepth > 0 ? frontBatterOffset(g) : 0.0;
    std::array<Piece, kPieceCount> pieces{{
        {stem * t1, t1 / 2 + m1, stem / 2 + tS},
        {stem * m1 / 2, 2 * m1 / 3, stem / 3 + tS},
        {stem * m2 / 2, m1 + t1 + m2 / 3, stem / 3 + tS},
        {tS * t2, t2 / 2, tS / 2},
        {tH * lh, lh / 2, tH / 2},
        {(tS - tH) * lh / 2, 2 * lh / 3, tH + (tS - tH) / 3},
        {tT * lt, lt / 2, tT / 2},
        {(tS - tT) * lt / 2, 2 * lt / 3, tT + (tS - tT) / 3},
        {hh * bh / 2, bh / 3, hh / 3},
        // The backfill's pieces cover exactly the region of its area: the soil over the tapered heel
        // runs under the haunch to the stem, and the soil over the back batter starts at the slab top.
        {(lh - bh) * hs, (lh - bh) / 2, hs / 2 + tS},
        {(tS - tH) * lh / 2, lh / 3, (tS - tH) * 2 / 3 + tH},
        {wb * hs / 2, wb / 3 + lh, hs * 2 / 3 + tS},
        {(hs - hh) * bh / 2, lh - bh / 3, (hs - hh) / 2 + (hh + tS)},
        {(hs - hh) * bh / 2, lh - 2 * bh / 3, (hs - hh) / 2 + (hh + tS)},
        {hh * bh / 2, lh - 2 * bh / 3, 2 * hh / 3 + tS},
        {slopeRun * dh / 2, slopeRun / 3, dh / 3 + H},
        {df * lt, lt / 2, df / 2 + tS},
        toeTaperSoil(g),
        {df * w / 2, w / 3 + lt, df * 2 / 3 + tS},
    }};
    if (backfillCutByGround(g)) {
        const auto rows = backfillUnderGround(g);
        std::copy(rows.begin(), rows.end(), pieces.begin() + 9);
    }
    return pieces;
}

// Σ arm·area / Σ area over the rows first..last (1-based, as the work table numbers them).
double weightedMean(const PieceValues& area, const PieceValues& arm, int first, int last) {
    double moment = 0, sum = 0;
    for (int i = first - 1; i < last; ++i) {
        moment += static_cast<double>(arm[i]) * area[i];
        sum += area[i];
    }
    return divide(moment, sum);
}

bool anyArea(const PieceValues& area, int first, int last) {
    for (int i = first - 1; i < last; ++i) {
        if (area[i] != 0) return true;
    }
    return false;
}

// The rows add up to an area a mean can be taken over.
bool hasArea(const PieceValues& area, int first, int last) {
    double sum = 0;
    for (int i = first - 1; i < last; ++i) sum += area[i];
    return sum != 0;
}

void computeCentroidsX(const WallGeometry& g, const DesignConditions& dc, StabilityResults& r) {
    const PieceValues& a = r.pieceArea;
    const PieceValues& x = r.pieceArmX;
    const double B = g.baseWidth, lt = g.toeLength;
    auto& cx = r.partCentroidX;
    cx[kStem] = st(weightedMean(a, x, 1, 4) + lt);
    if (g.heelLength != 0) cx[kHeel] = st(B - weightedMean(a, x, 5, 6));
    if (g.toeLength != 0) cx[kToe] = st(weightedMean(a, x, 7, 8));
    if (g.haunchWidth != 0 || g.haunchHeight != 0) {
        cx[kHaunch] = st(weightedMean(a, x, 9, 9) + (static_cast<double>(g.stemBottomWidth) + lt));
    }
    // Soil that the ground leaves none of weighs nothing and keeps its earlier centroid.
    const bool backSoil = g.heelLength != 0 || g.backBatter != 0;
    if (backSoil && hasArea(a, 10, 15)) cx[kBackfill] = st(B - weightedMean(a, x, 10, 15));
    if (dc.backSlopeAngle != 0 && backSoil && a[15] != 0) cx[kSlopeSoil] = st(B - weightedMean(a, x, 16, 16));
    if (g.toeLength != 0) cx[kFrontSoil] = st(anyArea(a, 17, 19) ? weightedMean(a, x, 17, 19) : lt / 2);
}

void computeCentroidsY(const WallGeometry& g, const DesignConditions& dc, StabilityResults& r) {
    const PieceValues& a = r.pieceArea;
    const PieceValues& y = r.pieceArmY;
    auto& cy = r.partCentroidY;
    cy[kStem] = st(weightedMean(a, y, 1, 4));
    if (g.heelLength != 0) cy[kHeel] = st(weightedMean(a, y, 5, 6));
    if (g.toeLength != 0) cy[kToe] = st(weightedMean(a, y, 7, 8));
    if (g.haunchWidth != 0 || g.haunchHeight != 0) {
        cy[kHaunch] = st(weightedMean(a, y, 9, 9) + g.slabThicknessAtStem);
    }
    if ((g.heelLength != 0 || g.backBatter != 0) && hasArea(a, 10, 15))
        cy[kBackfill] = st(weightedMean(a, y, 10, 15));
    // Without heel and back batter the slope soil has no area and weighs nothing: no height to take.
    if (dc.backSlopeAngle != 0 && a[15] != 0) cy[kSlopeSoil] = st(weightedMean(a, y, 16, 16));
    // Front soil without any piece weighs nothing; its height is then taken at the slab top.
    if (g.toeLength != 0)
        cy[kFrontSoil] = anyArea(a, 17, 19) ? st(weightedMean(a, y, 17, 19)) : g.slabThicknessAtStem;
}

// Σ γ·A·arm over the seven parts.
double weightMoment(const DesignConditions& dc, const PartValues& area, const PartValues& arm) {
    double sum = 0;
    for (int p = 0; p < kWallPartCount; ++p) sum += unitWeight(dc, p) * area[p] * arm[p];
    return sum;
}

void computeCentroids(const WallGeometry& g, const DesignConditions& dc, const EngineChoices& c,
                      StabilityResults& r) {
    const auto pieces = buildPieces(g);
    const bool inertia = c.wallInertiaCounted();
    for (int i = 0; i < kPieceCount; ++i) {
        r.pieceArea[i] = st(pieces[i].area);
        r.pieceArmX[i] = st(pieces[i].x);
        if (inertia) r.pieceArmY[i] = st(pieces[i].y);
    }
    computeCentroidsX(g, dc, r);
    if (inertia) computeCentroidsY(g, dc, r);
    r.weightMomentX = st(weightMoment(dc, r.partArea, r.partCentroidX));
    if (inertia) r.weightMomentY = st(weightMoment(dc, r.partArea, r.partCentroidY));
}

void computeLoadArms(const WallGeometry& g, StabilityResults& r) {
    // An arm is needed wherever its load is not zero, also where the table's own condition fails
    // (a front surcharge over the batter of a wall without toe).
    if (st(static_cast<double>(g.backBatter) + g.heelLength) != 0 || r.backSurchargeLoad != 0) {
        r.backSurchargeArm = st(g.baseWidth - backGroundRun(g) / 2);
    }
    if (g.toeLength != 0 || r.frontSurchargeLoad != 0) {
        r.frontSurchargeArm = st((g.toeLength + frontBatterOffset(g)) / 2);
    }
    const double heelEnd = static_cast<double>(g.stemBottomWidth) + g.toeLength + g.heelLength;
    if (r.activeEarthPressureV != 0) r.activeVerticalArm = st(heelEnd);
    if (r.surchargeEarthPressureV != 0) r.surchargeVerticalArm = st(heelEnd);
}

// ---- overturning and ground reaction

void computeOverturningMoment(const WallGeometry& g, const DesignConditions& dc, const EngineChoices& c,
                              StabilityResults& r) {
    const double hv = g.virtualBackHeight;
    const double pah = r.activeEarthPressureH, dpah = r.surchargeEarthPressureH;
    const double kh = dc.horizontalSeismicCoefficient;
    if (c.normal()) {
        if (c.fencePresent) {
            const double fenceTop = static_cast<double>(g.wallHeight) + g.stemTopAboveGround + g.fenceHeight;
            r.overturningMoment = st(dpah * hv / 2 + pah * hv / 3 + 1 * fenceTop);
        } else {
            r.overturningMoment = st(pah * hv / 3 + dpah * hv / 2);
        }
    } else if (c.seismic()) {
        if (c.seismicLoadMethod == conditions::SeismicLoadMethod::seismicEarthPressure) {
            r.overturningMoment = st(pah * hv / 3 + dpah * hv / 2);
        } else if (c.wallInertiaCounted()) {
            double mo = dpah * hv / 2 + pah * hv / 3 + kh * r.weightMomentY;
            if (c.includeSurchargeInertia) mo += r.backSurchargeLoad * kh * g.surchargeInertiaHeight;
            r.overturningMoment = st(mo);
        }
    }
}

void computeResistingMoment(const DesignConditions& dc, StabilityResults& r) {
    const auto& a = r.partArea;
    const auto& x = r.partCentroidX;
    const double concrete =
        static_cast<double>(a[kStem]) * x[kStem] + static_cast<double>(a[kHeel]) * x[kHeel] +
        static_cast<double>(a[kToe]) * x[kToe] + static_cast<double>(a[kHaunch]) * x[kHaunch];
    const double soil = static_cast<double>(a[kBackfill]) * x[kBackfill] +
                        static_cast<double>(a[kSlopeSoil]) * x[kSlopeSoil] +
                        static_cast<double>(a[kFrontSoil]) * x[kFrontSoil];
    r.resistingMoment = st(dc.concreteUnitWeight * concrete + dc.soilUnitWeight * soil +
                           static_cast<double>(r.backSurchargeLoad) * r.backSurchargeArm +
                           static_cast<double>(r.frontSurchargeLoad) * r.frontSurchargeArm +
                           static_cast<double>(r.countedActiveVertical) * r.activeVerticalArm +
                           static_cast<double>(r.countedSurchargeVertical) * r.surchargeVerticalArm);
}

void computeGroundReaction(const WallGeometry& g, StabilityResults& r) {
    const double B = g.baseWidth;
    const double e = std::fabs(r.eccentricity);
    const double mean = divide(r.totalVertical, B);
    const bool trapezoid = isTrapezoid(r.eccentricity, g.baseWidth);
    if (trapezoid) {
        r.maxGroundReaction = st((e * 6 / B + 1) * mean);
        r.minGroundReaction = st((1 - e * 6 / B) * mean);
    } else {
        r.minGroundReaction = 0;
        r.maxGroundReaction = st(divide(2, (0.5 - e / B) * 3) * mean);
    }
    if (trapezoid) {
        // A centred resultant presses the base uniformly: the zero point of the reaction is nowhere.
        r.neutralAxisDistance =
            e == 0 ? std::numeric_limits<float>::infinity() : st((B / (e * 6) + 1) * (B / 2));
    } else {
        r.neutralAxisDistance = st((B / 2 - e) * 3);
    }
}

void computeOverturning(const WallGeometry& g, const DesignConditions& dc, const EngineChoices& c,
                        StabilityResults& r) {
    platform::computing("転倒に対する安全率", [&] {
        computeOverturningMoment(g, dc, c, r);
        computeResistingMoment(dc, r);
        r.overturningSafety = st(divide(r.resistingMoment, r.overturningMoment));
    });
    platform::computing("地盤反力", [&] {
        // The base takes a load only when the wall presses on it, and only where the resultant
        // passes through the base; elsewhere the formulas give reactions no ground can give.
        platform::requireSound(r.totalVertical > 0, "地盤反力");
        r.resultantPosition =
            st(divide(static_cast<double>(r.resistingMoment) - r.overturningMoment, r.totalVertical));
        r.eccentricity = st(static_cast<double>(g.baseWidth) / 2 - r.resultantPosition);
        platform::requireSound(r.resultantPosition > 0 && r.resultantPosition < g.baseWidth, "地盤反力");
        computeGroundReaction(g, r);
    });
}

// ---- sliding

void computeTotalHorizontal(const DesignConditions& dc, const EngineChoices& c, StabilityResults& r) {
    const double pah = r.activeEarthPressureH, dpah = r.surchargeEarthPressureH;
    const double kh = dc.horizontalSeismicCoefficient;
    if (c.normal()) {
        r.totalHorizontal = st(c.fencePresent ? dpah + pah + 1 : dpah + pah);
    } else if (c.seismic()) {
        if (c.seismicLoadMethod == conditions::SeismicLoadMethod::seismicEarthPressure) {
            r.totalHorizontal = st(dpah + pah);
        } else if (c.wallInertiaCounted()) {
            double h = r.totalWeight * kh + pah + dpah;
            if (c.includeSurchargeInertia) h += kh * r.backSurchargeLoad;
            r.totalHorizontal = st(h);
        }
    }
}

// The cohesion term over the loaded width: the whole base or, with a triangular reaction, the
// contact width, without deduction; A' with it. Only called with a choice made.
double cohesionTerm(const WallGeometry& g, const DesignConditions& dc, EffectiveWidth method,
                    const StabilityResults& r) {
    const double C = dc.foundationCohesion, B = g.baseWidth;
    if (method == EffectiveWidth::deduction) return static_cast<double>(r.effectiveBaseWidth) * C;
    if (isTrapezoid(r.eccentricity, g.baseWidth)) return C * B;
    return contactRatio(g, r) * B * C;
}

void computeSliding(const WallGeometry& g, const DesignConditions& dc, const EngineChoices& c,
                    StabilityResults& r) {
    const double friction = static_cast<double>(r.totalVertical) * dc.baseFrictionCoefficient;
    if (dc.foundationCohesion != 0) {
        r.effectiveBaseWidth = st(g.baseWidth - std::fabs(r.eccentricity) * 2);
        if (c.effectiveWidth == EffectiveWidth::none) {
            // Without a way to take the base width there is no resistance, hence no safety factor
            // and no finished check.
            r.slidingSafety = 0;
            r.checkDone = false;
            return;
        }
        r.slidingResistance = st(cohesionTerm(g, dc, c.effectiveWidth, r) + friction);
    } else {
        r.slidingResistance = st(friction);
    }
    r.slidingSafety = st(divide(r.slidingResistance, r.totalHorizontal));
    r.checkDone = true;
}

// ---- shear key

// The ground reaction at distance s from the pressed edge; uniform when the zero point is nowhere.
double reactionAt(const StabilityResults& r, double s) {
    const double q1 = r.maxGroundReaction;
    if (std::isinf(r.neutralAxisDistance)) return q1;
    const double xn = std::fabs(r.neutralAxisDistance);
    return divide((xn - s) * q1, xn);
}

// The mean over the wedge of the reaction in contact, from the straight-line reactions s1 and s2 at
// the ends of the wedge's part on the base. Where the line falls below zero the base is lifted and
// carries nothing: only the part up to the zero point, s/(s1 − s2) of it by similar triangles,
// bears on the ground. The part of the wedge beyond the toe end has no base under it.
double meanContactReaction(double s1, double s2, const WallGeometry& g, const StabilityResults& r) {
    double mean = 0;
    switch (wedgeContact(s1, s2)) {
        case WedgeContact::whole: mean = (s2 + s1) * 0.5; break;
        case WedgeContact::atKey: mean = s2 / 2 * (s2 / (s2 - s1)); break;
        case WedgeContact::atFarEnd: mean = s1 / 2 * (s1 / (s1 - s2)); break;
        case WedgeContact::none: break;
    }
    if (wedgePastToe(g, r)) mean = divide(mean * g.keyPosition, r.keyWedgeLength);
    return mean;
}

void computeKeyWedge(const WallGeometry& g, const DesignConditions& dc, StabilityResults& r) {
    const double t = std::tan(toRadians(45 + static_cast<double>(dc.foundationFrictionAngle) / 2));
    r.keyWedgeLength = st(g.keyHeight * t);
    const double B = g.baseWidth, b1 = g.keyPosition, L = r.keyWedgeLength;
    // A wedge reaching past the toe end is carried by the base only up to the toe end.
    const double wedgeEnd = wedgePastToe(g, r) ? 0.0 : b1 - L;
    if (pressedAtToe(r.eccentricity)) {
        r.keyWedgeEndPressure = st(reactionAt(r, wedgeEnd));
        r.keyPressure = st(reactionAt(r, b1));
    } else {
        r.keyWedgeEndPressure = st(reactionAt(r, B - wedgeEnd));
        r.keyPressure = st(reactionAt(r, B - b1));
    }
    r.keyMeanPressure = st(meanContactReaction(r.keyWedgeEndPressure, r.keyPressure, g, r));
    // A wedge lifted off the ground as a whole leaves the key nothing to bear on.
    platform::requireSound(r.keyMeanPressure > 0, kKeyPassivePressure);
    r.keyPassivePressure = st(t * t * r.keyMeanPressure);
}

void computeResidentialKey(const WallGeometry& g, const DesignConditions& dc, const EngineChoices& c,
                           StabilityResults& r) {
    const double B = g.baseWidth, b1 = g.keyPosition;
    const double q1 = r.maxGroundReaction, q2 = r.minGroundReaction;
    const double s1 = r.keyWedgeEndPressure, s2 = r.keyPressure;
    const bool trapezoid = isTrapezoid(r.eccentricity, g.baseWidth);
    const bool toeSide = pressedAtToe(r.eccentricity);
    double w1;
    if (trapezoid) {
        // No base in front of a wedge that reaches past the toe end.
        const double l1 = contactBeforeWedge(g, r), l2 = B - b1;
        w1 = toeSide ? (q1 + s1) / 2 * l1 + (q2 + s2) / 2 * l2 : (q2 + s1) / 2 * l1 + (q1 + s2) / 2 * l2;
    } else {
        // Beyond the zero point the base carries nothing: a length there counts 0, never as a
        // negative length that would turn the negative pressure into a load.
        const double l1 = toeSide ? contactBeforeWedge(g, r) : liftedContactBeforeWedge(g, r);
        w1 = toeSide ? (q1 + s1) / 2 * l1 + (s2 / 2) * contactBehindKey(g, r)
                     : (s1 / 2) * l1 + (q1 + s2) / 2 * (B - b1);
    }
    r.keyBaseVerticalLoad = st(w1);
    const double friction = static_cast<double>(dc.baseFrictionCoefficient) * r.keyBaseVerticalLoad;
    const double passive = static_cast<double>(r.keyPassivePressure) * g.keyHeight;
    double resistance;
    if (dc.foundationCohesion != 0) {
        if (c.effectiveWidth == EffectiveWidth::none) {
            r.keySlidingSafety = 0;
            return;
        }
        resistance = cohesionTerm(g, dc, c.effectiveWidth, r) + friction + passive;
    } else {
        resistance = friction + passive;
    }
    r.keySlidingSafety = st(divide(resistance, r.totalHorizontal));
}

void computeRoadKey(const WallGeometry& g, const DesignConditions& dc, StabilityResults& r) {
    const double t = std::tan(toRadians(dc.foundationFrictionAngle));
    const double B = g.baseWidth, l1 = g.keyPosition;
    const double q1 = r.maxGroundReaction, q2 = r.minGroundReaction, q3 = r.keyPressure;
    const bool trapezoid = isTrapezoid(r.eccentricity, g.baseWidth);
    double hk;
    if (pressedAtToe(r.eccentricity)) {
        const double l2 = trapezoid ? B - l1 : contactBehindKey(g, r);
        hk = (q1 + q3) / 2 * l1 * t + (q2 + q3) / 2 * l2 * t;
    } else if (trapezoid) {
        hk = (q2 + q3) / 2 * l1 * t + (q1 + q3) / 2 * (B - l1) * t;
    } else {
        // Pressed at the heel: in front of the key the reaction runs from its zero point up to q3,
        // behind it from q3 up to q1 at the heel end.
        hk = (q3 / 2) * liftedContactBeforeKey(g, r) * t + (q1 + q3) / 2 * (B - l1) * t;
    }
    if (dc.foundationCohesion != 0) hk += static_cast<double>(dc.foundationCohesion) * l1;
    r.keyShearResistance = platform::finite(hk);
    r.keySlidingSafety = st(divide(r.keyShearResistance, r.totalHorizontal));
}

}  // namespace

ReactionShape reactionShape(float e, float B) {
    const float ratio = st(divide(std::fabs(static_cast<double>(e)), B));
    const float sixth = static_cast<float>(1.0 / 6.0);
    if (ratio > sixth) return ReactionShape::triangle;
    if (ratio == sixth) return ReactionShape::fullTriangle;
    return e == 0 ? ReactionShape::uniform : ReactionShape::trapezoid;
}

bool isTrapezoid(float e, float B) { return reactionShape(e, B) != ReactionShape::triangle; }

bool isDrawnTrapezoid(float e, float B) {
    const ReactionShape shape = reactionShape(e, B);
    return shape == ReactionShape::uniform || shape == ReactionShape::trapezoid;
}

bool backfillCutByGround(const WallGeometry& g) {
    const float hs = g.stemRetainedHeight;
    return hs < 0 || hs < g.haunchHeight ||
           static_cast<double>(hs) + g.slabThicknessAtStem < g.heelEndThickness;
}

double haunchInBackfill(const WallGeometry& g) { return haunchInSoil(g).area; }

bool wedgePastToe(const WallGeometry& g, const StabilityResults& r) {
    return g.keyPosition < r.keyWedgeLength;
}

WedgeContact wedgeContact(double s1, double s2) {
    if (s1 >= 0 && s2 >= 0) return WedgeContact::whole;
    if (s2 > 0) return WedgeContact::atKey;
    if (s1 > 0) return WedgeContact::atFarEnd;
    return WedgeContact::none;
}

double contactBeforeWedge(const WallGeometry& g, const StabilityResults& r) {
    return inContact(static_cast<double>(g.keyPosition) - r.keyWedgeLength);
}

double liftedContactBeforeWedge(const WallGeometry& g, const StabilityResults& r) {
    const double B = g.baseWidth, xn = std::fabs(r.neutralAxisDistance);
    return inContact(g.keyPosition - (B - xn) - r.keyWedgeLength);
}

double liftedContactBeforeKey(const WallGeometry& g, const StabilityResults& r) {
    const double B = g.baseWidth, xn = std::fabs(r.neutralAxisDistance);
    return inContact(g.keyPosition - (B - xn));
}

double contactBehindKey(const WallGeometry& g, const StabilityResults& r) {
    return inContact(std::fabs(r.neutralAxisDistance) - static_cast<double>(g.keyPosition));
}

double contactRatio(const WallGeometry& g, const StabilityResults& r) {
    const double width = static_cast<double>(g.stemBottomWidth) + g.toeLength + g.heelLength;
    return divide(std::fabs(r.neutralAxisDistance), width);
}

float baseWidthOf(float stemBottomWidth, float toeLength, float heelLength, std::string_view quantity) {
    return platform::toSingle(static_cast<double>(stemBottomWidth) + toeLength + heelLength, quantity);
}

void deriveBaseWidth(WallGeometry& g) {
    g.baseWidth = baseWidthOf(g.stemBottomWidth, g.toeLength, g.heelLength);
    const double B = g.baseWidth;
    const float half = st(B / 2), sixth = st(B / 6);
    g.keyGuides = {B * 0.1, B * 0.15, st(half - sixth), st(half + sixth)};
}

void deriveGeometry(WallGeometry& g, const DesignConditions& dc) {
    section::recordPositions(g);
    platform::computing("擁壁の寸法", [&] {
        g.stemTopToHeelRun = st((static_cast<double>(g.stemBottomWidth) + g.heelLength) -
                                (static_cast<double>(g.frontBatter) + g.stemTopWidth));
        deriveBaseWidth(g);
        g.backBatter = st(static_cast<double>(g.stemBottomWidth) - g.stemTopWidth - g.frontBatter);
        g.wallHeight = st(static_cast<double>(g.embedmentDepth) + g.exposedHeight);
        g.stemRetainedHeight = st(static_cast<double>(g.wallHeight) - g.slabThicknessAtStem);
        g.frontSoilDepth = st(static_cast<double>(g.embedmentDepth) - g.slabThicknessAtStem);
        g.slopeRise =
            dc.backSlopeAngle == 0 ? 0.0f : st(backGroundRun(g) * std::tan(toRadians(dc.backSlopeAngle)));
        g.virtualBackHeight = st(static_cast<double>(g.slopeRise) + g.wallHeight);
    });
}

void computeStability(const WallGeometry& g, const DesignConditions& dc, const EngineChoices& c,
                      StabilityResults& results) {
    using platform::computing;
    // Worked on a copy, so that a run that fails stores nothing.
    StabilityResults r = results;
    computing("主働土圧", [&] { computeEarthPressure(g, dc, c, r); });
    computing("擁壁の自重", [&] {
        computePartAreas(g, c, r);
        computeLoads(g, dc, c, r);
    });
    computing("重心位置", [&] {
        computeCentroids(g, dc, c, r);
        computeLoadArms(g, r);
    });
    computeOverturning(g, dc, c, r);
    computing("滑動に対する安全率", [&] {
        computeTotalHorizontal(dc, c, r);
        computeSliding(g, dc, c, r);
    });
    if (c.keyPresent) {
        computing("突起の滑動に対する安全率", [&] {
            if (c.residential()) {
                computeKeyWedge(g, dc, r);
                computeResidentialKey(g, dc, c, r);
            } else if (c.road()) {
                computeKeyWedge(g, dc, r);
                computeRoadKey(g, dc, r);
            }
        });
    }
    recordDecisions(g, dc.allowableBearing, c.criteria(), r);
    results = r;
}

}  // namespace stability
