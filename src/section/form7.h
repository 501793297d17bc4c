#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/section_engine.h"
#include "platform/box_rules.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler.h"
#include "platform/input_check.h"
#include "platform/report_target.h"
#include "report/drawing/reinforcement_drawing.h"
#include "report/section/member_pages.h"
#include "report/section/opening_page.h"

namespace app {
class Workspace;
}

namespace section {

// The section screen: the section KA, a bar kind and a design spacing at each design position, and
// the stresses judged there. Its procedures read the controls into the section choices, run the
// section calculation and write back the spacing, the stresses and the verdicts.
class Form7 : public platform::Form {
    // A bar is chosen from the list only: an empty combo is one with no bar chosen.
    static constexpr auto kList = platform::ComboBox::Style::dropDownList;

public:
    explicit Form7(app::Workspace& app);

    platform::Label Label72{*this, "Label72", {360, 240, 1500, 255}, "断 面 計 算"};

    // ---- The stem's surcharge inertia and the height it acts at.
    platform::CheckBox chk_1{*this, "chk_1", {1920, 240, 2895, 240}, "上載荷重の慣性力を算入する"};
    platform::Label lbl_1{*this, "lbl_1", {1920, 600, 1980, 195}, "作用位置：底盤下端より"};
    platform::TextBox txt_1{*this, "txt_1", {3900, 555, 615, 270}};
    platform::Label lbl_2{*this, "lbl_2", {4560, 600, 240, 195}, "m"};

    // ---- The section KA: the box and its two modes, a group of their own.
    platform::Frame Frame1{*this, "Frame1", {4920, 120, 5655, 675}};
    platform::Label Label10{Frame1, "Label10", {120, 255, 1215, 210}, "主働土圧係数"};
    platform::Label Label81{Frame1, "Label81", {1380, 255, 375, 210}, "KA="};
    platform::TextBox Text7{Frame1, "Text7", {1800, 203, 609, 270}};
    platform::OptionButton opt1{Frame1, "opt1", {2520, 240, 195, 195}};
    platform::CommandButton cmd4{Frame1, "cmd4", {2760, 180, 975, 315}, "直接入力"};
    platform::OptionButton opt2{Frame1, "opt2", {3840, 240, 195, 195}};
    platform::CommandButton cmd5{Frame1, "cmd5", {4080, 180, 975, 315}, "計算する"};

    // ---- Table head.
    platform::Label Label59{*this, "Label59", {480, 1200, 855, 195}, "部　分"};
    platform::Label Label60{*this, "Label60", {1500, 1200, 855, 195}, "計算箇所"};
    platform::Label Label15{*this, "Label15", {2580, 1200, 1095, 195}, "鉄筋の種類"};
    platform::Label Label37{*this, "Label37", {3900, 900, 1095, 195}, "鉄筋かぶり厚"};
    platform::Label Label39{*this, "Label39", {4140, 1080, 615, 195}, "(mm)"};
    platform::CommandButton cmd6{*this, "cmd6", {4080, 1290, 735, 315}, "変更"};
    platform::Label Label9{*this, "Label9", {5310, 900, 1665, 195}, "鉄筋の間隔"};
    platform::Label Label11{*this, "Label11", {5310, 1140, 795, 195}, "計算"};
    platform::Label Label52{*this, "Label52", {5310, 1335, 795, 195}, "(mm)"};
    platform::Label Label12{*this, "Label12", {6420, 1140, 555, 195}, "設計"};
    platform::Label Label23{*this, "Label23", {6420, 1335, 555, 195}, "(mm)"};
    platform::Label lblConcreteHead{*this, "lblConcreteHead", {7350, 900, 675, 390}, "圧  縮応力度"};
    platform::Label lblConcreteUnit{*this, "lblConcreteUnit", {7170, 1335, 1035, 195}, "σc(N/mm2)"};
    platform::Label lblSteelHead{*this, "lblSteelHead", {8250, 900, 675, 390}, "引  張応力度"};
    platform::Label lblSteelUnit{*this, "lblSteelUnit", {8070, 1335, 1035, 195}, "σs(N/mm2)"};
    platform::Label lblShearHead{*this, "lblShearHead", {9180, 900, 675, 390}, "せん断応力度"};
    platform::Label lblShearUnit{*this, "lblShearUnit", {9000, 1335, 1035, 195}, "τc(N/mm2)"};
    platform::Label lblVerdictHead{*this, "lblVerdictHead", {10080, 1335, 405, 195}, "判定"};

