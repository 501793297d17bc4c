// One stability run on a full wall: heel with a tapered slab and a haunch, toe with front soil,
// sloping backfill, surcharges, a residential-land shear key, and the seismic case with the wall's
// and the surcharge's inertia.

#include <benchmark/benchmark.h>

#include "app/application.h"
#include "app/mdi_form1.h"
#include "conditions/form25.h"
#include "conditions/form3.h"
#include "platform/scripted_ui.h"
#include "stability/form19.h"
#include "stability/form21.h"
#include "stability/form4.h"

namespace {

void setUpFullWall(app::Application& app) {
    app.mdi().FileNew();
    auto& form3 = app.form<conditions::Form3>();
    form3.opt_T.setValue(true);
    form3.opt4.setValue(true);
    app.form<conditions::Form25>().opt_D1.setValue(true);

    auto& d = app.design;
    d.activePressureCoefficient = 0.35f;
    d.soilUnitWeight = 18;
    d.concreteUnitWeight = 24.5f;
    d.stabilityWallFrictionAngle = 20;
    d.baseFrictionCoefficient = 0.6f;
    d.foundationCohesion = 10;
    d.foundationFrictionAngle = 30;
    d.backSlopeAngle = 10;
    d.horizontalSeismicCoefficient = 0.2f;

    auto& f4 = app.form<stability::Form4>();
    const std::pair<platform::TextBox*, const char*> boxes[] = {
        {&f4.text3, "3.0"},   {&f4.text4, "0.8"},   {&f4.Text5, "0.2"},  {&f4.Text10, "0.3"},
        {&f4.Text14, "0.15"}, {&f4.Text11, "0.55"}, {&f4.Text12, "1.8"}, {&f4.Text6, "0.45"},
        {&f4.Text7, "0.35"},  {&f4.Text13, "0.7"},  {&f4.Text9, "0.35"}, {&f4.Text16, "0.3"},
        {&f4.Text17, "0.3"},  {&f4.Text18, "10"},   {&f4.Text19, "5"}};
    for (const auto& [box, text] : boxes) box->setText(text);
    f4.opt1.setValue(true);
    f4.opt3.setValue(true);
    f4.opt6.setValue(true);

    auto& key = app.form<stability::Form19>();
    key.txt1.setText("0.4");
    key.txt2.setText("1.2");
    key.txt3.setText("0.4");

    auto& f21 = app.form<stability::Form21>();
    f21.opt1.setValue(true);
    f21.opt5.setValue(true);
    f21.opt8.setValue(true);
    f21.chk1.setEnabled(true);
    f21.chk1.setValue(1);
    f21.txt1.setText("3.2");
    f21.cmd1_Click();
}

void BM_DANMEM_1_FullWall(benchmark::State& state) {
    platform::ScriptedUi ui;
    app::Application app(ui);
    setUpFullWall(app);
    auto& f4 = app.form<stability::Form4>();
    for (auto _ : state) {
        f4.DANMEM_1();
        benchmark::DoNotOptimize(app.stability.keySlidingSafety);
    }
    if (app.stability.keySlidingSafety == 0) state.SkipWithError("the key check did not run");
}
BENCHMARK(BM_DANMEM_1_FullWall);

}  // namespace
