// The wall-chapter pages from records and choices set up directly: the alternatives of single lines,
// the limits where a quantity has no value, and the rules that place the figure and the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/checked.h"
#include "platform/number_text.h"
#include "platform/page_recorder.h"
#include "report/stability/coefficient_blocks.h"
#include "report/stability/earth_pressure.h"
#include "report/stability/self_weight.h"
#include "report/stability/wall_figure.h"
#include "support/display_ops.h"

namespace {

using conditions::CalculationCase;
using conditions::DesignStandard;
using conditions::SeismicLoadMethod;
using displaytest::lineOps;
using displaytest::textRuns;
using platform::LineOp;
using platform::TextRun;
using stability::StabilityReportChoices;

// A plain wall: toe, heel, vertical back face, level backfill; its results from a stability run.
struct Wall {
    stability::WallGeometry g;
    conditions::DesignConditions d;
    stability::StabilityResults r;
    StabilityReportChoices c;

    Wall() {
        g.exposedHeight = 2.5f;
        g.embedmentDepth = 0.7f;
        g.stemTopAboveGround = 0;
        g.stemTopWidth = 0.3f;
        g.frontBatter = 0.1f;
        g.stemBottomWidth = 0.4f;
        g.heelLength = 1.5f;
        g.slabThicknessAtStem = 0.4f;
        g.heelEndThickness = 0.4f;
        g.toeLength = 0.6f;
        g.toeEndThickness = 0.4f;
        d.activePressureCoefficient = 0.297f;
        d.soilUnitWeight = 18;
        d.concreteUnitWeight = 24.5f;
        d.stabilityWallFrictionAngle = 20;
        d.backfillFrictionAngle = 30;
        d.baseFrictionCoefficient = 0.6f;
        c.run.standard = DesignStandard::residentialLand;
        c.run.calculationCase = CalculationCase::normal;
        c.run.verticalComponentIncluded = stability::Choice::yes;
        c.run.frontSoilIncluded = stability::Choice::yes;
        c.kaComputed = true;
    }
    void seismic(SeismicLoadMethod m, float kh) {
        c.run.calculationCase = CalculationCase::seismic;
        c.run.seismicLoadMethod = m;
        d.horizontalSeismicCoefficient = kh;
    }
    void run() {
        stability::deriveGeometry(g, d);
        stability::computeStability(g, d, c.run, r);
    }
    platform::DisplayList wallPage() {
        platform::PageRecorder page;
        stability::printWallFigure(page, g, d, r, c);
        stability::printSelfWeight(page, g, d, r, c);
        return page.displayList();
    }
    platform::DisplayList earthPage() {
        platform::PageRecorder page;
        stability::printEarthPressurePage(page, g, d, r, c);
        return page.displayList();
    }
};

std::optional<TextRun> find(const platform::DisplayList& list, const std::string& part) {
    for (const TextRun& t : textRuns(list))
        if (t.text.find(part) != std::string::npos) return t;
    return std::nullopt;
}

std::optional<TextRun> at(const platform::DisplayList& list, double x, double y) {
    for (const TextRun& t : textRuns(list))
        if (t.x == x && t.y == y) return t;
    return std::nullopt;
}

bool hasLine(const platform::DisplayList& list, double x1, double y1, double x2, double y2) {
    const auto all = lineOps(list);
    return std::any_of(all.begin(), all.end(),
                       [&](const LineOp& l) { return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2; });
}

TEST(WallFigure, SectionHeadingByCaseStandardAndKh) {
    struct Row {
        std::optional<CalculationCase> calculationCase;
        std::optional<DesignStandard> standard;
        float kh;
        const char* text;  // empty: no section heading
    };
    const auto R = DesignStandard::residentialLand;
    const auto D = DesignStandard::roadEarthwork;
    for (const Row& row :
         {Row{CalculationCase::normal, std::nullopt, 0.3f, "－１ 荷重の計算（常時）"},
          Row{CalculationCase::seismic, R, 0.24f, "－１ 荷重の計算（中地震時）"},
          Row{CalculationCase::seismic, R, 0.25f, "－１ 荷重の計算（大地震時）"},
          Row{CalculationCase::seismic, R, 0.3f, "－１ 荷重の計算（大地震時）"},
          Row{CalculationCase::seismic, D, 0.1f, "－１ 荷重の計算（地震時）"},
          Row{CalculationCase::seismic, std::nullopt, 0.2f, ""}, Row{std::nullopt, R, 0.2f, ""}}) {
        SCOPED_TRACE(row.text);
        Wall w;
        w.run();
        w.g.chapterNumber = "3";
        w.c.run.calculationCase = row.calculationCase;
        w.c.run.standard = row.standard;
        w.d.horizontalSeismicCoefficient = row.kh;
        const auto page = w.wallPage();
        const auto heading = find(page, "－１ 荷重の計算");
        if (*row.text) {
            ASSERT_TRUE(heading);
            EXPECT_EQ(heading->text, std::string(12, ' ') + "3" + row.text);
            EXPECT_EQ(heading->y, 7 * 220);
        } else {
            EXPECT_FALSE(heading);
        }
    }
}

// The figure is 10000 / 3 twips tall from the fence top to the base underside, at least 0.3 m per
// 1000 twips: the base underside of a wall h metres high stands at 2600 + h / scale × 1000.
TEST(WallFigure, ScaleFollowsTheHeights) {
    struct Row {
        float exposed, embedment, stemTop, fence;
        bool fenceTicked;
        double baseY;
    };
    for (const Row& row : {Row{0.5f, 0.5f, 0, 0, false, 2600 + 1.0 * 1000 / platform::toSingle(0.3)},
                           Row{0.4f, 0.3f, 0, 0, false, 2600 + 0.7 * 1000 / platform::toSingle(0.3)},
                           Row{1.2f, 0.8f, 0, 0, false, 2600 + 10000.0 / 3},
                           Row{2.5f, 0.7f, 0.3f, 1.0f, true, 2600 + 10000.0 / 3}}) {
        Wall w;
        w.g.exposedHeight = row.exposed;
        w.g.embedmentDepth = row.embedment;
        w.g.slabThicknessAtStem = w.g.heelEndThickness = w.g.toeEndThickness = 0.3f;
        w.g.stemTopAboveGround = row.stemTop;
        w.g.fenceHeight = row.fence;
        w.c.run.fencePresent = row.fenceTicked;
        w.run();
        const auto page = w.wallPage();
        // The left outer height line runs from the stem top to the base underside (left out only
        // under its numbers).
        double bottom = 0;
        for (const LineOp& l : lineOps(page)) {
            if (l.x1 == 1350 && l.x2 == 1350) bottom = std::max({bottom, l.y1, l.y2});
        }
        EXPECT_NEAR(bottom, row.baseY, 0.01);
    }
}

// With the heel end exactly at the limit between a wide and a short heel the back ground line is
// drawn as for a wide heel (900 twips past the heel end), not left out.
TEST(WallFigure, BackGroundLineAtTheHeelLimitIsDrawnAsForAWideHeel) {
    Wall w;
    w.g.toeLength = 0;
    w.g.frontBatter = 0;
    w.g.stemTopWidth = w.g.stemBottomWidth = 0.3f;
    w.g.heelLength = 0.525f;
    w.g.exposedHeight = 2.0f;
    w.g.embedmentDepth = 0.5f;  // h 2.5 m: 0.75 m per 1000 twips
    w.run();
    const double scale = 0.75;
    const double xg = 0.3 * 1000 / scale + 2850;  // no batter: the back face at the stem top corner
    const double heelEnd = double(w.g.baseWidth) * 1000 / scale + 2850;
    ASSERT_EQ(platform::toSingle(heelEnd + 500), platform::toSingle(xg + 1200))
        << "the wall sits on the limit";
    const auto page = w.wallPage();
    const double yg = 2600;
    const auto all = lineOps(page);
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const LineOp& l) {
        return std::abs(l.x1 - double(platform::toSingle(0.3) * 1000 / scale + 2850)) < 0.01 && l.y1 == yg &&
               std::abs(l.x2 - (heelEnd + 900)) < 0.01 && l.y2 == yg;
    }));
}

