// The seismic-coefficient dialog: its coefficients, its checks, what OK withdraws and what Cancel
// keeps, and its configuration for the design standard.

#include <gtest/gtest.h>

#include "app/mdi_form1.h"
#include "support/conditions_screen.h"

namespace {

using conditions::Form25;
using conditionstest::Screen;
using platform::input::click;

TEST(SeismicDialog, CreatedEmptyWithTheZonesHidden) {
    Screen s;
    Form25& d = s.dialog();
    EXPECT_EQ(d.caption(), "クレタム");
    EXPECT_FALSE(d.mdiChild());
    EXPECT_FALSE(d.loadMethod().has_value());
    for (const platform::OptionButton* o : {&d.opt_A, &d.opt_B, &d.opt_C}) EXPECT_FALSE(o->value());
    EXPECT_FALSE(d.frm1.visible());
    EXPECT_EQ(d.Label7.caption(), "設計水平震度　Kh=");
    EXPECT_EQ(d.Text1.text(), "");
    EXPECT_EQ(d.Text2.text(), "");
}

TEST(SeismicDialog, ResidentialKhAsTyped) {
    Screen s;
    click(s.form3.opt_T);
    s.seismicCase();
    s.seismicCoefficients(&Form25::opt_K1, "0.25", "0.1");
    EXPECT_FLOAT_EQ(s.design().horizontalSeismicCoefficient, 0.25f);
    EXPECT_FLOAT_EQ(s.design().verticalSeismicCoefficient, 0.1f);
    EXPECT_FALSE(s.design().baseHorizontalSeismicCoefficient.has_value());
    EXPECT_FALSE(s.design().regionalCorrectionFactor.has_value());
    EXPECT_FALSE(s.dialog().visible());
}

TEST(SeismicDialog, RoadKhIsZoneFactorTimesKho) {
    struct Row {
        platform::OptionButton Form25::*zone;
        double cz;
        float kh;
    };
    for (const Row& r :
         {Row{&Form25::opt_A, 1, 0.2f}, Row{&Form25::opt_B, 0.85, 0.17f}, Row{&Form25::opt_C, 0.70, 0.14f}}) {
        SCOPED_TRACE(r.cz);
        Screen s;
        click(s.form3.opt_D);
        s.seismicCase();
        s.seismicCoefficients(&Form25::opt_D1, "0.2", "0", r.zone);
        EXPECT_TRUE(s.ui.messages().empty());
        EXPECT_EQ(s.design().regionalCorrectionFactor, std::optional<double>(r.cz));
        EXPECT_EQ(s.design().baseHorizontalSeismicCoefficient, std::optional<double>(0.2));
        EXPECT_FLOAT_EQ(s.design().horizontalSeismicCoefficient, r.kh);
    }
}

TEST(SeismicDialog, OkChecksInOrder) {
    struct Row {
        const char* what;
        bool road;
        bool method;
        const char* kh;
        const char* kv;
        const char* message;
        const char* focus;
    };
    for (const Row& r :
         {Row{"no method", false, false, "0.2", "0", "地震時水平荷重の計算方法を選択してください。",
              "opt_K1"},
          Row{"no Kh", false, true, "", "0", "水平震度を入力して下さい。", "Text1"},
          Row{"no Kv", false, true, "0.2", "", "鉛直震度を入力して下さい。", "Text2"},
          Row{"no zone", true, true, "0.2", "0", "地域別補正係数を選択して下さい。", "opt_A"}}) {
        SCOPED_TRACE(r.what);
        Screen s;
        click(r.road ? s.form3.opt_D : s.form3.opt_T);
        s.seismicCase();
        s.design().horizontalSeismicCoefficient = 0.1f;
        s.form3.Text15.setText("0.3");
        s.openSeismicDialog([&](Form25& d) {
            if (r.method) click(d.opt_K2);
            Screen::retype(d.Text1, r.kh);
            Screen::retype(d.Text2, r.kv);
            s.ui.clearLog();
            click(d.cmd1);
        });
        const auto messages = s.ui.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, r.message);
        EXPECT_EQ(messages[0].title, std::optional<std::string>("エラーメッセージ"));
        platform::Control* focused = s.app.focusedControl();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->name(), r.focus);
        // The control to fix can be seen, and the dialog stays up with nothing copied or withdrawn.
        EXPECT_TRUE(focused->isShowing());
        if (auto* box = dynamic_cast<platform::TextBox*>(focused)) {
            EXPECT_EQ(box->selStart(), 0);
            EXPECT_EQ(box->selLength(), 0);
        }
        EXPECT_TRUE(s.dialog().visible());
        EXPECT_FLOAT_EQ(s.design().horizontalSeismicCoefficient, 0.1f);
        EXPECT_EQ(s.form3.Text15.text(), "0.3");
    }
}

