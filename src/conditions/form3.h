#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/box_rules.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler.h"
#include "platform/input_check.h"
#include "platform/report_target.h"
#include "records/choices.h"

namespace app {
class Workspace;
}

namespace conditions {

// The design-conditions screen: its controls are the source of truth for DesignConditions.
class Form3 : public platform::Form {
public:
    explicit Form3(app::Workspace& app);

    // ---- Left column: site, standard, case, materials, unit weights, sketch of the back face.
    platform::Label Label1{*this, "Label1", {240, 120, 3600, 375}, "§１. 設 計 条 件"};
    platform::Label Label2{*this, "Label2", {120, 735, 1260, 255}, "・築 造 地"};
    platform::TextBox Text1{*this, "Text1", {1440, 720, 3600, 270}};
    platform::Label Label3{*this, "Label3", {120, 1050, 1260, 255}, "・計算方法"};
    platform::OptionButton opt_T{*this, "opt_T", {360, 1320, 4200, 255}, "宅地造成及び特定盛土等規制法"};
    platform::OptionButton opt_D{*this, "opt_D", {360, 1590, 4200, 255}, "道路土工(擁壁工指針)"};

    platform::Frame Frame2{*this, "Frame2", {120, 1890, 5220, 975}};
    platform::Label Label4{Frame2, "Label4", {120, 240, 1080, 255}, "・計 算 時"};
    platform::OptionButton opt3{Frame2, "opt3", {1260, 240, 255, 255}};
    platform::CommandButton cmd1{Frame2, "cmd1", {1530, 180, 1095, 375}, "常時"};
    platform::OptionButton opt4{Frame2, "opt4", {2820, 240, 255, 255}};
    platform::CommandButton cmd2{Frame2, "cmd2", {3090, 180, 1095, 375}, "地震時"};
    platform::CommandButton cmd4{Frame2, "cmd4", {1260, 600, 3600, 300}, "水平荷重の計算方法震度の入力"};

    platform::Label Label5{*this, "Label5", {120, 2970, 3000, 255}, "・材料の許容応力度"};
    platform::Label Label56{*this, "Label56", {240, 3270, 3180, 255}, "コンクリートの設計基準強度：Fc="};
    platform::TextBox Text2{*this, "Text2", {3480, 3255, 900, 270}};
    platform::Label Label6{*this, "Label6", {4440, 3270, 720, 255}, "N/mm2"};
    platform::Label Label7{*this, "Label7", {240, 3570, 3180, 255}, "鉄筋の許容引張応力度（長期）：ft="};
    platform::TextBox text3{*this, "text3", {3480, 3555, 900, 270}};
    platform::Label Label8{*this, "Label8", {4440, 3570, 720, 255}, "N/mm2"};
    platform::Label Label12{*this, "Label12", {2220, 3870, 1200, 255}, "（短期）：ft="};
    platform::TextBox Text13{*this, "Text13", {3480, 3855, 900, 270}};
    platform::Label Label11{*this, "Label11", {4440, 3870, 720, 255}, "N/mm2"};
    platform::Label Label54{*this, "Label54", {240, 4170, 3180, 255}, "許容地耐力度（長期）：fe="};
    platform::TextBox text4{*this, "text4", {3480, 4155, 900, 270}};
    platform::Label Label9{*this, "Label9", {4440, 4170, 720, 255}, "kN/m2"};

    platform::Label Label10{*this, "Label10", {120, 4530, 3000, 255}, "・材料の単位重量"};
    platform::Label Label13{*this, "Label13", {240, 4830, 3180, 255}, "土の単位体積重量：γ="};
    platform::TextBox Text5{*this, "Text5", {3480, 4815, 900, 270}};
    platform::Label Label14{*this, "Label14", {4440, 4830, 720, 255}, "kN/m3"};
    platform::Label Label15{*this, "Label15", {240, 5130, 3180, 255}, "鉄筋コンクリートの単位体積重量：ｒ="};
    platform::TextBox Text6{*this, "Text6", {3480, 5115, 900, 270}};
    platform::Label Label16{*this, "Label16", {4440, 5130, 720, 255}, "kN/m3"};

