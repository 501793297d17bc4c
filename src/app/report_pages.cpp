#include "app/report_pages.h"

#include <string>

#include "app/application.h"
#include "section/form7.h"

namespace app {

bool sectionReportReady(Application& app) {
    // A section screen that was never made holds no calculation; asking it must not make it.
    auto* form7 = app.loaded<section::Form7>();
    return form7 && form7->calculationComplete();
}

bool requireSectionReport(Application& app) {
    if (sectionReportReady(app)) return true;
    app.ui().messageBox("断面の計算をしてください。", platform::msg::kOkOnly | platform::msg::kDefaultButton2,
                        std::string("エラーメッセージ"));
    return false;
}

}  // namespace app