// No heel and no back batter: nothing lies behind the stem, so the backfill part goes, on this page
// and for every later reader; a back batter of 0.01 m keeps it.
TEST(WallFigure, BackfillOfAWallWithoutHeelOrBackBatter) {
    for (const float bottom : {0.4f, 0.41f}) {
        SCOPED_TRACE(bottom);
        Wall w;
        w.g.heelLength = 0;
        w.g.heelEndThickness = 0;
        w.g.stemBottomWidth = bottom;
        w.run();
        w.r.partArea[stability::kBackfill] = 0.123f;  // as a run may leave it
        const auto page = w.wallPage();
        const bool vanishes = bottom == 0.4f;
        EXPECT_EQ(w.r.partArea[stability::kBackfill], vanishes ? 0 : 0.123f);
        const auto all = textRuns(page);
        EXPECT_EQ(std::any_of(all.begin(), all.end(), [](const TextRun& t) { return t.text == "⑤"; }),
                  !vanishes);
        EXPECT_EQ(bool(at(page, 4700, 11650)), !vanishes) << "the backfill row's numbers";
    }
}

// Which y cells the self-weight table fills, by case and method.
TEST(SelfWeight, InertiaCellsByCaseAndMethod) {
    enum class Fill { dashes, values, empty };
    struct Row {
        const char* what;
        std::optional<SeismicLoadMethod> method;  // none: the normal case
        bool seismic;
        Fill fill;
        bool yLine;  // the centroid line of y
    };
    for (const Row& row :
         {Row{"normal", std::nullopt, false, Fill::dashes, false},
          Row{"seismic earth pressure", SeismicLoadMethod::seismicEarthPressure, true, Fill::dashes, false},
          Row{"inertia + normal", SeismicLoadMethod::inertiaPlusNormalPressure, true, Fill::values, true},
          Row{"inertia + seismic", SeismicLoadMethod::inertiaPlusSeismicPressure, true, Fill::values, true},
          Row{"no method", std::nullopt, true, Fill::empty, false}}) {
        SCOPED_TRACE(row.what);
        Wall w;
        if (row.method) w.seismic(*row.method, 0.2f);
        w.run();
        // A seismic project without a method has no run of its own: the page prints the last one.
        if (row.seismic) w.c.run.calculationCase = CalculationCase::seismic;
        const auto page = w.wallPage();
        EXPECT_EQ(hasLine(page, 8500, 9750, 8800, 9750), row.fill == Fill::dashes) << "stem row y";
        EXPECT_EQ(hasLine(page, 10500, 13250, 10800, 13250), row.fill == Fill::dashes) << "totals W·y";
        EXPECT_EQ(bool(at(page, 8400, 9650)), row.fill == Fill::values);
        EXPECT_TRUE(hasLine(page, 8500, 13250, 8800, 13250)) << "the totals' y dash is always there";
        EXPECT_EQ(bool(find(page, "ｙ=ΣW･y/ΣW=")), row.yLine);
    }
}