    // The sketch: stem and base, the rising backfill, the virtual back face through the heel end and
    // the earth pressures acting on it.
    platform::Line Line1{*this, "Line1", 840, 5760, 840, 6600};
    platform::Line Line2{*this, "Line2", 1200, 5760, 1200, 6600};
    platform::Line Line3{*this, "Line3", 840, 5760, 1200, 5760};
    platform::Line Line4{*this, "Line4", 480, 6600, 840, 6600};
    platform::Line Line5{*this, "Line5", 1200, 6600, 2700, 6600};
    platform::Line Line6{*this, "Line6", 480, 6840, 2700, 6840};
    platform::Line Line7{*this, "Line7", 480, 6600, 480, 6840};
    platform::Line Line8{*this, "Line8", 2700, 6600, 2700, 6840};
    platform::Line Line9{*this, "Line9", 1200, 5760, 4200, 5460};
    platform::Line Line10{*this, "Line10", 1200, 5760, 2400, 5760};
    platform::Line Line11{*this, "Line11", 2700, 5610, 2700, 6600};
    platform::Line Line12{*this, "Line12", 3360, 5985, 2700, 6105};
    platform::Line Line13{*this, "Line13", 3360, 6150, 2700, 6270};
    platform::Line Line14{*this, "Line14", 4500, 5610, 4500, 6600};
    platform::Line Line15{*this, "Line15", 4440, 5610, 4560, 5610};
    platform::Line Line16{*this, "Line16", 4440, 6600, 4560, 6600};
    platform::Line Line17{*this, "Line17", 2700, 6600, 4800, 6600};
    platform::Label Label43{*this, "Label43", {2460, 5640, 180, 180}, "β"};
    platform::Label Label44{*this, "Label44", {1500, 6000, 540, 180}, "背面土"};
    platform::Label Label45{*this, "Label45", {2760, 5700, 720, 180}, "仮想背面"};
    platform::Label Label48{*this, "Label48", {3420, 5940, 450, 180}, "ΔPA"};
    platform::Label Label47{*this, "Label47", {3420, 6150, 270, 180}, "PA"};
    platform::Label Label49{*this, "Label49", {2490, 6000, 180, 180}, "δ"};
    platform::Label Label51{*this, "Label51", {2490, 6240, 180, 180}, "δ"};
    platform::Label Label52{*this, "Label52", {4620, 6015, 180, 180}, "h"};
    platform::Label Label53{*this, "Label53", {3960, 5940, 270, 180}, "h/2"};
    platform::Label Label55{*this, "Label55", {3960, 6150, 270, 180}, "h/3"};
    platform::Label Label57{*this, "Label57", {3000, 6660, 720, 180}, "基礎地盤"};

    // ---- Right column: backfill, foundation ground, base friction, active earth pressure.
    platform::Label Label17{*this, "Label17", {5520, 120, 1500, 255}, "・背 面 土"};
    platform::Label Label18{*this, "Label18", {5760, 435, 720, 255}, "土質： "};
    platform::ComboBox cbo1{*this, "cbo1", {6480, 405, 2400, 300}};
    platform::Label Label19{*this, "Label19", {5760, 765, 2880, 255}, "地平面と水平面とのなす角度：β="};
    platform::TextBox Text7{*this, "Text7", {8700, 750, 800, 270}};
    platform::Label Label20{*this, "Label20", {9540, 765, 240, 255}, "゜"};
    platform::Label Label21{*this, "Label21", {5760, 1065, 2880, 255}, "土の粘着力：Ｃ="};
    platform::Label Label22{*this, "Label22", {8760, 1065, 720, 255}, "0"};
    platform::Label Label23{*this, "Label23", {9540, 1065, 720, 255}, "kN/m2"};
    platform::Label Label50{*this, "Label50", {5760, 1365, 2880, 255}, "内部摩擦角：φ="};
    platform::TextBox Text8{*this, "Text8", {8700, 1350, 800, 270}};
    platform::Label Label24{*this, "Label24", {9540, 1365, 240, 255}, "゜"};
    platform::Label Label25{*this, "Label25", {5760, 1665, 4200, 255}, "壁背面と土との間の壁面摩擦角(δ)："};
    platform::Label Label26{*this, "Label26", {5760, 1965, 1380, 255}, "安定計算時：δ="};
    platform::TextBox Text10{*this, "Text10", {7140, 1950, 720, 270}};
    platform::Label Label27{*this, "Label27", {7890, 1965, 210, 255}, "゜"};
    platform::Label Label28{*this, "Label28", {8130, 1965, 2730, 255}, "常時：δ≦β(β>φの場合δ=φ)"};
    platform::Label Label29{*this, "Label29", {6360, 2295, 720, 255}, "地震時："};
    platform::CommandButton cmd7{*this, "cmd7", {7140, 2265, 1000, 300}, "計算する"};
    platform::Label Label30{*this, "Label30", {5760, 2640, 1380, 255}, "断面計算時：δ="};
    platform::TextBox Text12{*this, "Text12", {7140, 2625, 720, 270}};
    platform::Label Label31{*this, "Label31", {7890, 2640, 210, 255}, "゜"};
    platform::Label Label32{*this, "Label32", {8130, 2640, 2730, 255}, "常時：δ≦2φ/3"};
    platform::Label Label33{*this, "Label33", {7140, 2940, 3720, 255}, "地震時又は透水マット使用時：δ≦φ/2"};

