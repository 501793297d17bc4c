// One stability run on a full wall: heel with a tapered slab and a haunch, toe with front soil,
// sloping backfill, surcharges, a residential-land shear key, and the seismic case with the wall's
// and the surcharge's inertia.

#include <benchmark/benchmark.h>

#include "support/stability_wall.h"

namespace {

void BM_DANMEM_1_FullWall(benchmark::State& state) {
    stabilitytest::Project p;
    stabilitytest::fullSeismicCase(p);
    for (auto _ : state) {
        p.form4.DANMEM_1();
        benchmark::DoNotOptimize(p.app.stability.keySlidingSafety);
    }
    if (p.app.stability.keySlidingSafety == 0) state.SkipWithError("the key check did not run");
}
BENCHMARK(BM_DANMEM_1_FullWall);

}  // namespace
