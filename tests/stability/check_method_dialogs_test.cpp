// The check-method dialogs driven headless as an engineer drives them, and the procedures that
// withdraw the verdicts of the dimensions screen.

#include <gtest/gtest.h>

#include "app/mdi_form1.h"
#include "platform/input.h"
#include "support/stability_wall.h"

namespace {

using platform::input::click;
using stabilitytest::Project;

constexpr const char* kErrorTitle = "エラーメッセージ";

// A project with a finished stability check on view: verdict rows shown, save, preview and print on.
struct CheckedProject : Project {
    CheckedProject() {
        residentialLand();
        app.design.concreteUnitWeight = 40;
        app.design.baseFrictionCoefficient = 0.6f;
        type({"1.5", "0.5", "0.5", "0.5", "0", "0.5", "1.5", "0.5", "0.5", "1", "0.5", "0", "0", "0", "0",
              "12.5"});
        click(form4.chk_F);
        click(form4.opt1);
        click(form4.opt4);
        EXPECT_TRUE(run());
        for (platform::Label* l : verdicts()) {
            l->setCaption("x");
            l->setVisible(true);
        }
        ui.clearLog();
    }

    std::vector<platform::Label*> verdicts() {
        auto& f = form4;
        return {&f.Label26, &f.Label27, &f.Label28, &f.Label30, &f.Label31, &f.Label32, &f.Label33,
                &f.Label34, &f.Label35, &f.Label36, &f.Label38, &f.Label39, &f.Label40, &f.Label46,
                &f.Label47, &f.Label48, &f.Label49, &f.Label50, &f.Label51, &f.Label52};
    }
    bool verdictsHidden() {
        for (platform::Label* l : verdicts()) {
            if (l->visible()) return false;
        }
        return true;
    }
    // The toolbar's preview and print, which follow the stability check as the File menu does.
    bool previewOffered() {
        const auto& toolbar = app.mdi().Toolbar1;
        return toolbar.button(app::kToolbarPreview).enabled && toolbar.button(app::kToolbarPrint).enabled;
    }

    // Opens a dialog as the screen's button does: it stays up until OK or Cancel hides it.
    template <class F>
    F& open() {
        auto& dialog = app.form<F>();
        dialog.showModal();
        return dialog;
    }

