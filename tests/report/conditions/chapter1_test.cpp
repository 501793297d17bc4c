// Report chapter 1: golden pages of projects entered on the screen, and the alternatives of its lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <variant>

#include "golden.h"
#include "platform/display_dump.h"
#include "platform/page_recorder.h"
#include "report/conditions/chapter1.h"
#include "support/conditions_screen.h"

namespace {

using conditions::Chapter1Choices;
using conditions::Form25;
using conditions::SeismicLoadMethod;
using conditionstest::Screen;
using platform::input::click;

// A soil kind typed into the combo rather than picked from its list.
void typeSoil(platform::ComboBox& combo, const char* kind) {
    // The combo gets the focus and then the soil is typed as text, not chosen by list index.
    platform::input::focus(combo);
    platform::input::type(combo, kind);
}

// Each project's stability δ is named once here, because it is typed both in the project and again
// after the seismic case is chosen.
constexpr const char* kResidentialDelta = "20";
constexpr const char* kRoadDelta = "15";

// "地震時" withdraws the stability δ: it is typed again.
void seismicCase(Screen& s, const char* delta) {
    // Text10 is the δ box; it is retyped right after the case change.
    s.seismicCase();
    Screen::retype(s.form3.Text10, delta);
}

// The screen of a residential-land project up to the choices that vary between the pages.
void residentialProject(Screen& s) {
    auto& f = s.form3;
    Screen::retype(f.Text1, "東京都八王子市南大沢１丁目");
    click(f.opt_T);
    Screen::retype(f.Text2, "24");
    Screen::retype(f.text3, "195");
    Screen::retype(f.text4, "150");
    Screen::retype(f.Text5, "18");
    Screen::retype(f.Text6, "24.5");
    // The residential project picks both soils by list index, while roadProject types them, so the
    // tests reach the page both ways.
    platform::input::choose(f.cbo1, 2);  // 砂質土
    Screen::retype(f.Text7, "0");
    Screen::retype(f.Text8, "30");
    Screen::retype(f.Text10, kResidentialDelta);
    Screen::retype(f.Text12, "20");
    platform::input::choose(f.cbo2, 1);  // 砂利
    Screen::retype(f.Text11, "30");
}

void roadProject(Screen& s) {
    auto& f = s.form3;
    Screen::retype(f.Text1, "国道○号　改良工事");
    click(f.opt_D);
    Screen::retype(f.Text2, "24");
    Screen::retype(f.text3, "180");
    Screen::retype(f.text4, "300");
    Screen::retype(f.Text5, "19");
    Screen::retype(f.Text6, "24.5");
    typeSoil(f.cbo1, "砂質土");
    Screen::retype(f.Text7, "0");
    Screen::retype(f.Text8, "35");
    Screen::retype(f.Text10, kRoadDelta);
    Screen::retype(f.Text12, "23.33");
    typeSoil(f.cbo2, "礫質土");
    Screen::retype(f.Text11, "35");
}

void typedMu(Screen& s, const char* mu) {
    click(s.form3.opt5);
    Screen::retype(s.form3.Text9, mu);
}

void typedKa(Screen& s, const char* ka) {
    click(s.form3.opt1);
    Screen::retype(s.form3.Text15, ka);
}

// Reads the screen as the report links do, then prints the chapter on a fresh printer page.
platform::DisplayList chapter(Screen& s) {
    // HENSUU reads the boxes into the record and Ippan prints from that record, so the order
    // matters; PrintsTheRecordNotTheBoxes shows why.
    s.form3.HENSUU();
    platform::PageRecorder page;
    s.form3.Ippan(page);
    return page.displayList();
}

void expectChapterGolden(Screen& s, const std::string& name) {
    const platform::DisplayList page = chapter(s);
    // The streamed text is evaluated only when the check fails, which means at least one message
    // exists, so element 0 is there.
    EXPECT_TRUE(s.ui.messages().empty()) << s.ui.messages()[0].text;
    expectGolden(name, paperDump(page));
}

TEST(Chapter1Golden, ResidentialNormalTypedKa) {
    Screen s;
    residentialProject(s);
    typedMu(s, "0.5");
    typedKa(s, "0.297");
    expectChapterGolden(s, "chapter1_residential_normal_typed_ka");
}

TEST(Chapter1Golden, ResidentialMediumSeismicEarthPressure) {
    Screen s;
    residentialProject(s);
    seismicCase(s, kResidentialDelta);
    Screen::retype(s.form3.Text13, "295");
    // Kh 0.2 is below 0.25, so this residential page gets the medium-earthquake heading.
    s.seismicCoefficients(&Form25::opt_K1, "0.2", "0");
    click(s.form3.cmd6);
    click(s.form3.cmd7);
    click(s.form3.opt6);
    expectChapterGolden(s, "chapter1_residential_medium_seismic_earth_pressure");
}

TEST(Chapter1Golden, ResidentialMediumInertiaNormalPressureComputed) {
    Screen s;
    residentialProject(s);
    seismicCase(s, kResidentialDelta);
    Screen::retype(s.form3.Text13, "295");
    s.seismicCoefficients(&Form25::opt_K2, "0.1275", "0");
    typedMu(s, "0.6");  // before KA: taking μ over erases a computed KA
    click(s.form3.cmd6);
    expectChapterGolden(s, "chapter1_residential_medium_inertia_normal_computed");
}

TEST(Chapter1Golden, ResidentialLargeInertiaNormalPressureTyped) {
    Screen s;
    residentialProject(s);
    click(s.form3.opt7);
    Screen::retype(s.form3.Text14, "10");
    seismicCase(s, kResidentialDelta);
    Screen::retype(s.form3.Text13, "295");
    // Kh 0.3 is above 0.25, so this page gets the large-earthquake heading.
    s.seismicCoefficients(&Form25::opt_K2, "0.3", "0");
    typedKa(s, "0.35");
    typedMu(s, "0.5");
    expectChapterGolden(s, "chapter1_residential_large_inertia_normal_typed");
}

TEST(Chapter1Golden, ResidentialLargeInertiaSeismicPressure) {
    Screen s;
    residentialProject(s);
    seismicCase(s, kResidentialDelta);
    Screen::retype(s.form3.Text13, "295");
    // Kh 0.25 is exactly at the threshold and counts as large.
    s.seismicCoefficients(&Form25::opt_D1, "0.25", "0");
    click(s.form3.cmd6);
    click(s.form3.opt6);
    expectChapterGolden(s, "chapter1_residential_large_inertia_seismic");
}

TEST(Chapter1Golden, RoadNormalComputedKa) {
    Screen s;
    roadProject(s);
    click(s.form3.cmd6);
    click(s.form3.opt6);
    expectChapterGolden(s, "chapter1_road_normal_computed_ka");
}

TEST(Chapter1Golden, RoadSeismic) {
    Screen s;
    roadProject(s);
    seismicCase(s, kRoadDelta);
    Screen::retype(s.form3.Text13, "270");
    s.seismicCoefficients(&Form25::opt_D1, "0.2", "0", &Form25::opt_B);
    typedMu(s, "0.6");  // before KA: taking μ over erases a computed KA
    click(s.form3.cmd6);
    expectChapterGolden(s, "chapter1_road_seismic");
}

// ---- The alternatives of single lines, printed from a record and choices set up directly.

std::vector<std::string> texts(const platform::DisplayList& page) {
    // Keeps only the text runs, in drawing order, and drops lines and every other operation.
    std::vector<std::string> out;
    for (const auto& op : page) {
        if (const auto* run = std::get_if<platform::TextRun>(&op)) out.push_back(run->text);
    }
    return out;
}

std::vector<std::string> printed(const conditions::DesignConditions& d, const Chapter1Choices& c) {
    platform::PageRecorder page;
    // Prints straight from a record and a set of choices, with no screen and no HENSUU.
    conditions::printChapter1(page, d, c);
    return texts(page.displayList());
}

// The lines that contain `part`.
std::vector<std::string> linesWith(const std::vector<std::string>& lines, const std::string& part) {
    std::vector<std::string> out;
    // Keeps the original order, and a line that holds part more than once still appears once.
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                 [&](const std::string& l) { return l.find(part) != std::string::npos; });
    return out;
}