// OK withdraws KA; seismic earth pressure needs a computed KA, so direct input goes grey.
TEST(SeismicDialog, OkWithdrawsKaAndSwitchesDirectInput) {
    struct Row {
        platform::OptionButton Form25::*method;
        bool directKa;
    };
    for (const Row& r :
         {Row{&Form25::opt_K1, false}, Row{&Form25::opt_D1, false}, Row{&Form25::opt_K2, true}}) {
        Screen s;
        click(s.form3.opt_T);
        s.seismicCase();
        s.form3.cmd5.setEnabled(!r.directKa);
        s.form3.opt1.setEnabled(!r.directKa);
        s.form3.opt2.setValue(true);
        s.form3.Text15.setText("0.452");
        s.app.stability.checkDone = true;
        s.app.mdi().Toolbar1.setButtonEnabled(app::kToolbarSave, true);
        s.seismicCoefficients(r.method, "0.2");
        EXPECT_EQ(s.form3.Text15.text(), "");
        EXPECT_FALSE(s.form3.opt1.value());
        EXPECT_FALSE(s.form3.opt2.value());
        EXPECT_EQ(s.form3.cmd5.enabled(), r.directKa);
        EXPECT_EQ(s.form3.opt1.enabled(), r.directKa);
        EXPECT_FALSE(s.app.stabilityCheckDone());
        EXPECT_FALSE(s.app.mdi().Toolbar1.button(app::kToolbarSave).enabled);
    }
}

// Cancel returns the dialog to what it held when it was opened, so the methods that read its
// buttons never see a choice whose coefficients were not taken.
TEST(SeismicDialog, CancelRestoresTheOpeningState) {
    Screen s;
    click(s.form3.opt_D);
    s.seismicCase();
    s.seismicCoefficients(&Form25::opt_K1, "0.2", "0", &Form25::opt_B);
    s.form3.Text15.setText("0.452");
    s.openSeismicDialog([](Form25& d) {
        click(d.opt_K2);
        click(d.opt_C);
        Screen::retype(d.Text1, "0.3");
        Screen::retype(d.Text2, "0.1");
        click(d.cmd2);
    });
    Form25& d = s.dialog();
    EXPECT_FALSE(d.visible());
    EXPECT_EQ(d.loadMethod(), conditions::SeismicLoadMethod::seismicEarthPressure);
    EXPECT_TRUE(d.opt_B.value());
    EXPECT_FALSE(d.opt_C.value());
    EXPECT_EQ(d.Text1.text(), "0.2");
    EXPECT_EQ(d.Text2.text(), "0");
    EXPECT_FLOAT_EQ(s.design().horizontalSeismicCoefficient, 0.17f);
    EXPECT_EQ(s.form3.Text15.text(), "0.452");
}

