#pragma once

#include <optional>
#include <string>

#include "platform/box_rules.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler.h"
#include "platform/input_check.h"
#include "records/choices.h"

namespace app {
class Workspace;
}

namespace conditions {

// The seismic-coefficient dialog: the load method of the seismic case and the seismic coefficients.
// Its option buttons are the stored load method and regional zone; OK and Cancel only hide it.
class Form25 : public platform::Form {
public:
    explicit Form25(app::Workspace& app);

    platform::Frame Frame1{*this, "Frame1", {120, 120, 7860, 2580}, "地震時水平荷重の計算方法"};
    platform::Label Label1{Frame1, "Label1", {240, 300, 3600, 255}, "Ａ 建築基礎構造設計指針"};
    platform::Label Label2{Frame1, "Label2", {360, 600, 240, 255}, "①"};
    platform::OptionButton opt_K1{Frame1, "opt_K1", {600, 600, 6840, 255}, "地震時土圧による荷重"};
    platform::Label Label3{Frame1, "Label3", {360, 900, 240, 255}, "②"};
    platform::OptionButton opt_K2{
        Frame1, "opt_K2", {600, 900, 6840, 255}, "擁壁の自重に起因する地震時慣性力＋常時の土圧の荷重"};
    platform::Label Label4{Frame1, "Label4", {240, 1320, 3600, 255}, "Ｂ 道路土工　擁壁工指針"};
    platform::OptionButton opt_D1{
        Frame1, "opt_D1", {600, 1620, 6840, 255}, "擁壁の自重に起因する地震時慣性力＋地震時の土圧の荷重"};
    platform::Label Label5{Frame1,
                           "Label5",
                           {120, 2040, 7620, 255},
                           "Ａによる場合は、①と②の２通り計算比較し、①又は②の大きいほうを採用してください。"};

    platform::Frame Frame2{*this, "Frame2", {120, 2820, 7860, 1620}, "震度の入力"};
    platform::Label Label7{Frame2, "Label7", {240, 420, 2700, 255}, "設計水平震度　Kh="};
    platform::TextBox Text1{Frame2, "Text1", {2940, 405, 900, 270}};
    platform::Label Label6{Frame2, "Label6", {240, 900, 2700, 255}, "設計鉛直震度　Kv="};
    platform::TextBox Text2{Frame2, "Text2", {2940, 885, 900, 270}};
    platform::Frame frm1{Frame2, "frm1", {4380, 180, 3360, 1320}, "地域別補正係数 Cz"};
    platform::Label Label8{frm1, "Label8", {120, 300, 1260, 255}, "地域区分 Ａ"};
    platform::OptionButton opt_A{frm1, "opt_A", {1440, 300, 1680, 255}, "Cz=1.0"};
    platform::Label Label9{frm1, "Label9", {1020, 600, 300, 255}, "Ｂ"};
    platform::OptionButton opt_B{frm1, "opt_B", {1440, 600, 1680, 255}, "Cz=0.85"};
    platform::Label Label10{frm1, "Label10", {1020, 900, 300, 255}, "Ｃ"};
    platform::OptionButton opt_C{frm1, "opt_C", {1440, 900, 1680, 255}, "Cz=0.70"};

    platform::CommandButton cmd1{*this, "cmd1", {4740, 4560, 1500, 375}, "ＯＫ"};
    platform::CommandButton cmd2{*this, "cmd2", {6360, 4560, 1500, 375}, "キャンセル"};

    // The load method the buttons hold; none before the engineer chooses one.
    std::optional<SeismicLoadMethod> loadMethod() const;

    // The checks of OK in their order: the first input refused, with nothing touched.
    std::optional<platform::Refusal> okRefusal();

    // Copies the seismic coefficients of the dialog into DesignConditions.
    void Jisin();

    void Form_Activate() override;
    HANDLER(cmd1, Click);
    HANDLER(cmd2, Click);

private:
    // What the engineer can change in the dialog, kept from its opening for Cancel.
    struct Entries {
        bool k1, k2, d1, zoneA, zoneB, zoneC;
        std::string kh, kv;
    };
    Entries entries() const;
    void restore(const Entries& e);
    // The zone frame and the caption of the Kh box follow the design standard of the screen.
    void configureForStandard();
    void close();

    app::Workspace& app_;
    // Set from the opening until OK or Cancel closes the dialog.
    std::optional<Entries> openedWith_;

    platform::BoxRules boxRules_{{
        // box  caret  Enter moves to  withdraws
        {Text1, 10, Text2, {}},
        {Text2, 10, cmd1, {}},
    }};
};

}  // namespace conditions
