// The shear-key check at the edges of the reaction: a key beyond the zero point of a triangle, a
// wedge reaching past the toe, a reaction pressed toward the heel, and the uniform reaction of a
// centred resultant. Expected values worked out independently (σ0 also as the numerical mean of the
// reaction in contact over the wedge), compared as printed.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <variant>

#include "platform/calc_error.h"
#include "platform/display_dump.h"
#include "platform/input.h"
#include "platform/page_recorder.h"
#include "support/check_page_walls.h"
#include "support/stability_wall.h"

namespace {

using stabilitytest::KeyInput;
using stabilitytest::Project;
using stabilitytest::shown;
using stabilitytest::WallInput;
using stabilitytest::checkpage::stemAtToe;

void toeOnlyConditions(Project& p) {
    auto& d = p.app.design;
    d.activePressureCoefficient = 0.35f;
    d.soilUnitWeight = 18;
    d.concreteUnitWeight = 24.5f;
    d.stabilityWallFrictionAngle = 20;
    d.baseFrictionCoefficient = 0.6f;
    d.foundationFrictionAngle = 30;
    p.form4.chk1.setValue(1);
    platform::input::click(p.form4.opt2);
    platform::input::click(p.form4.opt4);
}

// Concrete only with a fence load (B = 3 m, ΣV = 100 kN/m): the stem at the heel end of a long toe
// (e = -0.75 m, a triangle at the heel), or in the middle of the base (e = 0).
WallInput stemAtHeel() {
    return {"2.4", "0.3", "0.8", "0.5", "0", "0.5", "0", "0.3", "0", "2.5", "0.3", "0", "0", "0", "0", "1.5"};
}

WallInput centred() {
    return {"1.5", "0.5", "0.5", "0.5", "0", "0.5", "1", "0.5",
            "0.5", "1.5", "0.5", "0",   "0", "0",   "0", "7.5"};
}

void concreteOnly(Project& p) {
    auto& d = p.app.design;
    d.concreteUnitWeight = 40;
    d.baseFrictionCoefficient = 0.6f;
    d.foundationFrictionAngle = 30;
    platform::input::click(p.form4.chk_F);
    platform::input::click(p.form4.opt4);
    platform::input::click(p.form4.opt1);
}

struct KeyCase {
    const char* name;
    bool road;
    WallInput (*wall)();
    void (*conditions)(Project&);
    KeyInput key;
    const char* expected;
};

class ShearKey : public ::testing::TestWithParam<KeyCase> {};

double keyValue(const stability::StabilityResults& r, const std::string& k) {
    if (k == "e") return r.eccentricity;
    if (k == "Xn") return r.neutralAxisDistance;
    if (k == "L") return r.keyWedgeLength;
    if (k == "s1") return r.keyWedgeEndPressure;
    if (k == "sk") return r.keyPressure;
    if (k == "s0") return r.keyMeanPressure;
    if (k == "P") return r.keyPassivePressure;
    if (k == "W1") return r.keyBaseVerticalLoad;
    if (k == "Hk") return r.keyShearResistance;
    if (k == "Fk") return r.keySlidingSafety;
    ADD_FAILURE() << "unknown value " << k;
    return 0;
}

TEST_P(ShearKey, ChecksTheKeyOfTheStandard) {
    const KeyCase& c = GetParam();
    Project p;
    if (c.road) {
        p.roadEarthwork();
    } else {
        p.residentialLand();
    }
    p.type(c.wall());
    c.conditions(p);
    p.key(c.key);
    ASSERT_TRUE(p.run());
    std::istringstream expected(c.expected);
    std::string item;
    while (expected >> item) {
        const auto eq = item.find('=');
        const std::string key = item.substr(0, eq);
        const double v = keyValue(p.results(), key);
        if (item.substr(eq + 1) == "inf") {
            EXPECT_TRUE(std::isinf(v)) << key;
        } else {
            EXPECT_EQ(shown(v), item.substr(eq + 1)) << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ShearKey,
    ::testing::Values(
        // B1 = 2.09 m > Xn, a key 1 cm wide under the base of 2.1 m: the reaction at the key is
        // negative. The base behind the key is out of contact and carries nothing; in front of it
        // the pressures enter with their signs. The passive pressure takes the reaction in contact,
        // up to the zero point: σ0 3.365, not the straight line's mean 3.357.
        KeyCase{"BeyondTheZeroPointResidential",
                false,
                stabilitytest::toeOnlyWall,
                toeOnlyConditions,
                {"0.2", "2.09", "0.01"},
                "e=0.359 Xn=2.073 L=0.346 s1=7.068 sk=-0.355 s0=3.365 P=10.095 W1=44.894 Fk=0.814"},
        KeyCase{"BeyondTheZeroPointRoad",
                true,
                stabilitytest::toeOnlyWall,
                toeOnlyConditions,
                {"0.2", "2.09", "0.01"},
                "sk=-0.355 s0=3.365 P=10.095 Hk=26.591 Fk=0.748"},
        // The zero point well before the key (σ2 −10.519 on the line): σ0 over the contact is
        // 13.470, where the line's mean gave 12.256 and P 9 % short.
        KeyCase{"ZeroPointBeforeTheKeyResidential",
                false,
                stemAtToe,
                concreteOnly,
                {"0.5", "2.15", "0.3"},
                "e=0.850 Xn=1.950 L=0.866 s1=35.031 sk=-10.519 s0=13.470 P=40.411 W1=88.334 Fk=73.206"},
        KeyCase{"ZeroPointBeforeTheKeyRoad",
                true,
                stemAtToe,
                concreteOnly,
                {"0.5", "2.15", "0.3"},
                "s1=35.031 sk=-10.519 s0=13.470 P=40.411 Hk=57.128"},
        // The wedge passes the toe end and the zero point both: only the base from the toe end to
        // the zero point carries it.
        KeyCase{"ZeroPointBeforeTheKeyWedgePastTheToe",
                false,
                stemAtToe,
                concreteOnly,
                {"1.3", "2.15", "0.3"},
                "L=2.252 s1=102.564 sk=-10.519 s0=44.412 P=133.234 W1=0.000"},
        // Pressed at the heel with the wedge's toe-side end out of contact (B − Xn = 0.75 m): the
        // length before the zero point counts 0 in W1 (taken with its sign it made W1 more than the
        // whole ΣV of 100 kN/m), and σ0 is the mean of the reaction in contact, where the line's
        // mean was negative (−0.917) and gave the key a negative passive pressure.
        KeyCase{"WedgeEndLiftedResidential",
                false,
                stemAtHeel,
                concreteOnly,
                {"0.2", "0.9", "0.3"},
                "e=-0.750 Xn=2.250 s1=-7.759 sk=5.926 s0=1.283 P=3.849 W1=99.556 Fk=60.503"},
        KeyCase{"WedgeEndLiftedRoad",
                true,
                stemAtHeel,
                concreteOnly,
                {"0.2", "0.9", "0.3"},
                "s1=-7.759 sk=5.926 s0=1.283 P=3.849 Hk=57.735"},
        // B1 = 0.3 m < L = 0.693 m: the wedge reaches past the toe end, where no base carries it.
        // σ1 is the reaction at the toe end, σ0 the mean over the whole wedge, and W1 has no
        // base in front of the wedge.
        KeyCase{"WedgePastTheToe",
                false,
                stabilitytest::toeOnlyWall,
                toeOnlyConditions,
                {"0.4", "0.3", "0.3"},
                "L=0.693 s1=44.429 sk=38.000 s0=17.846 P=53.539 W1=33.696 Fk=1.170"},
        KeyCase{"WedgePastTheToeUniform",
                false,
                centred,
                concreteOnly,
                {"0.3", "0.3", "0.3"},
                "L=0.520 s1=33.333 sk=33.333 s0=19.245 P=57.735 W1=90.000 Fk=71.320"},
        KeyCase{"HeelPressedTriangleResidential",
                false,
                stemAtHeel,
                concreteOnly,
                {"0.3", "1.5", "0.3"},
                "e=-0.750 Xn=2.250 L=0.520 s1=9.102 sk=29.630 s0=19.366 P=58.097 W1=89.937 Fk=71.391"},
        // The key inside the contact width takes the whole reaction: Hk = ΣV·tanφB.
        KeyCase{"HeelPressedTriangleRoad",
                true,
                stemAtHeel,
                concreteOnly,
                {"0.3", "1.5", "0.3"},
                "s1=9.102 sk=29.630 Hk=57.735 Fk=57.735"},
        // e = 0: the reaction is ΣV/B everywhere, at the wedge and at the key alike.
        KeyCase{"UniformReactionResidential",
                false,
                centred,
                concreteOnly,
                {"0.3", "1.5", "0.3"},
                "e=0.000 Xn=inf s1=33.333 sk=33.333 s0=33.333 P=100.000 W1=82.680 Fk=79.608"},
        KeyCase{"UniformReactionRoad",
                true,
                centred,
                concreteOnly,
                {"0.3", "1.5", "0.3"},
                "s1=33.333 sk=33.333 Hk=57.735 Fk=57.735"}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole wedge in front of the key lifted off the ground (pressed at the heel, the contact
// starting 0.75 m from the toe end, the key moved from 0.9 m to 0.5 m): the key bears on nothing.
// Under either standard the check ends with the calculation message naming the key's passive
// pressure, is no check, and stores nothing; the line's mean gave P −50.157 kN/m2.
TEST(ShearKeyStandard, AWedgeLiftedAsAWholeGivesNoPassivePressure) {
    for (bool road : {false, true}) {
        Project p;
        if (road) {
            p.roadEarthwork();
        } else {
            p.residentialLand();
        }
        p.type(stemAtHeel());
        concreteOnly(p);
        p.key({"0.2", "0.9", "0.3"});
        ASSERT_TRUE(p.run()) << road;
        const auto before = p.results();
        p.key({"0.2", "0.5", "0.3"});
        EXPECT_FALSE(p.run()) << road;
        ASSERT_FALSE(p.ui.messages().empty()) << road;
        EXPECT_EQ(p.ui.messages().back().text, platform::calculationFailureMessage("突起の受働土圧")) << road;
        EXPECT_EQ(p.results().slidingSafety, 0.0f) << road;
        EXPECT_EQ(p.results().keyPassivePressure, before.keyPassivePressure) << road;
        EXPECT_EQ(p.results().keyMeanPressure, before.keyMeanPressure) << road;
        // The judgements stay those of the last whole run, as its numbers do.
        EXPECT_EQ(p.results().decisions.contactBeforeWedge, before.decisions.contactBeforeWedge) << road;
        EXPECT_EQ(p.results().decisions.keyToHeelEnd, before.decisions.keyToHeelEnd) << road;
    }
}

TEST(ShearKeyStandard, SwitchingKeepsTheOtherStandardsResult) {
    Project p;
    p.roadEarthwork();
    p.type(centred());
    concreteOnly(p);
    p.key({"0.3", "1.5", "0.3"});
    ASSERT_TRUE(p.run());
    const double hk = p.results().keyShearResistance;
    const float w1Before = p.results().keyBaseVerticalLoad;

    p.residentialLand();
    p.key({"0.3", "1.5", "0.3"});
    ASSERT_TRUE(p.run());
    EXPECT_EQ(p.results().keyShearResistance, hk);
    EXPECT_NE(p.results().keyBaseVerticalLoad, w1Before);
    EXPECT_EQ(shown(p.results().keyBaseVerticalLoad), "82.680");
}

TEST(ShearKeyStandard, KeyDataComesFromTheDialogOfTheChosenStandard) {
    Project p;
    p.residentialLand();
    p.type(centred());
    concreteOnly(p);
    p.app.form<stability::Form26>().txt1.setText("0.9");
    p.key({"0.3", "1.2", "0.25"});
    ASSERT_TRUE(p.run());
    EXPECT_EQ(p.geometry().keyHeight, 0.3f);
    EXPECT_EQ(p.geometry().keyPosition, 1.2f);
    EXPECT_EQ(p.geometry().keyWidth, 0.25f);

    // Key switched off: the boxes are not read, the key keeps what the last run read.
    platform::input::click(p.form4.opt5);
    p.app.geometry.keyHeight = 0.7f;
    ASSERT_TRUE(p.run());
    EXPECT_EQ(p.geometry().keyHeight, 0.7f);
}

TEST(ShearKeyStandard, WithoutAStandardTheKeyIsNeitherReadNorChecked) {
    Project p;
    p.residentialLand();
    p.type(centred());
    concreteOnly(p);
    p.key({"0.3", "1.5", "0.3"});
    ASSERT_TRUE(p.run());
    const auto checked = p.results();

    // Both standard buttons off (as in a project whose conditions were never entered) and new key
    // data typed: the run keeps the key as it was and does not touch the key's results.
    p.form3.opt_T.setValue(false);
    p.app.form<stability::Form19>().txt1.setText("0.6");
    p.app.form<stability::Form19>().txt2.setText("1.0");
    p.form4.Text15.setText("10");
    ASSERT_TRUE(p.run());
    EXPECT_EQ(p.geometry().keyHeight, 0.3f);
    EXPECT_EQ(p.geometry().keyPosition, 1.5f);
    EXPECT_NE(p.results().eccentricity, checked.eccentricity);
    EXPECT_EQ(p.results().keyWedgeLength, checked.keyWedgeLength);
    EXPECT_EQ(p.results().keyPassivePressure, checked.keyPassivePressure);
    EXPECT_EQ(p.results().keyBaseVerticalLoad, checked.keyBaseVerticalLoad);
    EXPECT_EQ(p.results().keySlidingSafety, checked.keySlidingSafety);
}

// A centred resultant (e = 0): the reaction is uniform. The verdicts show 0.000, the key request's
// guides are plain numbers, and the schematic draws both ends alike without a zero point.
TEST(ShearKeyStandard, CentredResultantOnScreenAndInTheDialog) {
    Project p;
    p.residentialLand();
    p.type(centred());
    concreteOnly(p);
    p.app.form<stability::Form14>().opt3.setValue(true);
    p.form4.opt6.setValue(true);
    p.app.dispatch(p.form4, [&p] { p.form4.GamenHyouji(); });
    ASSERT_EQ(p.results().eccentricity, 0);
    EXPECT_EQ(p.form4.Label26.caption() + " " + p.form4.Label27.caption() + " " + p.form4.Label28.caption(),
              "e(m)= 0.000 < B/6∴O.K");
    ASSERT_EQ(p.ui.messages().size(), 1u);
    EXPECT_EQ(p.ui.messages()[0].text, "突起の計算をしてください。");
    auto& d = p.app.form<stability::Form19>();
    EXPECT_EQ(d.lbl1.caption() + " " + d.lbl4.caption() + " " + d.lbl5.caption(), "3.000 1.000 2.000");
    bool uniform = false;
    for (const auto& op : d.surface.displayList()) {
        if (const auto* l = std::get_if<platform::LineOp>(&op)) {
            uniform |= l->x1 == 1560 && l->y1 == 3850 && l->x2 == 3600 && l->y2 == 3850;
        }
        if (const auto* t = std::get_if<platform::TextRun>(&op)) {
            EXPECT_EQ(t->text.find("inf"), std::string::npos);
            EXPECT_EQ(t->text.find("nan"), std::string::npos);
        }
    }
    EXPECT_TRUE(uniform);
    for (const platform::Label* l : {&p.form4.Label27, &p.form4.Label31, &p.form4.Label39}) {
        EXPECT_EQ(l->caption().find('-'), std::string::npos) << l->caption();
        EXPECT_EQ(l->caption().find("inf"), std::string::npos) << l->caption();
    }
}

}  // namespace

// The check page prints the length before the zero point as 0; the load it prints must follow from
// the formula as printed, 0 × σ1 included. σ0 is printed as the reaction in contact: σ2 over the
// part of the wedge up to the zero point, σ2/(σ2 − σ1) of it.
TEST(ShearKeyPage, LoadOutsideTheContactFollowsFromThePrintedFormula) {
    Project p;
    p.residentialLand();
    p.type(stemAtHeel());
    concreteOnly(p);
    p.key({"0.2", "0.9", "0.3"});
    ASSERT_TRUE(p.run());
    platform::PageRecorder page;
    p.form4.KENTOU(page);
    const std::string dump = platform::dumpDisplayList(page.displayList());
    for (const char* line :
         {"σ1=-7.759kN/m2   σ2=5.926kN/m2", "σ0=(σ2/2)･{σ2/(σ2－σ1)}=(5.926/2)×(5.926/13.685)=1.283kN/m2",
          "=1.283×tan^2{45ﾟ＋(30.00ﾟ/2)}=1.283×3.000=3.849kN/m2",
          "=(-7.759/2)×0.000＋{(5.926＋88.889)/2}×2.100=99.556kN/m"}) {
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
    }
}