// A cell starts where the value it prints belongs: 9.99996 prints as 10.0000 one step left.
TEST(SelfWeight, WeightCellFollowsTheRoundedValue) {
    for (const auto& [gamma, x, text] :
         {std::tuple{9.99994f, 6900.0, "9.9999"}, std::tuple{9.99996f, 6800.0, "10.0000"}}) {
        Wall w;
        w.run();
        w.r.partArea[stability::kStem] = 1;
        w.d.concreteUnitWeight = gamma;
        const auto cell = at(w.wallPage(), x, 9650);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->text, text);
    }
}

// A wall of no weight: its centroid has no value, so the lines and cells that divide by ΣW end in a
// dash or stay empty, and the page still prints to its end.
TEST(WallChapterLimits, NoWeightPrintsNoQuotient) {
    Wall w;
    w.seismic(SeismicLoadMethod::inertiaPlusNormalPressure, 0.2f);
    w.run();
    // Unit weights of 0 weigh nothing (the run itself stops at the centroid; the page must not).
    w.d.concreteUnitWeight = 0;
    w.d.soilUnitWeight = 0;
    w.r.totalWeight = w.r.weightMomentX = w.r.weightMomentY = 0;
    const auto wall = w.wallPage();
    EXPECT_EQ(find(wall, "重心 ｘ")->text, "重心 ｘ=ΣW･x/ΣW=0.000/0.000=－");
    EXPECT_EQ(find(wall, "ｙ=ΣW･y/ΣW=")->text, "　　 ｙ=ΣW･y/ΣW=0.000/0.000=－");
    const auto earth = w.earthPage();
    const double row = 10400 - 600;  // inertia + normal pressure, computed KA
    EXPECT_FALSE(at(earth, 6200, row)) << "x";
    EXPECT_FALSE(at(earth, 7500, row)) << "y";
    EXPECT_FALSE(find(earth, "nan"));
    EXPECT_TRUE(find(earth, "合 計 Σ"));
}

