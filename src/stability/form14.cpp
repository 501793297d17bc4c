/*
 * Runs the normal-case check-method dialog. Any option click withdraws the dimension screen's
 * verdicts. OK closes only once an overturning criterion is chosen and, when the foundation has
 * cohesion, an effective-width one. Both buttons close by hiding, so the choices stay for Form4 to
 * read.
 */
#include "stability/form14.h"

#include "stability/check_method.h"
#include "stability/form4.h"
#include "workspace/workspace.h"

namespace stability {

Form14::Form14(app::Workspace& app) : platform::Form(app, "Form14", 6180, 5580), app_(app) {
    setCaption(platform::kApplicationTitle);
    setMdiChild(false);
    setBorder(platform::FormBorder::fixedDialog);
    setCentredOnScreen(true);
    setMinMaxButtons(false, false);
    Label1.setForeColor({0, 128, 0});
}

// A changed criterion withdraws the verdicts judged by the old one.
void Form14::opt_Click() { app_.form<Form4>().Hihyouji_1(); }

std::optional<platform::Refusal> Form14::okRefusal() {
    if (!opt1.value() && !opt2.value() && !opt3.value() && !opt6.value())
        return platform::inputError(kOverturningMethodMissing);
    // The effective-width options count only when foundationCohesion is nonzero. With zero
    // cohesion, OK passes without them.
    if (app_.design.foundationCohesion != 0 && !opt4.value() && !opt5.value())
        return platform::inputError(kEffectiveAreaMethodMissing);
    return std::nullopt;
}

void Form14::cmd1_Click() {
    // A refusal is shown and the dialog stays open with its choices untouched.
    if (const auto refusal = okRefusal()) return platform::present(app_.ui(), *refusal);
    close();
}

void Form14::cmd2_Click() { close(); }

void Form14::close() {
    hide();
    app_.form<Form4>().cmd3.setFocus();
}

}  // namespace stability