// New coefficients feed every result: OK withdraws the verdicts, the toolbar's save, preview and
// print, and the section design, and leaves the screens on view. Cancel withdraws nothing.
TEST(SeismicDialog, OkWithdrawsEveryResultCancelNothing) {
    Screen s;
    click(s.form3.opt_T);
    s.seismicCase();
    s.resultsOnView();
    s.openSeismicDialog([](Form25& d) {
        click(d.opt_K1);
        Screen::retype(d.Text1, "0.3");
        click(d.cmd2);
    });
    EXPECT_FALSE(s.stabilityWithdrawn());
    EXPECT_FALSE(s.toolbarWithdrawn());
    EXPECT_FALSE(s.sectionCleared());

    s.seismicCoefficients(&Form25::opt_K1, "0.2");
    EXPECT_TRUE(s.stabilityWithdrawn());
    EXPECT_TRUE(s.toolbarWithdrawn());
    EXPECT_TRUE(s.sectionCleared());
}

// "常時" drops the seismic input: Kh and Kv are 0, and the next opening shows nothing chosen.
TEST(SeismicDialog, AfterTheNormalCaseItOpensEmpty) {
    Screen s;
    click(s.form3.opt_D);
    s.seismicCase();
    s.seismicCoefficients(&Form25::opt_D1, "0.2", "0.1", &Form25::opt_B);
    s.normalCase();
    EXPECT_EQ(s.design().horizontalSeismicCoefficient, 0);
    EXPECT_EQ(s.design().verticalSeismicCoefficient, 0);
    s.seismicCase();
    bool empty = false;
    s.openSeismicDialog([&](Form25& d) {
        empty = !d.loadMethod() && !d.opt_A.value() && !d.opt_B.value() && !d.opt_C.value() &&
                d.Text1.text().empty() && d.Text2.text().empty();
        click(d.cmd2);
    });
    EXPECT_TRUE(empty);
}

TEST(SeismicDialog, CancelOfAFreshDialogLeavesNothingChosen) {
    Screen s;
    click(s.form3.opt_T);
    s.seismicCase();
    s.openSeismicDialog([](Form25& d) {
        click(d.opt_D1);
        Screen::retype(d.Text1, "0.2");
        click(d.cmd2);
    });
    EXPECT_FALSE(s.dialog().loadMethod().has_value());
    EXPECT_EQ(s.dialog().Text1.text(), "");
    // The next opening starts from there, and its own Cancel from what that opening found.
    s.seismicCoefficients(&Form25::opt_K2, "0.15");
    s.openSeismicDialog([](Form25& d) {
        click(d.opt_K1);
        click(d.cmd2);
    });
    EXPECT_EQ(s.dialog().loadMethod(), conditions::SeismicLoadMethod::inertiaPlusNormalPressure);
}

// Whoever opens the dialog, it shows the input of the standard chosen now.
TEST(SeismicDialog, ConfiguredForTheStandardOnEveryOpening) {
    Screen s;
    click(s.form3.opt_D);
    s.seismicCase();
    Screen::retype(s.form3.Text7, "0");
    Screen::retype(s.form3.Text8, "30");
    Screen::retype(s.form3.Text10, "15");
    bool zonesShown = false;
    std::string caption;
    auto look = [&](platform::Form& f) {
        auto& d = static_cast<Form25&>(f);
        zonesShown = d.frm1.isShowing();
        caption = d.Label7.caption();
        click(d.cmd2);
    };
    // Opened by the KA button because no load method is chosen.
    s.ui.modalActions.push_back(look);
    click(s.form3.cmd6);
    EXPECT_TRUE(zonesShown);
    EXPECT_EQ(caption, "設計水平震度標準値 Kho=");
    // Opened by the δ button after the standard changed.
    click(s.form3.opt_T);
    s.ui.modalActions.push_back(look);
    click(s.form3.cmd7);
    EXPECT_FALSE(zonesShown);
    EXPECT_EQ(caption, "設計水平震度  Kh=");
    // Opened by its own button.
    click(s.form3.opt_D);
    s.ui.modalActions.push_back(look);
    click(s.form3.cmd4);
    EXPECT_TRUE(zonesShown);
}

