#include "app/page_windows.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/application.h"
#include "app/form15.h"
#include "app/mdi_form1.h"
#include "app/report_pages.h"
#include "platform/calc_error.h"
#include "platform/checked.h"
#include "section/form7.h"

namespace app {
namespace {

using report::ReportPage;

constexpr int kClientWidth = 10920;
constexpr int kClientHeight = 7350;
constexpr int kViewportWidth = 10665;
// A scroll value is a 2-byte integer.
constexpr int kScrollLimit = 32767;
constexpr double kLargestSheet = 10 * 56700;  // twips

// The scroll range of a page `overhang` twips larger than the viewport: the maximum, then the large
// step half of it and the small step a tenth of that, each rounded half to even. A page that fits
// gives no range, and the steps stay at least 1 so the arrows and the track always move.
void setScrollRange(platform::ScrollBar& bar, double overhang) {
    const int max =
        static_cast<int>(std::clamp(platform::roundHalfEven(overhang), 0.0, double(kScrollLimit)));
    const int large = static_cast<int>(platform::roundHalfEven(max / 2.0));
    const int small = static_cast<int>(platform::roundHalfEven(large / 10.0));
    bar.setRange(0, max);
    bar.setSteps(std::max(small, 1), std::max(large, 1));
}

void unloadChain(Application& app) {
    app.unload<Form1>();
    app.unload<Form2>();
    app.unload<Form5>();
    app.unload<Form6>();
    app.unload<Form8>();
    app.unload<Form16>();
    app.unload<Form17>();
    app.unload<Form18>();
    app.unload<Form20>();
}

// Makes the window's page afresh: the picture cleared, the records recomputed, the page filled. A page
// that fails keeps what was drawn before the failure, one message names it, and the window keeps its
// commands.
void drawPage(Application& app, PageWindow& window, const std::vector<report::Recompute>& recomputations) {
    platform::Canvas& picture = window.Picture2;
    picture.clear();
    const auto failed = [&app, &window](const std::string& why) {
        platform::showError(app.ui(), "「" + std::string(report::pageTitle(window.page())) +
                                          "」のページを最後まで作れませんでした。\n" + why);
    };
    try {
        for (report::Recompute r : recomputations) recompute(app, r);
        fillPage(app, window.page(), picture, picture.scaleWidth(), picture.scaleHeight());
    } catch (const platform::CalcError& e) {
        failed(platform::calculationFailureMessage(e.quantity()));
    } catch (const std::exception& e) {
        failed(e.what());
    }
}

void showPage(Application& app, const report::Link& link, PageWindow* from) {
    if (link.needsSectionCalculation && !requireSectionReport(app)) return;
    // Hiding a section screen that was never made must not make it.
    if (link.hidesSectionScreen) {
        if (auto* form7 = app.loaded<section::Form7>()) form7->hide();
    }
    PageWindow& window = pageWindow(app, link.target);
    if (from) from->hide();
    // The last page of the wall's chain offers no next page, until the chain is closed.
    if (platform::MenuItem* next = window.nextCommand();
        next && !report::nextLink(link.target, app.geometry)) {
        next->setEnabled(false);
    }
    window.setTop(0);
    window.setLeft(0);
    window.show();
    drawPage(app, window, link.recompute);
}

}  // namespace

PageWindow::PageWindow(Application& app, const char* name, ReportPage page, int viewportHeight,
                       platform::Rect hScroll)
    : platform::Form(app, name, kClientWidth, kClientHeight),
      Picture1(*this, "Picture1", {0, 0, kViewportWidth, viewportHeight}),
      Picture2(Picture1, "Picture2", {0, 0, kViewportWidth, viewportHeight}, {platform::kPreviewFontSize}),
      VScroll1(*this, "VScroll1", {10680, 0, 255, 7095}, platform::ScrollBar::Orientation::vertical),
      HScroll1(*this, "HScroll1", hScroll, platform::ScrollBar::Orientation::horizontal),
      app_(app),
      page_(page) {
    setBorder(platform::FormBorder::none);
    setControlBox(false);
    setMinMaxButtons(false, false);
    Picture1.setBorderStyle(platform::BorderStyle::none);
    Picture2.setFont({"ＭＳ 明朝", platform::kPreviewFontSize});
    Picture2.setBackColor(platform::kWhite);
    Picture2.setOpaque(true);
    Picture2.setBeepSink([&app] { app.ui().beep(); });
}

void PageWindow::Form_Load() {
    const platform::PageMetrics m = app_.printer().pageMetrics();
    // Whole twips; a sheet beyond any paper (ten metres) is taken as that.
    const auto whole = [](double twips) {
        const double rounded = platform::roundHalfEven(twips);
        return rounded > 0 ? static_cast<int>(std::min(rounded, kLargestSheet)) : 0;
    };
    const int height = whole(m.sheetHeight);
    const int width = whole(m.sheetWidth);
    Picture2.setGeometry({0, 0, width, height});
    Picture2.setScale(m.printableWidth, m.printableHeight);
    setScrollRange(VScroll1, height - Picture1.height());
    setScrollRange(HScroll1, width - Picture1.width());
}

void PageWindow::VScroll1_Change() { Picture2.setTop(-VScroll1.value()); }

void PageWindow::HScroll1_Change() { Picture2.setLeft(-HScroll1.value()); }

void PageWindow::nextPage() {
    if (auto link = report::nextLink(page_, app_.geometry)) showPage(app_, *link, this);
}

void PageWindow::previousPage() {
    if (auto link = report::previousLink(page_, app_.geometry)) showPage(app_, *link, this);
}

void PageWindow::closeChain() {
    // The screen comes back before the pages go, so the window system never picks another for it.
    app_.returnTo(app_.placeUnderPages);
    unloadChain(app_);
    app_.mdi().Toolbar1.setVisible(true);
}

Form1::Form1(Application& app)
    : PageWindow(app, "Form1", ReportPage::conditions, 7095, {0, 7110, 10665, 255}) {}
void Form1::Men_Nex_Click() { nextPage(); }
void PageWindow::printReport() { app_.form<Form15>().showModal(); }

void Form1::Men_Prn_Click() { printReport(); }
void Form1::Men_Cls_Click() { closeChain(); }

MiddlePageWindow::MiddlePageWindow(Application& app, const char* name, ReportPage page, int viewportHeight,
                                   platform::Rect hScroll)
    : PageWindow(app, name, page, viewportHeight, hScroll), Men_Pre(*this, "Men_Pre", "前のﾍﾟｰｼﾞ(&F)") {}
void MiddlePageWindow::Men_Pre_Click() { previousPage(); }
void MiddlePageWindow::Men_Nex_Click() { nextPage(); }
void MiddlePageWindow::Men_Prn_Click() { printReport(); }
void MiddlePageWindow::Men_Cls_Click() { closeChain(); }

Form2::Form2(Application& app) : MiddlePageWindow(app, "Form2", ReportPage::wallFigure) {}
Form5::Form5(Application& app) : MiddlePageWindow(app, "Form5", ReportPage::earthPressure) {}
// Its viewport is a little taller, and its horizontal bar starts left of the window.
Form18::Form18(Application& app)
    : MiddlePageWindow(app, "Form18", ReportPage::stabilityChecks, 7125, {-240, 7110, 10905, 255}) {}
Form6::Form6(Application& app) : MiddlePageWindow(app, "Form6", ReportPage::sectionFirst) {}
Form8::Form8(Application& app)
    : MiddlePageWindow(app, "Form8", ReportPage::stemMembers, 7095, {0, 7110, 10680, 255}) {}
Form16::Form16(Application& app) : MiddlePageWindow(app, "Form16", ReportPage::heelMembers) {}
Form17::Form17(Application& app) : MiddlePageWindow(app, "Form17", ReportPage::toeMembers) {}

Form20::Form20(Application& app)
    : PageWindow(app, "Form20", ReportPage::keyMember, 7095, {0, 7110, 10665, 255}) {}
void Form20::Men_Pre_Click() { previousPage(); }
void Form20::Men_Prn_Click() { printReport(); }
void Form20::Men_Cls_Click() { closeChain(); }

Form24::Form24(Application& app)
    : PageWindow(app, "Form24", ReportPage::drawing, 7095, {0, 7110, 10665, 255}) {}
void Form24::Men_Prn_Click() { printReport(); }

void Form24::Men_Cls_Click() {
    app_.returnTo(app_.placeUnderPages);
    app_.unload<Form24>();
    app_.mdi().Toolbar1.setVisible(true);
}

PageWindow& pageWindow(Application& app, ReportPage page) {
    switch (page) {
        case ReportPage::conditions: return app.form<Form1>();
        case ReportPage::wallFigure: return app.form<Form2>();
        case ReportPage::earthPressure: return app.form<Form5>();
        case ReportPage::stabilityChecks: return app.form<Form18>();
        case ReportPage::sectionFirst: return app.form<Form6>();
        case ReportPage::stemMembers: return app.form<Form8>();
        case ReportPage::heelMembers: return app.form<Form16>();
        case ReportPage::toeMembers: return app.form<Form17>();
        case ReportPage::keyMember: return app.form<Form20>();
        case ReportPage::drawing: return app.form<Form24>();
    }
    return app.form<Form24>();
}

void openPreview(Application& app) {
    const auto link = report::entryLink(app.state.currentScreen);
    // With no input screen in front there is nothing to show, and the toolbar stays.
    if (!link) return;
    if (link->needsSectionCalculation && !requireSectionReport(app)) return;
    app.placeUnderPages = app.place();
    app.mdi().Toolbar1.setVisible(false);
    showPage(app, *link, nullptr);
}

void openDrawing(Application& app) {
    if (!requireSectionReport(app)) return;
    app.placeUnderPages = app.place();
    app.mdi().Toolbar1.setVisible(false);
    PageWindow& window = app.form<Form24>();
    window.setTop(0);
    window.setLeft(0);
    window.show();
    drawPage(app, window, {});
}

}  // namespace app
