#include "section/form7.h"

#include "app/application.h"
#include "app/input_screen.h"

namespace section {

Form7::Form7(app::Application& app) : platform::Form(app, "Form7", 10920, 6945), app_(app) {
    app::frameInputScreen(*this);
    const platform::Font coefficientFont{"ＭＳ 明朝", 9.75};
    Frame1.setFont(coefficientFont);
    Text7.setFont(coefficientFont);
    opt1.setFont(coefficientFont);
    opt2.setFont(coefficientFont);
    // The section KA is the program's value until the engineer takes it over.
    Text7.setBorderStyle(platform::BorderStyle::None);
    for (platform::TextBox* box : {&Text7, &Text1, &Text2, &text3, &text4, &Text5, &Text6, &Text_t1}) {
        box->setImeMode(platform::ImeMode::Off);
    }
    for (platform::Label* spacing : computedSpacingLabels()) {
        spacing->setAlignment(platform::Alignment::Center);
        spacing->setBackColor(platform::kWhite);
    }
    for (platform::Label* result : resultLabels()) result->setAlignment(platform::Alignment::Center);
}

std::array<platform::ComboBox*, 7> Form7::barCombos() {
    return {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Combo7};
}

std::array<platform::Label*, 7> Form7::computedSpacingLabels() {
    return {&Label28, &Label29, &Label30, &Label31, &Label32, &Label33, &Label34};
}

std::array<platform::Label*, 28> Form7::resultLabels() {
    return {&lbl1,  &lbl2,  &lbl3,  &lbl4,  &lbl5,  &lbl6,  &lbl_t1, &lbl7,  &lbl8,  &lbl9,
            &lbl10, &lbl11, &lbl12, &lbl_t2, &lbl13, &lbl14, &lbl15, &lbl16, &lbl17, &lbl18,
            &lbl_t3, &lbl19, &lbl20, &lbl21, &lbl22, &lbl23, &lbl24, &lbl_t4};
}

void Form7::Form_Load() { app_.state.currentScreen = app::kSectionScreen; }

void Form7::Form_Activate() { app_.state.currentScreen = app::kSectionScreen; }

void Form7::Hihyouji_3() {
    for (platform::ComboBox* bar : barCombos()) bar->setText("");
    for (platform::Label* spacing : computedSpacingLabels()) spacing->setCaption("");
    for (platform::TextBox* box : {&Text1, &Text2, &text3, &text4, &Text5, &Text6, &Text7, &Text_t1}) {
        box->setText("");
    }
    for (platform::Label* result : resultLabels()) result->setCaption("");
    opt1.setValue(false);
    opt2.setValue(false);
    cmd7.setEnabled(false);
    chk1.setEnabled(false);
    app_.state.sectionCalcDone = 0;
}

}  // namespace section
