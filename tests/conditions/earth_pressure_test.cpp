// KA ("計算する" beside the KA box), μ ("tanφ") and δ of the virtual back face ("計算する" of δ),
// as the engineer computes them on the design-conditions screen.

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "app/mdi_form1.h"
#include "calc/earth_pressure.h"
#include "platform/calc_error.h"
#include "platform/controls.h"
#include "stability/form4.h"
#include "support/conditions_screen.h"

namespace {

using conditions::Form25;
using conditionstest::Screen;
using platform::input::click;

constexpr int kInputErrorStyle = platform::msg::kOkOnly | platform::msg::kDefaultButton2;

void typeAngles(Screen& s, const char* phi, const char* delta, const char* beta) {
    Screen::retype(s.form3.Text7, beta);
    Screen::retype(s.form3.Text8, phi);
    Screen::retype(s.form3.Text10, delta);
}

// The one message of a calculation that has no value, naming what failed: no NaN or infinity
// reaches a box.
void expectCalculationMessage(Screen& s, std::string_view quantity) {
    const auto messages = s.ui.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, platform::calculationFailureMessage(quantity));
    for (const platform::TextBox* box : {&s.form3.Text9, &s.form3.Text10, &s.form3.Text15}) {
        EXPECT_EQ(box->text().find("NaN"), std::string::npos);
        EXPECT_EQ(box->text().find("nan"), std::string::npos);
        EXPECT_EQ(box->text().find("inf"), std::string::npos);
    }
}

TEST(ActivePressureCoefficient, CoulombInTheNormalCase) {
    struct Row {
        const char* beta;
        double ka;
        const char* shown;
    };
    for (const Row& r : {Row{"0", 0.2973, "0.297"}, Row{"10", 0.3400, "0.34"}, Row{"30", 0.7981, "0.798"},
                         Row{"35", 0.7981, "0.798"}}) {
        SCOPED_TRACE(r.beta);
        Screen s;
        click(s.form3.opt_T);
        typeAngles(s, "30", "20", r.beta);
        click(s.form3.cmd6);
        EXPECT_TRUE(s.ui.messages().empty());
        EXPECT_NEAR(s.design().activePressureCoefficient, r.ka, 5e-5);
        EXPECT_EQ(s.form3.Text15.text(), r.shown);
        EXPECT_TRUE(s.form3.opt2.value());
        EXPECT_EQ(s.form3.Text15.borderStyle(), platform::BorderStyle::none);
        EXPECT_TRUE(s.form3.cmd3.hasFocus());
        // The stability calculation uses KA as shown.
        s.form3.HENSUU();
        EXPECT_FLOAT_EQ(s.design().activePressureCoefficient, float(std::stod(r.shown)));
    }
}

TEST(ActivePressureCoefficient, CoulombWorkingTerms) {
    Screen s;
    click(s.form3.opt_T);
    typeAngles(s, "30", "20", "10");
    click(s.form3.cmd6);
    const auto& t = s.design().kaFormulaTerms;
    EXPECT_NEAR(t[0], 0.75, 1e-5);      // cos²30
    EXPECT_FLOAT_EQ(t[1], 1);           // cos²α, α = 0
    EXPECT_NEAR(t[2], 0.939693, 1e-5);  // cos 20
    EXPECT_NEAR(t[3], 0.766044, 1e-5);  // sin 50
    EXPECT_NEAR(t[4], 0.342020, 1e-5);  // sin 20
    EXPECT_EQ(t[5], t[2]);
    EXPECT_NEAR(t[6], 0.984808, 1e-5);  // cos 10
}

TEST(ActivePressureCoefficient, MononobeOkabeInTheSeismicCase) {
    struct Row {
        platform::OptionButton Form25::*method;
        const char* beta;
        double ka;
        const char* shown;
    };
    for (const Row& r :
         {Row{&Form25::opt_K1, "0", 0.4520, "0.452"}, Row{&Form25::opt_D1, "0", 0.4520, "0.452"},
          Row{&Form25::opt_K1, "20", 1.0208, "1.021"}}) {
        SCOPED_TRACE(r.beta);
        Screen s;
        click(s.form3.opt_T);
        s.seismicCase();
        s.seismicCoefficients(r.method, "0.2", "0");
        typeAngles(s, "30", "15", r.beta);
        click(s.form3.cmd6);
        EXPECT_TRUE(s.ui.messages().empty());
        EXPECT_NEAR(s.design().seismicCompositeAngle, 11.31, 5e-3);
        EXPECT_NEAR(s.design().seismicCompositeAngleRad, 0.19740, 1e-4);
        EXPECT_NEAR(s.design().activePressureCoefficient, r.ka, 5e-5);
        EXPECT_EQ(s.form3.Text15.text(), r.shown);
        EXPECT_NEAR(s.design().kaFormulaTerms[7], 0.98058, 1e-5);  // cos θ
    }
}