TEST(SeismicDialog, TextBoxes) {
    Screen s;
    click(s.form3.opt_T);
    s.seismicCase();
    s.openSeismicDialog([](Form25& d) {
        Screen::retype(d.Text1, "0.123456789012");
        click(d.Text1);
        EXPECT_EQ(d.Text1.selLength(), 14);
        platform::input::doubleClick(d.Text1);
        EXPECT_EQ(d.Text1.selStart(), 10);
        EXPECT_EQ(d.Text1.selLength(), 4);
        Screen::retype(d.Text2, "0.15");
        platform::input::doubleClick(d.Text2);
        EXPECT_EQ(d.Text2.selStart(), 4);
        EXPECT_EQ(d.Text2.selLength(), 0);
        platform::input::key(d.Text1, platform::input::kEnter);
        EXPECT_EQ(d.Text1.text(), "0.123456789012");
        EXPECT_TRUE(d.Text2.hasFocus());
        EXPECT_EQ(d.Text2.selStart(), 0);
        EXPECT_EQ(d.Text2.selLength(), 4);
        platform::input::key(d.Text2, platform::input::kEnter);
        EXPECT_EQ(d.Text2.text(), "0.15");
        EXPECT_TRUE(d.cmd1.hasFocus());
        click(d.cmd2);
    });
    // Nothing typed in the dialog withdraws anything before OK.
    EXPECT_EQ(s.design().horizontalSeismicCoefficient, 0);
}

// Jisin with a zone that was never chosen keeps the previous factor; with none ever, Kh is 0.
TEST(SeismicDialog, JisinWithoutAZone) {
    Screen s;
    click(s.form3.opt_D);
    s.dialog().Text1.setText("0.2");
    s.dialog().Text2.setText("0");
    s.dialog().Jisin();
    EXPECT_EQ(s.design().horizontalSeismicCoefficient, 0);
    EXPECT_FALSE(s.design().regionalCorrectionFactor.has_value());
    s.dialog().opt_B.setValue(true);
    s.dialog().Jisin();
    s.dialog().opt_B.setValue(false);
    s.dialog().Text1.setText("0.3");
    s.dialog().Jisin();
    EXPECT_FLOAT_EQ(s.design().horizontalSeismicCoefficient, 0.255f);
    // Without a standard Kh stays; Kv is read under either.
    s.form3.opt_D.setValue(false);
    s.dialog().Text2.setText("0.1");
    s.dialog().Jisin();
    EXPECT_FLOAT_EQ(s.design().horizontalSeismicCoefficient, 0.255f);
    EXPECT_FLOAT_EQ(s.design().verticalSeismicCoefficient, 0.1f);
}

// A coefficient too large to hold ends OK with the message naming it; nothing is copied.
TEST(SeismicDialog, ACoefficientTooLargeIsNamed) {
    struct Row {
        bool road;
        const char* kh;
        const char* kv;
        const char* name;
    };
    for (const Row& r :
         {Row{false, "1e39", "0", "設計水平震度"}, Row{true, "1e400", "0", "設計水平震度標準値"},
          Row{true, "1e308", "0", "設計水平震度"}}) {
        SCOPED_TRACE(r.name);
        Screen s;
        click(r.road ? s.form3.opt_D : s.form3.opt_T);
        s.seismicCase();
        s.ui.clearLog();
        s.seismicCoefficients(&Form25::opt_K2, r.kh, r.kv, r.road ? &Form25::opt_A : nullptr);
        EXPECT_EQ(s.takeMessages(),
                  std::vector<std::string>{"数値を計算できませんでした：" + std::string(r.name) +
                                           "\n入力した値を確認してください。"});
        EXPECT_EQ(s.design().horizontalSeismicCoefficient, 0);
        EXPECT_EQ(s.design().verticalSeismicCoefficient, 0);
    }
}

}  // namespace