Chapter1Choices residentialChoices(conditions::CalculationCase c) {
    // Only the standard and the case are set; every other choice keeps its default.
    Chapter1Choices choices;
    choices.standard = conditions::DesignStandard::residentialLand;
    choices.calculationCase = c;
    return choices;
}

TEST(Chapter1, HeadingByCaseStandardAndKh) {
    using conditions::CalculationCase;
    using conditions::DesignStandard;
    struct Row {
        std::optional<DesignStandard> standard;
        CalculationCase calculationCase;
        float kh;
        const char* heading;  // empty: no heading line
    };
    const auto R = DesignStandard::residentialLand;
    const auto D = DesignStandard::roadEarthwork;
    // For the residential standard, a Kh below 0.25 (0.2 or 0.2499) gives the medium heading and
    // 0.25 or more gives the large one. The road standard has a single seismic heading. Without a
    // standard, only the normal case has a heading.
    for (const Row& r : {Row{R, CalculationCase::normal, 0.3f, "§１．設計条件（常時）"},
                         Row{std::nullopt, CalculationCase::normal, 0, "§１．設計条件（常時）"},
                         Row{R, CalculationCase::seismic, 0.2f, "§１．設計条件（中地震時）"},
                         Row{R, CalculationCase::seismic, 0.2499f, "§１．設計条件（中地震時）"},
                         Row{R, CalculationCase::seismic, 0.25f, "§１．設計条件（大地震時）"},
                         Row{R, CalculationCase::seismic, 0.3f, "§１．設計条件（大地震時）"},
                         Row{D, CalculationCase::seismic, 0.3f, "§１．設計条件（地震時）"},
                         Row{std::nullopt, CalculationCase::seismic, 0.2f, ""}}) {
        SCOPED_TRACE(r.heading);
        conditions::DesignConditions d;
        d.horizontalSeismicCoefficient = r.kh;
        Chapter1Choices c;
        c.standard = r.standard;
        c.calculationCase = r.calculationCase;
        const auto lines = printed(d, c);
        const auto headings = linesWith(lines, "§１．");
        // An empty heading string selects the branch where no heading is expected.
        if (*r.heading) {
            // The heading is indented by ten spaces, appears exactly once and is the first text on
            // the page.
            EXPECT_EQ(headings, std::vector<std::string>{std::string(10, ' ') + r.heading});
            EXPECT_EQ(lines[0], headings[0]);
        } else {
            EXPECT_TRUE(headings.empty());
        }
    }
}

