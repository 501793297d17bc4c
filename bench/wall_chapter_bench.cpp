// Recording the wall chapter's pages of a full seismic wall: heel with a tapered slab and a haunch,
// toe with front soil, both batters, sloping backfill, surcharges both sides, wall and surcharge
// inertia (inertia plus seismic pressure), δ derived on the virtual back face.

#include <benchmark/benchmark.h>

#include "bench_guard.h"
#include "calc/earth_pressure.h"
#include "calc/stability_engine.h"
#include "platform/page_recorder.h"
#include "report/stability/earth_pressure.h"
#include "report/stability/self_weight.h"
#include "report/stability/wall_figure.h"

namespace {

// A full seismic wall whose inputs and stability results are all built once in the constructor, so
// the benchmarks below time only the recording of pages.
struct FullSeismicWall {
    stability::WallGeometry g;
    conditions::DesignConditions d;
    stability::StabilityResults r;
    stability::StabilityReportChoices c;

    FullSeismicWall() {
        g.chapterNumber = "3";
        g.wallSymbol = "Ｗ－１";
        g.exposedHeight = 3.0f;
        g.embedmentDepth = 0.8f;
        g.stemTopAboveGround = 0.2f;
        g.stemTopWidth = 0.3f;
        g.frontBatter = 0.15f;
        g.stemBottomWidth = 0.55f;
        g.heelLength = 1.8f;
        g.slabThicknessAtStem = 0.45f;
        g.heelEndThickness = 0.35f;
        g.toeLength = 0.7f;
        g.toeEndThickness = 0.35f;
        g.haunchWidth = 0.3f;
        g.haunchHeight = 0.3f;
        g.backSurcharge = 10;
        g.frontSurcharge = 5;
        g.surchargeInertiaHeight = 3.2f;

        d.soilUnitWeight = 18;
        d.concreteUnitWeight = 24.5f;
        d.backfillFrictionAngle = 30;
        d.backSlopeAngle = 10;
        d.baseFrictionCoefficient = 0.6f;
        d.horizontalSeismicCoefficient = 0.2f;
        // δ on the virtual back face is computed and marked as derived (flag 1) before the
        // Mononobe–Okabe KA is computed.
        conditions::computeCompositeAngle(d);
        conditions::computeVirtualBackFriction(d);
        d.deltaDerivedFlag = 1;
        conditions::computeMononobeOkabeKA(d);

        c.run.standard = conditions::DesignStandard::residentialLand;
        c.run.calculationCase = conditions::CalculationCase::seismic;
        c.run.seismicLoadMethod = conditions::SeismicLoadMethod::inertiaPlusSeismicPressure;
        c.run.verticalComponentIncluded = stability::Choice::yes;
        c.run.frontSoilIncluded = stability::Choice::yes;
        c.run.includeSurchargeInertia = true;
        // Set by hand here because KA was computed directly above rather than through the screens.
        c.kaComputed = true;
        // The geometry is derived first; computeStability then works from the derived g and fills
        // r.
        stability::deriveGeometry(g, d);
        stability::computeStability(g, d, c.run, r);
    }
};

void BM_WallFigurePage(benchmark::State& state) {
    FullSeismicWall w;
    // A sliding safety of zero is taken as a stability run that did not happen, so the pages would
    // show no results.
    if (w.r.slidingSafety == 0) return bench::cannotMeasure(state, "the wall's stability was not computed");
    for (auto _ : state) {
        // A new recorder on each pass, so every recording starts from an empty page and the list
        // does not grow across iterations.
        platform::PageRecorder page;
        // The wall figure and the self-weight table go onto the same recorder, one page as the
        // chapter prints them.
        stability::printWallFigure(page, w.g, w.d, w.r, w.c);
        stability::printSelfWeight(page, w.g, w.d, w.r, w.c);
        // Keeps the recorded list alive to the optimiser, so the recording is not dropped as
        // unused.
        benchmark::DoNotOptimize(page.displayList().data());
    }
}
BENCHMARK(BM_WallFigurePage);

void BM_EarthPressurePage(benchmark::State& state) {
    FullSeismicWall w;
    if (w.r.slidingSafety == 0) return bench::cannotMeasure(state, "the wall's stability was not computed");
    for (auto _ : state) {
        platform::PageRecorder page;
        // The earth-pressure page alone, on its own fresh recorder.
        stability::printEarthPressurePage(page, w.g, w.d, w.r, w.c);
        benchmark::DoNotOptimize(page.displayList().data());
    }
}
BENCHMARK(BM_EarthPressurePage);

}  // namespace
