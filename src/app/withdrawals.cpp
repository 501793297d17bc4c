#include "app/withdrawals.h"

#include "app/application.h"
#include "section/form7.h"
#include "stability/form4.h"

namespace app {

void withdrawStabilityAndSection(Application& app) {
    app.form<stability::Form4>().Hihyouji_1();
    app.form<section::Form7>().Hihyouji_3();
}

void withdrawEveryResult(Application& app) {
    auto& form4 = app.form<stability::Form4>();
    form4.Hihyouji_1();
    form4.Hihyouji_2();
    app.form<section::Form7>().Hihyouji_3();
}

void withdrawSection(Application& app) {
    auto& form7 = app.form<section::Form7>();
    form7.Hihyouji_3();
    form7.hide();
}

void withdrawSectionKaMode(Application& app) {
    auto& form7 = app.form<section::Form7>();
    form7.opt1.setValue(false);
    form7.opt2.setValue(false);
}

void hideDimensionsAndSection(Application& app) {
    app.form<stability::Form4>().hide();
    app.form<section::Form7>().hide();
}

}  // namespace app
