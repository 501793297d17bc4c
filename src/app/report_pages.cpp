/*
 * Connects the report pages to the screens that draw them. fillPage asks report::pageContent which
 * contents a page holds, given the wall's geometry and, for the drawing page only, the
 * single-layer box. It then has report::printLaidOut lay those contents out, while printContent
 * sends each one to the drawing routine of its screen. recompute reruns either the design
 * conditions' or the wall's calculation on request. sectionReportReady tells whether a section
 * report can be made without creating the section screen, and requireSectionReport shows the
 * engineer a message when it cannot.
 */
#include "app/report_pages.h"

#include <string>
#include <vector>

#include "app/application.h"
#include "conditions/form3.h"
#include "report/page_layout.h"
#include "section/form7.h"
#include "stability/form4.h"

namespace app {

void recompute(Application& app, report::Recompute what) {
    switch (what) {
        case report::Recompute::designConditions: app.form<conditions::Form3>().HENSUU(); break;
        case report::Recompute::wall: app.form<stability::Form4>().DANMEM_1(); break;
    }
}

namespace {

void printContent(Application& app, report::Content content, platform::ReportTarget& target, double pageWidth,
                  double pageHeight) {
    using C = report::Content;
    switch (content) {
        case C::Ippan: app.form<conditions::Form3>().Ippan(target); return;
        case C::KEIJYOU: app.form<stability::Form4>().KEIJYOU(target); return;
        case C::JIJYUU: app.form<stability::Form4>().JIJYUU(target); return;
        case C::Doatu: app.form<stability::Form4>().Doatu(target); return;
        case C::KENTOU: app.form<stability::Form4>().KENTOU(target); return;
        case C::HAIKIN: app.form<section::Form7>().HAIKIN(target); return;
        case C::HAIKIN_A: app.form<section::Form7>().HAIKIN_A(target); return;
        case C::HAIKIN_B: app.form<section::Form7>().HAIKIN_B(target); return;
        case C::HAIKIN_C: app.form<section::Form7>().HAIKIN_C(target); return;
        case C::HAIKIN_D: app.form<section::Form7>().HAIKIN_D(target); return;
        case C::HAIKIN_E: app.form<section::Form7>().HAIKIN_E(target); return;
        case C::HAIKIN_F: app.form<section::Form7>().HAIKIN_F(target); return;
        case C::HAIKIN_G: app.form<section::Form7>().HAIKIN_G(target); return;
        case C::Haikinzu: app.form<section::Form7>().Haikinzu(target, pageWidth, pageHeight); return;
        case C::Haikinzu_D: app.form<section::Form7>().Haikinzu_D(target); return;
        case C::Haikinzu_S: app.form<section::Form7>().Haikinzu_S(target); return;
    }
}

}  // namespace

void fillPage(Application& app, report::ReportPage page, platform::ReportTarget& target, double pageWidth,
              double pageHeight) {
    // The single-layer box decides the drawing's bars; no other page reads it.
    const int singleLayer = page == report::ReportPage::drawing ? app.form<section::Form7>().chk1.value() : 0;
    // The contents follow the wall's geometry as it stands when the page is filled.
    const std::vector<report::Content> content = report::pageContent(page, app.geometry, singleLayer);
    report::printLaidOut(target, pageWidth, [&](platform::ReportTarget& sheet) {
        for (report::Content c : content) printContent(app, c, sheet, pageWidth, pageHeight);
    });
}

bool sectionReportReady(Application& app) {
    // A section screen that was never made holds no calculation; asking it must not make it.
    auto* form7 = app.loaded<section::Form7>();
    return form7 && form7->calculationComplete();
}

bool requireSectionReport(Application& app) {
    // Each refusal shows the same message and returns false, so the caller does not go on with its
    // report.
    if (sectionReportReady(app)) return true;
    platform::showError(app.ui(), "断面の計算をしてください。");
    return false;
}

}  // namespace app