    // ---- Member groups in the first column.
    platform::Label lblStemGroup{*this, "lblStemGroup", {480, 1800, 855, 195}, "た て 壁"};
    platform::Label lblHeelGroup{*this, "lblHeelGroup", {480, 2520, 855, 195}, "かかと版"};
    platform::Label lblToeGroup{*this, "lblToeGroup", {480, 3240, 855, 195}, "つま先版"};
    platform::Label lblKeyGroup{*this, "lblKeyGroup", {480, 3780, 855, 195}, "突　起"};

    // ---- One row per design position, A to G: caption, bar kind, cover, computed spacing, design
    // spacing, then the concrete, steel and shear stresses and the verdict.
    // Row A.
    platform::Label Label2{*this, "Label2", {1500, 1620, 855, 195}, "Ａ 中央部"};
    platform::ComboBox Combo1{*this, "Combo1", {2580, 1620, 1095, 300}, kList};
    platform::Label lbl_r1{*this, "lbl_r1", {4140, 1620, 615, 195}, "60"};
    platform::Label Label28{*this, "Label28", {5310, 1620, 795, 195}};
    platform::TextBox Text1{*this, "Text1", {6420, 1620, 555, 270}};
    platform::Label lbl1{*this, "lbl1", {7350, 1620, 675, 195}};
    platform::Label lbl7{*this, "lbl7", {8250, 1620, 675, 195}};
    platform::Label lbl13{*this, "lbl13", {9180, 1620, 675, 195}};
    platform::Label lbl19{*this, "lbl19", {10080, 1620, 405, 195}};
    // Row B.
    platform::Label Label3{*this, "Label3", {1500, 1980, 855, 195}, "Ｂ 固定部"};
    platform::ComboBox Combo2{*this, "Combo2", {2580, 1980, 1095, 300}, kList};
    platform::Label lbl_r2{*this, "lbl_r2", {4140, 1980, 615, 195}, "60"};
    platform::Label Label29{*this, "Label29", {5310, 1980, 795, 195}};
    platform::TextBox Text2{*this, "Text2", {6420, 1980, 555, 270}};
    platform::Label lbl2{*this, "lbl2", {7350, 1980, 675, 195}};
    platform::Label lbl8{*this, "lbl8", {8250, 1980, 675, 195}};
    platform::Label lbl14{*this, "lbl14", {9180, 1980, 675, 195}};
    platform::Label lbl20{*this, "lbl20", {10080, 1980, 405, 195}};
    // Row C.
    platform::Label Label4{*this, "Label4", {1500, 2340, 855, 195}, "Ｃ 固定部"};
    platform::ComboBox Combo3{*this, "Combo3", {2580, 2340, 1095, 300}, kList};
    platform::Label lbl_r3{*this, "lbl_r3", {4140, 2340, 615, 195}, "60"};
    platform::Label Label30{*this, "Label30", {5310, 2340, 795, 195}};
    platform::TextBox text3{*this, "text3", {6420, 2340, 555, 270}};
    platform::Label lbl3{*this, "lbl3", {7350, 2340, 675, 195}};
    platform::Label lbl9{*this, "lbl9", {8250, 2340, 675, 195}};
    platform::Label lbl15{*this, "lbl15", {9180, 2340, 675, 195}};
    platform::Label lbl21{*this, "lbl21", {10080, 2340, 405, 195}};
    // Row D.
    platform::Label Label5{*this, "Label5", {1500, 2700, 855, 195}, "Ｄ 中央部"};
    platform::ComboBox Combo4{*this, "Combo4", {2580, 2700, 1095, 300}, kList};
    platform::Label lbl_r4{*this, "lbl_r4", {4140, 2700, 615, 195}, "60"};
    platform::Label Label31{*this, "Label31", {5310, 2700, 795, 195}};
    platform::TextBox text4{*this, "text4", {6420, 2700, 555, 270}};
    platform::Label lbl4{*this, "lbl4", {7350, 2700, 675, 195}};
    platform::Label lbl10{*this, "lbl10", {8250, 2700, 675, 195}};
    platform::Label lbl16{*this, "lbl16", {9180, 2700, 675, 195}};
    platform::Label lbl22{*this, "lbl22", {10080, 2700, 405, 195}};
    // Row E.
    platform::Label Label6{*this, "Label6", {1500, 3060, 855, 195}, "Ｅ 固定部"};
    platform::ComboBox Combo5{*this, "Combo5", {2580, 3060, 1095, 300}, kList};
    platform::Label lbl_r5{*this, "lbl_r5", {4140, 3060, 615, 195}, "60"};
    platform::Label Label32{*this, "Label32", {5310, 3060, 795, 195}};
    platform::TextBox Text5{*this, "Text5", {6420, 3060, 555, 270}};
    platform::Label lbl5{*this, "lbl5", {7350, 3060, 675, 195}};
    platform::Label lbl11{*this, "lbl11", {8250, 3060, 675, 195}};
    platform::Label lbl17{*this, "lbl17", {9180, 3060, 675, 195}};
    platform::Label lbl23{*this, "lbl23", {10080, 3060, 405, 195}};
    // Row F.
    platform::Label Label7{*this, "Label7", {1500, 3420, 855, 195}, "Ｆ 中央部"};
    platform::ComboBox Combo6{*this, "Combo6", {2580, 3420, 1095, 300}, kList};
    platform::Label lbl_r6{*this, "lbl_r6", {4140, 3420, 615, 195}, "60"};
    platform::Label Label33{*this, "Label33", {5310, 3420, 795, 195}};
    platform::TextBox Text6{*this, "Text6", {6420, 3420, 555, 270}};
    platform::Label lbl6{*this, "lbl6", {7350, 3420, 675, 195}};
    platform::Label lbl12{*this, "lbl12", {8250, 3420, 675, 195}};
    platform::Label lbl18{*this, "lbl18", {9180, 3420, 675, 195}};
    platform::Label lbl24{*this, "lbl24", {10080, 3420, 405, 195}};
    // Row G.
    platform::Label Label8{*this, "Label8", {1500, 3780, 855, 195}, "Ｇ 固定部"};
    platform::ComboBox Combo7{*this, "Combo7", {2580, 3780, 1095, 300}, kList};
    platform::Label lbl_r7{*this, "lbl_r7", {4140, 3780, 615, 195}, "60"};
    platform::Label Label34{*this, "Label34", {5310, 3780, 795, 195}};
    platform::TextBox Text_t1{*this, "Text_t1", {6420, 3780, 555, 270}};
    platform::Label lbl_t1{*this, "lbl_t1", {7350, 3780, 675, 195}};
    platform::Label lbl_t2{*this, "lbl_t2", {8250, 3780, 675, 195}};
    platform::Label lbl_t3{*this, "lbl_t3", {9180, 3780, 675, 195}};
    platform::Label lbl_t4{*this, "lbl_t4", {10080, 3780, 405, 195}};

