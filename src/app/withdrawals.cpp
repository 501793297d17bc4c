// Every withdrawal that reaches past the screen whose input changed: the screens call these through
// their workspace, so that no screen reaches into a later one.
#include "app/application.h"
#include "section/form7.h"
#include "stability/form14.h"
#include "stability/form21.h"
#include "stability/form4.h"

namespace app {

void Application::withdrawStabilityAndSection() {
    withdrawStabilityVerdicts();
    withdrawSectionDesign();
}

void Application::withdrawEveryResult() {
    withdrawStabilityVerdicts();
    withdrawResultCommands();
    withdrawSectionDesign();
}

void Application::withdrawStabilityVerdicts() { form<stability::Form4>().Hihyouji_1(); }

void Application::withdrawResultCommands() { form<stability::Form4>().Hihyouji_2(); }

void Application::withdrawSectionDesign() { form<section::Form7>().Hihyouji_3(); }

void Application::withdrawSection() {
    auto& form7 = form<section::Form7>();
    form7.Hihyouji_3();
    form7.hide();
}

void Application::withdrawSectionKeyRow() { form<section::Form7>().withdrawKeyRow(); }

void Application::withdrawSectionKaMode() {
    auto& form7 = form<section::Form7>();
    form7.opt1.setValue(false);
    form7.opt2.setValue(false);
}

void Application::withdrawNormalCheckMethod() { unload<stability::Form14>(); }

void Application::withdrawSeismicCheckMethod() { unload<stability::Form21>(); }

void Application::hideDimensionsAndSection() {
    form<stability::Form4>().hide();
    form<section::Form7>().hide();
}

}  // namespace app
