#pragma once

#include <array>

#include "platform/controls.h"
#include "platform/form.h"

namespace app {
class Application;
}

namespace section {

// The section screen: the section KA, a bar kind and a design spacing at each design position, and
// the stresses judged there.
class Form7 : public platform::Form {
public:
    explicit Form7(app::Application& app);

    // ---- The section KA: the box and its two modes, a group of their own.
    platform::Frame Frame1{*this, "Frame1", {4920, 120, 5655, 675}};
    platform::TextBox Text7{Frame1, "Text7", {1800, 203, 609, 270}};
    platform::OptionButton opt1{Frame1, "opt1", {2520, 240, 195, 195}};
    platform::OptionButton opt2{Frame1, "opt2", {3840, 240, 195, 195}};

    // ---- One row per design position, A to G: the bar kind, the computed spacing, the design
    // spacing, then the concrete, steel and shear stresses and the verdict.
    // Row A.
    platform::ComboBox Combo1{*this, "Combo1", {2580, 1620, 1095, 300}};
    platform::Label Label28{*this, "Label28", {5310, 1620, 795, 195}};
    platform::TextBox Text1{*this, "Text1", {6420, 1620, 555, 270}};
    platform::Label lbl1{*this, "lbl1", {7350, 1620, 675, 195}};
    platform::Label lbl7{*this, "lbl7", {8250, 1620, 675, 195}};
    platform::Label lbl13{*this, "lbl13", {9180, 1620, 675, 195}};
    platform::Label lbl19{*this, "lbl19", {10080, 1620, 405, 195}};
    // Row B.
    platform::ComboBox Combo2{*this, "Combo2", {2580, 1980, 1095, 300}};
    platform::Label Label29{*this, "Label29", {5310, 1980, 795, 195}};
    platform::TextBox Text2{*this, "Text2", {6420, 1980, 555, 270}};
    platform::Label lbl2{*this, "lbl2", {7350, 1980, 675, 195}};
    platform::Label lbl8{*this, "lbl8", {8250, 1980, 675, 195}};
    platform::Label lbl14{*this, "lbl14", {9180, 1980, 675, 195}};
    platform::Label lbl20{*this, "lbl20", {10080, 1980, 405, 195}};
    // Row C.
    platform::ComboBox Combo3{*this, "Combo3", {2580, 2340, 1095, 300}};
    platform::Label Label30{*this, "Label30", {5310, 2340, 795, 195}};
    platform::TextBox text3{*this, "text3", {6420, 2340, 555, 270}};
    platform::Label lbl3{*this, "lbl3", {7350, 2340, 675, 195}};
    platform::Label lbl9{*this, "lbl9", {8250, 2340, 675, 195}};
    platform::Label lbl15{*this, "lbl15", {9180, 2340, 675, 195}};
    platform::Label lbl21{*this, "lbl21", {10080, 2340, 405, 195}};
    // Row D.
    platform::ComboBox Combo4{*this, "Combo4", {2580, 2700, 1095, 300}};
    platform::Label Label31{*this, "Label31", {5310, 2700, 795, 195}};
    platform::TextBox text4{*this, "text4", {6420, 2700, 555, 270}};
    platform::Label lbl4{*this, "lbl4", {7350, 2700, 675, 195}};
    platform::Label lbl10{*this, "lbl10", {8250, 2700, 675, 195}};
    platform::Label lbl16{*this, "lbl16", {9180, 2700, 675, 195}};
    platform::Label lbl22{*this, "lbl22", {10080, 2700, 405, 195}};
    // Row E.
    platform::ComboBox Combo5{*this, "Combo5", {2580, 3060, 1095, 300}};
    platform::Label Label32{*this, "Label32", {5310, 3060, 795, 195}};
    platform::TextBox Text5{*this, "Text5", {6420, 3060, 555, 270}};
    platform::Label lbl5{*this, "lbl5", {7350, 3060, 675, 195}};
    platform::Label lbl11{*this, "lbl11", {8250, 3060, 675, 195}};
    platform::Label lbl17{*this, "lbl17", {9180, 3060, 675, 195}};
    platform::Label lbl23{*this, "lbl23", {10080, 3060, 405, 195}};
    // Row F.
    platform::ComboBox Combo6{*this, "Combo6", {2580, 3420, 1095, 300}};
    platform::Label Label33{*this, "Label33", {5310, 3420, 795, 195}};
    platform::TextBox Text6{*this, "Text6", {6420, 3420, 555, 270}};
    platform::Label lbl6{*this, "lbl6", {7350, 3420, 675, 195}};
    platform::Label lbl12{*this, "lbl12", {8250, 3420, 675, 195}};
    platform::Label lbl18{*this, "lbl18", {9180, 3420, 675, 195}};
    platform::Label lbl24{*this, "lbl24", {10080, 3420, 405, 195}};
    // Row G.
    platform::ComboBox Combo7{*this, "Combo7", {2580, 3780, 1095, 300}};
    platform::Label Label34{*this, "Label34", {5310, 3780, 795, 195}};
    platform::TextBox Text_t1{*this, "Text_t1", {6420, 3780, 555, 270}};
    platform::Label lbl_t1{*this, "lbl_t1", {7350, 3780, 675, 195}};
    platform::Label lbl_t2{*this, "lbl_t2", {8250, 3780, 675, 195}};
    platform::Label lbl_t3{*this, "lbl_t3", {9180, 3780, 675, 195}};
    platform::Label lbl_t4{*this, "lbl_t4", {10080, 3780, 405, 195}};

    // ---- Command column.
    platform::CommandButton cmd7{*this, "cmd7", {9060, 5160, 1470, 375}, "略配筋図"};
    platform::CheckBox chk1{*this, "chk1", {9060, 5580, 1455, 255}, "シングル配筋"};

    // Withdraws the section design after an input it depends on changed on another screen: no bar,
    // spacing, section KA or result left, no KA mode, no drawing, and the section calculation undone.
    void Hihyouji_3();

    void Form_Load() override;
    void Form_Activate() override;

private:
    std::array<platform::ComboBox*, 7> barCombos();
    std::array<platform::Label*, 7> computedSpacingLabels();
    // The stresses and verdicts quantity by quantity, each from A to F and then G.
    std::array<platform::Label*, 28> resultLabels();

    app::Application& app_;
};

}  // namespace section
