// The benchmark program: Google Benchmark's own driver, but a run in which a benchmark could not
// reach what it times fails, so scripts and CI notice it.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_guard.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (const int failed = bench::unmeasured()) {
        std::fprintf(stderr, "%d benchmark(s) could not reach what they time\n", failed);
        return 1;
    }
    return 0;
}
