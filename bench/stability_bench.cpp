// One stability run on a full wall: heel with a tapered slab and a haunch, toe with front soil,
// sloping backfill, surcharges, a residential-land shear key, and the seismic case with the wall's
// and the surcharge's inertia.

#include <benchmark/benchmark.h>

#include <utility>

#include "bench_guard.h"
#include "support/stability_wall.h"

namespace {

void BM_DANMEM_1_FullWall(benchmark::State& state) {
    stabilitytest::Project p;
    stabilitytest::fullSeismicCase(p);
    p.form4.DANMEM_1();
    if (!p.app.stability.decisions.keySliding)
        return bench::cannotMeasure(state, "the key check did not run");
    for (auto _ : state) {
        p.form4.DANMEM_1();
        // By const reference: GCC 12 loses a float handed to DoNotOptimize as a plain lvalue (the
        // register choice of its read-write constraint), which read as a key check that never ran.
        benchmark::DoNotOptimize(std::as_const(p.app.stability));
    }
}
BENCHMARK(BM_DANMEM_1_FullWall);

}  // namespace
