// The section screen as the other screens use it: its creation, and the clearing of the section
// design that their inputs call.

#include <gtest/gtest.h>

#include "app/application.h"
#include "app/mdi_form1.h"
#include "platform/scripted_ui.h"
#include "section/form7.h"

namespace {

using section::Form7;

// Checks Form7 as other screens use it. Creating it makes the section screen current and leaves it
// hidden with its layout set. Hihyouji_3 empties the bars, spacing labels, boxes, results, KA
// options, cmd7, chk1's enabling and the done flag. It leaves chk1's value, each row's visibility,
// the screen's visibility and the toolbar as they were. The list helpers name the controls that
// clearing must empty, and calculated fills all of them as a finished calculation would.
std::vector<platform::Label*> resultLabels(Form7& f) {
    return {&f.lbl1,  &f.lbl2,  &f.lbl3,  &f.lbl4,   &f.lbl5,   &f.lbl6,   &f.lbl7,
            &f.lbl8,  &f.lbl9,  &f.lbl10, &f.lbl11,  &f.lbl12,  &f.lbl13,  &f.lbl14,
            &f.lbl15, &f.lbl16, &f.lbl17, &f.lbl18,  &f.lbl19,  &f.lbl20,  &f.lbl21,
            &f.lbl22, &f.lbl23, &f.lbl24, &f.lbl_t1, &f.lbl_t2, &f.lbl_t3, &f.lbl_t4};
}

std::vector<platform::ComboBox*> barCombos(Form7& f) {
    return {&f.Combo1, &f.Combo2, &f.Combo3, &f.Combo4, &f.Combo5, &f.Combo6, &f.Combo7};
}

std::vector<platform::Label*> spacingLabels(Form7& f) {
    return {&f.Label28, &f.Label29, &f.Label30, &f.Label31, &f.Label32, &f.Label33, &f.Label34};
}

std::vector<platform::TextBox*> boxes(Form7& f) {
    return {&f.Text1, &f.Text2, &f.text3, &f.text4, &f.Text5, &f.Text6, &f.Text_t1, &f.Text7};
}

// A section design as a stress calculation leaves it, with some rows hidden.
void calculated(app::Application& app, Form7& f) {
    // Each combo gets a selected item, so clearing must reset both its text and its list index.
    for (platform::ComboBox* c : barCombos(f)) {
        c->addItem("D13");
        c->setListIndex(0);
    }
    for (platform::Label* l : spacingLabels(f)) l->setCaption("250");
    for (platform::TextBox* b : boxes(f)) b->setText("200");
    for (platform::Label* l : resultLabels(f)) l->setCaption("1.234");
    f.opt1.setValue(true);
    f.chk1.setValue(1);
    // One row hidden, to show that clearing leaves the rows' visibility alone.
    f.Combo4.setVisible(false);
    // The flag is set so that clearing can be seen resetting it to 0.
    app.state.sectionCalcDone = 1;
}

TEST(SectionScreen, CreatedAsTheCurrentScreenAndHidden) {
    platform::ScriptedUi ui;
    app::Application app(ui);
    Form7& f = app.form<Form7>();
    EXPECT_EQ(app.state.currentScreen, app::kSectionScreen);
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(f.clientWidth(), 10920);
    EXPECT_EQ(f.clientHeight(), 6945);
    EXPECT_EQ(f.Text7.borderStyle(), platform::BorderStyle::none);
    EXPECT_EQ(&f.opt1.parent(), &f.Frame1);
    EXPECT_EQ(&f.opt2.parent(), &f.Frame1);
    EXPECT_TRUE(f.cmd7.enabled());
    EXPECT_TRUE(f.chk1.enabled());
    // Rows from y 1620, 360 apart.
    EXPECT_EQ(f.Combo1.top(), 1620);
    EXPECT_EQ(f.Text_t1.top(), 3780);
    EXPECT_EQ(f.lbl24.geometry(), (platform::Rect{10080, 3420, 405, 195}));
}

TEST(SectionScreen, ClearingEmptiesTheWholeDesign) {
    platform::ScriptedUi ui;
    app::Application app(ui);
    auto& toolbar = app.mdi().Toolbar1;
    Form7& f = app.form<Form7>();
    calculated(app, f);
    // After the fixture's bar choices, whose runs (without a KA) are refused and withdraw it.
    toolbar.setButtonEnabled(app::kToolbarPreview, true);
    // The screen is shown first, so clearing can be seen leaving it visible.
    f.show();
    // A second round clears an already cleared screen and must give the same state.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        f.Hihyouji_3();
        for (platform::ComboBox* c : barCombos(f)) {
            EXPECT_EQ(c->text(), "") << c->name();
            EXPECT_EQ(c->listIndex(), -1) << c->name();
        }
        for (platform::Label* l : spacingLabels(f)) EXPECT_EQ(l->caption(), "") << l->name();
        for (platform::TextBox* b : boxes(f)) EXPECT_EQ(b->text(), "") << b->name();
        for (platform::Label* l : resultLabels(f)) EXPECT_EQ(l->caption(), "") << l->name();
        EXPECT_FALSE(f.opt1.value());
        EXPECT_FALSE(f.opt2.value());
        EXPECT_FALSE(f.cmd7.enabled());
        EXPECT_FALSE(f.chk1.enabled());
        EXPECT_EQ(app.state.sectionCalcDone, 0);
        // Left alone: the single-layer choice, the rows' visibility, the screen's, the toolbar.
        EXPECT_EQ(f.chk1.value(), 1);
        EXPECT_FALSE(f.Combo4.visible());
        EXPECT_TRUE(f.visible());
        EXPECT_TRUE(toolbar.button(app::kToolbarPreview).enabled);
    }
}

TEST(SectionScreen, ClearingBeforeFirstUseCreatesTheScreenHidden) {
    platform::ScriptedUi ui;
    app::Application app(ui);
    // The flag is set before the form exists; the first app.form call creates Form7 hidden, and
    // clearing still resets the flag.
    app.state.sectionCalcDone = 1;
    app.form<Form7>().Hihyouji_3();
    EXPECT_TRUE(app.isLoaded<Form7>());
    EXPECT_FALSE(app.form<Form7>().visible());
    EXPECT_EQ(app.state.sectionCalcDone, 0);
}

}  // namespace