TEST(Chapter1, EarthPressureLines) {
    using conditions::CalculationCase;
    // The line under the heading begins with 13 spaces, a full-width space and three spaces.
    // Bullet lines that start the same way contain ・, and the loop below filters them out.
    const std::string indent = std::string(13, ' ') + "　   ";
    struct Row {
        const char* what;
        CalculationCase calculationCase;
        std::optional<SeismicLoadMethod> method;
        bool typed, computed;
        std::vector<std::string> lines;  // "○土圧" and the line under it
    };
    const std::string pressure = std::string(14, ' ') + "○土圧";
    // The rows show that a normal case ignores the load method. With the seismic earth-pressure
    // method the formula line is printed even when KA is typed. With neither flag only the heading
    // is left, and a seismic case with no method prints not even the heading.
    const Row rows[] = {
        {"normal computed",
         CalculationCase::normal,
         {},
         false,
         true,
         {pressure, indent + "クーロンの土圧式による。"}},
        {"normal typed", CalculationCase::normal, {}, true, false, {pressure, indent + "直接入力 KA=0.35"}},
        {"normal neither", CalculationCase::normal, {}, false, false, {pressure}},
        {"normal ignores the method",
         CalculationCase::normal,
         SeismicLoadMethod::seismicEarthPressure,
         false,
         true,
         {pressure, indent + "クーロンの土圧式による。"}},
        {"seismic earth pressure",
         CalculationCase::seismic,
         SeismicLoadMethod::seismicEarthPressure,
         true,
         false,
         {pressure, indent + "岡部･物部式による。(水平震度 Kh＝0.1275)"}},
        {"inertia + seismic pressure",
         CalculationCase::seismic,
         SeismicLoadMethod::inertiaPlusSeismicPressure,
         false,
         false,
         {pressure, indent + "岡部･物部式による。(水平震度 Kh＝0.1275)"}},
        {"inertia + normal, computed",
         CalculationCase::seismic,
         SeismicLoadMethod::inertiaPlusNormalPressure,
         false,
         true,
         {pressure, indent + "クーロンの土圧式による。(水平震度 Kh＝0.13)"}},
        {"inertia + normal, typed",
         CalculationCase::seismic,
         SeismicLoadMethod::inertiaPlusNormalPressure,
         true,
         false,
         {pressure, indent + "直接入力 KA=0.35 (水平震度 Kh＝0.1275)"}},
        {"inertia + normal, neither",
         CalculationCase::seismic,
         SeismicLoadMethod::inertiaPlusNormalPressure,
         false,
         false,
         {pressure}},
        {"seismic, no method", CalculationCase::seismic, {}, true, false, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        conditions::DesignConditions d;
        // Kh 0.1275 is printed in full in most rows, but as 0.13 after the computed Coulomb line
        // in the inertia-plus-normal case.
        d.horizontalSeismicCoefficient = 0.1275f;
        d.activePressureCoefficient = 0.35f;
        Chapter1Choices c = residentialChoices(r.calculationCase);
        c.loadMethod = r.method;
        c.kaTyped = r.typed;
        c.kaComputed = r.computed;
        const auto lines = printed(d, c);
        std::vector<std::string> got = linesWith(lines, "○土圧");
        for (const auto& l : lines) {
            // rfind at position 0 tests whether the line starts with indent.
            if (l.rfind(indent, 0) == 0 && l.find("・") == std::string::npos) got.push_back(l);
        }
        EXPECT_EQ(got, r.lines);
    }
}

TEST(Chapter1, BaseFrictionLine) {
    const std::string indent = std::string(13, ' ') + "　  ";
    conditions::DesignConditions d;
    d.foundationFrictionAngle = 30;
    d.baseFrictionCoefficient = 0.577f;
    Chapter1Choices c = residentialChoices(conditions::CalculationCase::normal);
    // With neither μ flag set, the line is left out.
    EXPECT_TRUE(linesWith(printed(d, c), "底面の摩擦係数").empty());
    c.muTyped = true;
    EXPECT_EQ(linesWith(printed(d, c), "底面の摩擦係数"),
              std::vector<std::string>{indent + "・底面の摩擦係数      ： μ= 0.58"});
    c.muTyped = false;
    c.muTanPhi = true;
    // The typed μ prints to two decimals, 0.577 as 0.58. The tan form prints the angle to one
    // decimal and the coefficient to three.
    EXPECT_EQ(linesWith(printed(d, c), "底面の摩擦係数"),
              std::vector<std::string>{indent + "・底面の摩擦係数      ： μ=tan30.0°= 0.577"});
}

TEST(Chapter1, CohesionAndWallFriction) {
    const std::string indent = std::string(13, ' ') + "　  ";
    conditions::DesignConditions d;
    d.stabilityWallFrictionAngle = 25.68f;
    Chapter1Choices c = residentialChoices(conditions::CalculationCase::seismic);
    auto line = [&](const char* part) {
        const auto found = linesWith(printed(d, c), part);
        // A single match is returned as it is; otherwise the count is returned in brackets, so a
        // failure shows how many lines matched.
        return found.size() == 1 ? found[0] : std::string("(") + std::to_string(found.size()) + " lines)";
    };
    // The backfill's cohesion is always 0; the foundation's 0 is printed without decimals.
    EXPECT_EQ(linesWith(printed(d, c), "・粘 着 力"),
              (std::vector<std::string>{std::string(15, ' ') + "　・粘 着 力            ： Ｃ= 0 kN/m2",
                                        indent + "・粘 着 力            ： Ｃ= 0 kN/m2"}));
    // 12.5 keeps its one decimal and a whole 10 becomes 10.0, unlike the bare 0 above.
    d.foundationCohesion = 12.5f;
    EXPECT_EQ(line("Ｃ= 12.5"), indent + "・粘 着 力            ： Ｃ= 12.5 kN/m2");
    d.foundationCohesion = 10;
    EXPECT_EQ(line("Ｃ= 10"), indent + "・粘 着 力            ： Ｃ= 10.0 kN/m2");

    // The flag never set and 0 print the angle; 1 prints that it was computed.
    EXPECT_EQ(line("安定計算時"), indent + "・土(仮想背面)と土との摩擦角：（安定計算時）δ=25.68°");
    d.deltaDerivedFlag = 0;
    EXPECT_EQ(line("安定計算時"), indent + "・土(仮想背面)と土との摩擦角：（安定計算時）δ=25.68°");
    d.deltaDerivedFlag = 1;
    EXPECT_EQ(line("安定計算時"), indent + "・土(仮想背面)と土との摩擦角：（安定計算時）δ= 計算による");
}

// A δ computed on the virtual back face prints as computed until the engineer clicks into the δ box
// or presses a case button (and types δ again); then the number prints.
TEST(Chapter1, ComputedDeltaUntilTakenOver) {
    const std::string prefix = std::string(13, ' ') + "　  ・土(仮想背面)と土との摩擦角：（安定計算時）δ=";
    struct Row {
        const char* what;
        std::function<void(Screen&)> takeOver;
        const char* printed;
    };
    const Row rows[] = {
        {"click into the box", [](Screen& s) { click(s.form3.Text10); }, "25.68°"},
        {"地震時",
         [](Screen& s) {
             s.seismicCase();
             Screen::retype(s.form3.Text10, "20");
         },
         "20.00°"},
        {"常時",
         [](Screen& s) {
             s.normalCase();
             Screen::retype(s.form3.Text10, "20");
         },
         "20.00°"},
    };
    // Each row starts from a fresh Screen, so no takeover carries over into the next row.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Screen s;
        click(s.form3.opt_T);
        s.seismicCase();
        s.seismicCoefficients(&Form25::opt_K1, "0.2", "0");
        Screen::retype(s.form3.Text7, "0");
        Screen::retype(s.form3.Text8, "30");
        // On this seismic residential screen, δ prints as computed after cmd7; that is checked
        // before each takeover.
        click(s.form3.cmd7);
        EXPECT_EQ(linesWith(texts(chapter(s)), "安定計算時"),
                  std::vector<std::string>{prefix + " 計算による"});
        // Clicking into the box prints the computed 25.68 as a number. After a case button, the
        // retyped 20 prints with two decimals as 20.00°.
        r.takeOver(s);
        EXPECT_EQ(linesWith(texts(chapter(s)), "安定計算時"), std::vector<std::string>{prefix + r.printed});
    }
}

