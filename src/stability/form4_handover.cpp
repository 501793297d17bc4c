// "断面計算 >": the wall handed over to the section screen, which is prepared for the members the
// wall has and the conditions it was checked under.
#include <initializer_list>
#include <string>

#include "app/application.h"
#include "app/mdi_form1.h"
#include "conditions/form25.h"
#include "conditions/form3.h"
#include "platform/number_text.h"
#include "section/form7.h"
#include "stability/form4.h"

namespace stability {
namespace {

using conditions::SeismicLoadMethod;

// The stem's surcharge inertia is asked for only where the stem design uses it: in the seismic case
// with a method that adds the wall's inertia. The tick itself is never changed here.
void surchargeInertiaByCase(section::Form7& f, const conditions::Form3& form3,
                            const conditions::Form25* form25) {
    const std::initializer_list<platform::Control*> height{&f.txt_1, &f.lbl_1, &f.lbl_2};
    const auto calculationCase = form3.calculationCase();
    if (calculationCase == conditions::CalculationCase::normal) {
        f.chk_1.setVisible(false);
        f.txt_1.setText("");
        for (platform::Control* c : height) c->setVisible(false);
        return;
    }
    if (calculationCase != conditions::CalculationCase::seismic || !form25) return;
    const auto method = form25->loadMethod();
    if (!method) return;
    if (*method == SeismicLoadMethod::seismicEarthPressure) {
        f.chk_1.setEnabled(false);
        f.txt_1.setText("");
        for (platform::Control* c : height) c->setEnabled(false);
        return;
    }
    // Shown again after a hand-over in the normal case hid them, so the height can be entered.
    f.chk_1.setVisible(true);
    f.chk_1.setEnabled(true);
    for (platform::Control* c : height) c->setVisible(true);
    const bool ticked = f.chk_1.value() == 1;
    if (!ticked) f.txt_1.setText("");
    for (platform::Control* c : height) c->setEnabled(ticked);
}

// The section KA taken as the design conditions obtain theirs: typed there, it is copied; computed
// there, it is computed for the stem. A box rewritten from an earlier KA takes the stem and slab
// rows with it, as typing in it would, so no row keeps the stresses of another KA.
void kaModeFromConditions(section::Form7& f, const conditions::Form3& form3, float typedKA) {
    const std::string before = f.Text7.text();
    if (form3.opt1.value()) {
        f.opt1.setEnabled(true);
        f.cmd4.setEnabled(true);
        f.opt1.setValue(true);
        f.Text7.setText(platform::formatNumber(typedKA, "0.0#"));
        f.Text7.setFocus();
        f.opt2.setValue(false);
        f.opt2.setEnabled(false);
        f.cmd5.setEnabled(false);
    } else if (form3.opt2.value()) {
        f.opt2.setEnabled(true);
        f.cmd5.setEnabled(true);
        f.opt2.setValue(true);
        f.Doatu();
        f.Text7.setFocus();
        f.opt1.setValue(false);
        f.opt1.setEnabled(false);
        f.cmd4.setEnabled(false);
    } else {
        return;
    }
    // An empty box had no rows computed with it.
    if (!before.empty() && f.Text7.text() != before) f.kaEdited();
}

}  // namespace

std::optional<platform::Refusal> Form4::sectionHandOverRefusal() {
    if (app_.stabilityCheckDone()) return std::nullopt;
    return platform::inputError("安定性の検討をしてください。", &cmd3);
}

void Form4::cmd1_Click() {
    if (const auto refusal = sectionHandOverRefusal()) return platform::present(app_.ui(), *refusal);
    auto& f = app_.form<section::Form7>();
    f.TEKKIN();
    // Nothing is drawn on the section screen itself, so there is no drawing to clear.
    f.setTop(0);
    f.setLeft(0);
    f.show();
    const auto& form3 = app_.form<conditions::Form3>();
    surchargeInertiaByCase(f, form3, app_.loaded<conditions::Form25>());
    f.showRowsOfTheWall();
    kaModeFromConditions(f, form3, app_.design.activePressureCoefficient);
}

}  // namespace stability
