// "断面計算 >": the wall handed over from the dimensions screen; the section screen is prepared for the
// members the wall has and the conditions it was checked under.
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/number_text.h"
#include "section/form7.h"
#include "workspace/workspace.h"

namespace section {
namespace {

using conditions::SeismicLoadMethod;

// The stem's surcharge inertia is asked for only where the stem design uses it: in the seismic case
// with a method that adds the wall's inertia. The tick itself is never changed here.
void surchargeInertiaByCase(Form7& f, std::optional<conditions::CalculationCase> calculationCase,
                            std::optional<SeismicLoadMethod> method) {
    const std::initializer_list<platform::Control*> height{&f.txt_1, &f.lbl_1, &f.lbl_2};
    if (calculationCase == conditions::CalculationCase::normal) {
        f.chk_1.setVisible(false);
        f.txt_1.clearText();
        for (platform::Control* c : height) c->setVisible(false);
        return;
    }
    if (calculationCase != conditions::CalculationCase::seismic || !method) return;
    if (*method == SeismicLoadMethod::seismicEarthPressure) {
        f.chk_1.setEnabled(false);
        f.txt_1.clearText();
        for (platform::Control* c : height) c->setEnabled(false);
        return;
    }
    // Shown again after a hand-over in the normal case hid them, so the height can be entered.
    f.chk_1.setVisible(true);
    f.chk_1.setEnabled(true);
    for (platform::Control* c : height) c->setVisible(true);
    const bool ticked = f.chk_1.value() == 1;
    if (!ticked) f.txt_1.clearText();
    for (platform::Control* c : height) c->setEnabled(ticked);
}

// The section KA taken as the design conditions obtain theirs: typed there, it is copied; computed
// there, it is computed for the stem. A box rewritten from an earlier KA takes the stem and slab
// rows with it, as typing in it would, so no row keeps the stresses of another KA.
void kaModeFromConditions(Form7& f, std::optional<conditions::KaMode> mode, float typedKA) {
    const std::string before = f.Text7.text();
    if (mode == conditions::KaMode::typed) {
        f.opt1.setEnabled(true);
        f.cmd4.setEnabled(true);
        f.opt1.setValue(true);
        f.Text7.setText(platform::formatNumber(typedKA, "0.0#"));
        f.Text7.setFocus();
        f.opt2.setValue(false);
        f.opt2.setEnabled(false);
        f.cmd5.setEnabled(false);
    } else if (mode == conditions::KaMode::computed) {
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

void Form7::takeOverFromDimensions() {
    TEKKIN();
    // Nothing is drawn on the section screen itself, so there is no drawing to clear.
    setTop(0);
    setLeft(0);
    show();
    surchargeInertiaByCase(*this, app_.calculationCase(), app_.seismicLoadMethod());
    showRowsOfTheWall();
    kaModeFromConditions(*this, app_.kaMode(), app_.design.activePressureCoefficient);
}

}  // namespace section