TEST(Chapter1, EmptySiteNameStandsAlone) {
    conditions::DesignConditions d;
    const auto lines = printed(d, residentialChoices(conditions::CalculationCase::normal));
    // The label and its colon are printed even without a site, and nothing follows them.
    EXPECT_EQ(linesWith(lines, "築造地"), std::vector<std::string>{std::string(14, ' ') + "・築造地 ： "});
}

// Without a standard the lines that depend on it are left out, with no empty line in their place.
TEST(Chapter1, NoStandardLeavesItsLinesOut) {
    conditions::DesignConditions d;
    Chapter1Choices c;
    c.calculationCase = conditions::CalculationCase::normal;
    const auto lines = printed(d, c);
    // The trailing space after 摩擦角 keeps the search from matching labels where the colon follows
    // directly, such as the δ line.
    for (const char* part : {"設計基準強度", "許容付着応力度", "許容引張応力度", "摩擦角 ", "せん断抵抗角",
                             "許容応力度(地耐力)", "本計算は、宅地", "本計算は、(社)"}) {
        EXPECT_TRUE(linesWith(lines, part).empty()) << part;
    }
    EXPECT_EQ(lines.back(), std::string(14, ' ') +
                                "・　本計算は、片持梁式鉄筋コンクリート擁壁として、すべて土圧にて行う。");
}

