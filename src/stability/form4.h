#pragma once

#include <array>

#include "platform/box_rules.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler.h"
#include "platform/input_check.h"
#include "platform/report_target.h"

namespace app {
class Workspace;
}

namespace stability {

struct CheckMethods;
struct EngineChoices;
struct StabilityReportChoices;
struct WallOptions;

// The dimensions screen: the wall sketch with its boxes, the load options, and the panel of
// stability verdicts. Its procedures run the stability calculation and withdraw stale verdicts.
class Form4 : public platform::Form {
public:
    explicit Form4(app::Workspace& app);

    // ---- header
    platform::Label Label1{*this, "Label1", {300, 120, 240, 270}, "§"};
    platform::TextBox Text1{*this, "Text1", {540, 120, 375, 270}};
    platform::Label Label2{*this, "Label2", {1020, 150, 2400, 270}, "ＲＣ擁壁の設計"};

    // ---- input panel
    platform::Label lblInputTitle{
        *this, "lblInputTitle", {300, 720, 3600, 195}, "擁壁各部の寸法 及 上載荷重の入力"};
    platform::Label lblWallSymbol{*this, "lblWallSymbol", {300, 1140, 1080, 195}, "擁壁の記号： "};
    platform::TextBox Text2{*this, "Text2", {1380, 1080, 675, 270}};
    platform::Label lblShapeNote{
        *this, "lblShapeNote", {2340, 1140, 4500, 195}, "擁壁の形状は、印刷イメージで確認して下さい。"};

