#include "stability/form21.h"

#include "app/application.h"
#include "platform/checked.h"
#include "platform/input.h"
#include "platform/number_text.h"
#include "stability/check_method.h"
#include "stability/form4.h"

namespace stability {

Form21::Form21(app::Application& app) : platform::Form(app, "Form21", 6180, 6765), app_(app) {
    setCaption(platform::kApplicationTitle);
    setMdiChild(false);
    setBorder(platform::FormBorder::FixedDialog);
    setMinMaxButtons(false, false);
    Label1.setForeColor({0, 128, 0});
    Frame4.setBorderStyle(platform::BorderStyle::None);
    chk1.setEnabled(false);
    lbl2.setEnabled(false);
    txt1.setEnabled(false);
    txt1.setImeMode(platform::ImeMode::Off);
    lbl3.setEnabled(false);

    for (platform::OptionButton* opt :
         {&opt1, &opt2, &opt3, &opt4, &opt5, &opt6, &opt7, &opt8, &opt9, &opt10}) {
        opt->onClick = [this] { opt_Click(); };
    }
    chk1.onClick = [this] { chk1_Click(); };
    txt1.onClick = [this] { txt1_Click(); };
    txt1.onGotFocus = [this] { txt1_GotFocus(); };
    txt1.onDblClick = [this] { txt1_DblClick(); };
    txt1.onKeyPress = [this](int& k) { txt1_KeyPress(k); };
    cmd1.onClick = [this] { cmd1_Click(); };
    cmd2.onClick = [this] { cmd2_Click(); };
}

void Form21::withdrawVerdicts() { app_.form<Form4>().Hihyouji_1(); }

// A changed criterion withdraws the verdicts judged by the old one.
void Form21::opt_Click() { withdrawVerdicts(); }

void Form21::chk1_Click() {
    const bool ticked = chk1.value() == 1;
    if (!ticked) txt1.setText("");
    txt1.setEnabled(ticked);
    lbl2.setEnabled(ticked);
    lbl3.setEnabled(ticked);
    withdrawVerdicts();
}

void Form21::txt1_Click() {
    txt1.selectAll();
    withdrawVerdicts();
}

void Form21::txt1_GotFocus() { txt1.selectAll(); }

void Form21::txt1_DblClick() {
    txt1.setSelStart(10);
    txt1.setSelLength(txt1.length());
}

void Form21::txt1_KeyPress(int& keyAscii) {
    if (keyAscii == platform::input::kEnter) {
        keyAscii = 0;
        cmd1.setFocus();
    }
    withdrawVerdicts();
}

void Form21::cmd1_Click() {
    if (!opt1.value() && !opt2.value() && !opt3.value() && !opt4.value() && !opt9.value() && !opt10.value()) {
        checkMethodError(app_, kOverturningMethodMissing);
        return;
    }
    if (!opt5.value() && !opt6.value()) {
        checkMethodError(app_, kSlidingMethodMissing);
        return;
    }
    if (app_.design.foundationCohesion != 0 && !opt7.value() && !opt8.value()) {
        checkMethodError(app_, kEffectiveAreaMethodMissing);
        return;
    }
    if (chk1.value() == 1 && txt1.text().empty()) {
        checkMethodError(app_, kInertiaHeightMissing);
        txt1.setFocus();
        return;
    }
    app_.geometry.surchargeInertiaHeight = platform::toSingle(platform::readNumber(txt1.text()));
    close();
}

void Form21::cmd2_Click() { close(); }

void Form21::close() {
    hide();
    app_.form<Form4>().cmd3.setFocus();
}

}  // namespace stability
