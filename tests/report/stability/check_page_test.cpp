// The stability-check page: golden pages of walls run through the dimensions screen under each check
// method, case, reaction shape and key standard, and the page's edges on records set by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "calc/stability_checks.h"
#include "golden.h"
#include "platform/calc_error.h"
#include "platform/display_dump.h"
#include "platform/input.h"
#include "platform/page_recorder.h"
#include "report/stability/check_page.h"
#include "support/check_page_walls.h"
#include "support/stability_wall.h"

namespace {

using conditions::Form25;
using platform::input::click;
using stabilitytest::KeyInput;
using stabilitytest::Project;
using stabilitytest::WallInput;
using namespace stabilitytest::checkpage;

// ---- the page

// Runs the stability check and prints the page as the preview does, on a fresh page picture.
std::string page(Project& p) {
    EXPECT_TRUE(p.run()) << p.ui.messages().back().text;
    platform::PageRecorder recorder;
    p.form4.KENTOU(recorder);
    return paperDump(recorder.displayList());
}

struct PageCase {
    const char* name;
    std::function<void(Project&)> setUp;
};

class CheckPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(CheckPage, PrintsTheGoldenPage) {
    Project p;
    p.form4.Text1.setText("２");
    GetParam().setUp(p);
    expectGolden(std::string("check_page_") + GetParam().name, page(p));
}

// The normal case: a residential wall typed in, with the overturning criterion of Form14.
std::function<void(Project&)> normalCase(WallInput (*w)(), platform::OptionButton stability::Form14::*method,
                                         std::function<void(Project&)> more = {}) {
    return [=](Project& p) {
        p.residentialLand();
        p.type(w());
        soilConditions(p, false);
        (p.form14().*method).setValue(true);
        if (more) more(p);
    };
}

std::function<void(Project&)> seismicCase(WallInput (*w)(), platform::OptionButton stability::Form21::*method,
                                          platform::OptionButton stability::Form21::*sliding, float kh = 0.2f,
                                          std::function<void(Project&)> more = {}) {
    return [=](Project& p) {
        p.residentialLand();
        p.type(w());
        soilConditions(p, false);
        seismicInertia(p, kh);
        (p.form21().*method).setValue(true);
        (p.form21().*sliding).setValue(true);
        if (more) more(p);
    };
}

void cohesion(Project& p, float c) { p.app.design.foundationCohesion = c; }

using stability::Form14;
using stability::Form21;

INSTANTIATE_TEST_SUITE_P(
    Methods, CheckPage,
    ::testing::Values(
        PageCase{"normal_safety_pass", normalCase(sturdyWall, &Form14::opt1)},
        PageCase{"normal_safety_fail", normalCase(slenderWall, &Form14::opt1)},
        PageCase{"normal_resultant_pass", normalCase(sturdyWall, &Form14::opt2)},
        PageCase{"normal_resultant_fail", normalCase(slenderWall, &Form14::opt2)},
        PageCase{"normal_eccentricity_pass", normalCase(sturdyWall, &Form14::opt3)},
        PageCase{"normal_eccentricity_fail", normalCase(slenderWall, &Form14::opt3)},
        PageCase{"normal_both_pass", normalCase(sturdyWall, &Form14::opt6)},
        PageCase{"normal_both_fail", normalCase(slenderWall, &Form14::opt6)},
        // Bearing above the allowable at both edges.
        PageCase{
            "normal_bearing_both_edges_fail",
            normalCase(sturdyWall, &Form14::opt1, [](Project& p) { p.app.design.allowableBearing = 30; })},
        PageCase{"seismic_safety10_sliding10", seismicCase(sturdyWall, &Form21::opt1, &Form21::opt5)},
        PageCase{"seismic_safety12_sliding12", seismicCase(slenderWall, &Form21::opt2, &Form21::opt6, 0.1f)},
        PageCase{"seismic_eccentricity_b2", seismicCase(slenderWall, &Form21::opt3, &Form21::opt5, 0.1f)},
        PageCase{"seismic_eccentricity_b3", seismicCase(sturdyWall, &Form21::opt4, &Form21::opt6, 0.25f)},
        PageCase{"seismic_both_b2", seismicCase(sturdyWall, &Form21::opt9, &Form21::opt6, 0.3f)},
        PageCase{"seismic_both_b3", seismicCase(slenderWall, &Form21::opt10, &Form21::opt5, 0.1f)},
        PageCase{"seismic_road", seismicCase(sturdyWall, &Form21::opt10, &Form21::opt6, 0.2f,
                                             [](Project& p) { p.roadEarthwork(); })}),
    [](const auto& info) { return std::string(info.param.name); });

// A wall with a key, normal case judged by F >= 1.5, under either standard.
enum Standard { residential, road };

std::function<void(Project&)> keyCase(Standard standard, WallInput (*w)(), void (*conditions)(Project&),
                                      KeyInput key, std::function<void(Project&)> more = {}) {
    return [=](Project& p) {
        if (standard == road) {
            p.roadEarthwork();
        } else {
            p.residentialLand();
        }
        p.type(w());
        conditions(p);
        p.form14().opt1.setValue(true);
        p.key(key);
        if (more) more(p);
    };
}

void soilNoVertical(Project& p) { soilConditions(p, false); }
void soilVertical(Project& p) { soilConditions(p, true); }
void withoutDeduction(Project& p) {
    cohesion(p, 10);
    p.form14().opt5.setValue(true);
}
void withDeduction(Project& p) {
    cohesion(p, 10);
    p.form14().opt4.setValue(true);
}

const KeyInput kMiddleKey{"0.3", "1.2", "0.3"};
const KeyInput kToeKey{"0.2", "1.0", "0.2"};
const KeyInput kHeelKey{"0.3", "1.5", "0.3"};
// The wedge (L = 0.693 m) reaches past the toe end: B1 = 0.3 m.
const KeyInput kNearToeKey{"0.4", "0.3", "0.3"};
// Beyond the zero point of the toe-only wall's triangle (Xn = 2.073 m): the base is lifted at the key,
// a key 1 cm wide, so that it still lies under the base (2.1 m).
const KeyInput kBeyondZeroKey{"0.2", "2.09", "0.01"};
// In front of the heel-pressed contact (from 0.75 m): the wedge's toe-side end is lifted.
const KeyInput kWedgeEndLiftedKey{"0.2", "0.9", "0.3"};
// The wedge (L = 2.252 m) passes the toe end, and the key (B1 = 2.15 m) the zero point (1.95 m).
const KeyInput kPastBothEndsKey{"1.3", "2.15", "0.3"};

INSTANTIATE_TEST_SUITE_P(
    Keys, CheckPage,
    ::testing::Values(
        // The residential key in its four W1 forms, and its three safety-factor variants.
        PageCase{"residential_key_trapezoid_toe",
                 keyCase(residential, sturdyWall, soilNoVertical, kMiddleKey)},
        PageCase{"residential_key_trapezoid_heel",
                 keyCase(residential, heelPressedWall, soilVertical, kMiddleKey)},
        PageCase{"residential_key_triangle_toe",
                 keyCase(residential, stabilitytest::toeOnlyWall, toeOnlyConditions, kToeKey)},
        PageCase{"residential_key_triangle_heel", keyCase(residential, stemAtHeel, concreteOnly, kHeelKey)},
        PageCase{"residential_key_full_width_cohesion",
                 keyCase(residential, sturdyWall, soilNoVertical, kMiddleKey, withoutDeduction)},
        PageCase{
            "residential_key_contact_width_cohesion",
            keyCase(residential, stabilitytest::toeOnlyWall, toeOnlyConditions, kToeKey, withoutDeduction)},
        PageCase{"residential_key_effective_width_cohesion",
                 keyCase(residential, sturdyWall, soilNoVertical, kMiddleKey, withDeduction)},
        PageCase{"residential_key_wedge_past_toe",
                 keyCase(residential, stabilitytest::toeOnlyWall, toeOnlyConditions, kNearToeKey)},
        // Wedges partly lifted off the ground: σ0 is the mean of the reaction in contact.
        PageCase{"residential_key_beyond_zero_point",
                 keyCase(residential, stabilitytest::toeOnlyWall, toeOnlyConditions, kBeyondZeroKey)},
        PageCase{"residential_key_wedge_end_lifted",
                 keyCase(residential, stemAtHeel, concreteOnly, kWedgeEndLiftedKey)},
        PageCase{"residential_key_past_toe_and_zero_point",
                 keyCase(residential, stemAtToe, concreteOnly, kPastBothEndsKey)},
        PageCase{"residential_key_seismic_fail",
                 [](Project& p) {
                     keyCase(residential, sturdyWall, soilNoVertical, {"0.1", "1.5", "0.3"})(p);
                     seismicInertia(p, 0.3f);
                     p.form21().opt9.setValue(true);
                     p.form21().opt6.setValue(true);
                 }},
        // The road key in its eight label forms.
        PageCase{"road_key_trapezoid_toe", keyCase(road, sturdyWall, soilNoVertical, kMiddleKey)},
        PageCase{"road_key_trapezoid_heel", keyCase(road, heelPressedWall, soilVertical, kMiddleKey)},
        PageCase{"road_key_triangle_toe",
                 keyCase(road, stabilitytest::toeOnlyWall, toeOnlyConditions, kToeKey)},
        PageCase{"road_key_triangle_heel", keyCase(road, stemAtHeel, concreteOnly, kHeelKey)},
        PageCase{"road_key_trapezoid_toe_cohesion",
                 keyCase(road, sturdyWall, soilNoVertical, kMiddleKey, withoutDeduction)},
        PageCase{"road_key_trapezoid_heel_cohesion",
                 keyCase(road, heelPressedWall, soilVertical, kMiddleKey, withoutDeduction)},
        PageCase{"road_key_triangle_toe_cohesion",
                 keyCase(road, stabilitytest::toeOnlyWall, toeOnlyConditions, kToeKey, withoutDeduction)},
        PageCase{"road_key_triangle_heel_cohesion",
                 keyCase(road, stemAtHeel, concreteOnly, kHeelKey, withoutDeduction)},
        PageCase{"road_key_wedge_past_toe",
                 keyCase(road, stabilitytest::toeOnlyWall, toeOnlyConditions, kNearToeKey)},
        PageCase{"road_key_beyond_zero_point",
                 keyCase(road, stabilitytest::toeOnlyWall, toeOnlyConditions, kBeyondZeroKey)},
        PageCase{"road_key_seismic_fail",
                 [](Project& p) {
                     keyCase(road, sturdyWall, soilNoVertical, kMiddleKey)(p);
                     seismicInertia(p, 0.3f);
                     p.form21().opt1.setValue(true);
                     p.form21().opt6.setValue(true);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// No key: the reaction shapes and signs, and the cohesion of the sliding check.
std::function<void(Project&)> plain(WallInput (*w)(), void (*conditions)(Project&),
                                    std::function<void(Project&)> more = {}) {
    return [=](Project& p) {
        p.residentialLand();
        p.type(w());
        conditions(p);
        p.form14().opt1.setValue(true);
        if (more) more(p);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, CheckPage,
    ::testing::Values(
        // ΣV 100 kN/m on B 3 m: e 0.25 m gives 50 and 16.667 kN/m2; e -0.75 m gives 88.889 at the heel.
        PageCase{"trapezoid_toe_quarter", plain(quarterToToe, concreteOnly)},
        PageCase{"triangle_heel_three_quarters", plain(stemAtHeel, concreteOnly)},
        PageCase{"trapezoid_heel",
                 plain(heelPressedWall, soilVertical, [](Project& p) { p.form14().opt6.setValue(true); })},
        PageCase{"triangle_toe_cohesion_without_deduction",
                 plain(stabilitytest::toeOnlyWall, toeOnlyConditions, withoutDeduction)},
        PageCase{"cohesion_with_deduction", plain(sturdyWall, soilNoVertical, withDeduction)},
        PageCase{"cohesion_without_deduction", plain(sturdyWall, soilNoVertical, withoutDeduction)},
        // e = 0: a uniform reaction, without and with a key.
        PageCase{"uniform", plain(centred, concreteOnly)},
        PageCase{"uniform_residential_key", keyCase(residential, centred, concreteOnly, kHeelKey)},
        PageCase{"uniform_road_key", keyCase(road, centred, concreteOnly, kHeelKey)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

using stability::CheckPageChoices;
using stability::NormalOverturning;
using stability::SeismicOverturning;
using stability::SeismicSliding;

// Records set by hand for the page's edges: B = 3 m, ΣV = 100 kN/m.
struct Records {
    conditions::DesignConditions d;
    stability::WallGeometry g;
    stability::StabilityResults r;

    Records() {
        g.chapterNumber = "２";
        g.baseWidth = 3;
        g.stemBottomWidth = 0.5f;
        g.toeLength = 1;
        g.heelLength = 1.5f;
        d.allowableBearing = 100;
        d.baseFrictionCoefficient = 0.6f;
        d.foundationFrictionAngle = 30;
        r.totalVertical = 100;
        r.totalHorizontal = 20;
        r.slidingResistance = 60;
        r.slidingSafety = 3;
        at(0.25f, 2);
    }

    // Mr and Mo for eccentricity e and overturning safety F, with the reaction they give.
    void at(float e, float f) {
        r.eccentricity = e;
        r.resultantPosition = 1.5f - e;
        r.overturningMoment = 100 * (1.5f - e) / (f - 1);
        r.resistingMoment = f * r.overturningMoment;
        r.overturningSafety = f;
        const float ae = std::fabs(e);
        if (stability::isTrapezoid(e, 3)) {
            r.maxGroundReaction = 100.0f / 3 * (1 + 6 * ae / 3);
            r.minGroundReaction = 100.0f / 3 * (1 - 6 * ae / 3);
            r.neutralAxisDistance =
                e == 0 ? std::numeric_limits<float>::infinity() : 1.5f * (1 + 3 / (6 * ae));
        } else if (ae < 1.5f) {
            r.maxGroundReaction = 200 / (3 * (1.5f - ae));
            r.minGroundReaction = 0;
            r.neutralAxisDistance = 3 * (1.5f - ae);
        }
    }
};

CheckPageChoices normalChoices(NormalOverturning m) {
    CheckPageChoices c;
    c.standard = conditions::DesignStandard::residentialLand;
    c.calculationCase = conditions::CalculationCase::normal;
    c.normalOverturning = m;
    c.noKey = true;
    return c;
}

// Prints the records as a run under the page's criteria leaves them: the numbers with its verdicts.
void printOn(platform::ReportTarget& page, const Records& x, const CheckPageChoices& c) {
    stability::StabilityResults r = x.r;
    stability::recordDecisions(
        x.g, x.d.allowableBearing,
        {c.calculationCase, c.normalOverturning, c.seismicOverturning, c.seismicSliding}, r);
    stability::printCheckPage(page, x.d, x.g, r, c);
}

platform::DisplayList printed(const Records& x, const CheckPageChoices& c) {
    platform::PageRecorder page;
    printOn(page, x, c);
    return page.displayList();
}

// The text runs of a page that contain `part`, with the colour each was printed in.
std::vector<std::pair<std::string, bool>> linesWith(const platform::DisplayList& list,
                                                    const std::string& part) {
    std::vector<std::pair<std::string, bool>> found;
    for (const auto& op : list) {
        if (const auto* t = std::get_if<platform::TextRun>(&op); t && t->text.find(part) != std::string::npos)
            found.emplace_back(t->text, t->color == platform::kLightMagenta);
    }
    return found;
}

int beeps(const platform::DisplayList& list) {
    int n = 0;
    for (const auto& op : list) n += std::holds_alternative<platform::BeepMark>(op) ? 1 : 0;
    return n;
}

struct LimitCase {
    const char* name;
    float e, f;
    std::optional<NormalOverturning> normal;
    std::optional<SeismicOverturning> seismic;
    const char* line;  // the tail of the judged line
    bool fails;
};

class CheckPageLimits : public ::testing::TestWithParam<LimitCase> {};

// A value equal to its limit passes; one just beyond fails in the failing colour with one beep.
TEST_P(CheckPageLimits, JudgesAtTheLimit) {
    const LimitCase& lc = GetParam();
    Records x;
    x.d.allowableBearing = 1000;
    x.at(lc.e, lc.f);
    CheckPageChoices c = normalChoices(NormalOverturning::safety15);
    c.normalOverturning = lc.normal;
    if (lc.seismic) {
        c.calculationCase = conditions::CalculationCase::seismic;
        c.seismicOverturning = lc.seismic;
        c.seismicSliding = SeismicSliding::safety10;
    }
    const platform::DisplayList page = printed(x, c);
    const auto lines = linesWith(page, lc.line);
    ASSERT_EQ(lines.size(), 1u) << lc.line;
    EXPECT_EQ(lines[0].second, lc.fails) << lines[0].first;
    EXPECT_EQ(beeps(page), lc.fails ? 1 : 0);
}

const float kJustAboveB6 = std::nextafter(0.5f, 1.0f);

INSTANTIATE_TEST_SUITE_P(
    Edges, CheckPageLimits,
    ::testing::Values(
        LimitCase{"EccentricityAtB6",
                  0.5f,
                  2,
                  NormalOverturning::eccentricityB6,
                  {},
                  "=0.500m < B/6=3.000/6=0.500m ∴ O.K",
                  false},
        LimitCase{"HeelSideEccentricityAtB6",
                  -0.5f,
                  2,
                  NormalOverturning::eccentricityB6,
                  {},
                  "=-0.500m  |e|=0.500m < B/6=3.000/6=0.500m ∴ O.K",
                  false},
        LimitCase{"EccentricityJustAboveB6",
                  kJustAboveB6,
                  2,
                  NormalOverturning::eccentricityB6,
                  {},
                  "=0.500m > B/6=3.000/6=0.500m",
                  true},
        LimitCase{"HeelSideEccentricityAboveB6",
                  -0.6f,
                  2,
                  NormalOverturning::safety15AndEccentricityB6,
                  {},
                  "=-0.600m  |e|=0.600m > B/6=3.000/6=0.500m",
                  true},
        LimitCase{"SafetyAt15", 0.25f, 1.5f, NormalOverturning::safety15, {}, "=1.500 > 1.5  ∴ O.K", false},
        LimitCase{"SafetyBelow15", 0.25f, 1.49f, NormalOverturning::safety15, {}, "=1.490 < 1.5", true},
        LimitCase{"ResultantAtB3",
                  0.5f,
                  2,
                  NormalOverturning::resultantB3,
                  {},
                  "=1.000m > B/3=3.000/3=1.000m ∴ O.K",
                  false},
        LimitCase{"EccentricityAtB2",
                  -1.5f,
                  2,
                  {},
                  SeismicOverturning::eccentricityB2,
                  "=-1.500m  |e|=1.500m < B/2=3.000/2=1.500m ∴ O.K",
                  false},
        LimitCase{"HeelSideEccentricityAboveB2",
                  -1.6f,
                  2,
                  {},
                  SeismicOverturning::eccentricityB2,
                  "=-1.600m  |e|=1.600m > B/2=3.000/2=1.500m",
                  true},
        LimitCase{"EccentricityAboveB3",
                  1.2f,
                  2,
                  {},
                  SeismicOverturning::safety12AndEccentricityB3,
                  "=1.200m > B/3=3.000/3=1.000m",
                  true},
        LimitCase{"SafetyAt12", 0.25f, 1.2f, {}, SeismicOverturning::safety12, "=1.200 > 1.2  ∴ O.K", false},
        LimitCase{"SafetyAt10",
                  0.25f,
                  1.0001f,
                  {},
                  SeismicOverturning::safety10AndEccentricityB2,
                  "=1.000 > 1.0  ∴ O.K",
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// |e| exactly B/6 and F exactly 1.5 pass; at |e|/B = 1/6 the bearing lines are the trapezoid's and the
// sketch draws the triangle.
TEST(CheckPageEdges, LimitsExactlyMetPass) {
    Records x;
    x.at(0.5f, 1.5f);
    platform::PageRecorder page;
    printOn(page, x, normalChoices(NormalOverturning::safety15AndEccentricityB6));
    EXPECT_EQ(beeps(page.displayList()), 0);
    expectGolden("check_page_limits_met", paperDump(page.displayList()));
}

TEST(CheckPageEdges, HeadingByCaseStandardAndKh) {
    struct {
        std::optional<conditions::CalculationCase> calculationCase;
        conditions::DesignStandard standard;
        float kh;
        const char* heading;
    } cases[] = {
        {conditions::CalculationCase::normal, conditions::DesignStandard::residentialLand, 0, "（常時）"},
        {conditions::CalculationCase::seismic, conditions::DesignStandard::residentialLand, 0.24f,
         "（中地震時）"},
        {conditions::CalculationCase::seismic, conditions::DesignStandard::residentialLand, 0.25f,
         "（大地震時）"},
        {conditions::CalculationCase::seismic, conditions::DesignStandard::residentialLand, 0.3f,
         "（大地震時）"},
        {conditions::CalculationCase::seismic, conditions::DesignStandard::roadEarthwork, 0.3f, "（地震時）"},
        {std::nullopt, conditions::DesignStandard::roadEarthwork, 0, nullptr},
    };
    for (const auto& hc : cases) {
        Records x;
        x.d.horizontalSeismicCoefficient = hc.kh;
        CheckPageChoices c = normalChoices(NormalOverturning::safety15);
        c.calculationCase = hc.calculationCase;
        c.standard = hc.standard;
        const auto headings = linesWith(printed(x, c), "安定性の検討");
        if (!hc.heading) {
            EXPECT_TRUE(headings.empty());
            continue;
        }
        ASSERT_EQ(headings.size(), 1u);
        EXPECT_EQ(headings[0].first, std::string("            ２－２ 安定性の検討") + hc.heading);
    }
}

// B = 0: the shape test cannot be made. The page stops there with what it printed, never "inf".
TEST(CheckPageEdges, ZeroBaseWidthStopsThePage) {
    Records x;
    x.g.baseWidth = 0;
    platform::PageRecorder page;
    EXPECT_THROW(printOn(page, x, normalChoices(NormalOverturning::safety15)), platform::CalcError);
    const std::string dump = platform::dumpDisplayList(page.displayList());
    EXPECT_NE(dump.find("２）地盤支持力"), std::string::npos);
    EXPECT_EQ(dump.find("最 大 接 地 圧"), std::string::npos);
    EXPECT_EQ(dump.find("inf"), std::string::npos);
    EXPECT_EQ(dump.find("nan"), std::string::npos);
}

// A record that holds no number (a run that divided by zero) is refused, not printed as "inf".
TEST(CheckPageEdges, ValueThatIsNoNumberStopsThePage) {
    Records x;
    x.r.overturningSafety = std::numeric_limits<float>::infinity();
    platform::PageRecorder page;
    EXPECT_THROW(printOn(page, x, normalChoices(NormalOverturning::safety15)), platform::CalcError);
    EXPECT_EQ(platform::dumpDisplayList(page.displayList()).find("inf"), std::string::npos);
}

// Cohesion without an effective-width choice: the sliding block has no ΣH and no RH, the key block
// no safety factor; the sketch follows.
TEST(CheckPageEdges, CohesionWithoutEffectiveWidthChoice) {
    Records x;
    x.d.foundationCohesion = 10;
    CheckPageChoices c = normalChoices(NormalOverturning::safety15);
    c.noKey = false;
    c.key = true;
    const platform::DisplayList page = printed(x, c);
    EXPECT_TRUE(linesWith(page, "水 平 力 の 総 和").empty());
    EXPECT_TRUE(linesWith(page, "RH=C").empty());
    EXPECT_EQ(linesWith(page, "F=RH/ΣH=").size(), 1u);
    EXPECT_EQ(linesWith(page, "W1={").size(), 1u);
    EXPECT_TRUE(linesWith(page, "滑動安全率 F=").empty());
    EXPECT_EQ(linesWith(page, "Ｂ").size(), 1u);  // the sketch's width label
}

// With a key but no standard the key block is its opening lines; the sketch draws the key without
// the wedge and without the labels of a standard.
TEST(CheckPageEdges, KeyWithoutStandard) {
    Records x;
    CheckPageChoices c = normalChoices(NormalOverturning::safety15);
    c.standard.reset();
    c.noKey = false;
    c.key = true;
    const platform::DisplayList page = printed(x, c);
    EXPECT_EQ(linesWith(page, "・突起の計算").size(), 1u);
    EXPECT_TRUE(linesWith(page, "H0=").empty());
    EXPECT_EQ(linesWith(page, "σmax").size(), 2u);  // the bearing lines only
    EXPECT_TRUE(linesWith(page, "45ﾟ").empty());
}

}  // namespace

namespace {

// Form4.KENTOU reads the check-method dialogs as they stand; one never opened has nothing chosen,
// and reading it does not open it.
TEST(CheckPageOwner, DialogNotLoadedReadsAsDesigned) {
    Project p;
    p.residentialLand();
    p.type(stabilitytest::checkpage::sturdyWall());
    stabilitytest::checkpage::soilConditions(p, false);
    ASSERT_TRUE(p.run());
    platform::PageRecorder page;
    p.form4.KENTOU(page);
    EXPECT_FALSE(p.app.isLoaded<stability::Form14>());
    EXPECT_EQ(linesWith(page.displayList(), "抵抗モーメント").size(), 1u);
    EXPECT_TRUE(linesWith(page.displayList(), "転 倒 安 全 率").empty());
    EXPECT_TRUE(linesWith(page.displayList(), "合力の作用位置").empty());
}

}  // namespace

namespace {

// The page judges as the dimensions screen does: for every verdict the screen shows, the page's line
// for the same check passes or fails alike, in its colour, and prints the same value.
struct PageLine {
    std::string text;
    bool failing = false;
    bool passes() const {
        return text.find("O.K") != std::string::npos || text.find("突起を設ける") != std::string::npos;
    }
};

// The last text run of the page that starts, after its blanks, with `start`.
PageLine pageLine(const platform::DisplayList& list, const std::string& start) {
    PageLine found;
    for (const auto& op : list) {
        const auto* t = std::get_if<platform::TextRun>(&op);
        if (!t) continue;
        const auto first = t->text.find_first_not_of(' ');
        if (first != std::string::npos && t->text.compare(first, start.size(), start) == 0)
            found = {t->text, t->color == platform::kLightMagenta};
    }
    return found;
}

// The screen's row (value and verdict labels) against the page's line.
void expectAgreement(const platform::Label& value, const platform::Label& verdict, const PageLine& line,
                     const std::string& printedValue, const char* what) {
    ASSERT_FALSE(line.text.empty()) << what << ": no line on the page";
    const bool screenPasses = verdict.caption().find("O.K") != std::string::npos;
    EXPECT_EQ(line.passes(), screenPasses) << what << ": " << verdict.caption() << " / " << line.text;
    EXPECT_EQ(line.failing, !screenPasses) << what << ": " << line.text;
    EXPECT_NE(line.text.find(printedValue), std::string::npos)
        << what << ": screen shows " << value.caption() << ", page " << line.text;
}

TEST_P(CheckPage, VerdictsAgreeWithTheScreen) {
    Project p;
    p.form4.Text1.setText("２");
    GetParam().setUp(p);
    p.app.dispatch(p.form4, [&p] { p.form4.GamenHyouji(); });
    platform::PageRecorder recorder;
    p.form4.KENTOU(recorder);
    const platform::DisplayList& page = recorder.displayList();
    auto& f = p.form4;

    // Overturning: the first row and, for a combined criterion, the second (eccentricity) row.
    const auto overturning = [&](const platform::Label& name, const platform::Label& value,
                                 const platform::Label& verdict) {
        const std::string v = value.caption();
        if (name.caption() == "F =") {
            expectAgreement(value, verdict, pageLine(page, "転 倒 安 全 率"), "=" + v + " ", "F");
        } else if (name.caption() == "d(m)=") {
            expectAgreement(value, verdict, pageLine(page, "=("), "=" + v + "m", "d");
        } else if (name.caption() == "e(m)=") {
            // The page shows e signed, and |e| beside it when e is negative.
            const PageLine line = pageLine(page, "偏　心　距　離  e=");
            const bool heelSide = line.text.find("|e|=") != std::string::npos;
            expectAgreement(value, verdict, line, heelSide ? "|e|=" + v + "m" : "=" + v + "m ", "e");
        }
    };
    overturning(f.Label26, f.Label27, f.Label28);
    if (!f.Label52.caption().empty()) overturning(f.Label50, f.Label51, f.Label52);

    PageLine bearing = pageLine(page, "σmax,σmin ");
    if (bearing.text.empty()) bearing = pageLine(page, "σmax > ");
    expectAgreement(f.Label31, f.Label36, bearing, "", "bearing");
    EXPECT_NE(platform::dumpDisplayList(page).find("      =" + f.Label31.caption() + "kN/m2"),
              std::string::npos)
        << "σmax " << f.Label31.caption();

    // Sliding: with a key the screen's row judges the factor with the key; under the residential
    // standard its row "without the key" is the page's sliding line against 1.0.
    const PageLine sliding = pageLine(page, "滑 動 安 全 率");
    const std::string fs = "=" + f.Label39.caption() + " ";
    if (!f.opt6.value()) {
        if (!f.Label40.caption().empty()) expectAgreement(f.Label39, f.Label40, sliding, fs, "sliding");
    } else {
        if (p.form3.opt_T.value())
            expectAgreement(f.Label47, f.Label48, sliding, "=" + f.Label47.caption() + " ", "without key");
        const PageLine withKey = p.form3.opt_D.value() ? pageLine(page, "滑動安全率  F=Hk/∑H=")
                                                       : pageLine(page, fs.substr(0, fs.size() - 1));
        if (!f.Label40.caption().empty()) expectAgreement(f.Label39, f.Label40, withKey, fs, "with key");
    }
}

}  // namespace