    // Concrete outline and front ground of the sketch (thick).
    platform::Line linStemTop{*this, "linStemTop", 3840, 2400, 4200, 2400};
    platform::Line linStemFront{*this, "linStemFront", 3840, 2400, 3720, 4320};
    platform::Line linStemBack{*this, "linStemBack", 4200, 2400, 4320, 4020};
    platform::Line linHaunch{*this, "linHaunch", 4320, 4020, 4620, 4320};
    platform::Line linHeelTop{*this, "linHeelTop", 4620, 4320, 5760, 4560};
    platform::Line linHeelEnd{*this, "linHeelEnd", 5760, 4560, 5760, 4920};
    platform::Line linBaseBottom{*this, "linBaseBottom", 2340, 4920, 5760, 4920};
    platform::Line linToeEnd{*this, "linToeEnd", 2340, 4560, 2340, 4920};
    platform::Line linToeTop{*this, "linToeTop", 2340, 4560, 3720, 4320};
    platform::Line linFrontGround{*this, "linFrontGround", 480, 4080, 3720, 4080};
    // Front surcharge symbol: its top and fourteen verticals every 120 twips.
    platform::Line linFrontLoadTop{*this, "linFrontLoadTop", 2160, 3840, 3720, 3840};
    platform::Line linFrontLoad0{*this, "linFrontLoad0", 2160, 3840, 2160, 4080};
    platform::Line linFrontLoad1{*this, "linFrontLoad1", 2280, 3840, 2280, 4080};
    platform::Line linFrontLoad2{*this, "linFrontLoad2", 2400, 3840, 2400, 4080};
    platform::Line linFrontLoad3{*this, "linFrontLoad3", 2520, 3840, 2520, 4080};
    platform::Line linFrontLoad4{*this, "linFrontLoad4", 2640, 3840, 2640, 4080};
    platform::Line linFrontLoad5{*this, "linFrontLoad5", 2760, 3840, 2760, 4080};
    platform::Line linFrontLoad6{*this, "linFrontLoad6", 2880, 3840, 2880, 4080};
    platform::Line linFrontLoad7{*this, "linFrontLoad7", 3000, 3840, 3000, 4080};
    platform::Line linFrontLoad8{*this, "linFrontLoad8", 3120, 3840, 3120, 4080};
    platform::Line linFrontLoad9{*this, "linFrontLoad9", 3240, 3840, 3240, 4080};
    platform::Line linFrontLoad10{*this, "linFrontLoad10", 3360, 3840, 3360, 4080};
    platform::Line linFrontLoad11{*this, "linFrontLoad11", 3480, 3840, 3480, 4080};
    platform::Line linFrontLoad12{*this, "linFrontLoad12", 3600, 3840, 3600, 4080};
    platform::Line linFrontLoad13{*this, "linFrontLoad13", 3720, 3840, 3720, 4080};
    // Back ground surface and back surcharge symbol, placed for the backfill's slope on activation.
    platform::Line linBackGround{*this, "linBackGround", 4210, 2470, 6200, 2470};
    platform::Line linBackLoadTop{*this, "linBackLoadTop", 4210, 2230, 5790, 2230};
    platform::Line linBackLoad0{*this, "linBackLoad0", 4210, 2470, 4210, 2230};
    platform::Line linBackLoad1{*this, "linBackLoad1", 4330, 2470, 4330, 2230};
    platform::Line linBackLoad2{*this, "linBackLoad2", 4450, 2470, 4450, 2230};
    platform::Line linBackLoad3{*this, "linBackLoad3", 4570, 2470, 4570, 2230};
    platform::Line linBackLoad4{*this, "linBackLoad4", 4690, 2470, 4690, 2230};
    platform::Line linBackLoad5{*this, "linBackLoad5", 4810, 2470, 4810, 2230};
    platform::Line linBackLoad6{*this, "linBackLoad6", 4930, 2470, 4930, 2230};
    platform::Line linBackLoad7{*this, "linBackLoad7", 5050, 2470, 5050, 2230};
    platform::Line linBackLoad8{*this, "linBackLoad8", 5170, 2470, 5170, 2230};
    platform::Line linBackLoad9{*this, "linBackLoad9", 5290, 2470, 5290, 2230};
    platform::Line linBackLoad10{*this, "linBackLoad10", 5410, 2470, 5410, 2230};
    platform::Line linBackLoad11{*this, "linBackLoad11", 5530, 2470, 5530, 2230};
    platform::Line linBackLoad12{*this, "linBackLoad12", 5650, 2470, 5650, 2230};
    platform::Line linBackLoad13{*this, "linBackLoad13", 5770, 2470, 5770, 2230};
    // Line of action of the resultant and the names under the base.
    platform::Line linResultant{*this, "linResultant", 4440, 5100, 5160, 2760};
    platform::Label lblResultant{*this, "lblResultant", {5040, 2520, 1200, 195}, "合力の作用線"};
    platform::Label lblHalfBase{*this, "lblHalfBase", {3960, 5460, 375, 195}, "B/2"};
    platform::Label lblEccentricity{*this, "lblEccentricity", {4440, 5460, 255, 195}, "ｅ"};
    platform::Label lblResultantPos{*this, "lblResultantPos", {3120, 5460, 255, 195}, "d"};
    platform::Label lblBaseWidth{*this, "lblBaseWidth", {4020, 5700, 255, 195}, "B"};
    // Thin dimension lines under the base: the bottom chain with its ends, and the base width.
    platform::Line linDimToeEnd{*this, "linDimToeEnd", 2340, 4980, 2340, 5820};
    platform::Line linDimStemFront{*this, "linDimStemFront", 3720, 4980, 3720, 5160};
    platform::Line linDimStemBack{*this, "linDimStemBack", 4320, 4980, 4320, 5160};
    platform::Line linDimHeelEnd{*this, "linDimHeelEnd", 5760, 4980, 5760, 5820};
    platform::Line linDimChain{*this, "linDimChain", 2340, 5100, 5760, 5100};
    platform::Line linDimBase{*this, "linDimBase", 2340, 5760, 5760, 5760};
    platform::Label lblBackfill{*this, "lblBackfill", {4800, 3600, 615, 195}, "背面土"};
    platform::Label lblFrontSoil{*this, "lblFrontSoil", {1200, 4200, 615, 195}, "前面土"};