    // ---- The heel moment cap.
    platform::CheckBox chk_2{*this,
                             "chk_2",
                             {360, 4260, 4275, 375},
                             "かかと版(固定部)のモーメントがたて壁(固定部)のモーメントを超えないようにする"};
    platform::Label Label45{*this, "Label45", {600, 4680, 3000, 195}, "(道路土工－擁壁工指針より)"};

    // ---- Guidance.
    platform::Label lblGuide1{*this, "lblGuide1", {600, 5100, 3600, 195}, "①主働土圧係数を入力又は計算"};
    platform::Label lblGuide2{*this, "lblGuide2", {600, 5400, 3600, 195}, "②鉄筋の種類を選択"};
    platform::Label lblGuide3{*this, "lblGuide3", {720, 5700, 3600, 195}, "（鉄筋の間隔が計算されます）"};
    platform::Label lblGuide4{
        *this, "lblGuide4", {600, 6000, 4200, 195}, "③設計上の鉄筋の間隔を入力（３０cm以下）"};
    platform::Label lblGuide5{
        *this, "lblGuide5", {600, 6300, 4200, 195}, "④応力度計算をクリック（結果が判定されます）"};
    platform::Label lblGuide6{*this, "lblGuide6", {600, 6600, 3600, 195}, "⑤略配筋図の表示"};