// Kh of 0 with an inertia method: the self-weight H·y is Kh × ΣW·y, 0, never 0 / 0.
TEST(WallChapterLimits, NoSeismicCoefficientWithInertia) {
    Wall w;
    w.seismic(SeismicLoadMethod::inertiaPlusSeismicPressure, 0);
    w.run();
    const auto cell = at(w.earthPage(), 10000, 10400);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text, "0.0000");
}

// The plain wall with the fence ticked at 1 m, run in the normal case or (seismic) under the seismic
// earth pressure, where the fence's load is not counted.
Wall fencedWall(bool seismic) {
    Wall w;
    w.g.fenceHeight = 1.0f;
    w.c.run.fencePresent = true;
    if (seismic) w.seismic(SeismicLoadMethod::seismicEarthPressure, 0.2f);
    w.run();
    return w;
}

// The fence row is a load of the normal case, where ΣH counts it; a seismic project with the box
// still ticked prints no row its totals leave out.
TEST(LoadTable, FenceRowOnlyWhereTheTotalsCountIt) {
    for (const bool seismic : {false, true}) {
        SCOPED_TRACE(seismic);
        Wall w = fencedWall(seismic);
        const auto page = w.earthPage();
        EXPECT_EQ(bool(find(page, "フェンス荷重")), !seismic);
        EXPECT_EQ(bool(at(page, 4800, 12400)), !seismic);
        const double sum = double(w.r.activeEarthPressureH) + w.r.surchargeEarthPressureH + (seismic ? 0 : 1);
        const std::string total = platform::formatNumber(std::floor(sum * 10000 + 0.5) / 10000, "0.0000");
        const auto all = textRuns(page);
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const TextRun& t) {
            return t.y == 12800 && t.text == total;
        })) << total;
    }
}

// The wall figure tells the same story: the fence post stands whenever the box is ticked, its load
// (the arrow and its label) only where the calculation counts it, in the normal case.
TEST(WallFigure, FenceLoadOnlyWhereTheCalculationCountsIt) {
    for (const bool seismic : {false, true}) {
        SCOPED_TRACE(seismic);
        Wall w = fencedWall(seismic);
        const auto page = w.wallPage();
        // The fence post from the fence top down to the stem top, in the middle of the stem top.
        const auto lines = lineOps(page);
        const bool post = std::any_of(lines.begin(), lines.end(), [](const LineOp& l) {
            return l.x1 == l.x2 && std::min(l.y1, l.y2) == 2600 && std::max(l.y1, l.y2) > 2600;
        });
        const bool arrow = std::any_of(lines.begin(), lines.end(), [](const LineOp& l) {
            return l.y1 == 2600 && l.y2 == 2600 && std::abs(std::abs(l.x2 - l.x1) - 750) < 1;
        });
        EXPECT_TRUE(post);
        EXPECT_EQ(arrow, !seismic);
        EXPECT_EQ(bool(find(page, "フェンス荷重")), !seismic);
    }
}

