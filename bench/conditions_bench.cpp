#include <benchmark/benchmark.h>

#include <utility>

#include "bench_guard.h"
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
    const auto run = [&] {
        f.HENSUU();
        f.KEISAN();
        f.jDERUTA();
    };
    run();
    const conditions::DesignConditions& d = screen.app.design;
    // A horizontal backfill in the normal case has δ = 0 on the virtual back face: only KA tells.
    if (d.activePressureCoefficient <= 0 || !screen.ui.messages().empty()) {
        return bench::cannotMeasure(state, "the design conditions and KA were not computed");
    }
    for (auto _ : state) {
        run();
        benchmark::DoNotOptimize(std::as_const(d));
    }
}

void BM_ConditionsNormalCoulomb(benchmark::State& state) { runConditions(state, false); }
BENCHMARK(BM_ConditionsNormalCoulomb);

void BM_ConditionsSeismicMononobeOkabe(benchmark::State& state) { runConditions(state, true); }
BENCHMARK(BM_ConditionsSeismicMononobeOkabe);

}  // namespace