    // ---- Key figure: a fixed schematic of the wall marking the design positions and the earth
    // pressure on the stem. It never changes.
    platform::Line linFigStemFront{*this, "linFigStemFront", 6000, 4440, 5880, 6120};
    platform::Line linFigStemTop{*this, "linFigStemTop", 6000, 4440, 6180, 4440};
    platform::Line linFigStemBack{*this, "linFigStemBack", 6180, 4440, 6300, 6120};
    platform::Line linFigHeelTop{*this, "linFigHeelTop", 6300, 6120, 7560, 6120};
    platform::Line linFigHeelEnd{*this, "linFigHeelEnd", 7560, 6120, 7560, 6420};
    platform::Line linFigBaseBottom{*this, "linFigBaseBottom", 5160, 6420, 7560, 6420};
    platform::Line linFigToeEnd{*this, "linFigToeEnd", 5160, 6120, 5160, 6420};
    platform::Line linFigToeTop{*this, "linFigToeTop", 5160, 6120, 5880, 6120};
    platform::Line linFigKeyFront{*this, "linFigKeyFront", 5880, 6420, 5880, 6720};
    platform::Line linFigKeyBottom{*this, "linFigKeyBottom", 5880, 6720, 6180, 6720};
    platform::Line linFigKeyBack{*this, "linFigKeyBack", 6180, 6420, 6180, 6720};
    platform::Line linFigGround{*this, "linFigGround", 6240, 4740, 7560, 4380};
    platform::Line linFigHeight{*this, "linFigHeight", 8100, 4740, 8100, 6120};
    platform::Line linFigHalf{*this, "linFigHalf", 6360, 5430, 8100, 5430};
    platform::Line linFigPressure{*this, "linFigPressure", 6300, 4740, 7080, 6120};
    platform::Line linFigPA{*this, "linFigPA", 6840, 5700, 6360, 5820};
    platform::Line linFigDPA{*this, "linFigDPA", 6840, 5280, 6360, 5400};
    platform::Label lblFigA{*this, "lblFigA", {5760, 5340, 195, 195}, "Ａ"};
    platform::Label lblFigB{*this, "lblFigB", {5640, 5940, 195, 195}, "Ｂ"};
    platform::Label lblFigC{*this, "lblFigC", {6360, 6180, 195, 195}, "Ｃ"};
    platform::Label lblFigD{*this, "lblFigD", {6900, 6180, 195, 195}, "Ｄ"};
    platform::Label lblFigE{*this, "lblFigE", {5700, 6180, 195, 195}, "Ｅ"};
    platform::Label lblFigF{*this, "lblFigF", {5400, 6180, 195, 195}, "Ｆ"};
    platform::Label lblFigG{*this, "lblFigG", {6240, 6540, 195, 195}, "G"};
    platform::Label lblFigH{*this, "lblFigH", {8160, 4920, 195, 195}, "H"};
    platform::Label lblFigHalf1{*this, "lblFigHalf1", {8160, 5100, 375, 195}, "H/2"};
    platform::Label lblFigHalf2{*this, "lblFigHalf2", {8160, 5640, 375, 195}, "H/2"};
    platform::Label lblFigThird{*this, "lblFigThird", {7200, 5880, 375, 195}, "H/3"};
    platform::Label lblFigPA{*this, "lblFigPA", {6900, 5640, 255, 195}, "PA"};
    platform::Label lblFigDPA{*this, "lblFigDPA", {6900, 5220, 375, 195}, "ΔPA"};
    platform::Label lblFigDelta1{*this, "lblFigDelta1", {6480, 5640, 195, 195}, "δ"};
    platform::Label lblFigDelta2{*this, "lblFigDelta2", {6480, 5220, 195, 195}, "δ"};
    platform::Label lblFigBeta{*this, "lblFigBeta", {7200, 4560, 195, 195}, "β"};