// Where the load table stands in each case of the coefficient part. The offsets belong to the page:
// a page printed before it moves nothing. Under inertia plus normal pressure with δ typed the Kh
// line stands above the coefficient, which moves the rest 400 twips down.
TEST(EarthPressurePage, LoadTableHeadingByCase) {
    struct Row {
        const char* what;
        std::optional<SeismicLoadMethod> method;
        bool typed;
        bool deltaDerived;
        double headingY;
        double kaY;  // the typed KA line or the Coulomb title; 0: neither
    };
    const auto K1 = SeismicLoadMethod::seismicEarthPressure;
    const auto K2 = SeismicLoadMethod::inertiaPlusNormalPressure;
    const auto D1 = SeismicLoadMethod::inertiaPlusSeismicPressure;
    const Row rows[] = {
        {"normal, typed", std::nullopt, true, false, 5500, 1540},
        {"normal, computed", std::nullopt, false, false, 9000, 1500},
        {"K2, typed, δ typed", K2, true, false, 6500, 2000},
        {"K2, typed, δ derived", K2, true, true, 8700, 4200},
        {"K2, computed, δ typed", K2, false, false, 9000, 1900},
        {"K2, computed, δ derived", K2, false, true, 11200, 4100},
        {"K1, δ typed", K1, false, false, 9200, 2100},
        {"D1, δ derived", D1, false, true, 11200, 4100},
    };
    Wall before;
    before.seismic(K2, 0.2f);
    before.c.kaTyped = true;
    before.c.kaComputed = false;
    before.run();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Wall w;
        if (row.method) w.seismic(*row.method, 0.2f);
        w.c.kaTyped = row.typed;
        w.c.kaComputed = !row.typed;
        if (row.deltaDerived) {
            w.d.deltaDerivedFlag = 1;
            w.d.seismicCompositeAngle = 11.31f;
        }
        w.run();
        platform::PageRecorder page;
        stability::printEarthPressurePage(page, before.g, before.d, before.r, before.c);
        page.clear();
        stability::printEarthPressurePage(page, w.g, w.d, w.r, w.c);
        const auto heading = find(page.displayList(), "４）荷重の集計");
        ASSERT_TRUE(heading);
        EXPECT_EQ(heading->y, row.headingY);
        const auto ka = row.typed ? find(page.displayList(), "主働土圧係数 KA=")
                                  : find(page.displayList(), "主働土圧係数");
        ASSERT_TRUE(ka);
        EXPECT_EQ(ka->y, row.kaY);
        // Every Kh × W of an inertia method can be traced to a Kh line on the page.
        const bool inertia = row.method == K2 || row.method == D1;
        EXPECT_EQ(bool(find(page.displayList(), "設計水平震度Kh=")), inertia || row.method == K1);
    }
}

// The resultants name the height of the virtual back face H', which differs from the wall height
// whenever the backfill slopes.
TEST(EarthPressurePage, ResultantsUseTheVirtualBackHeight) {
    Wall w;
    w.d.backSlopeAngle = 20;
    w.g.backSurcharge = 10;
    w.run();
    ASSERT_GT(w.g.virtualBackHeight, w.g.wallHeight);
    const std::string h = platform::formatNumber(w.g.virtualBackHeight, "0.000");
    const auto page = w.earthPage();
    EXPECT_NE(find(page, "PA=1/2･KA･γ･H'^2=1/2×0.297×18.0×" + h + "^2="), std::nullopt);
    EXPECT_NE(find(page, "△PA=KA･q･H'=0.297×10.0×" + h + "="), std::nullopt);
    EXPECT_NE(find(page, "PAX：y=H'/3=" + h + "/3="), std::nullopt);
    EXPECT_NE(find(page, "△PAX：y=H'/2=" + h + "/2="), std::nullopt);
}

