/*
 * Runs the print-range dialog. Option buttons choose one report range, each range enables at most
 * its own drawing add-on, and the page-number box opens only with its tick. OK checks the input,
 * stores the first page number, hides the dialog and prints from the main window, which reads
 * choices() back from this still-loaded form.
 */
#include "app/form15.h"

#include <utility>

#include "app/application.h"
#include "app/mdi_form1.h"
#include "app/report_pages.h"
#include "platform/box_number.h"
#include "platform/input_check.h"
#include "platform/ui.h"

namespace app {

Form15::Form15(Application& app) : platform::Form(app, "Form15", 4620, 4320), app_(app) {
    setCaption(platform::kApplicationTitle);
    setMdiChild(false);
    setBorder(platform::FormBorder::fixedSingle);
    setMinMaxButtons(false, false);
    setCentredOnScreen(true);
    lbl1.setEnabled(false);
    lbl2.setEnabled(false);
    txt_P.setEnabled(false);
    txt_P.setImeMode(platform::ImeMode::off);
    platform::setTabOrder({&txt_P, &chk_P, &cmd1, &cmd2, &Frame1, &opt6, &chk3, &chk2, &chk1, &opt5, &opt4,
                           &opt3, &opt2, &opt1, &lbl2, &lbl1});
}

report::PrintChoices Form15::choices() const {
    report::PrintChoices c;
    const std::pair<const platform::OptionButton*, report::PrintRange> ranges[] = {
        {&opt1, report::kConditionsRange},  {&opt2, report::kStabilityRange},
        {&opt3, report::kSectionRange},     {&opt4, report::kStabilityAndSectionRange},
        {&opt5, report::kWholeReportRange}, {&opt6, report::kDrawingRange}};
    // The last checked option wins. With none checked, the range keeps the default from
    // PrintChoices.
    for (const auto& [option, range] : ranges) {
        if (option->value()) c.range = range;
    }
    // addOnOnly clears every add-on but the chosen range's own, so any tick means the chosen
    // range's drawing.
    c.drawingAddOn = chk1.value() == 1 || chk2.value() == 1 || chk3.value() == 1;
    c.numbered = chk_P.value() == 1;
    return c;
}

void Form15::addOnOnly(platform::CheckBox* keep) {
    for (platform::CheckBox* box : {&chk1, &chk2, &chk3}) {
        if (box == keep) {
            box->setEnabled(true);
        } else {
            box->setValue(0);
            box->setEnabled(false);
        }
    }
}

void Form15::opt1_Click() { addOnOnly(nullptr); }
void Form15::opt2_Click() { addOnOnly(nullptr); }
void Form15::opt3_Click() { addOnOnly(&chk1); }
void Form15::opt4_Click() { addOnOnly(&chk2); }
void Form15::opt5_Click() { addOnOnly(&chk3); }
void Form15::opt6_Click() { addOnOnly(nullptr); }

void Form15::chk_P_Click() {
    const bool on = chk_P.value() == 1;
    lbl1.setEnabled(on);
    lbl2.setEnabled(on);
    // Unticking empties the box, so no number is left over from before.
    if (!on) txt_P.clearText();
    txt_P.setEnabled(on);
}

bool Form15::needsSection() const { return opt3.value() || opt4.value() || opt5.value() || opt6.value(); }

void Form15::cmd1_Click() {
    if (choices().range == report::kNoRange) {
        platform::present(app_.ui(), platform::inputError("印刷範囲を指定してください。"));
        return;
    }
    if (chk_P.value() == 1 && txt_P.text().empty()) {
        platform::Refusal refusal = platform::inputError("最初のページ番号を入力してください。", &txt_P);
        refusal.caret = platform::Caret::unchanged;
        platform::present(app_.ui(), refusal);
        return;
    }
    // The section pages and the drawing print the section results as they stand: only a complete,
    // current calculation is printed.
    if (needsSection() && !requireSectionReport(app_)) return;
    // This runs only after the checks above, so the box can reach here empty only with numbering
    // off.
    app_.state.firstPageNumber = platform::readSingle(txt_P, "最初のページ番号", platform::Caret::wholeText);
    // The dialog is hidden rather than unloaded, because FilePrint reads choices() through
    // form<Form15>(), which would otherwise create a blank dialog.
    hide();
    app_.mdi().FilePrint();
}

void Form15::cmd2_Click() { app_.unloadForm(*this); }

}  // namespace app
