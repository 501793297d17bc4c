// The section calculation of a full wall, as Open recomputes it: the set-up, the member runs of all
// seven positions and their stress checks. Heel with a tapered slab and a haunch, toe with front
// soil, a residential-land shear key, sloping backfill, and the seismic case with the wall's and the
// surcharge's inertia on the stem.

#include <benchmark/benchmark.h>

#include <utility>

#include "bench_guard.h"
#include "section/form7.h"
#include "support/stability_wall.h"

namespace {

// The full wall with a longer toe.
void setUpWall(stabilitytest::Project& p) {
    stabilitytest::WallInput wall = stabilitytest::fullWall();
    wall.toeLength = "1.2";
    stabilitytest::fullSeismicCase(p, wall);
    p.form4.DANMEM_1();

    auto& f7 = p.app.form<section::Form7>();
    f7.Text7.setText("0.412");
    f7.chk_1.setValue(1);
    f7.txt_1.setText("3.2");
    const int bars[] = {2, 6, 6, 4, 4, 2, 4};
    platform::ComboBox* combos[] = {&f7.Combo1, &f7.Combo2, &f7.Combo3, &f7.Combo4,
                                    &f7.Combo5, &f7.Combo6, &f7.Combo7};
    platform::TextBox* spacings[] = {&f7.Text1, &f7.Text2, &f7.text3,  &f7.text4,
                                     &f7.Text5, &f7.Text6, &f7.Text_t1};
    for (int i = 0; i < 7; ++i) {
        combos[i]->setListIndex(bars[i]);
        spacings[i]->setText("125");
    }
}

// The set-up, the seven member runs and the seven stress checks, as Open runs them.
void calculateSection(section::Form7& f7) {
    f7.TEKKIN();
    f7.cmd_r1();
    f7.cmd_r2();
    f7.cmd_r3();
    f7.cmd_r4();
    f7.cmd_r5();
    f7.cmd_r6();
    f7.cmd_r7();
    f7.Ouryoku_1();
    f7.Ouryoku_2();
    f7.Ouryoku_3();
    f7.Ouryoku_4();
    f7.Ouryoku_5();
    f7.Ouryoku_6();
    f7.Ouryoku_7();
}

void BM_SectionCalculation_FullWall(benchmark::State& state) {
    stabilitytest::Project p;
    setUpWall(p);
    const app::Application& app = p.app;
    auto& f7 = p.app.form<section::Form7>();
    calculateSection(f7);
    for (int i = 0; i < section::kPositionCount; ++i) {
        if (app.section.sectionMoment[i] == 0 || app.section.steelStress[i] == 0) {
            return bench::cannotMeasure(state, "a design position was not computed to its stresses");
        }
    }
    for (auto _ : state) {
        calculateSection(f7);
        benchmark::DoNotOptimize(std::as_const(app.section));
    }
}
BENCHMARK(BM_SectionCalculation_FullWall);

}  // namespace
