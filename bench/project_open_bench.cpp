// Open of a full project from its file: the file read whole and checked, the screens rebuilt from
// its lines with the passes in between, and every stability and section result recomputed. A
// residential-land wall in the seismic case (inertia plus seismic pressure) with heel, toe and a
// shear key, so that all seven design positions are computed.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/mdi_form1.h"
#include "bench_guard.h"
#include "platform/input.h"
#include "support/project_files.h"

namespace {

void BM_Open_FullProject(benchmark::State& state) {
    projecttest::Project p;
    p.residentialWithKey(true);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("kuretamu_bench_" + std::to_string(::getpid()) + ".rcy"))
            .string();
    p.ui.files.push_back(path);
    platform::input::menu(p.app.mdi().Men_FSav);
    const auto open = [&] {
        p.ui.answers.push_back(platform::kOk);  // the Close question
        p.ui.files.push_back(path);
        platform::input::menu(p.app.mdi().Men_FOpn);
    };
    p.ui.clearLog();
    open();
    const bool opened = p.ui.messages().size() == 1 && p.app.state.sectionCalcDone == 1 &&
                        p.app.geometry.keyHeight != 0 && p.app.section.steelStress[section::kPositionG] != 0;
    if (opened) {
        for (auto _ : state) {
            open();
            p.ui.clearLog();
        }
    }
    std::filesystem::remove(path);
    if (!opened) bench::cannotMeasure(state, "the project did not open with every result");
}
BENCHMARK(BM_Open_FullProject)->Unit(benchmark::kMicrosecond);

}  // namespace
