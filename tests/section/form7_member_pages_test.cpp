// The section screen's member pages: the stresses they print are those its rows show, at the spacing
// the stress check used.

#include <gtest/gtest.h>

#include <string>

#include "platform/display_dump.h"
#include "platform/page_recorder.h"
#include "section/form7.h"
#include "support/check_page_walls.h"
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
    auto& d = p.app.design;
    d.sectionWallFrictionAngle = 15;
    d.allowableSteelStressLong = d.allowableSteelStress = 176;
    d.allowableBondStress = 1.6f;
    d.allowableConcreteCompression = 7;
    d.allowableConcreteShear = 0.23f;
    ASSERT_TRUE(p.run());
    Form7& f = p.app.form<Form7>();
    f.Text7.setText("0.297");
    const auto step = [&](void (Form7::*procedure)()) {
        p.app.dispatch(f, [&f, procedure] { (f.*procedure)(); });
    };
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

}  // namespace
