/*
 * Times single calls of the number formatting and reading functions on fixed inputs; each result
 * goes to DoNotOptimize so the call is not dropped.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/number_text.h"

// A report page formats a few hundred numbers and Open reads a few hundred lines; these show the
// cost of one call of each.

static void BM_FormatDoubleFixedMask(benchmark::State& state) {
    // Five decimals against the mask's three, so each call has to round.
    double value = 1234.56785;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::formatNumber(value, "0.000"));
    }
}
BENCHMARK(BM_FormatDoubleFixedMask);

static void BM_FormatFloatOptionalDigits(benchmark::State& state) {
    // A float rather than a double, through a mask with optional digits.
    float value = 0.1275f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::formatNumber(value, "0.0###"));
    }
}
BENCHMARK(BM_FormatFloatOptionalDigits);

static void BM_FormatThousands(benchmark::State& state) {
    double value = 3450.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::formatNumber(value, "##,###"));
    }
}
BENCHMARK(BM_FormatThousands);

static void BM_ReadNumber(benchmark::State& state) {
    // Leading space and an exponent, so the read handles more than a plain digit run.
    const std::string text = " 12.345E-1";
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::readNumber(text));
    }
}
BENCHMARK(BM_ReadNumber);

static void BM_ReadWholeNumber(benchmark::State& state) {
    // The text comes from printForm itself, so the read sees exactly the form the program writes.
    const std::string text = platform::printForm(-1LL);
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::readWholeNumber(text));
    }
}
BENCHMARK(BM_ReadWholeNumber);