    // ---- Command column.
    platform::CommandButton cmd1{*this, "cmd1", {9060, 4620, 1470, 375}, "応力度計算"};
    platform::CommandButton cmd7{*this, "cmd7", {9060, 5160, 1470, 375}, "略配筋図"};
    platform::CheckBox chk1{*this, "chk1", {9060, 5580, 1455, 255}, "シングル配筋"};
    platform::CommandButton cmd3{*this, "cmd3", {9060, 6000, 1470, 375}, "< 寸法の変更"};
    platform::CommandButton cmd2{*this, "cmd2", {9060, 6420, 1470, 375}, "<< 設計条件"};

    // ---- Procedures of the section calculation.
    // The set-up every member run shares: section KA from its box, ground reaction, slab loads and
    // the stem back-face angle.
    void TEKKIN();
    // The member runs of positions A to G: their checks, set-up, forces, bar and spacing.
    void cmd_r1();
    void cmd_r2();
    void cmd_r3();
    void cmd_r4();
    void cmd_r5();
    void cmd_r6();
    void cmd_r7();
    // The stress checks of positions A to G at their design spacings.
    void Ouryoku_1();
    void Ouryoku_2();
    void Ouryoku_3();
    void Ouryoku_4();
    void Ouryoku_5();
    void Ouryoku_6();
    void Ouryoku_7();
    // Computes the section KA and shows it in its box.
    void Doatu();
    // Withdraws the section design after an input it depends on changed on another screen: no bar,
    // spacing, section KA or result left, no KA mode, no drawing, and the section calculation undone.
    void Hihyouji_3();

    // The checks of the commands, in their order: the first input each refuses, with nothing
    // touched. A member run of position p (its bar chosen, or the covers changed): the section KA
    // there and a number above 0, and for the stem the surcharge-inertia height a number not below
    // 0. "応力度計算" (after it has stored the design spacings): the section KA, the bar kinds, the
    // design spacings given, numbers, not below their bar's diameter, and not above the computed
    // spacings.
    std::optional<platform::Refusal> memberRunRefusal(DesignPosition p);
    std::optional<platform::Refusal> stressRefusal();
    // Why the row's bar, at its cover, does not fit in its member, in the engineer's words without
    // the row's name (the cover and the bar against the member's thickness); none when it fits.
    std::optional<std::string> barFitProblem(DesignPosition p);
    // What "応力度計算" stores before its checks: every row's design spacing, shown or not.
    void storeDesignSpacings();

    // Whether the section report may be made: the stress calculation has run on the screen as it
    // stands, and every position the wall has holds its verdict.
    bool calculationComplete();

    // "断面計算 >" from the dimensions screen: the section set up for the checked wall and shown, its
    // rows and its KA mode prepared as the design conditions were checked.
    void takeOverFromDimensions();
    // The rows of the positions the wall has shown and the others hidden, as the hand-over leaves
    // them; a middle position without its row loses its bar name.
    void showRowsOfTheWall();
    // The cover shown in a position's row; the bar selection reads it from there.
    platform::Label& coverLabel(DesignPosition p) { return *row(p).cover; }
    // The member runs of the existing positions that have a bar chosen, after the covers changed.
    void rerunRowsWithBars();
    // The shear key changed in its dialog: row G withdrawn, and the calculation with it.
    void withdrawKeyRow();
    // The section KA box changed by a key, an edit or the hand-over: the stem rows and the slab rows
    // go (the key's forces do not use it), and the calculation with them.
    void kaEdited();

