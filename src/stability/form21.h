#pragma once

#include "platform/box_rules.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler.h"
#include "platform/input_check.h"

namespace app {
class Workspace;
}

namespace stability {

// The check-method dialog of the seismic case: overturning and sliding criteria, the base width
// with cohesion, and the inertia force of the back surcharge with the height it acts at.
class Form21 : public platform::Form {
public:
    explicit Form21(app::Workspace& app);

    platform::Label Label1{*this, "Label1", {120, 120, 2355, 195}, "安全性の検討方法（地震時）"};

    platform::Frame Frame1{*this, "Frame1", {60, 480, 6075, 2115}, "転倒に対する検討"};
    platform::OptionButton opt1{Frame1, "opt1", {180, 300, 2715, 195}, "転倒安全率 Ｆ≧1.0 による"};
    platform::OptionButton opt2{Frame1, "opt2", {180, 600, 2715, 195}, "転倒安全率 Ｆ≧1.2 による"};
    platform::OptionButton opt3{Frame1, "opt3", {180, 900, 2295, 195}, "ｅ≦Ｂ/2 を満足させる"};
    platform::OptionButton opt4{Frame1, "opt4", {180, 1200, 2295, 195}, "ｅ≦Ｂ/3 を満足させる"};
    platform::OptionButton opt9{
        Frame1, "opt9", {180, 1500, 3975, 195}, "転倒安全率 Ｆ≧1.0 かつ ｅ≦Ｂ/2 による"};
    platform::OptionButton opt10{
        Frame1, "opt10", {180, 1800, 3975, 195}, "転倒安全率 Ｆ≧1.2 かつ ｅ≦Ｂ/3 による"};
    platform::Label Label3{Frame1, "Label3", {2760, 900, 1695, 195}, "ｅ：偏心距離"};
    platform::Label Label4{Frame1, "Label4", {2760, 1200, 1695, 195}, "Ｂ：擁壁の底版幅"};

    platform::Frame Frame2{*this, "Frame2", {60, 2700, 6075, 975}, "地盤支持力に対する検討"};
    platform::Label Label5{Frame2, "Label5", {180, 300, 1455, 195}, "σmax≦feによる"};
    platform::Label Label6{Frame2, "Label6", {1740, 300, 1815, 195}, "σmax：最大接地圧"};
    platform::Label Label7{Frame2, "Label7", {2010, 600, 2895, 195}, "fe：地盤の許容応力度（短期）"};

    platform::Frame Frame3{*this, "Frame3", {60, 3780, 6075, 2235}, "滑動に対する検討"};
    platform::OptionButton opt5{Frame3, "opt5", {180, 300, 2655, 195}, "滑動安全率 Ｆ≧1.0 による"};
    platform::OptionButton opt6{Frame3, "opt6", {180, 600, 2655, 195}, "滑動安全率 Ｆ≧1.2 による"};
    platform::Label Label10{Frame3, "Label10", {420, 900, 2715, 195}, "（突起を設ける場合は F≧1.0）"};
    // Without caption or border: it only makes opt7 and opt8 a group apart from opt5 and opt6.
    platform::Frame Frame4{Frame3, "Frame4", {60, 1080, 5895, 1095}};
    platform::Label lbl1{
        Frame4, "lbl1", {120, 180, 5115, 195}, "底版の有効載荷面積（基礎地盤の土の粘着力を考慮する場合）"};
    platform::OptionButton opt7{
        Frame4, "opt7", {120, 480, 4275, 180}, "偏心の控除をする　　A'=底盤巾-(2×偏心距離)"};
    platform::OptionButton opt8{
        Frame4, "opt8", {120, 780, 5655, 180}, "偏心の控除をしない   B=底盤巾(浮き上がりが生じる部分を控除)"};

    platform::CheckBox chk1{*this, "chk1", {180, 6120, 2895, 240}, "上載荷重の慣性力を算入する"};
    platform::Label lbl2{*this, "lbl2", {480, 6420, 2055, 195}, "作用位置：底盤下端より"};
    platform::TextBox txt1{*this, "txt1", {2520, 6420, 615, 270}};
    platform::Label lbl3{*this, "lbl3", {3180, 6450, 195, 195}, "m"};
    platform::CommandButton cmd1{*this, "cmd1", {3600, 6240, 1215, 375}, "ＯＫ"};
    platform::CommandButton cmd2{*this, "cmd2", {4860, 6240, 1215, 375}, "キャンセル"};

    // The checks of OK in their order: the first input refused, with nothing touched.
    std::optional<platform::Refusal> okRefusal();

    HANDLER(cmd1, Click);
    HANDLER(cmd2, Click);
    SHARED_HANDLER(opt, Click, &opt1, &opt2, &opt3, &opt4, &opt5, &opt6, &opt7, &opt8, &opt9, &opt10);
    HANDLER(chk1, Click);

private:
    // Hides the dialog and hands the focus back to the stability-check button.
    void close();
    void withdrawVerdicts();

    app::Workspace& app_;

    platform::BoxRules boxRules_{{
        // box caret  Enter moves to  withdraws
        {txt1, 10, cmd1, [this] { withdrawVerdicts(); }},
    }};
};

}  // namespace stability