    std::vector<std::string> messages() {
        std::vector<std::string> texts;
        for (const auto& m : ui.messages()) {
            EXPECT_EQ(m.style, 256);
            EXPECT_EQ(m.title, std::optional<std::string>(kErrorTitle));
            texts.push_back(m.text);
        }
        ui.clearLog();
        return texts;
    }
};

TEST(ResultInvalidation, Hihyouji1HidesEveryVerdictAndClearsTheCheck) {
    CheckedProject p;
    p.form4.Hihyouji_1();
    EXPECT_TRUE(p.verdictsHidden());
    EXPECT_EQ(p.form4.Label50.caption(), "");
    EXPECT_EQ(p.form4.Label28.caption(), "x");  // hidden rows keep their caption
    EXPECT_TRUE(p.form4.Label25.visible());     // the headings stay
    EXPECT_FALSE(p.app.stabilityCheckDone());
    EXPECT_TRUE(p.previewOffered()) << "the procedure itself leaves the toolbar";
}

TEST(ResultInvalidation, Hihyouji3KeepsTheCheck) {
    CheckedProject p;
    p.form4.Hihyouji_3();
    EXPECT_TRUE(p.verdictsHidden());
    EXPECT_EQ(p.form4.Label52.caption(), "");
    EXPECT_TRUE(p.app.stabilityCheckDone());
}

// The toolbar offers what the results allow, as the File menu does: the check stands, the section
// is not calculated.
TEST(ResultInvalidation, Hihyouji2SetsTheToolbarOnly) {
    CheckedProject p;
    auto& toolbar = p.app.mdi().Toolbar1;
    toolbar.setButtonEnabled(app::kToolbarSave, true);
    toolbar.setButtonEnabled(app::kToolbarPreview, false);
    p.form4.Hihyouji_2();
    EXPECT_FALSE(toolbar.button(app::kToolbarSave).enabled);
    EXPECT_TRUE(toolbar.button(app::kToolbarPreview).enabled);
    EXPECT_TRUE(toolbar.button(app::kToolbarPrint).enabled);
    EXPECT_TRUE(toolbar.button(app::kToolbarNew).enabled);
    EXPECT_TRUE(toolbar.button(app::kToolbarOpen).enabled);
    EXPECT_FALSE(p.verdictsHidden());
    EXPECT_TRUE(p.app.stabilityCheckDone());
}

// Every criterion withdraws the verdicts judged by the old one, and with the check the preview and
// print it allowed.
TEST(CheckMethodDialogs, EveryOptionWithdrawsTheVerdicts) {
    using Option14 = platform::OptionButton stability::Form14::*;
    using Option21 = platform::OptionButton stability::Form21::*;
    for (Option14 opt : {&stability::Form14::opt1, &stability::Form14::opt2, &stability::Form14::opt3,
                         &stability::Form14::opt4, &stability::Form14::opt5, &stability::Form14::opt6}) {
        CheckedProject p;
        click(p.open<stability::Form14>().*opt);
        EXPECT_TRUE(p.verdictsHidden()) << (p.form14().*opt).name();
        EXPECT_FALSE(p.app.stabilityCheckDone());
        EXPECT_FALSE(p.previewOffered());
    }
    for (Option21 opt : {&stability::Form21::opt1, &stability::Form21::opt2, &stability::Form21::opt3,
                         &stability::Form21::opt4, &stability::Form21::opt5, &stability::Form21::opt6,
                         &stability::Form21::opt7, &stability::Form21::opt8, &stability::Form21::opt9,
                         &stability::Form21::opt10}) {
        CheckedProject p;
        click(p.open<stability::Form21>().*opt);
        EXPECT_TRUE(p.verdictsHidden()) << (p.form21().*opt).name();
        EXPECT_FALSE(p.app.stabilityCheckDone());
        EXPECT_FALSE(p.previewOffered());
    }
}

TEST(CheckMethodDialogs, InitialState) {
    Project p;
    auto& f14 = p.form14();
    auto& f21 = p.form21();
    for (auto* opt :
         {&f14.opt1, &f14.opt2, &f14.opt3, &f14.opt4, &f14.opt5, &f14.opt6, &f21.opt1, &f21.opt2, &f21.opt3,
          &f21.opt4, &f21.opt5, &f21.opt6, &f21.opt7, &f21.opt8, &f21.opt9, &f21.opt10}) {
        EXPECT_FALSE(opt->value()) << opt->name();
        EXPECT_TRUE(opt->enabled()) << opt->name();
    }
    EXPECT_EQ(f21.chk1.value(), 0);
    for (platform::Control* c :
         std::initializer_list<platform::Control*>{&f21.chk1, &f21.lbl2, &f21.txt1, &f21.lbl3}) {
        EXPECT_FALSE(c->enabled()) << c->name();
    }
    EXPECT_EQ(f21.txt1.text(), "");
    EXPECT_EQ(f14.caption(), "クレタム");
    EXPECT_EQ(f14.opt4.caption(), "偏心の控除をする　　A'=底盤巾-(2×偏心距離)");
    EXPECT_EQ(f21.opt8.caption(), "偏心の控除をしない   B=底盤巾(浮き上がりが生じる部分を控除)");
    // opt7 and opt8 are a group of their own beside the sliding criteria.
    f21.opt5.setValue(true);
    f21.opt8.setValue(true);
    EXPECT_TRUE(f21.opt5.value());
}

TEST(CheckMethodDialogs, Form14OkChecksTheOverturningAndWidthChoices) {
    CheckedProject p;
    auto& f14 = p.open<stability::Form14>();
    click(f14.cmd1);
    EXPECT_EQ(p.messages(), std::vector<std::string>{"転倒に対する検討方法をチェックして下さい。"});
    EXPECT_TRUE(f14.visible());

    click(f14.opt2);
    p.app.design.foundationCohesion = 5;
    click(f14.cmd1);
    EXPECT_EQ(p.messages(),
              std::vector<std::string>{"底版の有効載荷面積に対する検討方法をチェックして下さい。"});
    EXPECT_TRUE(f14.visible());

    // Judged on its value even while disabled.
    f14.opt5.setValue(true);
    f14.opt5.setEnabled(false);
    click(f14.cmd1);
    EXPECT_TRUE(p.messages().empty());
    EXPECT_FALSE(f14.visible());
    EXPECT_TRUE(p.form4.cmd3.hasFocus());
}

TEST(CheckMethodDialogs, Form14OkWithoutCohesionLooksAtNoWidthChoice) {
    CheckedProject p;
    auto& f14 = p.open<stability::Form14>();
    click(f14.opt2);
    click(f14.cmd1);
    EXPECT_TRUE(p.messages().empty());
    EXPECT_FALSE(f14.visible());
}

TEST(CheckMethodDialogs, Form21OkChecksInOrder) {
    CheckedProject p;
    auto& f21 = p.open<stability::Form21>();
    p.app.design.foundationCohesion = 5;
    click(f21.cmd1);
    click(f21.opt10);
    click(f21.cmd1);
    click(f21.opt6);
    click(f21.cmd1);
    EXPECT_EQ(p.messages(),
              (std::vector<std::string>{"転倒に対する検討方法をチェックして下さい。",
                                        "滑動に対する検討方法をチェックして下さい。",
                                        "底版の有効載荷面積に対する検討方法をチェックして下さい。"}));
    click(f21.opt7);
    f21.chk1.setEnabled(true);
    click(f21.chk1);
    p.app.geometry.surchargeInertiaHeight = 1.5f;
    click(f21.cmd1);
    EXPECT_EQ(p.messages(), std::vector<std::string>{"上載荷重の慣性力の作用位置を入力して下さい。"});
    EXPECT_TRUE(f21.txt1.hasFocus());
    EXPECT_EQ(p.app.geometry.surchargeInertiaHeight, 1.5f);
    EXPECT_TRUE(f21.visible());

    platform::input::type(f21.txt1, "2.75");
    click(f21.cmd1);
    EXPECT_TRUE(p.messages().empty());
    EXPECT_EQ(p.app.geometry.surchargeInertiaHeight, 2.75f);
    EXPECT_FALSE(f21.visible());
    EXPECT_TRUE(p.form4.cmd3.hasFocus());
}

TEST(CheckMethodDialogs, Form21OkStoresTheHeightAsRead) {
    CheckedProject p;
    auto& f21 = p.open<stability::Form21>();
    click(f21.opt1);
    click(f21.opt5);
    f21.chk1.setEnabled(true);
    click(f21.chk1);
    platform::input::type(f21.txt1, " 3 ");
    click(f21.cmd1);
    EXPECT_TRUE(p.messages().empty());
    EXPECT_EQ(p.app.geometry.surchargeInertiaHeight, 3);

    // Cleared box: the height box is emptied and disabled; a later OK stores 0 all the same.
    p.app.geometry.surchargeInertiaHeight = 4;
    f21.showModal();
    click(f21.chk1);
    EXPECT_EQ(f21.txt1.text(), "");
    EXPECT_FALSE(f21.txt1.enabled());
    EXPECT_FALSE(f21.lbl2.enabled());
    EXPECT_FALSE(f21.lbl3.enabled());
    click(f21.cmd1);
    EXPECT_EQ(p.app.geometry.surchargeInertiaHeight, 0);
}

TEST(CheckMethodDialogs, Form21CancelKeepsTheEditsButStoresNothing) {
    CheckedProject p;
    p.app.geometry.surchargeInertiaHeight = 1;
    auto& f21 = p.open<stability::Form21>();
    f21.chk1.setEnabled(true);
    click(f21.chk1);
    platform::input::type(f21.txt1, "2.5");
    click(f21.cmd2);
    EXPECT_FALSE(f21.visible());
    EXPECT_TRUE(p.form4.cmd3.hasFocus());
    EXPECT_EQ(f21.chk1.value(), 1);
    EXPECT_EQ(f21.txt1.text(), "2.5");
    EXPECT_EQ(p.app.geometry.surchargeInertiaHeight, 1);
    EXPECT_TRUE(p.messages().empty());
}

TEST(CheckMethodDialogs, Form21HeightBoxWithdrawsOnClickAndEveryKey) {
    CheckedProject p;
    auto& f21 = p.open<stability::Form21>();
    f21.chk1.setEnabled(true);
    f21.chk1.setValue(1);  // from code, as the dimensions screen does: the same reaction
    EXPECT_TRUE(f21.txt1.enabled());
    EXPECT_FALSE(p.app.stabilityCheckDone());

    ASSERT_TRUE(p.run());
    f21.txt1.setText("12.75");
    click(f21.txt1);
    EXPECT_EQ(f21.txt1.selLength(), 5);
    EXPECT_FALSE(p.app.stabilityCheckDone());

    ASSERT_TRUE(p.run());
    platform::input::key(f21.txt1, '9');
    EXPECT_FALSE(p.app.stabilityCheckDone());

    // Enter: swallowed, the focus goes to OK without any check, and the verdicts go as well.
    ASSERT_TRUE(p.run());
    const std::string before = f21.txt1.text();
    platform::input::key(f21.txt1, platform::input::kEnter);
    EXPECT_EQ(f21.txt1.text(), before);
    EXPECT_TRUE(f21.cmd1.hasFocus());
    EXPECT_FALSE(p.app.stabilityCheckDone());
    EXPECT_TRUE(f21.visible());
    EXPECT_TRUE(p.messages().empty());

    // Double click: the caret at 10, the rest selected.
    f21.txt1.setText("123456789012");
    platform::input::doubleClick(f21.txt1);
    EXPECT_EQ(f21.txt1.selStart(), 10);
    EXPECT_EQ(f21.txt1.selLength(), 2);
}

TEST(CheckMethodDialogs, NewProjectUnloadsBothDialogs) {
    // A seismic choice of the last project must not steer the sliding check of the next one.
    CheckedProject p;
    p.form21().opt8.setValue(true);
    p.form14().opt4.setValue(true);
    p.ui.answers.push_back(platform::kOk);  // the Close question
    p.app.mdi().FileNew();
    EXPECT_FALSE(p.app.isLoaded<stability::Form21>());
    EXPECT_FALSE(p.app.isLoaded<stability::Form14>());

    p.form21().opt8.setValue(true);
    p.ui.answers.push_back(platform::kOk);
    platform::input::menu(p.app.mdi().Men_FCls);
    EXPECT_FALSE(p.app.isLoaded<stability::Form21>());
}

}  // namespace