// The value part of each derivation: the full form holds up to its limit, the short one beyond.
TEST(CoefficientBlocks, FullFormUpToTheLimit) {
    struct Row {
        float phi, beta;
        bool full;
    };
    for (const Row& row : {Row{30, 30, true}, Row{30, 30.5f, false}, Row{30, 0, true}}) {
        platform::PageRecorder page;
        stability::printCoulombBlock(page, {0.5f, row.phi, 20, row.beta, 0}, {});
        const auto k = find(page.displayList(), "=0.500");
        ASSERT_TRUE(k);
        EXPECT_EQ(k->y, 1500 + (row.full ? 3550 : 3200));
        EXPECT_EQ(bool(find(page.displayList(), "×0.0000")), row.phi == row.beta) << "s2 at φ = β";
        EXPECT_EQ(lineOps(page.displayList()).size(), row.full ? 30u : 20u);
    }
    for (const Row& row : {Row{31.25f, 20, true}, Row{30, 20, false}}) {
        platform::PageRecorder page;
        page.setFontSize(10);
        stability::printSeismicBlock(page, {0.5f, row.phi, 20, row.beta, 0, 11.25f, 0}, {});
        const auto k = find(page.displayList(), "=0.500");
        ASSERT_TRUE(k);
        EXPECT_EQ(k->y, 2100 + (row.full ? 3650 : 3200));
        EXPECT_EQ(textRuns(page.displayList()).front().size, 10) << "the title in the page's size";
        EXPECT_EQ(page.fontSize(), 11);
        const auto all = lineOps(page.displayList());
        EXPECT_EQ(all.back().x2, row.full ? 5580 : 3180);
    }
}

TEST(CoefficientBlocks, WallFrictionAtTheLimitIsPhi) {
    conditions::DesignConditions d;
    d.backSlopeAngle = 18.69f;
    d.seismicCompositeAngle = 11.31f;
    d.backfillFrictionAngle = d.backSlopeAngle + d.seismicCompositeAngle;
    platform::PageRecorder page;
    page.setFontSize(11.25);
    stability::printWallFrictionDerivation(page, d);
    ASSERT_TRUE(find(page.displayList(), "∴δ="));
    EXPECT_FALSE(find(page.displayList(), "sinΔ="));
    EXPECT_EQ(page.fontSize(), 11.25) << "the short variant keeps the size";
    d.backfillFrictionAngle = 35;
    platform::PageRecorder derived;
    stability::printWallFrictionDerivation(derived, d);
    EXPECT_TRUE(find(derived.displayList(), "sinΔ="));
    EXPECT_EQ(derived.fontSize(), 11);
}

}  // namespace

