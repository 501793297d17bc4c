/*
 * Drives a new project's design-conditions screen through the same input helpers a person's keys
 * and clicks go through, with a scripted Ui that logs the messages shown. The constructor opens
 * File > New before form3 is bound, so every other method acts on that one Form3. Work in the
 * seismic dialog is queued as a modal action before the button that opens it is clicked.
 * resultsOnView puts the stability, toolbar and section screens into a finished state, and the
 * three predicates then test what a reset took back from each.
 */
#include "support/conditions_screen.h"

#include "app/mdi_form1.h"
#include "conditions/form25.h"

namespace conditionstest {
namespace {

// The Form3 reference is taken only after FileNew, so it is the new project's screen.
conditions::Form3& newProject(app::Application& app) {
    app.mdi().FileNew();
    return app.form<conditions::Form3>();
}

}  // namespace

// Members initialise in declaration order ui, printer, app, form3, so app gets a ui and fallback
// printer that already exist, and form3 is bound last; a null printer selects the member recording
// printer.
Screen::Screen(platform::Printer* printer)
    : app(ui, printer ? *printer : this->printer), form3(newProject(app)) {}

void Screen::retype(platform::TextBox& box, std::string_view text) {
    platform::input::retype(box, text);
    // For an empty text the box is also cleared by select-all and Delete, so it ends empty the way
    // a person empties it.
    if (text.empty()) {
        box.selectAll();
        platform::input::deleteKey(box);
    }
}

void Screen::seismicCase() { platform::input::click(form3.cmd2); }

void Screen::normalCase() { platform::input::click(form3.cmd1); }

void Screen::openSeismicDialog(const std::function<void(conditions::Form25&)>& inDialog) {
    // Queued before the click so that it is waiting when the click opens the dialog; the cast
    // requires that the form cmd4 shows is a Form25.
    ui.modalActions.push_back(
        [inDialog](platform::Form& f) { inDialog(static_cast<conditions::Form25&>(f)); });
    platform::input::click(form3.cmd4);
}

void Screen::seismicCoefficients(platform::OptionButton conditions::Form25::*method, std::string_view kh,
                                 std::string_view kv, platform::OptionButton conditions::Form25::*zone) {
    // Captures by copy, but the string_views still refer to the caller's text, which lives long
    // enough because the dialog runs inside the click below; a null zone skips the zone click.
    openSeismicDialog([=](conditions::Form25& d) {
        platform::input::click(d.*method);
        if (zone) platform::input::click(d.*zone);
        platform::input::retype(d.Text1, kh);
        platform::input::retype(d.Text2, kv);
        platform::input::click(d.cmd1);
    });
}

std::vector<std::string> Screen::takeMessages() {
    std::vector<std::string> out;
    for (const auto& m : ui.messages()) out.push_back(m.text);
    // Clearing after reading makes each call return only the messages since the previous one.
    ui.clearLog();
    return out;
}

void Screen::completeResidentialNormal() { fillResidentialNormal(form3); }

void fillResidentialNormal(conditions::Form3& f) {
    // Taking the static member's address lets this free function call it as Screen's own retype.
    const auto retype = &Screen::retype;
    retype(f.Text1, "東京都八王子市");
    platform::input::click(f.opt_T);
    retype(f.Text2, "24");
    retype(f.text3, "195");
    retype(f.text4, "150");
    retype(f.Text5, "18");
    retype(f.Text6, "24.5");
    platform::input::choose(f.cbo1, 2);  // 砂質土
    retype(f.Text7, "0");
    retype(f.Text8, "30");
    retype(f.Text10, "20");
    retype(f.Text12, "20");
    platform::input::choose(f.cbo2, 1);  // 砂利
    retype(f.Text11, "30");
    // cmd6 and opt6 come after every typed value, so what they compute sees the finished inputs.
    platform::input::click(f.cmd6);
    platform::input::click(f.opt6);
}

void Screen::resultsOnView() {
    auto& f4 = form4();
    // Writes the finished state directly instead of running a check: three verdicts visible,
    // checkDone true, three toolbar buttons enabled, section fields non-empty and sectionCalcDone
    // 1, each the opposite of what a predicate below requires.
    for (platform::Label* verdict : {&f4.Label26, &f4.Label38, &f4.Label50}) verdict->setVisible(true);
    app.stability.checkDone = true;
    auto& toolbar = app.mdi().Toolbar1;
    for (int button : {app::kToolbarSave, app::kToolbarPreview, app::kToolbarPrint}) {
        toolbar.setButtonEnabled(button, true);
    }
    auto& f7 = form7();
    f7.Combo2.setText("D13");
    f7.Label29.setCaption("250");
    f7.Text2.setText("200");
    f7.Text7.setText("0.297");
    f7.lbl2.setCaption("3.210");
    f7.lbl_t4.setCaption("O.K");
    f7.opt2.setValue(true);
    f7.cmd7.setEnabled(true);
    f7.chk1.setEnabled(true);
    app.state.sectionCalcDone = 1;
}

bool Screen::stabilityWithdrawn() const {
    // Uses loaded, so a Form4 that was never loaded makes this false rather than true.
    const auto* f4 = app.loaded<stability::Form4>();
    return f4 && !f4->Label26.visible() && !f4->Label38.visible() && !f4->Label50.visible() &&
           !app.stabilityCheckDone();
}

bool Screen::toolbarWithdrawn() {
    auto& toolbar = app.mdi().Toolbar1;
    return !toolbar.button(app::kToolbarSave).enabled && !toolbar.button(app::kToolbarPreview).enabled &&
           !toolbar.button(app::kToolbarPrint).enabled;
}

// Checks opt1 as well as opt2, although resultsOnView set only opt2, and expects Combo2's
// selection back at -1.
bool Screen::sectionCleared() {
    auto& f7 = form7();
    return f7.Combo2.text().empty() && f7.Combo2.listIndex() == -1 && f7.Label29.caption().empty() &&
           f7.Text2.text().empty() && f7.Text7.text().empty() && f7.lbl2.caption().empty() &&
           f7.lbl_t4.caption().empty() && !f7.opt1.value() && !f7.opt2.value() && !f7.cmd7.enabled() &&
           !f7.chk1.enabled() && app.state.sectionCalcDone == 0;
}

}  // namespace conditionstest