    platform::Label Label34{*this, "Label34", {5520, 3300, 1500, 255}, "・基礎地盤"};
    platform::Label Label35{*this, "Label35", {5760, 3615, 720, 255}, "土質： "};
    platform::ComboBox cbo2{*this, "cbo2", {6480, 3585, 2400, 300}};
    platform::Label Label46{*this, "Label46", {5760, 3945, 2880, 255}, "内部摩擦角：φ="};
    platform::TextBox Text11{*this, "Text11", {8700, 3930, 800, 270}};
    platform::Label Label36{*this, "Label36", {9540, 3945, 240, 255}, "゜"};

    platform::Frame Frame3{*this, "Frame3", {5640, 4260, 5220, 480}};
    platform::Label Label37{Frame3, "Label37", {120, 135, 1140, 255}, "土の粘着力："};
    platform::OptionButton opt7{Frame3, "opt7", {1260, 135, 1140, 255}, "考慮する"};
    platform::OptionButton opt8{Frame3, "opt8", {2460, 135, 960, 255}, "しない"};
    platform::Label Label38{Frame3, "Label38", {3480, 135, 330, 255}, "Ｃ="};
    platform::TextBox Text14{Frame3, "Text14", {3840, 105, 720, 270}};
    platform::Label Label39{Frame3, "Label39", {4620, 135, 540, 255}, "kN/m2"};

    platform::Frame Frame4{*this, "Frame4", {5640, 4800, 5220, 480}};
    platform::Label Label40{Frame4, "Label40", {120, 135, 1740, 255}, "底面の摩擦係数：μ="};
    platform::TextBox Text9{Frame4, "Text9", {1860, 105, 800, 270}};
    platform::OptionButton opt5{Frame4, "opt5", {2760, 135, 1200, 255}, "直接入力"};
    platform::OptionButton opt6{Frame4, "opt6", {4020, 135, 1080, 255}, "tanφ"};

    platform::Frame Frame1{*this, "Frame1", {5640, 5340, 5220, 930}};
    platform::Label Label41{Frame1, "Label41", {120, 210, 1320, 255}, "主働土圧係数："};
    platform::Label Label42{Frame1, "Label42", {1440, 210, 360, 255}, "KA="};
    platform::TextBox Text15{Frame1, "Text15", {1800, 195, 800, 270}};
    platform::OptionButton opt1{Frame1, "opt1", {2760, 165, 255, 255}};
    platform::CommandButton cmd5{Frame1, "cmd5", {3060, 105, 1200, 375}, "直接入力"};
    platform::OptionButton opt2{Frame1, "opt2", {2760, 555, 255, 255}};
    platform::CommandButton cmd6{Frame1, "cmd6", {3060, 495, 1200, 375}, "計算する"};

    platform::CommandButton cmd3{*this, "cmd3", {9060, 6390, 1800, 420}, "寸法の入力 >"};

    // The choices as the option buttons hold them now (opt_T before opt_D, opt3 before opt4); the other
    // screens ask these, never the buttons.
    std::optional<DesignStandard> designStandard() const;
    std::optional<CalculationCase> calculationCase() const;
    // KA typed (opt1) or computed (opt2).
    std::optional<KaMode> kaMode() const;

    // The checks of the commands, in their order: the first input each refuses, with nothing
    // touched. "寸法の入力 >" (after HENSUU), the KA button "計算する", the δ button "計算する" and
    // the μ option "tanφ".
    std::optional<platform::Refusal> handOverRefusal();
    std::optional<platform::Refusal> kaRefusal();
    std::optional<platform::Refusal> deltaRefusal();
    std::optional<platform::Refusal> tanPhiRefusal();

    // The values the program computes, written into their boxes as their buttons write them, once
    // the buttons' checks above pass: KA ("計算する"), δ of the virtual back face ("計算する" of δ,
    // which marks δ computed) and μ = tan φB ("tanφ"). Nothing is withdrawn and no focus moves.
    void writeComputedKA();
    void writeDerivedDelta();
    void writeTanPhiMu();