    // Boxes on the sketch, each with its unit label right of it.
    platform::TextBox Text5{*this, "Text5", {360, 2340, 555, 270}};
    platform::Label lblUnit5{*this, "lblUnit5", {945, 2385, 300, 195}, " m"};
    platform::TextBox text3{*this, "text3", {360, 3120, 555, 270}};
    platform::Label lblUnit3{*this, "lblUnit3", {945, 3165, 300, 195}, " m"};
    platform::TextBox text4{*this, "text4", {360, 4320, 555, 270}};
    platform::Label lblUnit4{*this, "lblUnit4", {945, 4365, 300, 195}, " m"};
    platform::TextBox Text14{*this, "Text14", {3000, 1560, 555, 270}};
    platform::Label lblUnit14{*this, "lblUnit14", {3585, 1605, 300, 195}, " m"};
    platform::TextBox Text10{*this, "Text10", {3900, 1560, 555, 270}};
    platform::Label lblUnit10{*this, "lblUnit10", {4485, 1605, 300, 195}, " m"};
    platform::TextBox Text16{*this, "Text16", {4320, 3360, 555, 270}};
    platform::Label lblUnit16{*this, "lblUnit16", {4905, 3405, 300, 195}, " m"};
    platform::TextBox Text17{*this, "Text17", {5040, 4080, 555, 270}};
    platform::Label lblUnit17{*this, "lblUnit17", {5625, 4125, 300, 195}, " m"};
    platform::TextBox Text6{*this, "Text6", {4080, 4560, 555, 270}};
    platform::Label lblUnit6{*this, "lblUnit6", {4665, 4605, 300, 195}, " m"};
    platform::TextBox Text9{*this, "Text9", {1200, 4620, 555, 270}};
    platform::Label lblUnit9{*this, "lblUnit9", {1785, 4665, 300, 195}, " m"};
    platform::TextBox Text7{*this, "Text7", {6240, 4620, 555, 270}};
    platform::Label lblUnit7{*this, "lblUnit7", {6825, 4665, 300, 195}, " m"};
    platform::TextBox Text13{*this, "Text13", {2640, 5160, 555, 270}};
    platform::Label lblUnit13{*this, "lblUnit13", {3225, 5205, 300, 195}, " m"};
    platform::TextBox Text11{*this, "Text11", {3750, 5160, 555, 270}};
    platform::Label lblUnit11{*this, "lblUnit11", {4335, 5205, 300, 195}, " m"};
    platform::TextBox Text12{*this, "Text12", {4740, 5160, 555, 270}};
    platform::Label lblUnit12{*this, "lblUnit12", {5325, 5205, 300, 195}, " m"};
    platform::Label lblFrontLoad{*this, "lblFrontLoad", {2580, 3300, 735, 195}, "上載荷重"};
    platform::TextBox Text19{*this, "Text19", {2580, 3540, 555, 270}};
    platform::Label lblUnit19{*this, "lblUnit19", {3165, 3585, 495, 195}, "kNm2"};
    platform::Label lblBackLoad{*this, "lblBackLoad", {5880, 1980, 735, 195}, "上載荷重"};
    platform::TextBox Text18{*this, "Text18", {5880, 2220, 555, 270}};
    platform::Label lblUnit18{*this, "lblUnit18", {6465, 2265, 615, 195}, "kN/m2"};

    // Fence: its check box and the sketch shown while it is ticked.
    platform::CheckBox chk_F{*this, "chk_F", {360, 1680, 1515, 240}, "フェンス有り"};
    platform::TextBox Text15{*this, "Text15", {360, 1980, 555, 315}};
    platform::Label Label53{*this, "Label53", {945, 2040, 300, 195}, " m"};
    platform::Line Line36{*this, "Line36", 4020, 2400, 4020, 1980};
    platform::Line Line42{*this, "Line42", 4020, 1980, 4560, 1980};
    platform::Line Line46{*this, "Line46", 4020, 1980, 4200, 1920};
    platform::Line Line51{*this, "Line51", 1080, 2400, 1080, 1980};
    platform::Line Line52{*this, "Line52", 2580, 1980, 1080, 1980};
    platform::Label Label54{*this, "Label54", {4620, 1920, 615, 195}, "1kN/m"};

