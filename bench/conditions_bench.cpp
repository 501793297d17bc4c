#include <benchmark/benchmark.h>

#include "support/conditions_screen.h"

// Reading the design conditions, KA and δ of the virtual back face run on every check of the screen,
// KA and δ button and Open; these show the cost of one run of the three on a filled-in screen.

namespace {

// A residential-land wall filled in as an engineer does; for the seismic case with the seismic earth
// pressure and δ typed again after the case button emptied it.
struct FilledScreen : conditionstest::Screen {
    explicit FilledScreen(bool seismic) {
        conditionstest::fillResidentialNormal(form3);
        if (!seismic) return;
        seismicCase();
        seismicCoefficients(&conditions::Form25::opt_K1, "0.2", "0");
        retype(form3.Text10, "15");
    }
};

void runConditions(benchmark::State& state, bool seismic) {
    FilledScreen screen(seismic);
    conditions::Form3& f = screen.form3;
    for (auto _ : state) {
        f.HENSUU();
        f.KEISAN();
        f.jDERUTA();
        benchmark::DoNotOptimize(screen.app.design.stabilityWallFrictionAngle);
    }
}

void BM_ConditionsNormalCoulomb(benchmark::State& state) { runConditions(state, false); }
BENCHMARK(BM_ConditionsNormalCoulomb);

void BM_ConditionsSeismicMononobeOkabe(benchmark::State& state) { runConditions(state, true); }
BENCHMARK(BM_ConditionsSeismicMononobeOkabe);

}  // namespace
