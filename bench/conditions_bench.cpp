#include <benchmark/benchmark.h>

#include "app/application.h"
#include "app/mdi_form1.h"
#include "conditions/form25.h"
#include "conditions/form3.h"
#include "platform/scripted_ui.h"

// Reading the design conditions, KA and δ of the virtual back face run on every check of the screen,
// KA and δ button and Open; these show the cost of one run of the three on a filled-in screen.

namespace {

struct FilledScreen {
    platform::ScriptedUi ui;
    app::Application app{ui};
    conditions::Form3* form3 = nullptr;

    explicit FilledScreen(bool seismic) {
        app.mdi().FileNew();
        auto& f = app.form<conditions::Form3>();
        form3 = &f;
        f.opt_T.setValue(true);
        f.Text1.setText("東京都八王子市");
        f.Text2.setText("24");
        f.text3.setText("195");
        f.Text13.setText("295");
        f.text4.setText("150");
        f.Text5.setText("18");
        f.Text6.setText("24.5");
        f.cbo1.setText("砂質土");
        f.cbo2.setText("砂利");
        f.Text7.setText("5");
        f.Text8.setText("30");
        f.Text10.setText("15");
        f.Text12.setText("20");
        f.Text11.setText("30");
        f.Text9.setText("0.577");
        f.Text15.setText("0.452");
        if (seismic) {
            f.opt4.setValue(true);
            auto& dialog = app.form<conditions::Form25>();
            dialog.opt_K1.setValue(true);
            dialog.Text1.setText("0.2");
            dialog.Text2.setText("0");
            dialog.Jisin();
        }
    }
};

void runConditions(benchmark::State& state, bool seismic) {
    FilledScreen screen(seismic);
    conditions::Form3& f = *screen.form3;
    for (auto _ : state) {
        f.HENSUU();
        f.KEISAN();
        f.jDERUTA();
        benchmark::DoNotOptimize(screen.app.design.stabilityWallFrictionAngle);
    }
}

void BM_ConditionsNormalCoulomb(benchmark::State& state) { runConditions(state, false); }
BENCHMARK(BM_ConditionsNormalCoulomb);

void BM_ConditionsSeismicMononobeOkabe(benchmark::State& state) { runConditions(state, true); }
BENCHMARK(BM_ConditionsSeismicMononobeOkabe);

}  // namespace
