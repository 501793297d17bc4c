#pragma once

#include "platform/box_rules.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler.h"

namespace app {
class Workspace;
}

namespace stability {

// The shear-key dialog of the road-earthwork standard: the key's height, position and width on a
// sketch of the base slab, and the guide values computed from the base width.
class Form26 : public platform::Form {
public:
    explicit Form26(app::Workspace& app);

    // The ground-reaction schematic of the last stability run is drawn here, under the controls.
    platform::Canvas surface{*this, "surface", {0, 0, 5160, 5985}, {9}};

    platform::Label Label1{*this, "Label1", {180, 60, 1575, 195}, "突起の計算"};
    platform::Label Label17{
        *this, "Label17", {360, 360, 4695, 195}, "・突起の高さ(H0)：基礎底版巾(B)の１０～１５％"};
    platform::Label Label20{*this, "Label20", {720, 600, 345, 195}, "H0="};
    platform::Label lbl2{*this, "lbl2", {1080, 600, 615, 195}};
    platform::Label Label21{*this, "Label21", {1740, 600, 255, 195}, "～"};
    platform::Label lbl3{*this, "lbl3", {2100, 600, 615, 195}};
    platform::Label Label22{*this, "Label22", {2760, 600, 255, 195}, "m"};
    platform::Label Label5{*this, "Label5", {360, 900, 3015, 195}, "・突起の幅(Ｄ)：高さと同程度"};
    platform::Label Label18{
        *this, "Label18", {360, 1200, 4695, 195}, "・突起の位置(B1)：基礎底版の中央部１/３の範囲内"};
    platform::Label Label23{*this, "Label23", {720, 1440, 345, 195}, "L1="};
    platform::Label lbl4{*this, "lbl4", {1080, 1440, 615, 195}};
    platform::Label Label25{*this, "Label25", {1740, 1440, 255, 195}, "～"};
    platform::Label lbl5{*this, "lbl5", {2100, 1440, 615, 195}};
    platform::Label Label27{*this, "Label27", {2760, 1440, 255, 195}, "m"};

    // Base slab with slanted ends, and the key (thick).
    platform::Line linSlabToe{*this, "linSlabToe", 1740, 1740, 1560, 2400};
    platform::Line linSlabHeel{*this, "linSlabHeel", 3420, 1740, 3600, 2400};
    platform::Line linBottomToe{*this, "linBottomToe", 1560, 2400, 2580, 2400};
    platform::Line linBottomHeel{*this, "linBottomHeel", 2820, 2400, 3600, 2400};
    platform::Line linKeyFront{*this, "linKeyFront", 2580, 2400, 2580, 2700};
    platform::Line linKeyBottom{*this, "linKeyBottom", 2580, 2700, 2820, 2700};
    platform::Line linKeyBack{*this, "linKeyBack", 2820, 2700, 2820, 2400};
    // Key height.
    platform::Line linHeightDim{*this, "linHeightDim", 3360, 2400, 3360, 2700};
    platform::Line linHeightExt{*this, "linHeightExt", 3360, 2700, 2940, 2700};
    platform::Label Label2{*this, "Label2", {3420, 2460, 345, 195}, "H0="};
    platform::TextBox txt1{*this, "txt1", {3780, 2430, 615, 270}};
    platform::Label Label9{*this, "Label9", {4440, 2490, 255, 195}, "m"};
    // Key position and width.
    platform::Line linPosExtToe{*this, "linPosExtToe", 1560, 2820, 1560, 3180};
    platform::Line linPosExtKey{*this, "linPosExtKey", 2580, 2820, 2580, 3180};
    platform::Line linPosExtBack{*this, "linPosExtBack", 2820, 2820, 2820, 3180};
    platform::Line linPosDim{*this, "linPosDim", 1560, 3180, 2820, 3180};
    platform::Label Label19{*this, "Label19", {1200, 2940, 345, 195}, "L1="};
    platform::TextBox txt2{*this, "txt2", {1620, 2880, 615, 270}};
    platform::Label Label10{*this, "Label10", {2280, 2940, 255, 195}, "m"};
    platform::Label Label3{*this, "Label3", {2880, 2940, 225, 195}, "D="};
    platform::TextBox txt3{*this, "txt3", {3120, 2880, 615, 270}};
    platform::Label Label11{*this, "Label11", {3780, 2940, 255, 195}, "m"};
    // Ground reaction: base line, mark of the key, base width.
    platform::Line linReactionBase{*this, "linReactionBase", 1560, 3420, 3600, 3420};
    platform::Line linMarkKey{*this, "linMarkKey", 2580, 4140, 2580, 4500};
    platform::Line linBaseExtToe{*this, "linBaseExtToe", 1560, 4140, 1560, 4860};
    platform::Line linBaseExtHeel{*this, "linBaseExtHeel", 3600, 4140, 3600, 4860};
    platform::Line linBaseDim{*this, "linBaseDim", 1560, 4860, 3600, 4860};
    platform::Label Label6{*this, "Label6", {2040, 4620, 255, 195}, "B="};
    platform::Label lbl1{*this, "lbl1", {2280, 4620, 555, 195}};
    platform::Label Label16{*this, "Label16", {2880, 4620, 255, 195}, "m"};

    platform::CheckBox chk1{*this, "chk1", {1080, 5100, 3135, 240}, "支持地盤の粘着力 Ｃ を考慮する"};
    platform::CommandButton cmd1{*this, "cmd1", {1380, 5520, 1155, 375}, "計算"};
    platform::CommandButton cmd2{*this, "cmd2", {2640, 5520, 1155, 375}, "キャンセル"};

    HANDLER(cmd1, Click);
    HANDLER(cmd2, Click);
    // A click empties what the key decides on the other screens; keys clear nothing.
    HANDLER(txt1, Click);
    HANDLER(txt2, Click);
    HANDLER(txt3, Click);

private:
    app::Workspace& app_;

    platform::BoxRules boxRules_{{
        // box  caret  Enter moves to  withdraws
        {txt1, 10, txt3, {}},
        {txt3, 10, txt2, {}},
        {txt2, 10, cmd1, {}},
    }};
};

}  // namespace stability
