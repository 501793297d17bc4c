// Which results each input withdraws, across the screens: the verdicts (V), the finished stability
// check (C), the finished section calculation (D) and the section design (S). Whatever goes, the
// toolbar offers what the File menu offers.

#include <gtest/gtest.h>

#include <functional>

#include "app/mdi_form1.h"
#include "support/dimension_boxes.h"
#include "support/dimensions_screen.h"

namespace {

using dimensionstest::Screen;
using platform::input::click;
using platform::input::key;
using F4 = stability::Form4;

// A checked wall with every result on view: verdicts, the toolbar and a section design.
void checkedWall(Screen& s, bool seismic) {
    // Seismic walls use the opt_K2 method, so the seismic triggers below work on that case.
    if (seismic) {
        s.completeResidentialSeismic(&conditions::Form25::opt_K2);
    } else {
        s.completeResidentialNormal();
    }
    s.handOver();
    s.type(dimensionstest::passingWall());
    click(s.f4.opt1);
    click(s.f4.opt3);
    if (seismic) {
        s.seismicCriteria(&stability::Form21::opt1, &stability::Form21::opt5);
    } else {
        s.normalCriterion(&stability::Form14::opt1);
    }
    // After the check, resultsOnView puts every result on view, so the test's first assertion sees
    // nothing withdrawn.
    s.check();
    s.resultsOnView();
}

// Letters are added in a fixed order: V, C, D, S. An expectation such as "VDS" is therefore an
// exact string. V counts only when all three verdict labels are hidden.
std::string withdrawn(Screen& s) {
    std::string out;
    if (!s.f4.Label26.visible() && !s.f4.Label31.visible() && !s.f4.Label38.visible()) out += "V";
    if (!s.app.stabilityCheckDone()) out += "C";
    if (s.app.state.sectionCalcDone == 0) out += "D";
    if (s.sectionCleared()) out += "S";
    return out;
}

struct Trigger {
    const char* name;
    bool seismic;
    std::function<void(Screen&)> act;
    // The expected letters from withdrawn; an empty string means the trigger must withdraw
    // nothing.
    const char* withdraws;
};

class ResultWithdrawal : public ::testing::TestWithParam<Trigger> {};

TEST_P(ResultWithdrawal, AsTheInputFeedsThem) {
    const Trigger& t = GetParam();
    Screen s;
    checkedWall(s, t.seismic);
    // The ASSERT makes sure any letter found afterwards comes from act and not from setup.
    ASSERT_EQ(withdrawn(s), "");
    t.act(s);
    EXPECT_EQ(withdrawn(s), t.withdraws);
    const auto& mdi = s.app.mdi();
    // Whatever is withdrawn, each toolbar button must match the enabled state of its File menu
    // item.
    EXPECT_EQ(mdi.Toolbar1.button(app::kToolbarSave).enabled, mdi.Men_FOvw.enabled());
    EXPECT_EQ(mdi.Toolbar1.button(app::kToolbarPreview).enabled, mdi.Men_FImg.enabled());
    EXPECT_EQ(mdi.Toolbar1.button(app::kToolbarPrint).enabled, mdi.Men_FPrn.enabled());
}

std::vector<Trigger> triggers() {
    std::vector<Trigger> all;
    // Every dimension box, on a click and on any key; the fence height once the fence is ticked.
    for (const dimensionstest::DimensionBox& b : dimensionstest::dimensionNumbers()) {
        // Boxes shown only with the fence are hidden until it is ticked, so they are covered by
        // FenceHeightKey instead.
        if (b.shown == dimensionstest::Shown::withFence) continue;
        // The member pointer is copied out so each stored lambda captures it by value rather than
        // by reference to the loop variable.
        const auto box = b.box;
        all.push_back({"Click", false, [box](Screen& s) { click(s.f4.*box); }, "VCDS"});
        all.push_back({"Key", false, [box](Screen& s) { key(s.f4.*box, '5'); }, "VCDS"});
    }
    all.push_back({"FenceHeightKey", false,
                   [](Screen& s) {
                       click(s.f4.chk_F);
                       key(s.f4.Text15, '1');
                   },
                   "VCDS"});
    // The chapter number and the wall symbol feed no result.
    for (const dimensionstest::DimensionBox& b : dimensionstest::dimensionBoxes()) {
        // Boxes with a range are the dimension numbers already covered above; only the rest get
        // click, key and Enter.
        if (b.range) continue;
        const auto box = b.box;
        all.push_back({"HeaderClick", false, [box](Screen& s) { click(s.f4.*box); }, ""});
        all.push_back({"HeaderKey", false, [box](Screen& s) { key(s.f4.*box, '5'); }, ""});
        all.push_back(
            {"HeaderEnter", false, [box](Screen& s) { key(s.f4.*box, platform::input::kEnter); }, ""});
    }
    all.push_back({"VerticalComponent", false, [](Screen& s) { click(s.f4.opt2); }, "VCDS"});
    all.push_back({"FrontSoil", false, [](Screen& s) { click(s.f4.opt4); }, "VCDS"});
    all.push_back({"Deduction", false,
                   [](Screen& s) {
                       // chk1 is forced enabled so that the click reaches it whatever the wall
                       // allowed.
                       s.f4.chk1.setEnabled(true);
                       click(s.f4.chk1);
                   },
                   "VCDS"});
    all.push_back({"FenceTicked", false, [](Screen& s) { click(s.f4.chk_F); }, ""});
    all.push_back({"FenceUnticked", false,
                   [](Screen& s) {
                       // setValue ticks the fence without an event, so only the click that unticks
                       // it is measured.
                       s.f4.chk_F.setValue(1);
                       click(s.f4.chk_F);
                   },
                   "VCDS"});
    // Switching the key keeps the finished check (no C) but withdraws the verdicts and the section
    // results.
    all.push_back({"KeyOn", false, [](Screen& s) { click(s.f4.opt6); }, "VDS"});
    all.push_back({"KeyOff", false,
                   [](Screen& s) {
                       // The key is set silently and the results are put back on view, so only the
                       // opt5 click's withdrawal is counted.
                       s.f4.opt6.setValue(true);
                       s.resultsOnView();
                       click(s.f4.opt5);
                   },
                   "VDS"});
    all.push_back({"KeyBoxClick", false,
                   [](Screen& s) {
                       auto& d = s.app.form<stability::Form19>();
                       d.show();
                       click(d.txt1);
                   },
                   // Row G of the section design goes, and the section calculation with it.
                   "D"});
    all.push_back({"NormalCriterion", false,
                   [](Screen& s) {
                       auto& d = s.app.form<stability::Form14>();
                       d.show();
                       click(d.opt3);
                   },
                   "VC"});
    all.push_back({"SeismicCriterion", true,
                   [](Screen& s) {
                       auto& d = s.app.form<stability::Form21>();
                       d.show();
                       click(d.opt6);
                   },
                   "VC"});
    all.push_back({"SurchargeInertia", true,
                   [](Screen& s) {
                       auto& d = s.app.form<stability::Form21>();
                       d.show();
                       d.chk1.setEnabled(true);
                       click(d.chk1);
                   },
                   "VC"});
    all.push_back({"SeismicDialogOk", true,
                   [](Screen& s) { s.seismicCoefficients(&conditions::Form25::opt_K2, "0.25"); }, "VCDS"});
    all.push_back({"ConditionBox", false, [](Screen& s) { click(s.form3.Text5); }, "VCDS"});
    all.push_back({"SiteBox", false, [](Screen& s) { click(s.form3.Text1); }, ""});
    // This conditions box reaches only the section calculation and design, not the verdicts or the
    // check.
    all.push_back({"SectionDelta", false, [](Screen& s) { click(s.form3.Text12); }, "DS"});
    all.push_back({"SoilKind", false, [](Screen& s) { platform::input::choose(s.form3.cbo1, 1); }, "VC"});
    all.push_back({"TypedKaButton", false, [](Screen& s) { click(s.form3.cmd5); }, "VCDS"});
    return all;
}

// Names repeat for each box, such as "Click" and "Key", so the index is appended to keep every
// test name unique.
INSTANTIATE_TEST_SUITE_P(Triggers, ResultWithdrawal, ::testing::ValuesIn(triggers()), [](const auto& info) {
    return std::string(info.param.name) + std::to_string(info.index);
});

// Besides withdrawing results, a condition change must hide the dimensions screen and the section
// screen.
TEST(ResultWithdrawal, AConditionChangeAlsoTakesTheLaterScreensOffView) {
    Screen s;
    checkedWall(s, false);
    click(s.form3.Text5);
    EXPECT_FALSE(s.f4.visible());
    EXPECT_FALSE(s.form7().visible());
}

}  // namespace