    platform::Frame Frame2{*this, "Frame2", {300, 5220, 1815, 975}, "前面土の荷重"};
    platform::OptionButton opt3{Frame2, "opt3", {120, 300, 1575, 255}, "計算に含む"};
    platform::OptionButton opt4{Frame2, "opt4", {120, 600, 1575, 255}, "計算に含まない"};
    platform::Frame Frame3{*this, "Frame3", {6000, 5280, 1575, 555}, "突起"};
    platform::OptionButton opt5{Frame3, "opt5", {120, 270, 615, 255}, "無し"};
    platform::OptionButton opt6{Frame3, "opt6", {840, 270, 615, 255}, "有り"};
    platform::CommandButton cmd5{*this, "cmd5", {6000, 5820, 1575, 375}, "突起の計算"};
    platform::CommandButton cmd6{*this, "cmd6", {360, 6420, 2535, 315}, "背面上載荷重の土圧について"};
    platform::CheckBox chk1{
        *this, "chk1", {3000, 6480, 4095, 195}, "上載荷重から５kN/m2を差し引いて算定する。"};

    // ---- results panel
    platform::Line linPanelTop{*this, "linPanelTop", 7860, 540, 10920, 540};
    platform::Line linPanelLeft{*this, "linPanelLeft", 7860, 540, 7860, 6360};
    platform::Line linPanelRight{*this, "linPanelRight", 10905, 540, 10905, 6360};
    platform::Line linPanelBottom{*this, "linPanelBottom", 7860, 6360, 10920, 6360};
    platform::Line linPanel960{*this, "linPanel960", 7860, 960, 10920, 960};
    platform::Line linPanel2040{*this, "linPanel2040", 7860, 2040, 10920, 2040};
    platform::Line linPanel3000{*this, "linPanel3000", 7860, 3000, 10920, 3000};
    platform::Line linPanel4260{*this, "linPanel4260", 7860, 4260, 10920, 4260};
    platform::Label Label24{*this, "Label24", {7860, 660, 3060, 240}, "安 定 性 の 検 討"};
    platform::Label Label25{*this, "Label25", {8040, 1080, 1800, 240}, "転倒に対して"};
    platform::Label Label26{*this, "Label26", {7980, 1380, 675, 255}};
    platform::Label Label27{*this, "Label27", {8700, 1380, 735, 255}};
    platform::Label Label28{*this, "Label28", {9480, 1380, 1215, 255}};
    platform::Label Label50{*this, "Label50", {7980, 1740, 675, 255}};
    platform::Label Label51{*this, "Label51", {8700, 1740, 735, 255}};
    platform::Label Label52{*this, "Label52", {9480, 1740, 1215, 255}};
    platform::Label Label29{*this, "Label29", {7980, 2100, 1800, 240}, "支持力に対して"};
    platform::Label Label30{*this, "Label30", {7980, 2400, 855, 255}};
    platform::Label Label31{*this, "Label31", {8820, 2400, 1095, 255}};
    platform::Label Label32{*this, "Label32", {9900, 2400, 675, 255}};
    platform::Label Label33{*this, "Label33", {8040, 2700, 195, 255}};
    platform::Label Label34{*this, "Label34", {8220, 2700, 1095, 255}};
    platform::Label Label35{*this, "Label35", {9300, 2700, 675, 255}};
    platform::Label Label36{*this, "Label36", {9960, 2700, 615, 255}};
    platform::Label Label37{*this, "Label37", {7980, 3060, 1800, 240}, "滑動に対して"};
    platform::Label Label38{*this, "Label38", {8100, 3360, 375, 255}};
    platform::Label Label39{*this, "Label39", {8460, 3360, 795, 255}};
    platform::Label Label40{*this, "Label40", {9300, 3360, 1335, 255}};
    platform::Label Label49{*this, "Label49", {7980, 3720, 1800, 180}, "突起の無い状態で"};
    // On the row of its value, under the heading rather than over it.
    platform::Label Label46{*this, "Label46", {8100, 3900, 375, 255}};
    platform::Label Label47{*this, "Label47", {8460, 3900, 795, 255}};
    platform::Label Label48{*this, "Label48", {9300, 3900, 1335, 255}};
    platform::Frame Frame1{*this, "Frame1", {8100, 4380, 2595, 915}, "土圧の鉛直成分"};
    platform::Label Label19{Frame1, "Label19", {180, 300, 1815, 195}, "安定モーメントに"};
    platform::OptionButton opt1{Frame1, "opt1", {120, 600, 1035, 255}, "参入する"};
    platform::OptionButton opt2{Frame1, "opt2", {1200, 600, 1275, 255}, "参入しない"};
    platform::CommandButton cmd4{*this, "cmd4", {8520, 5400, 1755, 375}, "安定性の検討方法"};
    platform::CommandButton cmd3{*this, "cmd3", {8700, 5880, 1455, 375}, "安定性の検討"};

