// The section calculation of a full wall, as Open recomputes it: the set-up, the member runs of all
// seven positions and their stress checks. Heel with a tapered slab and a haunch, toe with front
// soil, a residential-land shear key, sloping backfill, and the seismic case with the wall's and the
// surcharge's inertia on the stem.

#include <benchmark/benchmark.h>

#include "app/application.h"
#include "app/mdi_form1.h"
#include "conditions/form25.h"
#include "conditions/form3.h"
#include "platform/scripted_ui.h"
#include "section/form7.h"
#include "stability/form19.h"
#include "stability/form21.h"
#include "stability/form4.h"

namespace {

void setUpWall(app::Application& app) {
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
    d.sectionWallFrictionAngle = 15;
    d.backfillFrictionAngle = 30;
    d.baseFrictionCoefficient = 0.6f;
    d.foundationFrictionAngle = 30;
    d.backSlopeAngle = 10;
    d.horizontalSeismicCoefficient = 0.2f;
    d.allowableConcreteCompression = 10.5f;
    d.allowableSteelStress = 270;
    d.allowableBondStress = 2.4f;
    d.allowableConcreteShear = 0.46f;

    auto& f4 = app.form<stability::Form4>();
    const std::pair<platform::TextBox*, const char*> boxes[] = {
        {&f4.text3, "3.0"},   {&f4.text4, "0.8"},   {&f4.Text5, "0.2"},  {&f4.Text10, "0.3"},
        {&f4.Text14, "0.15"}, {&f4.Text11, "0.55"}, {&f4.Text12, "1.8"}, {&f4.Text6, "0.45"},
        {&f4.Text7, "0.35"},  {&f4.Text13, "1.2"},  {&f4.Text9, "0.35"}, {&f4.Text16, "0.3"},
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
    f4.DANMEM_1();

    auto& f7 = app.form<section::Form7>();
    f7.Text7.setText("0.412");
    f7.chk_1.setValue(1);
    f7.txt_1.setText("3.2");
    const int bars[] = {2, 6, 6, 4, 4, 2, 4};
    platform::ComboBox* combos[] = {&f7.Combo1, &f7.Combo2, &f7.Combo3, &f7.Combo4, &f7.Combo5, &f7.Combo6, &f7.Combo7};
    platform::TextBox* spacings[] = {&f7.Text1, &f7.Text2, &f7.text3, &f7.text4, &f7.Text5, &f7.Text6, &f7.Text_t1};
    for (int i = 0; i < 7; ++i) {
        combos[i]->setListIndex(bars[i]);
        spacings[i]->setText("125");
    }
}

void BM_SectionCalculation_FullWall(benchmark::State& state) {
    platform::ScriptedUi ui;
    app::Application app(ui);
    setUpWall(app);
    auto& f7 = app.form<section::Form7>();
    for (auto _ : state) {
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
        benchmark::DoNotOptimize(app.section.shearStress);
    }
    if (app.section.sectionMoment[section::kPositionG] == 0 || f7.lbl_t4.caption().empty()) {
        state.SkipWithError("the key row was not computed");
    }
}
BENCHMARK(BM_SectionCalculation_FullWall);

}  // namespace
