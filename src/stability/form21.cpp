/*
 * Runs the seismic check-method dialog. The inertia tick and its height box start disabled until
 * cmd4 on the dimensions screen enables the tick, and ticking enables the height. Each change
 * withdraws Form4's verdicts. OK refuses until the overturning, sliding and, with cohesion,
 * effective-width criteria are chosen and a ticked inertia has a non-negative height; it then
 * stores the height in the geometry and hides.
 */
#include "stability/form21.h"

#include "platform/box_number.h"
#include "stability/check_method.h"
#include "stability/form4.h"
#include "workspace/workspace.h"

namespace stability {

Form21::Form21(app::Workspace& app) : platform::Form(app, "Form21", 6180, 6765), app_(app) {
    setCaption(platform::kApplicationTitle);
    setMdiChild(false);
    setBorder(platform::FormBorder::fixedDialog);
    setCentredOnScreen(true);
    setMinMaxButtons(false, false);
    Label1.setForeColor({0, 128, 0});
    Frame4.setBorderStyle(platform::BorderStyle::none);
    // Disabled until Form4's cmd4 enables the tick for an inertia load method.
    chk1.setEnabled(false);
    lbl2.setEnabled(false);
    txt1.setEnabled(false);
    txt1.setImeMode(platform::ImeMode::off);
    lbl3.setEnabled(false);
}

void Form21::withdrawVerdicts() { app_.form<Form4>().Hihyouji_1(); }

// A changed criterion withdraws the verdicts judged by the old one.
void Form21::opt_Click() { withdrawVerdicts(); }

void Form21::chk1_Click() {
    const bool ticked = chk1.value() == 1;
    // Unticking empties the height, so no old value stays behind the disabled box.
    if (!ticked) txt1.clearText();
    txt1.setEnabled(ticked);
    lbl2.setEnabled(ticked);
    lbl3.setEnabled(ticked);
    withdrawVerdicts();
}

std::optional<platform::Refusal> Form21::okRefusal() {
    using platform::inputError;
    if (!opt1.value() && !opt2.value() && !opt3.value() && !opt4.value() && !opt9.value() && !opt10.value())
        return inputError(kOverturningMethodMissing);
    if (!opt5.value() && !opt6.value()) return inputError(kSlidingMethodMissing);
    // Effective width is demanded only when foundationCohesion is nonzero.
    if (app_.design.foundationCohesion != 0 && !opt7.value() && !opt8.value())
        return inputError(kEffectiveAreaMethodMissing);
    // The height counts while the inertia is ticked; the box is emptied and disabled otherwise.
    if (chk1.value() != 1) return std::nullopt;
    // An empty box is refused with the caret left where it is. Any other text must be a number not
    // below zero.
    if (txt1.text().empty()) {
        platform::Refusal r = inputError(kInertiaHeightMissing, &txt1);
        r.caret = platform::Caret::unchanged;
        return r;
    }
    return platform::refuseNonNumberOrOutside(txt1, platform::kNotNegative);
}

void Form21::cmd1_Click() {
    if (const auto refusal = okRefusal()) return platform::present(app_.ui(), *refusal);
    // Reached only once every check has passed.
    app_.geometry.surchargeInertiaHeight = platform::readSingle(txt1, kInertiaHeight);
    close();
}

void Form21::cmd2_Click() { close(); }

void Form21::close() {
    hide();
    app_.form<Form4>().cmd3.setFocus();
}

}  // namespace stability