    // ---- navigation
    platform::CommandButton cmd2{*this, "cmd2", {8040, 6480, 1290, 375}, "< 設計条件"};
    platform::CommandButton cmd1{*this, "cmd1", {9480, 6480, 1290, 375}, "断面計算 >"};

    // The checks of the commands, in their order: the first input each refuses, with nothing
    // touched. "安定性の検討" (after it has stored the five dimensions its table reads) and
    // "突起の計算" and "断面計算 >" (which reads no box: it asks for a finished check).
    std::optional<platform::Refusal> stabilityCheckRefusal();
    std::optional<platform::Refusal> keyCalculationRefusal();
    std::optional<platform::Refusal> sectionHandOverRefusal();
    // The five dimensions "安定性の検討" stores before its checks: the heel and toe lengths and end
    // thicknesses and the back surcharge, read as the calculation reads them.
    void storeCheckedDimensions();
    // B as the boxes give it now: the stem's bottom width, the toe and the heel.
    float baseWidthOfBoxes() const;
    // The 5 kN/m2 deduction belongs to a KA typed on the conditions screen: offered with it, unticked
    // and withdrawn with a computed one. As "寸法の入力 >" leaves it.
    void deductionFollowsKa(bool kaTyped, bool kaComputed);
    // "寸法の入力 >": shown as it was left, primed from the design conditions' KA (typed or
    // computed); it neither runs the stability check nor withdraws anything.
    void takeOverFromConditions(bool kaTyped, bool kaComputed);

    // Runs the stability calculation and shows its verdicts; asks for the key when a key is chosen
    // without its data. A run that fails shows no verdict and offers nothing to save or print.
    void GamenHyouji();
    // The ground-reaction schematic of the last run on the key dialog of either standard.
    void Ouryoku_T();
    void Ouryoku_D();

    // The stability calculation: reads this screen, the key dialog of the chosen standard, the
    // design conditions and the check-method dialogs, and writes WallGeometry and StabilityResults.
    // A run that fails part-way leaves no finished check and lets the CalcError travel on.
    void DANMEM_1();

    // The stability-check page on `target`, printed by the check methods of this screen and the
    // check-method dialogs as they stand (a dialog not loaded reads as it was designed). Expects the
    // records of a stability run; a quantity it cannot form throws platform::CalcError to its caller.
    void KENTOU(platform::ReportTarget& target);

    // Hides the stability verdicts and clears the finished check after an input of it changed.
    void Hihyouji_1();
    // Withdraws the save, preview and print buttons after an input their results depend on changed:
    // the toolbar, like the File menu, offers what the results now allow.
    void Hihyouji_2();
    // Hides the stability verdicts but keeps the finished check (the shear key was switched).
    void Hihyouji_3();

    // The pages of the wall chapter on `target`, by the choices the screens hold now: the wall
    // figure and the self-weight table of one page, and the earth-pressure page.
    void KEIJYOU(platform::ReportTarget& target);
    void JIJYUU(platform::ReportTarget& target);
    void Doatu(platform::ReportTarget& target);

    void Form_Load() override;
    void Form_Activate() override;

    // The rows of the input boxes, for the project file.
    const platform::BoxRules& boxes() const { return boxRules_; }
    // The front soil, the deduction of 5 kN/m2 and the fence, as the options and check boxes hold them.
    WallOptions wallOptions() const;