    // Re-reads every input into DesignConditions and derives the allowable stresses.
    void HENSUU();
    // KA of the stability calculation, by Coulomb or Mononobe-Okabe as case and load method say.
    void KEISAN();
    // μ = tan φB from the φB box.
    void Masatu();
    // δ of the virtual back face from φ, β and the stored θ.
    void jDERUTA();
    // Report chapter 1 on a fresh page of the target, from the record as it stands.
    void Ippan(platform::ReportTarget& target);

    // The rows of the input boxes, for the project file.
    const platform::BoxRules& boxes() const { return boxRules_; }

    void Form_Load() override;
    // Hides the dimensions and section screens (creating them hidden), then becomes the current screen.
    void Form_Activate() override;

    // ---- Standard, case, KA, μ and cohesion choices.
    HANDLER(opt_T, Click);
    HANDLER(opt_D, Click);
    HANDLER(cmd1, Click);
    HANDLER(cmd2, Click);
    HANDLER(cmd3, Click);
    HANDLER(cmd4, Click);
    HANDLER(cmd5, Click);
    HANDLER(cmd6, Click);
    HANDLER(cmd7, Click);
    // The caption-less options of the KA mode and the case act only when a person clicks them (the
    // click gives the option the focus first): they then do what the button beside them does, so the
    // mode or the case never changes while results of the other one stay. Set from code they do
    // nothing of their own.
    HANDLER(opt1, Click);
    HANDLER(opt2, Click);
    HANDLER(opt3, Click);
    HANDLER(opt4, Click);
    HANDLER(opt5, Click);
    HANDLER(opt6, Click);
    HANDLER(opt7, Click);
    HANDLER(opt8, Click);
    HANDLER(cbo1, Click);
    HANDLER(cbo2, Click);
    HANDLER(cbo1, KeyPress);
    HANDLER(cbo2, KeyPress);

    // ---- Input boxes: what a box does of its own; the rest is its row in boxRules_.
    // Typed values taken over from the program: the box gets its border, the choice becomes "typed".
    HANDLER(Text14, Click);
    HANDLER(Text11, Click);
    HANDLER(Text9, Click);
    HANDLER(Text15, Click);
    // δ taken over by the engineer: no longer the computed one.
    HANDLER(Text10, Click);
    HANDLER(Text10, KeyPress);
    // With KA typed the chain goes on to μ and then to KA, which are then typed too.
    HANDLER(Text11, KeyPress);
    HANDLER(Text9, KeyPress);
    // A δ the engineer edits is no longer the computed one.
    HANDLER(Text10, Change);
    // μ typed, or φB changed under tan φB, without a click into the box (the focus came by Tab or
    // the Enter chain): the μ mode follows as the click would switch it.
    HANDLER(Text9, Change);
    HANDLER(Text11, Change);
    HANDLER(Text7, LostFocus);

private:
    // Both combos get the standard's list, emptied of what they held.
    void fillSoilLists(std::span<const char* const> soils);

    // Withdraws every result after a design condition changed and takes the later screens off view.
    void fullReset();
    // A computed KA no longer matches the inputs: it goes, and with it the computed mode.
    void kaReset();
    // KA withdrawn: the box emptied and no mode chosen, here and on the section screen.
    void withdrawKa();

    // What the hand-over asks for right after `box`: the standard after the site, σck's bound after the
    // strength, each soil list after the box Enter leaves for it.
    std::optional<platform::Refusal> refusalAfter(const platform::TextBox& box);
    // β, φ and (with `withDelta`) δ are there and are numbers, as the KA button asks for them.
    std::optional<platform::Refusal> anglesRefusal(bool withDelta);
    // The seismic dialog holds a load method; else its message, and the dialog opened.
    std::optional<platform::Refusal> loadMethodRefusal();
    // The KA button's work; false when a check stopped it before KA was computed.
    bool computeKA();
    // The KA of the record in its box, with the look of a computed value.
    void showComputedKA();
    // "Computed" chosen with its option: the KA button's work; when no KA comes of it, KA is withdrawn
    // with the results of the old one.
    void opt2_ClickedByPerson();
    platform::BoxRules boxTable();

    app::Workspace& app_;

    // A row per input box: what it does, its input mode, range and missing message, the field a run
    // stores it in and its file line.
    platform::BoxRules boxRules_;
};

}  // namespace conditions
