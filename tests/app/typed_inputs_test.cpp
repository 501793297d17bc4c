// Every number box of every screen and dialog, under every command that reads it. Text that is not
// wholly a number is refused with "数値を入力してください。" and the focus in its box with the text
// selected, and the command gives no result; a number with blanks around it is a number: " 12 " is
// never refused as text, and the box's own sound value with blanks around it gives the result.
// A number that the quantity cannot have is refused with the message naming its range, the caret
// at the start of the box; the bounds themselves are in or out as the message says.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/mdi_form1.h"
#include "section/form22.h"
#include "support/dimension_boxes.h"
#include "support/project_files.h"

namespace {

namespace in = platform::input;
using conditions::Form25;
using conditions::Form3;
using projecttest::Project;
using stability::Form4;

const char* const kNotNumbers[] = {"1O", "abc", "１２", "1,5", "12m", "-", "."};
constexpr const char* kBlanksAround = " 12 ";

// One number box and one command that reads it.
struct BoxCommand {
    std::string name;
    // The project brought to where the command runs and gives its result.
    std::function<void(Project&)> ready;
    std::function<platform::TextBox&(Project&)> box;
    // Types the text over the box's and runs the command, as a person does.
    std::function<void(Project&, platform::TextBox&, std::string_view)> typeAndRun;
    // The command's result is there.
    std::function<bool(Project&)> done;
    // Whether the box's own value, typed again, gives the result (it does not where typing into the
    // box withdraws more than the command computes again).
    bool soundValueDone = true;
};

void typeOver(platform::TextBox& box, std::string_view text) { Project::retype(box, text); }

enum class Expect { refused, notRefused, done };

// `text` nullptr: the box's own text with blanks around it.
void runCase(const BoxCommand& c, const char* text, Expect expect) {
    auto p = std::make_unique<Project>();
    c.ready(*p);
    ASSERT_TRUE(p->ui.messages().empty()) << p->ui.messages().front().text;
    platform::TextBox& box = c.box(*p);
    const std::string typed = text ? text : " " + box.text() + " ";
    SCOPED_TRACE(c.name + " \"" + typed + "\"");
    p->ui.clearLog();
    c.typeAndRun(*p, box, typed);
    const auto messages = p->ui.messages();
    if (expect == Expect::notRefused) {
        for (const auto& m : messages) EXPECT_NE(m.text, platform::kNotANumber);
        return;
    }
    if (expect == Expect::done) {
        if (!c.soundValueDone) {
            for (const auto& m : messages) EXPECT_NE(m.text, platform::kNotANumber);
            return;
        }
        EXPECT_TRUE(messages.empty()) << messages.front().text;
        EXPECT_TRUE(c.done(*p));
        return;
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, platform::kNotANumber);
    EXPECT_EQ(messages[0].style, 256);
    EXPECT_EQ(messages[0].title, std::optional<std::string>("エラーメッセージ"));
    EXPECT_EQ(p->app.focusedControl(), &box);
    EXPECT_EQ(box.text(), typed);
    EXPECT_EQ(box.selStart(), 0);
    EXPECT_EQ(box.selLength(), box.length());
    EXPECT_FALSE(c.done(*p));
}

void runTable(const std::vector<BoxCommand>& table) {
    for (const BoxCommand& c : table) {
        for (const char* text : kNotNumbers) runCase(c, text, Expect::refused);
        runCase(c, kBlanksAround, Expect::notRefused);
        runCase(c, nullptr, Expect::done);
    }
}

// A boundary value in a box: refused with `message`, or (nullptr) not refused by its range.
struct RangeCase {
    const BoxCommand& command;
    const char* text;
    const char* message;
    const char* rangeMessage;  // the box's range, which an accepted value must not meet
};

void runRangeCase(const RangeCase& r) {
    SCOPED_TRACE(r.command.name + " \"" + r.text + "\"");
    auto p = std::make_unique<Project>();
    r.command.ready(*p);
    platform::TextBox& box = r.command.box(*p);
    p->ui.clearLog();
    r.command.typeAndRun(*p, box, r.text);
    const auto messages = p->ui.messages();
    if (!r.message) {
        for (const auto& m : messages) {
            EXPECT_NE(m.text, r.rangeMessage);
            EXPECT_NE(m.text, platform::kNotANumber);
        }
        return;
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, r.message);
    EXPECT_EQ(messages[0].style, 256);
    EXPECT_EQ(messages[0].title, std::optional<std::string>("エラーメッセージ"));
    EXPECT_EQ(p->app.focusedControl(), &box);
    EXPECT_EQ(box.selStart(), 0);
    EXPECT_EQ(box.selLength(), 0);
    EXPECT_FALSE(r.command.done(*p));
}

// "in" values are not refused by the range; "out" values are, with its message.
void runRanges(const BoxCommand& c, const char* message, std::initializer_list<const char*> in,
               std::initializer_list<const char*> out) {
    for (const char* text : in) runRangeCase({c, text, nullptr, message});
    for (const char* text : out) runRangeCase({c, text, message, message});
}

constexpr const char* kNotNegative = "0以上の数値を入力してください。";
constexpr const char* kPositive = "0より大きい数値を入力してください。";
constexpr const char* kFrictionAngle = "0以上90未満の数値を入力してください。";
constexpr const char* kSlopeAngle = "-90を超え90未満の数値を入力してください。";
constexpr const char* kBelowOne = "0以上1未満の数値を入力してください。";

// ---- design conditions

// A residential wall in the seismic case (inertia plus normal pressure, Kh 0.2) with every box
// filled, KA and μ typed: each command of the screen can run.
void conditionsReady(Project& p) {
    p.completeResidentialNormal();
    p.seismicCase();
    p.seismicCoefficients(&Form25::opt_K2, "0.2", "0");
    Project::retype(p.form3.Text10, "20");
    Project::retype(p.form3.Text13, "300");
    in::click(p.form3.cmd5);
    in::type(p.form3.Text15, "0.35");
    in::click(p.form3.opt5);
    in::type(p.form3.Text9, "0.6");
}

BoxCommand onConditions(const char* command, platform::TextBox Form3::*box,
                        platform::CommandButton Form3::*button, std::function<bool(Project&)> done) {
    return {std::string(command) + " " + (Project().form3.*box).name(), conditionsReady,
            [box](Project& p) -> platform::TextBox& { return p.form3.*box; },
            [button](Project& p, platform::TextBox& b, std::string_view text) {
                typeOver(b, text);
                in::click(p.form3.*button);
            },
            std::move(done)};
}

// "tanφ" computes μ from φB.
BoxCommand tanPhi() {
    return {"tanφ Text11", conditionsReady, [](Project& p) -> platform::TextBox& { return p.form3.Text11; },
            [](Project& p, platform::TextBox& b, std::string_view text) {
                typeOver(b, text);
                in::click(p.form3.opt6);
            },
            [](Project& p) { return p.form3.Text9.text() != "0.6"; }};
}

// The seismic dialog's OK reads Kh (Text1) and Kv (Text2).
BoxCommand seismicOk(platform::TextBox Form25::*box) {
    return {std::string("地震時 OK ") + (box == &Form25::Text1 ? "Kh" : "Kv"), conditionsReady,
            [box](Project& p) -> platform::TextBox& { return p.dialog().*box; },
            [](Project& p, platform::TextBox& b, std::string_view text) {
                p.openSeismicDialog([&](Form25& d) {
                    typeOver(b, text);
                    in::click(d.cmd1);
                });
            },
            [](Project& p) { return !p.dialog().visible(); }};
}

const auto handedOver = [](Project& p) { return p.form4().visible(); };
const auto kaComputed = [](Project& p) { return p.form3.opt2.value() && !p.form3.Text15.text().empty(); };
const auto deltaComputed = [](Project& p) { return p.design().deltaDerivedFlag == 1; };

TEST(TypedNumbers, DesignConditionsCommands) {
    std::vector<BoxCommand> table;
    for (auto box : {&Form3::Text2, &Form3::text3, &Form3::text4, &Form3::Text5, &Form3::Text6, &Form3::Text7,
                     &Form3::Text8, &Form3::Text10, &Form3::Text12, &Form3::Text14, &Form3::Text11,
                     &Form3::Text9, &Form3::Text15, &Form3::Text13}) {
        table.push_back(onConditions("寸法の入力", box, &Form3::cmd3, handedOver));
    }
    for (auto box : {&Form3::Text7, &Form3::Text8, &Form3::Text10})
        table.push_back(onConditions("KA 計算する", box, &Form3::cmd6, kaComputed));
    for (auto box : {&Form3::Text7, &Form3::Text8})
        table.push_back(onConditions("δ 計算する", box, &Form3::cmd7, deltaComputed));
    table.push_back(tanPhi());
    table.push_back(seismicOk(&Form25::Text1));
    table.push_back(seismicOk(&Form25::Text2));
    runTable(table);
}

TEST(InputRanges, DesignConditionsCommands) {
    const auto handOver = [](platform::TextBox Form3::*box) {
        return onConditions("寸法の入力", box, &Form3::cmd3, handedOver);
    };
    runRanges(handOver(&Form3::Text8), kFrictionAngle, {"0", "89.99"}, {"90", "-0.01", "1e30"});
    runRanges(handOver(&Form3::Text10), kFrictionAngle, {"0", "89.99"}, {"90", "-1"});
    runRanges(handOver(&Form3::Text12), kFrictionAngle, {"0", "45"}, {"90", "135"});
    runRanges(handOver(&Form3::Text11), kFrictionAngle, {"0", "89.99"}, {"90", "-5"});
    // β: a sloping backfill takes KA away as the focus leaves its box, so the KA and δ buttons
    // below meet its range first.
    for (auto box : {&Form3::Text2, &Form3::text3, &Form3::text4, &Form3::Text5, &Form3::Text6,
                     &Form3::Text14, &Form3::Text9, &Form3::Text13}) {
        // A soil of no weight: the concrete-only walls; a base without friction slides at 0.
        runRanges(handOver(box), kNotNegative, {"0"}, {"-0.001"});
    }
    // Every soil presses: a typed KA of 0 would pass every check on no earth pressure at all.
    runRanges(handOver(&Form3::Text15), kPositive, {"0.001"}, {"0", "-0.001"});
    const auto ka = [](platform::TextBox Form3::*box) {
        return onConditions("KA 計算する", box, &Form3::cmd6, kaComputed);
    };
    runRanges(ka(&Form3::Text8), kFrictionAngle, {"0.5", "89"}, {"90", "-1"});
    runRanges(ka(&Form3::Text10), kFrictionAngle, {"0", "45"}, {"90"});
    runRanges(ka(&Form3::Text7), kSlopeAngle, {"-30", "45"}, {"-90", "90"});
    const auto delta = [](platform::TextBox Form3::*box) {
        return onConditions("δ 計算する", box, &Form3::cmd7, deltaComputed);
    };
    runRanges(delta(&Form3::Text8), kFrictionAngle, {"35"}, {"90", "95"});
    runRanges(delta(&Form3::Text7), kSlopeAngle, {"-20"}, {"90", "100"});
    runRanges(tanPhi(), kFrictionAngle, {"0", "89.99"}, {"90", "-5", "120"});
    runRanges(seismicOk(&Form25::Text1), kNotNegative, {"0", "1e30"}, {"-0.01"});
    runRanges(seismicOk(&Form25::Text2), kBelowOne, {"0", "0.99"}, {"1", "-0.1", "1e39", "9999999999"});
}

// ---- dimensions

// The passing wall with its fence ticked, checked once.
void dimensionsReady(Project& p) {
    p.completeResidentialNormal();
    p.handOver();
    auto wall = dimensionstest::passingWall();
    p.type(wall);
    in::click(p.f4.chk_F);
    Project::retype(p.f4.Text15, "1");
    in::click(p.f4.opt1);
    in::click(p.f4.opt3);
    p.normalCriterion(&stability::Form14::opt1);
    p.check();
}

BoxCommand onDimensions(const char* command, platform::TextBox Form4::*box,
                        platform::CommandButton Form4::*button, std::function<bool(Project&)> done) {
    return {std::string(command) + " " + (Project().form4().*box).name(), dimensionsReady,
            [box](Project& p) -> platform::TextBox& { return p.f4.*box; },
            [button](Project& p, platform::TextBox& b, std::string_view text) {
                typeOver(b, text);
                in::click(p.f4.*button);
            },
            std::move(done)};
}

TEST(TypedNumbers, StabilityCheck) {
    std::vector<BoxCommand> table;
    for (const dimensionstest::DimensionBox& b : dimensionstest::dimensionNumbers()) {
        table.push_back(onDimensions("安定性の検討", b.box, &Form4::cmd3, [](Project& p) {
            return p.app.stabilityCheckDone() && p.f4.Label38.visible();
        }));
    }
    runTable(table);
}

TEST(InputRanges, Dimensions) {
    const auto check = [](platform::TextBox Form4::*box) {
        return onDimensions("安定性の検討", box, &Form4::cmd3,
                            [](Project& p) { return p.app.stabilityCheckDone() && p.f4.Label38.visible(); });
    };
    // The stem and the slab at the stem have a thickness; everything else may be 0 where no other
    // rule asks for more.
    for (const dimensionstest::DimensionBox& b : dimensionstest::dimensionNumbers()) {
        if (!b.lowest) continue;
        if (std::string_view(b.range) == kPositive) {
            runRanges(check(b.box), kPositive, {b.lowest}, {"0", "-0.1"});
        } else {
            runRanges(check(b.box), kNotNegative, {b.lowest}, {"-0.001"});
        }
    }
    auto key = onDimensions("突起の計算", &Form4::Text11, &Form4::cmd5, [](Project& p) {
        return p.app.isLoaded<stability::Form19>() && p.app.form<stability::Form19>().visible();
    });
    key.ready = [](Project& p) {
        dimensionsReady(p);
        in::click(p.f4.opt6);
    };
    runRanges(key, kPositive, {"0.5"}, {"0"});
}

TEST(TypedNumbers, KeyCalculation) {
    std::vector<BoxCommand> table;
    for (const dimensionstest::DimensionBox& b : dimensionstest::dimensionNumbers()) {
        BoxCommand c = onDimensions("突起の計算", b.box, &Form4::cmd5, [](Project& p) {
            return p.app.isLoaded<stability::Form19>() && p.app.form<stability::Form19>().visible();
        });
        c.ready = [](Project& p) {
            dimensionsReady(p);
            in::click(p.f4.opt6);
        };
        table.push_back(std::move(c));
    }
    runTable(table);
}

// ---- key dialogs

// The passing wall with a key, its dialog filled (0.4, 1.1, 0.4) by "突起の計算" and "計算".
template <class Dialog>
void keyReady(Project& p) {
    if (std::is_same_v<Dialog, stability::Form26>) {
        p.completeRoadNormal();
        p.handOver();
        p.type(dimensionstest::passingWall());
        in::click(p.f4.opt1);
        in::click(p.f4.opt3);
        p.normalCriterion(&stability::Form14::opt1);
        p.check();
    } else {
        dimensionsReady(p);
    }
    in::click(p.f4.opt6);
    p.ui.modalActions.push_back([](platform::Form& f) {
        auto& d = static_cast<Dialog&>(f);
        typeOver(d.txt1, "0.4");
        typeOver(d.txt2, "1.1");
        typeOver(d.txt3, "0.4");
        in::click(d.cmd1);
    });
    in::click(p.f4.cmd5);
}

template <class Dialog>
BoxCommand onKeyDialog(platform::TextBox Dialog::*box) {
    Project named;
    const auto& dialog = named.app.form<Dialog>();
    return {dialog.name() + " 計算 " + (dialog.*box).name(), keyReady<Dialog>,
            [box](Project& p) -> platform::TextBox& { return p.app.form<Dialog>().*box; },
            [](Project& p, platform::TextBox& b, std::string_view text) {
                p.ui.modalActions.push_back([&b, text](platform::Form& f) {
                    typeOver(b, text);
                    in::click(static_cast<Dialog&>(f).cmd1);
                });
                in::click(p.f4.cmd5);
            },
            [](Project& p) { return !p.app.form<Dialog>().visible() && p.f4.cmd2.hasFocus(); }};
}

// ---- the seismic check-method dialog

// A residential wall in the seismic case (inertia plus normal pressure), the surcharge's inertia
// acting 1.5 m above the base.
void inertiaReady(Project& p) {
    p.completeResidentialSeismic(&Form25::opt_K2);
    p.handOver();
    p.type(dimensionstest::passingWall());
    in::click(p.f4.opt1);
    in::click(p.f4.opt3);
    p.ui.modalActions.push_back([](platform::Form& f) {
        auto& d = static_cast<stability::Form21&>(f);
        in::click(d.opt1);
        in::click(d.opt5);
        in::click(d.chk1);
        typeOver(d.txt1, "1.5");
        in::click(d.cmd1);
    });
    in::click(p.f4.cmd4);
}

BoxCommand inertiaHeight() {
    return {"地震時の検討方法 OK txt1", inertiaReady,
            [](Project& p) -> platform::TextBox& { return p.app.form<stability::Form21>().txt1; },
            [](Project& p, platform::TextBox& b, std::string_view text) {
                p.ui.modalActions.push_back([&b, text](platform::Form& f) {
                    typeOver(b, text);
                    in::click(static_cast<stability::Form21&>(f).cmd1);
                });
                in::click(p.f4.cmd4);
            },
            [](Project& p) { return !p.app.form<stability::Form21>().visible(); }};
}

TEST(TypedNumbers, KeyAndCheckMethodDialogs) {
    using stability::Form19;
    using stability::Form26;
    runTable({onKeyDialog(&Form19::txt1), onKeyDialog(&Form19::txt2), onKeyDialog(&Form19::txt3),
              onKeyDialog(&Form26::txt1), onKeyDialog(&Form26::txt2), onKeyDialog(&Form26::txt3),
              inertiaHeight()});
}

TEST(InputRanges, KeyAndCheckMethodDialogs) {
    using stability::Form19;
    using stability::Form26;
    runRanges(onKeyDialog(&Form19::txt1), kNotNegative, {"0", "2"}, {"-0.01"});
    runRanges(onKeyDialog(&Form26::txt1), kNotNegative, {"0"}, {"-1"});
    // The key lies under the base, 2.2 m wide: its toe-side face from the toe end on, short of the
    // heel end; a key of some height has a width, up to the heel end (the key stands at 1.1 m).
    constexpr const char* kPosition = "0以上2.2未満の数値を入力してください。";
    constexpr const char* kWidth = "0を超え1.1以下の数値を入力してください。";
    runRanges(onKeyDialog(&Form19::txt2), kPosition, {"0", "1.8"}, {"-0.01", "2.2", "90"});
    runRanges(onKeyDialog(&Form26::txt2), kPosition, {"0", "1.8"}, {"-0.01", "2.2"});
    runRanges(onKeyDialog(&Form19::txt3), kWidth, {"0.01", "1.1"}, {"0", "-0.4", "1.101", "90"});
    runRanges(onKeyDialog(&Form26::txt3), kWidth, {"1.1"}, {"0", "1.101", "90"});
    runRanges(inertiaHeight(), kNotNegative, {"0", "3"}, {"-0.5"});
}

// ---- section

// A residential seismic wall (inertia plus seismic pressure) with heel, toe and key through the
// stress calculation, the stem taking its surcharge's inertia at 1.5 m, the covers entered.
void sectionReady(Project& p) {
    p.residentialWithKey(true);
    p.ui.clearLog();  // the check's request for the key
    auto& f7 = p.form7();
    in::click(f7.chk_1);
    in::type(f7.txt_1, "1.5");
    p.ui.modalActions.push_back([](platform::Form& f) {
        auto& d = static_cast<section::Form22&>(f);
        for (platform::TextBox* box : {&d.Text1, &d.Text2, &d.text3, &d.text4}) typeOver(*box, "60");
        in::click(d.cmd1);
    });
    in::click(f7.cmd6);
    for (int row = 0; row < 2; ++row) {
        const auto r = f7.row(static_cast<section::DesignPosition>(row));
        in::choose(*r.bar, 3 + row);
        in::click(*r.designSpacing);
        in::type(*r.designSpacing, "100");
    }
    in::click(f7.cmd1);
}

// Choosing the bar of a row runs its member, which reads the section KA (and for the stem the
// height of the surcharge's inertia).
BoxCommand barChoice(platform::TextBox section::Form7::*box, section::DesignPosition position) {
    return {std::string("鉄筋の種類 ") + "ABCDEFG"[position] + " " + (Project().form7().*box).name(),
            sectionReady, [box](Project& p) -> platform::TextBox& { return p.form7().*box; },
            [position](Project& p, platform::TextBox& b, std::string_view text) {
                typeOver(b, text);
                in::choose(*p.form7().row(position).bar, 3 + position);
            },
            [position](Project& p) { return !p.form7().row(position).computedSpacing->caption().empty(); }};
}

BoxCommand stressCalculation(platform::TextBox section::Form7::*box) {
    return {std::string("応力度計算 ") + (Project().form7().*box).name(), sectionReady,
            [box](Project& p) -> platform::TextBox& { return p.form7().*box; },
            [](Project& p, platform::TextBox& b, std::string_view text) {
                typeOver(b, text);
                in::click(p.form7().cmd1);
            },
            [](Project& p) { return p.app.state.sectionCalcDone == 1; }};
}

BoxCommand cover(platform::TextBox section::Form22::*box) {
    return {std::string("かぶり OK ") + (Project().app.form<section::Form22>().*box).name(), sectionReady,
            [box](Project& p) -> platform::TextBox& { return p.app.form<section::Form22>().*box; },
            [](Project& p, platform::TextBox& b, std::string_view text) {
                p.ui.modalActions.push_back([&b, text](platform::Form& f) {
                    typeOver(b, text);
                    in::click(static_cast<section::Form22&>(f).cmd1);
                });
                in::click(p.form7().cmd6);
            },
            [](Project& p) { return !p.app.form<section::Form22>().visible(); }};
}

std::vector<platform::TextBox section::Form7::*> spacingBoxes() {
    using section::Form7;
    return {&Form7::Text1, &Form7::Text2, &Form7::text3,  &Form7::text4,
            &Form7::Text5, &Form7::Text6, &Form7::Text_t1};
}

TEST(TypedNumbers, Section) {
    using section::Form22;
    using section::Form7;
    std::vector<BoxCommand> table{
        barChoice(&Form7::Text7, section::kPositionA), barChoice(&Form7::Text7, section::kPositionC),
        barChoice(&Form7::txt_1, section::kPositionA), barChoice(&Form7::txt_1, section::kPositionB)};
    // A KA typed again withdraws the rows its runs computed: the stress calculation then asks for a bar.
    BoxCommand ka = stressCalculation(&Form7::Text7);
    ka.soundValueDone = false;
    table.push_back(ka);
    for (auto box : spacingBoxes()) table.push_back(stressCalculation(box));
    for (auto box : {&Form22::Text1, &Form22::Text2, &Form22::text3, &Form22::text4})
        table.push_back(cover(box));
    runTable(table);
}

TEST(InputRanges, Section) {
    using section::Form22;
    using section::Form7;
    runRanges(barChoice(&Form7::Text7, section::kPositionA), kPositive, {"0.001", "2"}, {"0", "-0.3"});
    runRanges(barChoice(&Form7::Text7, section::kPositionE), kPositive, {"0.3"}, {"0"});
    runRanges(barChoice(&Form7::txt_1, section::kPositionB), kNotNegative, {"0", "2"}, {"-90", "-0.01"});
    // A spacing is not below its bar: D13,D16 at A, D16 at B, D22,D25 at G (the larger of a pair).
    runRanges(stressCalculation(&Form7::Text1), "16以上の数値を入力してください。", {"16", " 16 "},
              {"15.9", "0.001"});
    runRanges(stressCalculation(&Form7::Text2), "16以上の数値を入力してください。", {"16"}, {"15"});
    runRanges(stressCalculation(&Form7::Text_t1), "25以上の数値を入力してください。", {"25"}, {"24.99"});
    // A cover lies inside its member: the stem 350 mm at A (0.3 m to 0.4 m), the heel slab and the
    // key 400 mm.
    runRanges(cover(&Form22::Text1), "0以上350未満の数値を入力してください。", {"0", "349.9"},
              {"350", "-1", "900"});
    runRanges(cover(&Form22::Text2), "0以上400未満の数値を入力してください。", {"399"}, {"400"});
    runRanges(cover(&Form22::text4), "0以上400未満の数値を入力してください。", {"70"}, {"400", "-0.5"});
}

}  // namespace