// With the inertia force and the normal-case pressure KA is Coulomb's, but θ is still computed.
TEST(ActivePressureCoefficient, InertiaPlusNormalPressureUsesCoulombAndSetsTheta) {
    Screen s;
    click(s.form3.opt_T);
    s.seismicCase();
    s.seismicCoefficients(&Form25::opt_K2, "0.2", "0");
    typeAngles(s, "30", "20", "0");
    click(s.form3.cmd6);
    EXPECT_EQ(s.form3.Text15.text(), "0.297");
    EXPECT_NEAR(s.design().seismicCompositeAngle, 11.31, 5e-3);
}

// The normal case computes no θ: the value of the last seismic computation stays for its readers.
TEST(ActivePressureCoefficient, NormalCaseKeepsTheLastTheta) {
    Screen s;
    click(s.form3.opt_T);
    s.seismicCase();
    s.seismicCoefficients(&Form25::opt_K1, "0.2", "0");
    typeAngles(s, "30", "15", "0");
    click(s.form3.cmd6);
    const float theta = s.design().seismicCompositeAngle;
    s.normalCase();
    Screen::retype(s.form3.Text10, "15");  // "常時" withdrew δ
    click(s.form3.cmd6);
    EXPECT_EQ(s.design().seismicCompositeAngle, theta);
    EXPECT_EQ(s.form3.Text15.text(), "0.301");
}

// The inertia method still chosen in the dialog (a project read back) sets θ also in the normal case.
TEST(ActivePressureCoefficient, InertiaMethodSetsThetaAlsoInTheNormalCase) {
    Screen s;
    click(s.form3.opt_T);
    s.dialog().opt_K2.setValue(true);
    s.design().horizontalSeismicCoefficient = 0.2f;
    typeAngles(s, "30", "20", "0");
    click(s.form3.cmd6);
    EXPECT_EQ(s.form3.Text15.text(), "0.297");
    EXPECT_NEAR(s.design().seismicCompositeAngle, 11.31, 5e-3);
}

TEST(ActivePressureCoefficient, MissingInputsStopWithTheirMessage) {
    struct Row {
        platform::OptionButton conditions::Form3::*standard;
        platform::TextBox conditions::Form3::*empty;
        const char* message;
    };
    using conditions::Form3;
    for (const Row& r :
         {Row{&Form3::opt_T, &Form3::Text7, "地平面と水平面とのなす角度を入力してください。"},
          Row{&Form3::opt_T, &Form3::Text8, "内部摩擦角を入力してください。"},
          Row{&Form3::opt_D, &Form3::Text8, "せん断抵抗角を入力してください。"},
          Row{nullptr, &Form3::Text8, ""},
          Row{&Form3::opt_T, &Form3::Text10, "壁背面と土との間の壁面摩擦角を入力してください。"}}) {
        SCOPED_TRACE(r.message);
        Screen s;
        if (r.standard) click(s.form3.*r.standard);
        typeAngles(s, "30", "20", "0");
        Screen::retype(s.form3.*r.empty, "");
        click(s.form3.cmd6);
        const auto messages = s.ui.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, r.message);
        EXPECT_EQ(messages[0].style, kInputErrorStyle);
        EXPECT_EQ(messages[0].title, std::optional<std::string>("エラーメッセージ"));
        const platform::TextBox& box = s.form3.*r.empty;
        EXPECT_TRUE(box.hasFocus());
        EXPECT_EQ(box.selStart(), 0);
        EXPECT_EQ(box.selLength(), 0);
        EXPECT_FALSE(s.form3.opt2.value());
        EXPECT_EQ(s.form3.Text15.text(), "");
    }
}

TEST(ActivePressureCoefficient, SeismicCaseWithoutALoadMethodOpensTheDialog) {
    Screen s;
    click(s.form3.opt_T);
    s.seismicCase();
    typeAngles(s, "30", "15", "0");
    click(s.form3.cmd6);
    EXPECT_EQ(s.takeMessages(), std::vector<std::string>{"地震時水平荷重の計算方法を選択してください。"});
    ASSERT_TRUE(s.app.isLoaded<Form25>());
    EXPECT_TRUE(s.dialog().visible());
    EXPECT_FALSE(s.form3.opt2.value());
    EXPECT_EQ(s.form3.Text15.text(), "");
}

