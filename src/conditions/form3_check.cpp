// "寸法の入力 >": the design conditions read afresh, checked in a fixed order, and handed over to the
// dimensions screen.
#include "app/application.h"
#include "conditions/form25.h"
#include "conditions/form3.h"
#include "platform/sign_check.h"
#include "platform/text_behaviour.h"
#include "stability/form4.h"

namespace conditions {
namespace {

constexpr const char* kWallFrictionMissing = "壁背面と土との間の壁面摩擦角を入力してください。";
constexpr const char* kSoilKindMissing = "土質を入力してください。";

}  // namespace

void Form3::cmd3_Click() {
    HENSUU();
    if (!inputsComplete()) return;
    // Every quantity here but the slope angle β is at least 0; the short-term steel stress counts in
    // the seismic case only (the normal case hides its box).
    const bool nonNegative =
        opt4.value() ? platform::refuseNegative({&Text2, &text3, &text4, &Text5, &Text6, &Text8, &Text10,
                                                 &Text12, &Text14, &Text11, &Text9, &Text15, &Text13})
                     : platform::refuseNegative({&Text2, &text3, &text4, &Text5, &Text6, &Text8, &Text10,
                                                 &Text12, &Text14, &Text11, &Text9, &Text15});
    if (!nonNegative) return;
    handOverToDimensions();
}

// Stops at the first missing input with its message and the focus where it is fixed. Only σck has a
// bound; any other text that is there passes, a non-numeric one reading as 0.
bool Form3::inputsComplete() {
    if (Text1.text().empty()) {
        inputErrorMessage("築造地を入力してください。", Text1);
        return false;
    }
    if (!opt_T.value() && !opt_D.value()) {
        inputErrorMessage("材料の許容応力度の計算方法を選択してください。");
        opt_T.setFocus();
        return false;
    }
    if (Text2.text().empty()) {
        inputErrorMessage("コンクリートの設計基準強度を入力してください。", Text2);
        return false;
    }
    if (opt_D.value() && app_.design.concreteDesignStrength < 21) {
        inputErrorMessage("コンクリートの設計基準強度を21N/mm2以上にしてください。", Text2);
        return false;
    }
    if (text3.text().empty()) {
        inputErrorMessage("鉄筋の許容引張応力度を入力してください。", text3);
        return false;
    }
    if (text4.text().empty()) {
        inputErrorMessage("許容地耐力度を入力してください。", text4);
        return false;
    }
    if (Text5.text().empty()) {
        inputErrorMessage("土の単位体積重量を入力してください。", Text5);
        return false;
    }
    if (Text6.text().empty()) {
        inputErrorMessage("鉄筋コンクリートの単位体積重量を入力してください。", Text6);
        return false;
    }
    if (cbo1.text().empty()) {
        inputErrorMessage(kSoilKindMissing);
        cbo1.setFocus();
        return false;
    }
    if (Text7.text().empty()) {
        inputErrorMessage("地平面と水平面とのなす角度を入力してください。", Text7);
        return false;
    }
    if (Text8.text().empty()) {
        inputErrorMessage(frictionAngleMessage(), Text8);
        return false;
    }
    if (Text10.text().empty()) {
        inputErrorMessage(kWallFrictionMissing, Text10);
        return false;
    }
    if (Text12.text().empty()) {
        inputErrorMessage(kWallFrictionMissing, Text12);
        return false;
    }
    if (cbo2.text().empty()) {
        inputErrorMessage(kSoilKindMissing);
        cbo2.setFocus();
        return false;
    }
    // C and φB send KA to the typed mode, whichever mode was chosen.
    if (Text14.text().empty()) {
        inputErrorMessage("土の粘着力を入力してください。");
        opt1.setValue(true);
        Text14.setFocus();
        Text14.setSelStart(0);
        return false;
    }
    if (Text11.text().empty()) {
        inputErrorMessage(frictionAngleMessage());
        opt1.setValue(true);
        Text11.setFocus();
        Text11.setSelStart(0);
        return false;
    }
    if (Text9.text().empty()) {
        inputErrorMessage("底面の摩擦係数を入力又は計算してください。");
        if (opt5.value()) {
            Text9.setFocus();
            Text9.setSelStart(0);
        } else {
            opt5.setFocus();
        }
        return false;
    }
    if (Text15.text().empty()) {
        inputErrorMessage("主働土圧係数を入力又は計算してください。");
        Text15.setBorderStyle(platform::BorderStyle::fixedSingle);
        opt1.setValue(true);
        Text15.setFocus();
        platform::selectAllText(Text15);
        return false;
    }
    if (opt4.value() && Text13.text().empty()) {
        inputErrorMessage("短期の鉄筋の許容引張応力度を入力してください。", Text13);
        return false;
    }
    if (opt4.value() && !app_.form<Form25>().loadMethod()) {
        inputErrorMessage("地震時水平荷重の計算方法を選択してください。");
        // As it was last configured; the next press checks again.
        app_.form<Form25>().showModal();
        return false;
    }
    return true;
}

// Shows the dimensions screen as it was left, primed from the design conditions; it neither runs the
// stability check nor withdraws anything.
void Form3::handOverToDimensions() {
    auto& form4 = app_.form<stability::Form4>();
    form4.setTop(0);
    form4.setLeft(0);
    form4.show();
    form4.Text1.setFocus();
    platform::selectAllText(form4.Text1);
    if (opt1.value()) {
        form4.chk1.setEnabled(true);
    } else if (opt2.value()) {
        // The 5 kN/m2 deduction belongs to a typed KA.
        form4.chk1.setValue(0);
        form4.chk1.setEnabled(false);
    }
    if (form4.opt5.value()) form4.cmd5.setVisible(false);
    // No toe yet (as before the first stability run): no front soil to load.
    if (app_.geometry.toeLength == 0) {
        form4.Frame2.setVisible(false);
        form4.opt3.setValue(false);
        form4.opt4.setValue(false);
    }
}

}  // namespace conditions
