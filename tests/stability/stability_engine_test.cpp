// Whole stability runs through the dimensions screen, its options and the check-method dialogs, for
// walls with and without heel, toe, haunch, fence, slope and front soil, in both cases, every
// seismic load method and both standards. The expected values were worked out independently of this
// program, stage by stage with every stored value rounded to 4 bytes, and are compared as printed.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "platform/input.h"
#include "support/stability_wall.h"

namespace {

using stabilitytest::fullWall;
using stabilitytest::Project;
using stabilitytest::shown;
using stabilitytest::WallInput;
using Setup = std::function<void(Project&)>;

// A heel only, with a vertical front face, a back surcharge and a fence height.
WallInput noToe() {
    WallInput w = stabilitytest::heelOnlyWall();
    w.backSurcharge = "5";
    w.fenceHeight = "0.8";
    return w;
}

void conditions(Project& p, float beta = 10, float cohesion = 0, float kh = 0, float ka = 0.35f) {
    auto& d = p.app.design;
    d.activePressureCoefficient = ka;
    d.soilUnitWeight = 18;
    d.concreteUnitWeight = 24.5f;
    d.stabilityWallFrictionAngle = 20;
    d.baseFrictionCoefficient = 0.6f;
    d.foundationCohesion = cohesion;
    d.foundationFrictionAngle = 30;
    d.backSlopeAngle = beta;
    d.horizontalSeismicCoefficient = kh;
}

void click(platform::Control& c) { platform::input::click(c); }

// The options an engineer sets on the screen: fence, front soil counted, vertical components counted.
void usualOptions(Project& p) {
    click(p.form4.chk_F);
    click(p.form4.opt3);
    click(p.form4.opt1);
}

// Seismic criteria chosen in the dialog and, with `height`, the back surcharge's inertia at it.
void seismicDialog(Project& p, const char* height = nullptr) {
    auto& f21 = p.form21();
    f21.opt1.setValue(true);
    f21.opt5.setValue(true);
    if (height) {
        f21.chk1.setEnabled(true);
        f21.chk1.setValue(1);
        f21.txt1.setText(height);
    }
    f21.cmd1_Click();
}

struct RunCase {
    const char* name;
    WallInput (*wall)();
    Setup before;  // standard, case and load method, chosen before the dimensions
    Setup after;   // design values, options of the screen and the dialogs
    const char* expected;
};

// The printed value of a result by the name the expectations use.
double value(const Project& p, const std::string& key) {
    const auto& r = p.results();
    const auto& g = p.geometry();
    static const std::map<std::string, std::function<double(const stability::StabilityResults&,
                                                            const stability::WallGeometry&)>>
        fields = {
            {"B", [](auto&, auto& g) { return g.baseWidth; }},
            {"Hv", [](auto&, auto& g) { return g.virtualBackHeight; }},
            {"PA", [](auto& r, auto&) { return r.activeEarthPressure; }},
            {"PAH", [](auto& r, auto&) { return r.activeEarthPressureH; }},
            {"PAV", [](auto& r, auto&) { return r.activeEarthPressureV; }},
            {"dPA", [](auto& r, auto&) { return r.surchargeEarthPressure; }},
            {"SW", [](auto& r, auto&) { return r.totalWeight; }},
            {"SV", [](auto& r, auto&) { return r.totalVertical; }},
            {"Wq", [](auto& r, auto&) { return r.backSurchargeLoad; }},
            {"Wqf", [](auto& r, auto&) { return r.frontSurchargeLoad; }},
            {"SWx", [](auto& r, auto&) { return r.weightMomentX; }},
            {"SWy", [](auto& r, auto&) { return r.weightMomentY; }},
            {"Mo", [](auto& r, auto&) { return r.overturningMoment; }},
            {"Mr", [](auto& r, auto&) { return r.resistingMoment; }},
            {"F", [](auto& r, auto&) { return r.overturningSafety; }},
            {"d", [](auto& r, auto&) { return r.resultantPosition; }},
            {"e", [](auto& r, auto&) { return r.eccentricity; }},
            {"q1", [](auto& r, auto&) { return r.maxGroundReaction; }},
            {"q2", [](auto& r, auto&) { return r.minGroundReaction; }},
            {"Xn", [](auto& r, auto&) { return r.neutralAxisDistance; }},
            {"SH", [](auto& r, auto&) { return r.totalHorizontal; }},
            {"RH", [](auto& r, auto&) { return r.slidingResistance; }},
            {"Ap", [](auto& r, auto&) { return r.effectiveBaseWidth; }},
            {"FS", [](auto& r, auto&) { return r.slidingSafety; }},
            {"L", [](auto& r, auto&) { return r.keyWedgeLength; }},
            {"s1", [](auto& r, auto&) { return r.keyWedgeEndPressure; }},
            {"sk", [](auto& r, auto&) { return r.keyPressure; }},
            {"s0", [](auto& r, auto&) { return r.keyMeanPressure; }},
            {"P", [](auto& r, auto&) { return r.keyPassivePressure; }},
            {"W1", [](auto& r, auto&) { return r.keyBaseVerticalLoad; }},
            {"Hk", [](auto& r, auto&) { return r.keyShearResistance; }},
            {"Fk", [](auto& r, auto&) { return r.keySlidingSafety; }},
        };
    return fields.at(key)(r, g);
}

class StabilityRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(StabilityRun, GivesThePrintedNumbers) {
    const RunCase& c = GetParam();
    Project p;
    p.residentialLand();
    if (c.before) c.before(p);
    p.type(c.wall());
    c.after(p);
    ASSERT_TRUE(p.run());
    std::istringstream expected(c.expected);
    std::string item;
    while (expected >> item) {
        const auto eq = item.find('=');
        const std::string key = item.substr(0, eq);
        const std::string want = item.substr(eq + 1);
        if (want == "None") continue;  // not computed in this run
        EXPECT_EQ(shown(value(p, key)), want) << key;
    }
}

// A toe-only wall whose reaction is a triangle (|e|/B = 0.171), on ground with cohesion, with a key.
void triangleOnCohesion(Project& p) {
    conditions(p, 0, 10);
    p.form4.chk1.setValue(1);
    click(p.form4.opt2);
    click(p.form4.opt4);
    p.key({"0.2", "0.8", "0.2"});
}

const char* const kFullNormal =
    "B=3.050 Hv=4.134 PA=53.834 PAH=50.587 PAV=18.412 dPA=14.469 SW=191.607 SV=237.486 Wq=18.944 Wqf=3.574 "
    "SWx=338.823 Mo=103.014 Mr=451.187 F=4.380 d=1.466 e=0.059 q1=86.890 q2=68.839 Xn=14.681 SH=65.184 "
    "RH=142.492 "
    "FS=2.186";

INSTANTIATE_TEST_SUITE_P(
    Walls, StabilityRun,
    ::testing::Values(
        RunCase{"FullWallNormalWithFence", fullWall, nullptr,
                [](Project& p) {
                    conditions(p);
                    usualOptions(p);
                },
                kFullNormal},
        // Wall inertia, and the back surcharge's inertia at 3.2 m: Mo gains Kh·ΣW·y + Wq·Kh·hq.
        RunCase{
            "FullWallSeismicInertiaWithSurcharge", fullWall,
            [](Project& p) { p.seismic(&conditions::Form25::opt_D1); },
            [](Project& p) {
                conditions(p, 10, 0, 0.2f);
                usualOptions(p);
                seismicDialog(p, "3.2");
            },
            "B=3.050 PA=53.834 SW=191.607 SV=237.486 Wq=18.944 SWx=338.823 SWy=346.546 Mo=179.247 Mr=451.187 "
            "F=2.517 d=1.145 e=0.380 q1=136.059 q2=19.669 Xn=3.565 SH=106.294 RH=142.492 FS=1.341"},
        // The fence is ticked but counts only in the normal case.
        RunCase{"FullWallSeismicNormalPressureInertia", fullWall,
                [](Project& p) { p.seismic(&conditions::Form25::opt_K2); },
                [](Project& p) {
                    conditions(p, 10, 0, 0.2f);
                    usualOptions(p);
                    seismicDialog(p);
                },
                "SWy=346.546 Mo=167.123 F=2.700 d=1.196 e=0.329 q1=128.240 q2=27.489 Xn=3.882 SH=102.505 "
                "FS=1.390"},
        RunCase{"FullWallSeismicEarthPressure", fullWall,
                [](Project& p) { p.seismic(&conditions::Form25::opt_K1); },
                [](Project& p) {
                    conditions(p, 10, 0, 0.2f, 0.45f);
                    usualOptions(p);
                    seismicDialog(p);
                },
                "PA=69.215 PAH=65.041 PAV=23.673 dPA=18.603 SV=244.161 Mo=125.761 Mr=471.544 F=3.750 d=1.416 "
                "e=0.109 q1=97.185 q2=62.921 Xn=8.651 SH=82.522 RH=146.496 FS=1.775"},
        // Surcharge less 5 kN/m2 in its earth pressure, vertical components and front soil not counted.
        RunCase{"NoHeelReducedSurchargeTriangle", stabilitytest::toeOnlyWall, nullptr,
                [](Project& p) {
                    conditions(p, 0);
                    p.form4.chk1.setValue(1);
                    click(p.form4.opt2);
                    click(p.form4.opt4);
                },
                "B=2.100 Hv=3.200 PA=32.256 PAH=30.311 dPA=5.600 SW=46.060 SV=46.060 Wq=0.000 Wqf=0.000 "
                "SWx=72.585 "
                "Mo=40.751 Mr=72.585 F=1.781 d=0.691 e=0.359 q1=44.429 q2=0.000 Xn=2.073 SH=35.573 RH=27.636 "
                "FS=0.777"},
        // Sloping backfill over a heel; cohesion over the whole base (no deduction, trapezoid).
        RunCase{
            "NoToeSlopeCohesionWholeBase", noToe, nullptr,
            [](Project& p) {
                conditions(p, 15, 10);
                click(p.form4.opt1);
                p.form14().opt5.setValue(true);
            },
            "B=2.450 Hv=3.985 PA=50.013 dPA=6.973 SW=176.696 SV=207.096 Wq=10.909 Wqf=0.000 SWx=212.787 "
            "Mo=75.476 Mr=275.365 F=3.648 d=0.965 e=0.260 q1=138.310 q2=30.748 Xn=3.150 SH=53.549 RH=148.757 "
            "FS=2.778"},
        RunCase{"NoToeSlopeCohesionDeduction", noToe, nullptr,
                [](Project& p) {
                    conditions(p, 15, 10);
                    click(p.form4.opt1);
                    p.form14().opt4.setValue(true);
                },
                "RH=143.561 FS=2.681"},
        // Without deduction the cohesion acts on the contact width Xn = 3 (B/2 - |e|), not on B, in RH
        // and in the key's resistance alike.
        RunCase{"TriangleCohesionOnTheContactWidth", stabilitytest::toeOnlyWall, nullptr,
                [](Project& p) {
                    triangleOnCohesion(p);
                    p.form14().opt5.setValue(true);
                },
                "B=2.100 SV=46.060 e=0.359 q1=44.429 Xn=2.073 SH=35.573 Ap=1.382 RH=48.370 FS=1.360 L=0.346 "
                "s1=34.709 sk=27.287 s0=30.998 P=92.993 W1=35.322 Fk=1.701"},
        RunCase{"TriangleCohesionDeduction", stabilitytest::toeOnlyWall, nullptr,
                [](Project& p) {
                    triangleOnCohesion(p);
                    p.form14().opt4.setValue(true);
                },
                "Ap=1.382 RH=41.459 FS=1.165 W1=35.322 Fk=1.507"},
        // Both dialogs hold a choice: the one without deduction wins, whichever dialog holds it.
        RunCase{"NoDeductionInTheSeismicDialogWins", stabilitytest::toeOnlyWall, nullptr,
                [](Project& p) {
                    triangleOnCohesion(p);
                    p.form14().opt4.setValue(true);
                    p.form21().opt8.setValue(true);
                },
                "RH=48.370 FS=1.360 Fk=1.701"},
        RunCase{"NoDeductionInTheNormalDialogWins", stabilitytest::toeOnlyWall, nullptr,
                [](Project& p) {
                    triangleOnCohesion(p);
                    p.form14().opt5.setValue(true);
                    p.form21().opt7.setValue(true);
                },
                "RH=48.370 FS=1.360 Fk=1.701"},
        // Cohesion but no effective-width choice anywhere: no resistance, so no safety factor.
        RunCase{"CohesionWithoutWidthChoice", fullWall, nullptr,
                [](Project& p) {
                    conditions(p, 10, 10);
                    usualOptions(p);
                },
                "SV=237.486 Mo=103.014 F=4.380 e=0.059 FS=0.000"},
        RunCase{"ResidentialKeyNormal", fullWall, nullptr,
                [](Project& p) {
                    conditions(p);
                    usualOptions(p);
                    p.key({"0.4", "1.2", "0.4"});
                },
                "FS=2.186 L=0.693 s1=83.888 sk=79.788 s0=81.838 P=245.513 W1=180.787 Fk=3.171"},
        RunCase{"ResidentialKeySeismicCohesion", fullWall,
                [](Project& p) { p.seismic(&conditions::Form25::opt_D1); },
                [](Project& p) {
                    conditions(p, 10, 10, 0.2f);
                    usualOptions(p);
                    p.form21().opt8.setValue(true);
                    seismicDialog(p, "3.2");
                    p.key({"0.4", "1.2", "0.4"});
                },
                "e=0.380 q1=136.059 q2=19.669 Xn=3.565 SH=106.294 RH=172.992 FS=1.627 L=0.693 s1=116.705 "
                "sk=90.266 "
                "s0=103.486 P=310.456 W1=165.789 Fk=2.391"},
        // The road standard adds C·B1 whatever the effective-width options.
        RunCase{"RoadKeyNormalCohesion", fullWall, [](Project& p) { p.roadEarthwork(); },
                [](Project& p) {
                    conditions(p, 10, 10);
                    usualOptions(p);
                    p.key({"0.4", "1.2", "0.4"});
                },
                "FS=0.000 L=0.693 s1=83.888 sk=79.788 s0=81.838 P=245.513 Hk=149.112 Fk=2.288"},
        RunCase{"RoadKeySeismic", fullWall,
                [](Project& p) {
                    p.roadEarthwork();
                    p.seismic(&conditions::Form25::opt_K2);
                },
                [](Project& p) {
                    conditions(p, 10, 0, 0.2f);
                    usualOptions(p);
                    seismicDialog(p);
                    p.key({"0.4", "1.2", "0.4"});
                },
                "e=0.329 q1=128.240 q2=27.489 Xn=3.882 SH=102.505 FS=1.390 s1=111.486 sk=88.600 s0=100.043 "
                "P=300.127 "
                "Hk=137.112 Fk=1.338"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
