// The section screen's pages: the stresses the member pages print are those its rows show, at the
// spacing the stress check used; the first page prints the stem's KA as the screen chose it.

#include <gtest/gtest.h>

#include <string>

#include "platform/display_dump.h"
#include "platform/page_recorder.h"
#include "section/form7.h"
#include "support/check_page_walls.h"
#include "support/section_screen.h"
#include "support/stability_wall.h"

namespace {

using section::Form7;
using stabilitytest::Project;

TEST(Form7MemberPages, PrintTheStressesTheScreenShowsAtTheCheckedSpacing) {
    Project p;
    p.residentialLand();
    p.form3.opt3.setValue(true);
    p.type(stabilitytest::checkpage::sturdyWall());
    stabilitytest::checkpage::soilConditions(p, false);
    sectiontest::sectionAllowables(p.app.design);
    ASSERT_TRUE(p.run());
    Form7& f = p.app.form<Form7>();
    f.Text7.setText("0.297");
    const auto step = [&](void (Form7::*procedure)()) { sectiontest::runStep(p.app, f, procedure); };
    f.Combo1.setListIndex(4);
    step(&Form7::cmd_r1);
    f.Combo2.setListIndex(6);
    step(&Form7::cmd_r2);
    f.Text1.setText("250");
    f.Text2.setText("200");
    step(&Form7::Ouryoku_1);
    step(&Form7::Ouryoku_2);
    // A box typed into after the check does not reach the page.
    f.Text2.setText("125");

    platform::PageRecorder recorder;
    f.HAIKIN_A(recorder);
    f.HAIKIN_B(recorder);
    const std::string page = platform::dumpDisplayList(recorder.displayList());
    struct Row {
        const char* name;
        platform::Label *sigmaC, *sigmaS, *tau;
        const char* arrangement;
    };
    for (const Row& r : {Row{"A", &f.lbl1, &f.lbl7, &f.lbl13, "∴ D16-250@"},
                         Row{"B", &f.lbl2, &f.lbl8, &f.lbl14, "∴ D19-200@"}}) {
        ASSERT_FALSE(r.sigmaC->caption().empty()) << r.name;
        EXPECT_NE(page.find("^2)=" + r.sigmaC->caption() + "N/mm2"), std::string::npos) << r.name;
        EXPECT_NE(page.find(")=" + r.sigmaS->caption() + "N/mm2"), std::string::npos) << r.name;
        EXPECT_NE(page.find(")=" + r.tau->caption() + "N/mm2"), std::string::npos) << r.name;
        EXPECT_NE(page.find(r.arrangement), std::string::npos) << r.name;
    }
    EXPECT_EQ(page.find("-125@"), std::string::npos);
}

// The first page prints the stem's KA as the screen chose it: typed into the box, or computed.
TEST(Form7OpeningPage, PrintsTheStemKaAsTheScreenChoseIt) {
    Project p;
    p.residentialLand();
    p.form3.opt3.setValue(true);
    p.type(stabilitytest::checkpage::sturdyWall());
    stabilitytest::checkpage::soilConditions(p, false);
    p.app.design.backfillFrictionAngle = 30;
    p.app.design.sectionWallFrictionAngle = 15;
    ASSERT_TRUE(p.run());
    Form7& f = p.app.form<Form7>();
    const auto step = [&](auto&& action) { p.app.dispatch(f, action); };
    const auto page = [&] {
        platform::PageRecorder recorder;
        f.HAIKIN(recorder);
        return platform::dumpDisplayList(recorder.displayList());
    };
    f.Text7.setText("0.297");
    f.opt1.setValue(true);
    step([&f] { f.TEKKIN(); });
    std::string text = page();
    EXPECT_NE(text.find("\"            主働土圧係数 KA=0.297\""), std::string::npos);
    EXPECT_NE(text.find("－３ 断面の検討（常時）"), std::string::npos);

    step([&f] { f.cmd5_Click(); });
    step([&f] { f.TEKKIN(); });
    ASSERT_TRUE(f.opt2.value());
    text = page();
    EXPECT_EQ(text.find("主働土圧係数 KA="), std::string::npos);
    EXPECT_NE(text.find("text 1200 10400 11 #000000 \"主働土圧係数\""), std::string::npos);
    EXPECT_NE(text.find("\"=" + f.Text7.text() + "\""), std::string::npos);
}

}  // namespace
