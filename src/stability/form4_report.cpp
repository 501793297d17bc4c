// The report pages of the dimensions screen: the choices are read from the screens when the page is
// made, and the pages print from the records.
#include "report/stability/earth_pressure.h"
#include "report/stability/self_weight.h"
#include "report/stability/wall_figure.h"
#include "stability/check_method.h"
#include "stability/form4.h"
#include "workspace/workspace.h"

namespace stability {

StabilityReportChoices Form4::reportChoices() const {
    StabilityReportChoices c;
    c.run = readChoices(readCheckMethods());
    const auto ka = app_.kaMode();
    c.kaTyped = ka == conditions::KaMode::typed;
    c.kaComputed = ka == conditions::KaMode::computed;
    return c;
}

void Form4::KEIJYOU(platform::ReportTarget& target) {
    printWallFigure(target, app_.geometry, app_.design, app_.stability, reportChoices());
}

void Form4::JIJYUU(platform::ReportTarget& target) {
    printSelfWeight(target, app_.geometry, app_.design, app_.stability, reportChoices());
}

void Form4::Doatu(platform::ReportTarget& target) {
    printEarthPressurePage(target, app_.geometry, app_.design, app_.stability, reportChoices());
}

}  // namespace stability