    // ---- Handlers.
    HANDLER(Combo1, Click);
    HANDLER(Combo2, Click);
    HANDLER(Combo3, Click);
    HANDLER(Combo4, Click);
    HANDLER(Combo5, Click);
    HANDLER(Combo6, Click);
    HANDLER(Combo7, Click);
    // "応力度計算": checks that every shown row can be judged, then judges them.
    HANDLER(cmd1, Click);
    HANDLER(cmd2, Click);
    HANDLER(cmd3, Click);
    // "略配筋図": the rough reinforcement drawing in its window.
    HANDLER(cmd7, Click);
    // The section KA: typed, computed, taken over by a click, edited.
    HANDLER(cmd4, Click);
    HANDLER(cmd5, Click);
    HANDLER(opt1, Click);
    HANDLER(Text7, Click);
    HANDLER(Text7, KeyPress);
    HANDLER(Text7, Change);
    HANDLER(cmd6, Click);
    // The stem's surcharge inertia and the heel cap change the forces of their rows.
    HANDLER(chk_1, Click);
    HANDLER(txt_1, Change);
    HANDLER(chk_2, Click);
    // A design spacing edited without a key (Delete, pasting) withdraws as a key does.
    HANDLER(Text1, Change);
    HANDLER(Text2, Change);
    HANDLER(text3, Change);
    HANDLER(text4, Change);
    HANDLER(Text5, Change);
    HANDLER(Text6, Change);
    HANDLER(Text_t1, Change);

    // ---- The first page of the section chapter: the wall figure with its loads and reaction, the
    // values below it and the stem's earth pressure coefficient, as the last section calculation
    // left them.
    void HAIKIN(platform::ReportTarget& target);
    // ---- Member pages of the section chapter, from the records as the last section calculation
    // left them and the design spacings its last stress check stored.
    void HAIKIN_A(platform::ReportTarget& target);
    void HAIKIN_B(platform::ReportTarget& target);
    void HAIKIN_C(platform::ReportTarget& target);
    void HAIKIN_D(platform::ReportTarget& target);
    void HAIKIN_E(platform::ReportTarget& target);
    void HAIKIN_F(platform::ReportTarget& target);
    void HAIKIN_G(platform::ReportTarget& target);

    // ---- The rough reinforcement drawing on a page whose printable area is pageWidth x pageHeight
    // twips: the heading, outline and dimensions at the scale Haikinzu fixes, then the bars on both
    // faces or in one layer at that scale.
    void Haikinzu(platform::ReportTarget& target, double pageWidth, double pageHeight);
    void Haikinzu_D(platform::ReportTarget& target);
    void Haikinzu_S(platform::ReportTarget& target);

    void Form_Load() override;
    void Form_Activate() override;

    // The screen as the section calculation reads it; the report and the project file use it too.
    SectionChoices readChoices();
    RowInput rowInput(DesignPosition p);
    // The standard and the case, all of the screens a stress check reads.
    conditions::DesignCase designCase();

    // The controls of one position's row.
    struct Row {
        platform::Label* caption;
        platform::ComboBox* bar;
        platform::Label* cover;
        platform::Label* computedSpacing;
        platform::TextBox* designSpacing;
        std::array<platform::Label*, 4> results;  // σc, σs, τc, verdict
    };
    const Row& row(DesignPosition p) const {
        return rows_[static_cast<unsigned>(p) < kPositionG ? p : kPositionG];
    }

private:
    // The row's bar, computed spacing, design spacing and results emptied (emptying the bar runs
    // nothing).
    void clearRow(DesignPosition p);
    // The row's results emptied.
    void clearResults(DesignPosition p);
    // The section calculation no longer matches the screen: not done, no drawing, no single layer,
    // nothing to save, preview or print.
    void undoCalculation();
    // A design spacing touched by a click or a key, or edited in its box.
    void spacingTouched(DesignPosition p);
    void spacingEdited(DesignPosition p);
    // Every row emptied after the section KA changed mode or value.
    void kaChanged();
    // Where Enter in a spacing box goes: the box of the next position that exists, else "応力度計算".
    platform::Control& nextAfter(DesignPosition p);
    // The section KA is a number above 0.
    std::optional<platform::Refusal> kaNumberRefusal();
    // The bar of the row does not fit in its member: named with the row, and the focus on "変更",
    // where the cover is changed.
    std::optional<platform::Refusal> barFitRefusal(DesignPosition p, const RowInput& input);
    // barFitProblem for the row as read already.
    std::optional<std::string> barFitProblem(DesignPosition p, const RowInput& input);
    // A member run after its checks; false when they refused it. Whatever it ends on, the row's
    // earlier spacing and results go, and the calculation is undone.
    bool memberRun(DesignPosition p);
    // The reruns themselves, stopping at the first refusal.
    void rerunRows();
    void stressCheck(DesignPosition p);

