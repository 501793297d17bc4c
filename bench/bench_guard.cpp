/*
 * Counts benchmarks ended as unmeasurable in one process-wide counter, which main reads after all
 * runs.
 */
#include "bench_guard.h"

namespace bench {
namespace {

int& unmeasuredCount() {
    static int count = 0;
    return count;
}

}  // namespace

void cannotMeasure(benchmark::State& state, const char* why) {
    ++unmeasuredCount();
    state.SkipWithError(why);
}

int unmeasured() { return unmeasuredCount(); }

}  // namespace bench