namespace {

// The back ground `exposed` over the front ground `embedment` over the base bottom, the stem top 2 m
// above the back ground.
void lowBackGround(stability::WallGeometry& g, float exposed, float embedment) {
    g.exposedHeight = exposed;
    g.embedmentDepth = embedment;
    g.stemTopAboveGround = 2;
}

// The formula texts of the stem, backfill and front-soil rows, by the shape of the wall. The plain
// wall: hs 2.800, heel 1.500, toe 0.600, front soil 0.300 deep, slab 0.400 thick.
TEST(SelfWeight, FormulaTextsByShape) {
    struct Formula {
        double x, y;
        const char* text;
    };
    struct Row {
        const char* what;
        void (*shape)(stability::WallGeometry&);
        std::vector<Formula> formulas;  // every formula text of the rows concerned, nothing more
        double bandTop, bandBottom;     // the rows concerned
    };
    auto noBatter = [](stability::WallGeometry& g) {
        g.frontBatter = 0;
        g.stemBottomWidth = g.stemTopWidth;
    };
    auto backBatter = [](stability::WallGeometry& g) {
        g.frontBatter = 0;
        g.stemBottomWidth = 0.4f;
    };
    const Row rows[] = {
        {"rectangular stem", noBatter, {{2100, 9650, "0.300×3.200"}}, 9500, 10000},
        {"battered stem",
         [](stability::WallGeometry&) {},
         {{2100, 9550, "2.800×(0.300＋0.400)/2"}, {3150, 9750, "＋0.400×0.400"}},
         9500,
         10000},
        {"backfill: no back batter, uniform heel",
         [](stability::WallGeometry&) {},
         {{2100, 11650, "1.500×2.800"}},
         11500,
         12000},
        {"backfill: no back batter, uniform heel, haunch",
         [](stability::WallGeometry& g) { g.haunchWidth = g.haunchHeight = 0.2f; },
         {{2100, 11650, "1.500×2.800－0.0200"}},
         11500,
         12000},
        {"backfill: back batter, uniform heel",
         backBatter,
         {{2100, 11650, "(1.500＋1.600)×2.800/2"}},
         11500,
         12000},
        {"backfill: back batter, uniform heel, haunch",
         [](stability::WallGeometry& g) {
             g.frontBatter = 0;
             g.stemBottomWidth = 0.4f;
             g.haunchWidth = g.haunchHeight = 0.2f;
         },
         {{2100, 11550, "(1.500＋1.600)×2.800/2"}, {3800, 11750, "－0.0200"}},
         11500,
         12000},
        {"backfill: no back batter, tapered heel",
         [](stability::WallGeometry& g) { g.heelEndThickness = 0.3f; },
         {{2100, 11650, "1.500×(2.800＋2.900)/2"}},
         11500,
         12000},
        {"backfill: no back batter, tapered heel, haunch",
         [](stability::WallGeometry& g) {
             g.heelEndThickness = 0.3f;
             g.haunchWidth = g.haunchHeight = 0.2f;
         },
         {{2100, 11550, "1.500×(2.800＋2.900)/2"}, {3800, 11750, "－0.0200"}},
         11500,
         12000},
        {"backfill: back batter, tapered heel",
         [](stability::WallGeometry& g) {
             g.frontBatter = 0;
             g.stemBottomWidth = 0.4f;
             g.heelEndThickness = 0.3f;
         },
         {{2100, 11550, "2.800×(1.500＋1.600)/2"}, {2900, 11750, "＋1.500×0.100/2"}},
         11500,
         12000},
        {"backfill: back batter, tapered heel, haunch",
         [](stability::WallGeometry& g) {
             g.frontBatter = 0;
             g.stemBottomWidth = 0.4f;
             g.heelEndThickness = 0.3f;
             g.haunchWidth = g.haunchHeight = 0.2f;
         },
         {{2100, 11550, "2.800×(1.500＋1.600)/2"}, {2100, 11750, "＋1.500×0.100/2－0.0200"}},
         11500,
         12000},
        {"backfill: no heel, back batter",
         [](stability::WallGeometry& g) {
             g.frontBatter = 0;
             g.stemBottomWidth = 0.4f;
             g.heelLength = 0;
         },
         {{2100, 11650, "0.100×2.800/2"}},
         11500,
         12000},
        // The back ground low, the stem top 2 m above it: only the soil under the ground, its depth
        // held at 0 where the ground lies under the heel's top.
        {"backfill: ground under the slab top, uniform heel",
         [](stability::WallGeometry& g) { lowBackGround(g, 0.05f, 0.3f); },
         {},
         11500,
         12000},
        {"backfill: ground under the slab top, tapered heel",
         [](stability::WallGeometry& g) {
             lowBackGround(g, 0.05f, 0.3f);
             g.heelEndThickness = 0.3f;
             g.haunchWidth = g.haunchHeight = 0.2f;
         },
         {{2100, 11650, "0.750×(0.000＋0.050)/2"}},
         11500,
         12000},
        {"backfill: ground half-way up the haunch",
         [](stability::WallGeometry& g) {
             lowBackGround(g, 0.1f, 0.4f);
             g.haunchWidth = g.haunchHeight = 0.2f;
         },
         {{2100, 11650, "1.500×0.100－0.0150"}},
         11500,
         12000},
        {"backfill: ground under the end of a rising heel, back batter",
         [](stability::WallGeometry& g) {
             lowBackGround(g, 0.05f, 0.4f);
             g.frontBatter = 0;
             g.stemBottomWidth = 0.4f;
             g.heelEndThickness = 0.5f;
         },
         {{2100, 11550, "0.750×(0.050＋0.000)/2"}, {2900, 11750, "＋0.002×0.050/2"}},
         11500,
         12000},
        {"front soil: no front batter, uniform toe", noBatter, {{2100, 12650, "0.600×0.300"}}, 12500, 13000},
        {"front soil: front batter, uniform toe",
         [](stability::WallGeometry&) {},
         {{2100, 12650, "0.300×(0.600＋0.611)/2"}},
         12500,
         13000},
        {"front soil: no front batter, tapered toe",
         [](stability::WallGeometry& g) {
             g.frontBatter = 0;
             g.stemBottomWidth = g.stemTopWidth;
             g.toeEndThickness = 0.3f;
         },
         {{2100, 12650, "0.600×(0.300＋0.400)/2"}},
         12500,
         13000},
        {"front soil: front batter, tapered toe",
         [](stability::WallGeometry& g) { g.toeEndThickness = 0.3f; },
         {{2100, 12550, "0.300×(0.600＋0.611)/2"}, {2900, 12750, "＋0.600×0.100/2"}},
         12500,
         13000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Wall w;
        row.shape(w.g);
        w.run();
        const auto page = w.wallPage();
        std::vector<std::string> found;
        for (const TextRun& t : textRuns(page))
            if (t.x >= 2100 && t.x < 4700 && t.y > row.bandTop && t.y < row.bandBottom)
                found.push_back(t.text);
        std::vector<std::string> expected;
        for (const Formula& f : row.formulas) {
            expected.push_back(f.text);
            const auto text = at(page, f.x, f.y);
            ASSERT_TRUE(text) << f.text;
            EXPECT_EQ(text->text, f.text);
        }
        EXPECT_EQ(found, expected);
    }
}

}  // namespace

namespace {

// β 30: over a wide heel the back ground line runs 900 twips past the heel end along the slope;
// over a short one it runs 2000 twips right of the stem back face and rises 1200 × tan(1.5 β),
// about 1200 twips.
TEST(WallFigure, BackGroundLineOverAWideAndAShortHeel) {
    for (const float heel : {1.5f, 0.1f}) {
        SCOPED_TRACE(heel);
        Wall w;
        w.d.backSlopeAngle = 30;
        w.g.heelLength = heel;
        w.run();
        const double scale = double(platform::toSingle(double(w.g.wallHeight) * 3 / 10));
        const double xg = (0.6 + 0.1 + 0.3) * 1000 / scale + 2850;  // vertical back face, no fence
        const double heelEnd = double(w.g.baseWidth) * 1000 / scale + 2850;
        const auto all = lineOps(w.wallPage());
        const auto ground = std::find_if(all.begin(), all.end(), [&](const LineOp& l) {
            return std::abs(l.x1 - xg) < 0.01 && l.y1 == 2600 && l.y2 < 2600;
        });
        ASSERT_NE(ground, all.end());
        if (heel == 1.5f) {
            EXPECT_NEAR(ground->x2, heelEnd + 900, 0.01);
            const double rise =
                (double(w.g.stemTopToHeelRun) * 1000 / scale + 800) * std::tan(30 * 3.14159 / 180);
            EXPECT_NEAR(2600 - ground->y2, rise, 0.01);
        } else {
            EXPECT_NEAR(ground->x2, xg + 2000, 0.01);
            EXPECT_NEAR(2600 - ground->y2, 1200 * std::tan(30 * 3.14159 / 120), 0.01);
            EXPECT_NEAR(2600 - ground->y2, 1200, 0.1);
        }
    }
}

}  // namespace