    // What a position's last completed member run was made with: its bar, its cover and, for the
    // positions the section KA clears, that KA. A row is judged only while they still stand.
    struct RunInputs {
        int bar = -1;
        std::string cover;
        std::string ka;
        friend bool operator==(const RunInputs&, const RunInputs&) = default;
    };
    RunInputs runInputs(DesignPosition p);
    bool runStands(DesignPosition p);
    // Forgets a row's run: its computed spacing and results go, and the calculation with them.
    void dropRun(DesignPosition p);
    // Empties the computed spacing and the results of every row whose member run does not stand (one
    // that failed, one a failure stopped before it, one whose cover changed with nothing rerun),
    // undoing the calculation when it empties any.
    void dropRowsThatDoNotStand();
    SectionRecords records();
    MemberPageChoices memberPageChoices();
    MemberPageRecords memberPageRecords() const;

    std::array<platform::ComboBox*, 7> barCombos();
    std::array<platform::Label*, 7> computedSpacingLabels();
    // The stresses and verdicts quantity by quantity, each from A to F and then G.
    std::array<platform::Label*, 28> resultLabels();

    app::Workspace& app_;
    // Each position's row, kept rather than made at every look: the screen's code and Open look rows
    // up hundreds of times.
    const std::array<Row, kPositionCount> rows_{{
        {&Label2, &Combo1, &lbl_r1, &Label28, &Text1, {&lbl1, &lbl7, &lbl13, &lbl19}},
        {&Label3, &Combo2, &lbl_r2, &Label29, &Text2, {&lbl2, &lbl8, &lbl14, &lbl20}},
        {&Label4, &Combo3, &lbl_r3, &Label30, &text3, {&lbl3, &lbl9, &lbl15, &lbl21}},
        {&Label5, &Combo4, &lbl_r4, &Label31, &text4, {&lbl4, &lbl10, &lbl16, &lbl22}},
        {&Label6, &Combo5, &lbl_r5, &Label32, &Text5, {&lbl5, &lbl11, &lbl17, &lbl23}},
        {&Label7, &Combo6, &lbl_r6, &Label33, &Text6, {&lbl6, &lbl12, &lbl18, &lbl24}},
        {&Label8, &Combo7, &lbl_r7, &Label34, &Text_t1, {&lbl_t1, &lbl_t2, &lbl_t3, &lbl_t4}},
    }};
    std::array<std::optional<RunInputs>, kPositionCount> completedRuns_;
    // The message of a row's member run that failed, for the inputs it failed on.
    struct RunFailure {
        RunInputs inputs;
        std::string message;
    };
    std::array<std::optional<RunFailure>, kPositionCount> runFailures_;
    // What Haikinzu fixed for the bar procedures of the same page.
    drawing::DrawingChoices drawingChoices_;
    drawing::DrawingFrame drawingFrame_;

    platform::BoxRules boxRules_{{
        // box    caret  Enter moves to          withdraws
        // The KA box and the height box handle no Enter; their own handlers withdraw.
        {Text7, 10, {}, {}},
        {txt_1, 10, {}, {}},
        {Text1, 10, Text2, [this] { spacingTouched(kPositionA); }},
        {Text2, 10, [this]() -> platform::Control& { return nextAfter(kPositionB); },
         [this] { spacingTouched(kPositionB); }},
        {text3, 10, [this]() -> platform::Control& { return nextAfter(kPositionC); },
         [this] { spacingTouched(kPositionC); }},
        {text4, 10, [this]() -> platform::Control& { return nextAfter(kPositionD); },
         [this] { spacingTouched(kPositionD); }},
        {Text5, 10, [this]() -> platform::Control& { return nextAfter(kPositionE); },
         [this] { spacingTouched(kPositionE); }},
        {Text6, 10, [this]() -> platform::Control& { return nextAfter(kPositionF); },
         [this] { spacingTouched(kPositionF); }},
        {Text_t1, 10, cmd1, [this] { spacingTouched(kPositionG); }},
    }};
};

}  // namespace section
