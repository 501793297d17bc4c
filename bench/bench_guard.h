#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// Ends a benchmark whose set-up did not reach the state it times: the run is reported as an error
// and the whole program exits with a failure, so a figure that measures nothing is never read.
void cannotMeasure(benchmark::State& state, const char* why);

// How many benchmarks of this run ended in cannotMeasure.
int unmeasured();

}  // namespace bench