    HANDLER(cmd2, Click);
    // "断面計算 >": the section screen shown for the wall and the conditions of the last check.
    HANDLER(cmd1, Click);
    HANDLER(cmd3, Click);
    HANDLER(cmd4, Click);
    HANDLER(cmd5, Click);
    HANDLER(cmd6, Click);
    HANDLER(chk_F, Click);
    HANDLER(chk1, Click);
    // The vertical-component and front-soil options.
    SHARED_HANDLER(opt, Click, &opt1, &opt2, &opt3, &opt4);
    HANDLER(opt5, Click);
    HANDLER(opt6, Click);

    // ---- Input boxes: what a box does of its own; the rest is its row in boxRules_.
    // A click into the toe length applies the toe-frame rule, clearing the front-soil choice.
    HANDLER(Text13, Click);
    // Without a toe the chain passes its end thickness (and the front surcharge) by.
    HANDLER(Text13, KeyPress);
    HANDLER(Text18, KeyPress);
    // A box of a pair left empty or at "0" sets its partner to "0".
    HANDLER(Text12, LostFocus);
    HANDLER(Text7, LostFocus);
    HANDLER(Text16, LostFocus);
    HANDLER(Text17, LostFocus);
    HANDLER(Text13, LostFocus);
    HANDLER(Text9, LostFocus);

private:
    static constexpr const char* kDimensionMissing = "寸法を入力してください。";
    static constexpr const char* kSurchargeMissing = "上載荷重を入力してください。";

    void drawBackGround();
    void showFence(bool on);
    // The withdrawal of every result an input of the stability calculation feeds.
    void withdrawResults();
    // The key switched on or off: the verdicts go but the finished check stays (the check without key
    // holds either way); the save, preview and print buttons and the section design go.
    void withdrawForKeyChoice();
    // Whether a run reads the five dimensions "安定性の検討" stores before its checks, or takes them
    // as stored.
    enum class CheckedDimensions { read, stored };
    // Each command reads the check-method dialogs once and hands their criteria on.
    CheckMethods readCheckMethods() const;
    std::optional<platform::Refusal> stabilityCheckRefusal(const CheckMethods& methods);
    void GamenHyouji(const CheckMethods& methods, CheckedDimensions dimensions);
    // The check-method choices of the case, in the order of the stability command.
    std::optional<platform::Refusal> checkMethodRefusal(const CheckMethods& methods);
    // The signs and ranges of the dimensions.
    std::optional<platform::Refusal> rangesRefusal();
    // The verdicts of the last run on the panel; with a key chosen but not yet calculated, the key
    // dialog instead.
    void writeVerdicts(const CheckMethods& methods);
    void writeOverturning();
    void writeBearing();
    void writeSliding(const CheckMethods& methods);
    // Whether the key's dialog lacks what its "計算" takes: then it is shown, and no verdict.
    bool askForKey();
    void writeKeySliding();
    // The key dialog of the standard, with its guides and schematic, shown modally.
    void showKeyDialog();

    void setDesignTimeState();
    // DANMEM_1 on the criteria read.
    void runStability(const CheckMethods& methods, CheckedDimensions dimensions);
    void readBoxes(CheckedDimensions dimensions);
    // A box of the wall as the calculation stores it; a number no field holds is named by its
    // quantity.
    float readDimension(const platform::TextBox& box) const;
    // The five boxes storeCheckedDimensions stores, in its order.
    std::array<const platform::TextBox*, 5> checkedDimensions() const {
        return {&Text7, &Text9, &Text12, &Text13, &Text18};
    }
    void readKeyBoxes();
    platform::BoxRules boxTable();
    EngineChoices readChoices(const CheckMethods& methods) const;
    StabilityReportChoices reportChoices() const;

    // The front-soil frame follows whether the text names a toe; a click also clears the choice.
    void toeFrameRule(const platform::TextBox& box, bool clearChoice);
    void enterPastToe(int& keyAscii, platform::Control& next, platform::Control& withoutToe);

    app::Workspace& app_;

    // A row per input box, in tab order: what it does (a click selects the text, then the box
    // withdraws every result its value feeds; so does every key), what the checks ask of it, the
    // field a run stores it in and its line in the project file.
    platform::BoxRules boxRules_;
};

}  // namespace stability
