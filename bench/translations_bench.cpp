// What Qt's Japanese catalogue adds to every start: finding, loading and installing it, as the
// desktop set-up does before the first window.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTranslator>

#include "bench_application.h"
#include "bench_guard.h"
#include "platform/qt/translations.h"

namespace {

void BM_InstallJapaneseTranslations(benchmark::State& state) {
    bench::ensureApplication();
    const QString folder = platform::qt::qtTranslationsFolder();
    for (auto _ : state) {
        if (!platform::qt::installJapaneseTranslations(folder)) {
            return bench::cannotMeasure(state, "Qt's Japanese catalogue is not installed");
        }
        // Each start installs into an application without one.
        state.PauseTiming();
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstallJapaneseTranslations)->Unit(benchmark::kMicrosecond);

}  // namespace