// Chapter 1 of a seismic project whose dialog was never opened: the dialog is created, not shown,
// and no earth-pressure line is printed.
TEST(Chapter1, SeismicCaseWithoutTheDialog) {
    Screen s;
    click(s.form3.opt_T);
    s.seismicCase();
    // The dialog is not loaded before printing; reading the screen for the chapter loads it but
    // leaves it hidden.
    ASSERT_FALSE(s.app.isLoaded<Form25>());
    const auto lines = texts(chapter(s));
    EXPECT_TRUE(s.app.isLoaded<Form25>());
    EXPECT_FALSE(s.dialog().visible());
    EXPECT_TRUE(linesWith(lines, "○土圧").empty());
}

// The record as the last reading left it: a site typed afterwards appears only after HENSUU.
TEST(Chapter1, PrintsTheRecordNotTheBoxes) {
    Screen s;
    click(s.form3.opt_T);
    Screen::retype(s.form3.Text1, "旧");
    s.form3.HENSUU();
    Screen::retype(s.form3.Text1, "新");
    // Ippan is called directly, without a second HENSUU, so the old site is printed; chapter()
    // would read the boxes again and print 新.
    platform::PageRecorder page;
    s.form3.Ippan(page);
    EXPECT_EQ(linesWith(texts(page.displayList()), "築造地"),
              std::vector<std::string>{std::string(14, ' ') + "・築造地 ： 旧"});
}

}  // namespace