TEST(ActivePressureCoefficient, WithdrawsTheStabilityResults) {
    Screen s;
    click(s.form3.opt_T);
    typeAngles(s, "30", "20", "0");
    s.app.stability.checkDone = true;
    s.app.mdi().Toolbar1.setButtonEnabled(app::kToolbarPreview, true);
    click(s.form3.cmd6);
    EXPECT_FALSE(s.app.stabilityCheckDone());
    EXPECT_FALSE(s.app.mdi().Toolbar1.button(app::kToolbarPreview).enabled);
}

// KA and μ feed the stability calculation and the section design: computing either withdraws the
// verdicts, the toolbar's save, preview and print, and the section design. The δ button withdraws
// nothing (the δ box's own handlers do), and a button stopped by its check withdraws nothing either.
TEST(ComputingButtons, WithdrawWhatTheirValueFeeds) {
    struct Row {
        const char* what;
        std::function<void(Screen&)> act;
        bool withdraws;
    };
    const Row rows[] = {
        {"KA computed", [](Screen& s) { click(s.form3.cmd6); }, true},
        {"KA without β",
         [](Screen& s) {
             Screen::retype(s.form3.Text7, "");
             s.resultsOnView();
             click(s.form3.cmd6);
         },
         false},
        {"μ = tan φB", [](Screen& s) { click(s.form3.opt6); }, true},
        {"μ without φB",
         [](Screen& s) {
             Screen::retype(s.form3.Text11, "");
             s.resultsOnView();
             click(s.form3.opt6);
         },
         false},
        {"δ computed", [](Screen& s) { click(s.form3.cmd7); }, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Screen s;
        click(s.form3.opt_T);
        s.seismicCase();
        s.seismicCoefficients(&Form25::opt_K1, "0.2", "0");
        typeAngles(s, "30", "15", "0");
        Screen::retype(s.form3.Text11, "30");
        s.resultsOnView();
        r.act(s);
        EXPECT_EQ(s.stabilityWithdrawn(), r.withdraws);
        EXPECT_EQ(s.toolbarWithdrawn(), r.withdraws);
        EXPECT_EQ(s.sectionCleared(), r.withdraws);
    }
}

// At the limits the formulas have no value: the calculation message, and the box shows no KA that
// the inputs did not give.
TEST(ActivePressureCoefficient, LimitsGiveTheCalculationMessage) {
    struct Row {
        const char* what;
        bool seismic;
        const char* delta;
        const char* kh;
        const char* kv;
        const char* failed;
    };
    // δ within its range but at a right angle as far as the cosine of 3.14159 can tell.
    for (const Row& r : {Row{"δ at 90 (Coulomb)", false, "89.9999", "0", "0", "主働土圧係数"},
                         Row{"δ + θ at 90", true, "89.9999", "0", "0", "主働土圧係数"},
                         Row{"δ + θ > 90 (negative root)", true, "85", "0.2", "0", "主働土圧係数"},
                         // Coefficients no ground motion has turn the formula's signs: KA would be negative.
                         Row{"Kh &H7FFF", true, "15", "&H7FFF", "0", "主働土圧係数"}}) {
        SCOPED_TRACE(r.what);
        Screen s;
        click(s.form3.opt_T);
        if (r.seismic) {
            s.seismicCase();
            s.seismicCoefficients(&Form25::opt_K1, r.kh, r.kv);
        }
        typeAngles(s, "30", r.delta, "0");
        // A KA computed before, for other inputs, is not left on view as if it were the result.
        s.form3.opt2.setValue(true);
        s.form3.Text15.setText("0.297");
        s.ui.clearLog();
        const float theta = s.design().seismicCompositeAngle;
        click(s.form3.cmd6);
        expectCalculationMessage(s, r.failed);
        EXPECT_EQ(s.form3.Text15.text(), "");
        EXPECT_FALSE(s.form3.opt2.value());
        EXPECT_EQ(s.design().seismicCompositeAngle, theta);
    }
}

TEST(ActivePressureCoefficient, ATypedKaSurvivesAFailedComputation) {
    Screen s;
    click(s.form3.opt_T);
    typeAngles(s, "30", "89.9999", "0");
    s.form3.opt1.setValue(true);
    Screen::retype(s.form3.Text15, "0.35");
    s.ui.clearLog();
    click(s.form3.cmd6);
    expectCalculationMessage(s, "主働土圧係数");
    EXPECT_EQ(s.form3.Text15.text(), "0.35");
    EXPECT_TRUE(s.form3.opt1.value());
}

TEST(BaseFriction, TanPhiOfTheFoundation) {
    struct Row {
        const char* phiB;
        double mu;
        const char* shown;
    };
    for (const Row& r : {Row{"30", 0.5773, "0.577"}, Row{"35", 0.7002, "0.70"}, Row{"0", 0, "0.00"}}) {
        SCOPED_TRACE(r.phiB);
        Screen s;
        click(s.form3.opt_T);
        Screen::retype(s.form3.Text11, r.phiB);
        Screen::retype(s.form3.Text9, "0.5");
        s.app.stability.checkDone = true;
        click(s.form3.opt6);
        EXPECT_TRUE(s.ui.messages().empty());
        EXPECT_NEAR(s.design().baseFrictionCoefficient, r.mu, 5e-5);
        EXPECT_FLOAT_EQ(s.design().foundationFrictionAngle, float(std::stod(r.phiB)));
        EXPECT_EQ(s.form3.Text9.text(), r.shown);
        EXPECT_EQ(s.form3.Text9.borderStyle(), platform::BorderStyle::none);
        EXPECT_TRUE(s.form3.cmd1.hasFocus());
        EXPECT_FALSE(s.app.stabilityCheckDone());
    }
}

TEST(BaseFriction, EmptyFoundationAngleAsksForIt) {
    struct Row {
        platform::OptionButton conditions::Form3::*standard;
        const char* message;
    };
    using conditions::Form3;
    for (const Row& r : {Row{&Form3::opt_T, "内部摩擦角を入力してください。"},
                         Row{&Form3::opt_D, "せん断抵抗角を入力してください。"}, Row{nullptr, ""}}) {
        SCOPED_TRACE(r.message);
        Screen s;
        if (r.standard) click(s.form3.*r.standard);
        Screen::retype(s.form3.Text9, "0.5");
        s.form3.opt2.setValue(true);
        s.design().baseFrictionCoefficient = 0.5f;
        s.ui.clearLog();
        click(s.form3.opt6);
        EXPECT_EQ(s.takeMessages(), std::vector<std::string>{r.message});
        EXPECT_TRUE(s.form3.opt6.value());
        EXPECT_FALSE(s.form3.opt2.value());
        EXPECT_EQ(s.form3.Text9.text(), "0.5");
        EXPECT_FLOAT_EQ(s.design().baseFrictionCoefficient, 0.5f);
        EXPECT_TRUE(s.form3.Text11.hasFocus());
        EXPECT_EQ(s.form3.Text11.selStart(), 0);
        EXPECT_EQ(s.form3.Text11.selLength(), 0);
    }
}

// φB beyond a right angle (or below 0) would give a negative tangent, and 90° none: such an angle
// is refused before μ is computed, with the focus in its box and μ as it was.
TEST(BaseFriction, AnAngleWithoutATangentIsRefused) {
    for (const char* phiB : {"-5", "9999999999", "120", "90"}) {
        SCOPED_TRACE(phiB);
        Screen s;
        click(s.form3.opt_T);
        Screen::retype(s.form3.Text11, phiB);
        Screen::retype(s.form3.Text9, "0.5");
        s.design().baseFrictionCoefficient = 0.5f;
        s.ui.clearLog();
        click(s.form3.opt6);
        EXPECT_EQ(s.takeMessages(), std::vector<std::string>{"0以上90未満の数値を入力してください。"});
        EXPECT_TRUE(s.form3.Text11.hasFocus());
        EXPECT_EQ(s.form3.Text9.text(), "0.5");
        EXPECT_FLOAT_EQ(s.design().baseFrictionCoefficient, 0.5f);
    }
}

TEST(VirtualBackFriction, ComputedFromPhiBetaAndTheta) {
    struct Row {
        const char* beta;
        const char* kh;
        double theta, delta;
        const char* shown;
    };
    for (const Row& r : {Row{"0", "0.2", 11.31, 25.68, "25.68"}, Row{"0", "0.25", 14.04, 28.27, "28.27"},
                         Row{"20", "0.2", 11.31, 30.0, "30.00"}}) {
        SCOPED_TRACE(std::string(r.beta) + " " + r.kh);
        Screen s;
        click(s.form3.opt_T);
        s.seismicCase();
        s.seismicCoefficients(&Form25::opt_K1, r.kh, "0");
        typeAngles(s, "30", "15", r.beta);
        click(s.form3.cmd7);
        EXPECT_TRUE(s.ui.messages().empty());
        EXPECT_NEAR(s.design().seismicCompositeAngle, r.theta, 5e-3);
        EXPECT_NEAR(s.design().stabilityWallFrictionAngle, r.delta, 5e-3);
        EXPECT_EQ(s.form3.Text10.text(), r.shown);
        EXPECT_EQ(s.design().deltaDerivedFlag, std::optional<std::int16_t>(1));
        EXPECT_TRUE(s.form3.cmd7.hasFocus());
    }
}

TEST(VirtualBackFriction, DerivationValues) {
    Screen s;
    click(s.form3.opt_T);
    s.seismicCase();
    s.seismicCoefficients(&Form25::opt_K1, "0.2", "0");
    typeAngles(s, "30", "", "0");
    click(s.form3.cmd7);
    const auto& d = s.design();
    EXPECT_NEAR(d.virtualBackAuxSin, 0.3922, 5e-5);
    EXPECT_NEAR(d.virtualBackAuxAngle, 23.09, 5e-3);
    EXPECT_NEAR(d.virtualBackAuxAngleRad, 23.0935 * 3.14159 / 180, 1e-6);
    EXPECT_NEAR(d.virtualBackFrictionTan, 0.4809, 5e-5);
    EXPECT_NEAR(d.virtualBackFrictionAngleRad, 25.6828 * 3.14159 / 180, 1e-6);
    // The next reading takes δ as the box shows it; the derivation stays unrounded for the report.
    s.form3.HENSUU();
    EXPECT_FLOAT_EQ(d.stabilityWallFrictionAngle, 25.68f);
    EXPECT_NEAR(d.virtualBackFrictionTan, 0.480897, 1e-6);
}

// β + θ reaching φ gives δ = φ and keeps the derivation values of the last derivation.
TEST(VirtualBackFriction, SlopeAndSeismicAngleReachingPhi) {
    Screen s;
    click(s.form3.opt_T);
    s.seismicCase();
    s.seismicCoefficients(&Form25::opt_K1, "0.2", "0");
    typeAngles(s, "30", "", "0");
    click(s.form3.cmd7);
    const float sinAux = s.design().virtualBackAuxSin;
    s.seismicCoefficients(&Form25::opt_K1, "0", "0");
    Screen::retype(s.form3.Text7, "30");  // β + θ = 30 exactly
    click(s.form3.cmd7);
    EXPECT_EQ(s.form3.Text10.text(), "30.00");
    EXPECT_FLOAT_EQ(s.design().stabilityWallFrictionAngle, 30);
    EXPECT_EQ(s.design().virtualBackAuxSin, sinAux);
}

TEST(VirtualBackFriction, WithoutALoadMethodOpensTheDialog) {
    Screen s;
    click(s.form3.opt_T);
    s.seismicCase();
    typeAngles(s, "30", "20", "0");
    click(s.form3.cmd7);
    EXPECT_EQ(s.takeMessages(), std::vector<std::string>{"地震時水平荷重の計算方法を選択してください。"});
    EXPECT_TRUE(s.dialog().visible());
    EXPECT_EQ(s.form3.Text10.text(), "20");
    EXPECT_EQ(s.design().deltaDerivedFlag, 0);  // the typed δ stays the typed one
}

TEST(VirtualBackFriction, LimitsGiveTheCalculationMessage) {
    struct Row {
        const char* what;
        const char* phi;
        const char* beta;
        const char* kv;
        const char* failed;
    };
    for (const Row& r : {Row{"φ = 0", "0", "-20", "0", "壁面摩擦角"},
                         Row{"negative root", "10", "-30", "0", "壁面摩擦角"}}) {
        SCOPED_TRACE(r.what);
        Screen s;
        click(s.form3.opt_T);
        s.seismicCase();
        s.seismicCoefficients(&Form25::opt_K1, "0.2", r.kv);
        typeAngles(s, r.phi, "20", r.beta);
        s.ui.clearLog();
        const float theta = s.design().seismicCompositeAngle;
        click(s.form3.cmd7);
        expectCalculationMessage(s, r.failed);
        EXPECT_EQ(s.design().seismicCompositeAngle, theta);
        EXPECT_EQ(s.form3.Text10.text(), "20");
        EXPECT_EQ(s.design().deltaDerivedFlag, 0);  // the typed δ stays the typed one
    }
}

// Open may run the derivation itself with β + θ beyond φ: a failure, not a NaN in the record.
TEST(VirtualBackFriction, DirectCallBeyondItsDomainFails) {
    conditions::DesignConditions d;
    d.backfillFrictionAngle = 30;
    d.backSlopeAngle = 20;
    d.seismicCompositeAngle = 11.31f;
    d.stabilityWallFrictionAngle = 20;
    EXPECT_THROW(conditions::computeVirtualBackFriction(d), platform::CalcError);
    EXPECT_EQ(d.stabilityWallFrictionAngle, 20);
    EXPECT_EQ(d.virtualBackAuxSin, 0);
}

}  // namespace
