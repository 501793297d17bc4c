#include "conditions/form25.h"

#include <utility>

#include "conditions/form3.h"
#include "platform/box_number.h"
#include "platform/checked.h"
#include "platform/number_text.h"
#include "workspace/workspace.h"

namespace conditions {
namespace {

void setOption(platform::OptionButton& option, bool on) {
    if (option.value() != on) option.setValue(on);
}

}  // namespace

Form25::Form25(app::Workspace& app) : platform::Form(app, "Form25", 8100, 5040), app_(app) {
    setMdiChild(false);
    setBorder(platform::FormBorder::fixedDialog);
    setMinMaxButtons(false, false);
    // OK and Cancel are the only ways out: a close box would unload the chosen load method.
    setControlBox(false);
    setCaption(platform::kApplicationTitle);
    frm1.setVisible(false);
    Text1.setImeMode(platform::ImeMode::off);
    Text2.setImeMode(platform::ImeMode::off);
}

std::optional<SeismicLoadMethod> Form25::loadMethod() const {
    if (opt_K1.value()) return SeismicLoadMethod::seismicEarthPressure;
    if (opt_K2.value()) return SeismicLoadMethod::inertiaPlusNormalPressure;
    if (opt_D1.value()) return SeismicLoadMethod::inertiaPlusSeismicPressure;
    return std::nullopt;
}

void Form25::Jisin() {
    auto& d = app_.design;
    const auto standard = app_.designStandard();
    // Everything is computed before anything is stored, so a value out of range changes nothing.
    float kh = d.horizontalSeismicCoefficient;
    std::optional<double> kho = d.baseHorizontalSeismicCoefficient;
    std::optional<double> cz = d.regionalCorrectionFactor;
    constexpr const char* kKh = "設計水平震度";
    if (standard == DesignStandard::residentialLand) {
        kh = platform::readSingle(Text1, kKh);
    } else if (standard == DesignStandard::roadEarthwork) {
        kho = platform::computing("設計水平震度標準値", [&] { return platform::readNumber(Text1.text()); });
        if (opt_A.value()) {
            cz = 1;
        } else if (opt_B.value()) {
            cz = 0.85;
        } else if (opt_C.value()) {
            cz = 0.70;
        }
        kh = platform::toSingle(platform::finite(*kho * cz.value_or(0)), kKh);
    }
    const float kv = platform::readSingle(Text2, "設計鉛直震度");
    d.horizontalSeismicCoefficient = kh;
    d.baseHorizontalSeismicCoefficient = kho;
    d.regionalCorrectionFactor = cz;
    d.verticalSeismicCoefficient = kv;
}

// Every opening, whoever opens the dialog, shows the input of the chosen standard, so that OK never
// asks for a zone that cannot be seen; what the dialog holds now is what Cancel returns to.
void Form25::Form_Activate() {
    if (openedWith_) return;
    configureForStandard();
    openedWith_ = entries();
}

void Form25::configureForStandard() {
    const auto standard = app_.designStandard();
    if (standard == DesignStandard::residentialLand) {
        frm1.setVisible(false);
        Label7.setCaption("設計水平震度  Kh=");
    } else if (standard == DesignStandard::roadEarthwork) {
        frm1.setVisible(true);
        Label7.setCaption("設計水平震度標準値 Kho=");
    }
}

Form25::Entries Form25::entries() const {
    return {opt_K1.value(), opt_K2.value(), opt_D1.value(), opt_A.value(),
            opt_B.value(),  opt_C.value(),  Text1.text(),   Text2.text()};
}

void Form25::restore(const Entries& e) {
    const std::pair<platform::OptionButton*, bool> options[] = {{&opt_K1, e.k1},   {&opt_K2, e.k2},
                                                                {&opt_D1, e.d1},   {&opt_A, e.zoneA},
                                                                {&opt_B, e.zoneB}, {&opt_C, e.zoneC}};
    // Off first, then on: a group with nothing chosen at the opening ends with nothing chosen.
    for (auto [option, on] : options) {
        if (!on) setOption(*option, false);
    }
    for (auto [option, on] : options) {
        if (on) setOption(*option, true);
    }
    Text1.setText(e.kh);
    Text2.setText(e.kv);
}

void Form25::close() {
    openedWith_.reset();
    hide();
}

std::optional<platform::Refusal> Form25::okRefusal() {
    using platform::inputError;
    if (!loadMethod()) return inputError("地震時水平荷重の計算方法を選択してください。", &opt_K1);
    // Each coefficient is read once for the checks; one without a number is refused as a required
    // number is, and one outside its bounds as its range refuses it.
    const std::optional<double> kh = platform::typedNumber(Text1);
    if (!kh) return platform::requireNumber(Text1, "水平震度を入力して下さい。");
    const std::optional<double> kv = platform::typedNumber(Text2);
    if (!kv) return platform::requireNumber(Text2, "鉛直震度を入力して下さい。");
    if (app_.designStandard() == DesignStandard::roadEarthwork && !opt_A.value() && !opt_B.value() &&
        !opt_C.value())
        return inputError("地域別補正係数を選択して下さい。", &opt_A);
    if (!platform::kNotNegative.holds(*kh)) return platform::refuseOutside(Text1, platform::kNotNegative);
    if (!platform::kBelowOne.holds(*kv)) return platform::refuseOutside(Text2, platform::kBelowOne);
    return std::nullopt;
}

void Form25::cmd1_Click() {
    if (const auto refusal = okRefusal()) return platform::present(app_.ui(), *refusal);
    auto& form3 = app_.form<Form3>();
    Jisin();
    close();
    // The coefficients changed: KA is entered or computed again.
    form3.opt1.setValue(false);
    form3.opt2.setValue(false);
    form3.Text15.clearText();
    // Seismic earth pressure needs the computed KA; the normal-case pressure may be typed.
    const SeismicLoadMethod method = *loadMethod();
    if (method != SeismicLoadMethod::inertiaPlusNormalPressure) {
        form3.cmd5.setEnabled(false);
        form3.opt1.setEnabled(false);
    } else {
        form3.cmd5.setEnabled(true);
        form3.opt1.setEnabled(true);
    }
    app_.withdrawEveryResult();
}

void Form25::cmd2_Click() {
    if (openedWith_) restore(*openedWith_);
    close();
}

}  // namespace conditions
