#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler.h"
#include "platform/input_check.h"

namespace app {
class Workspace;
}

namespace stability {

// The check-method dialog of the normal case: how overturning is judged and, when the foundation
// ground has cohesion, how the base width is taken. The options are read where they matter.
class Form14 : public platform::Form {
public:
    explicit Form14(app::Workspace& app);

    platform::Label Label1{*this, "Label1", {120, 120, 2175, 195}, "安全性の検討方法（常時）"};

    platform::Frame Frame1{*this, "Frame1", {60, 480, 6075, 1515}, "転倒に対する検討"};
    platform::OptionButton opt1{Frame1, "opt1", {300, 300, 2715, 195}, "転倒安全率 Ｆ≧1.5 による"};
    platform::OptionButton opt2{Frame1, "opt2", {300, 600, 1035, 195}, "ｄ≧Ｂ/3"};
    platform::OptionButton opt3{Frame1, "opt3", {300, 900, 1035, 195}, "ｅ≦Ｂ/6"};
    platform::Label Label9{Frame1, "Label9", {1560, 720, 1035, 195}, "を満足させる"};
    platform::Line Line1{Frame1, "Line1", 1380, 600, 1500, 600};
    platform::Line Line2{Frame1, "Line2", 1500, 600, 1500, 1080};
    platform::Line Line3{Frame1, "Line3", 1380, 1080, 1500, 1080};
    platform::OptionButton opt6{
        Frame1, "opt6", {300, 1200, 3855, 195}, "転倒安全率 Ｆ≧1.5 かつ ｅ≦Ｂ/6 による"};
    platform::Label Label2{Frame1, "Label2", {3240, 300, 1695, 195}, "ｄ：合力の作用位置"};
    platform::Label Label3{Frame1, "Label3", {3240, 600, 1695, 195}, "ｅ：偏心距離"};
    platform::Label Label4{Frame1, "Label4", {3240, 900, 1695, 195}, "Ｂ：擁壁の底版幅"};

    platform::Frame Frame2{*this, "Frame2", {60, 2160, 6075, 915}, "地盤支持力に対する検討"};
    platform::Label Label5{Frame2, "Label5", {300, 300, 1575, 195}, "σmax≦ｑaによる"};
    platform::Label Label6{Frame2, "Label6", {1980, 300, 1815, 195}, "σmax：最大接地圧"};
    platform::Label Label7{Frame2, "Label7", {2160, 540, 2415, 195}, "ｑa：地盤の許容応力度"};

    platform::Frame Frame3{*this, "Frame3", {60, 3240, 6075, 1755}, "滑動に対する検討"};
    platform::Label Label8{Frame3, "Label8", {180, 300, 3435, 195}, "滑動安全率 F≧1.5 による"};
    platform::Label Label10{Frame3, "Label10", {180, 540, 2715, 195}, "（突起を設ける場合は F≧1.0）"};
    platform::Label lbl1{
        Frame3, "lbl1", {180, 840, 5295, 195}, "底版の有効載荷面積（基礎地盤の土の粘着力を考慮する場合）"};
    platform::OptionButton opt4{
        Frame3, "opt4", {300, 1140, 4275, 180}, "偏心の控除をする　　A'=底盤巾-(2×偏心距離)"};
    platform::OptionButton opt5{Frame3,
                                "opt5",
                                {300, 1440, 5715, 180},
                                "偏心の控除をしない   B=底盤巾(浮き上がりが生じる部分を控除)"};

    platform::CommandButton cmd1{*this, "cmd1", {3600, 5100, 1215, 375}, "ＯＫ"};
    platform::CommandButton cmd2{*this, "cmd2", {4920, 5100, 1215, 375}, "キャンセル"};

    // The checks of OK in their order: the first choice missing, with nothing touched.
    std::optional<platform::Refusal> okRefusal();

    HANDLER(cmd1, Click);
    HANDLER(cmd2, Click);
    SHARED_HANDLER(opt, Click, &opt1, &opt2, &opt3, &opt4, &opt5, &opt6);

private:
    // Hides the dialog and hands the focus back to the stability-check button.
    void close();

    app::Workspace& app_;
};

}  // namespace stability
