// Nonsense typed into the design conditions never comes back as a result shown as valid: a value no
// wall or soil can have is refused at the command that uses it, with the focus in its box, and a
// coefficient that cannot be had ends the command with the message naming it.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/calc_error.h"
#include "platform/number_text.h"
#include "support/condition_boxes.h"
#include "support/conditions_screen.h"

namespace {

using conditions::Form25;
using conditions::Form3;
using conditionstest::Screen;
using platform::input::click;

constexpr const char* kNotNegative = "0以上の数値を入力してください。";
constexpr const char* kFrictionAngle = "0以上90未満の数値を入力してください。";
constexpr const char* kBelowOne = "0以上1未満の数値を入力してください。";
constexpr const char* kPositive = "0より大きい数値を入力してください。";

// A residential wall in the seismic case (load method ②) with every box filled, KA and μ typed:
// "寸法の入力 >" hands over, and every command of the screen can run.
void seismicReady(Screen& s) {
    s.completeResidentialNormal();
    s.seismicCase();
    s.seismicCoefficients(&Form25::opt_K2, "0.2", "0");
    Screen::retype(s.form3.Text10, "20");
    Screen::retype(s.form3.Text13, "300");
    click(s.form3.cmd5);
    platform::input::type(s.form3.Text15, "0.35");
    click(s.form3.opt5);
    platform::input::type(s.form3.Text9, "0.6");
    s.ui.clearLog();
}

enum class Command { check, ka, delta, seismicOk };

const char* nameOf(Command c) {
    switch (c) {
        case Command::check: return "寸法の入力";
        case Command::ka: return "KA 計算する";
        case Command::delta: return "δ 計算する";
        case Command::seismicOk: return "地震時 OK";
    }
    return "";
}

// Types `text` into the box and runs the command as a person does.
void typeAndRun(Screen& s, Command command, platform::TextBox& box, const std::string& text) {
    if (command == Command::seismicOk) {
        s.openSeismicDialog([&](Form25& d) {
            Screen::retype(box, text);
            click(d.cmd1);
        });
        return;
    }
    Screen::retype(box, text);
    s.ui.clearLog();
    switch (command) {
        case Command::check: click(s.form3.cmd3); break;
        case Command::ka: click(s.form3.cmd6); break;
        case Command::delta: click(s.form3.cmd7); break;
        case Command::seismicOk: break;
    }
}

struct SignRow {
    Command command;
    const char* box;
    bool refused;  // a negative number in the box stops the command
    const char* message = kNotNegative;
};

// A box of the screen, or of the seismic dialog for its OK.
platform::TextBox& boxNamed(Screen& s, const std::string& name, Command command = Command::check) {
    if (command == Command::seismicOk) return name == "Text1" ? s.dialog().Text1 : s.dialog().Text2;
    return conditionstest::conditionBox(name).in(s.form3);
}

// Whether the command got through to its result: the hand-over, a KA, a δ, the coefficients.
bool commandDone(Screen& s, Command command) {
    switch (command) {
        case Command::check: return s.form4().visible();
        case Command::ka: return s.form3.opt2.value() && !s.form3.Text15.text().empty();
        case Command::delta: return s.design().deltaDerivedFlag == 1;
        case Command::seismicOk: return !s.dialog().visible();
    }
    return false;
}

TEST(NonNegativeInputs, EachCommandRefusesANegativeInTheBoxesItUses) {
    const SignRow rows[] = {
        {Command::check, "Text2", true},
        {Command::check, "text3", true},
        {Command::check, "text4", true},
        {Command::check, "Text5", true},
        {Command::check, "Text6", true},
        {Command::check, "Text8", true, kFrictionAngle},
        {Command::check, "Text10", true, kFrictionAngle},
        {Command::check, "Text12", true, kFrictionAngle},
        {Command::check, "Text14", true},
        {Command::check, "Text11", true, kFrictionAngle},
        {Command::check, "Text9", true},
        // Every soil presses: KA is above 0.
        {Command::check, "Text15", true, kPositive},
        {Command::check, "Text13", true},
        // The back slope may fall away from the wall.
        {Command::check, "Text7", false},
        {Command::ka, "Text8", true, kFrictionAngle},
        {Command::ka, "Text10", true, kFrictionAngle},
        {Command::ka, "Text7", false},
        // Boxes the command does not use do not stop it.
        {Command::ka, "Text5", false},
        {Command::ka, "Text11", false},
        {Command::delta, "Text8", true, kFrictionAngle},
        {Command::delta, "Text7", false},
        {Command::delta, "Text2", false},
        {Command::seismicOk, "Text1", true},
        {Command::seismicOk, "Text2", true, kBelowOne},
    };
    for (const SignRow& r : rows) {
        for (const char* text : {"-5", "-0.001", "-1e30", "0", "&H7FFF"}) {
            // A bounded quantity (an angle, Kv) is refused at 32767 too.
            const bool outside =
                text[0] == '-' || (r.message == kPositive && std::string(text) == "0") ||
                (r.message != kNotNegative && r.message != kPositive && std::string(text) == "&H7FFF");
            SCOPED_TRACE(std::string(nameOf(r.command)) + " " + r.box + " " + text);
            Screen s;
            seismicReady(s);
            const float kh = s.design().horizontalSeismicCoefficient;
            platform::TextBox& box = boxNamed(s, r.box, r.command);
            typeAndRun(s, r.command, box, text);
            const auto messages = s.ui.messages();
            if (outside && r.refused) {
                ASSERT_EQ(messages.size(), 1u);
                EXPECT_EQ(messages[0].text, r.message);
                EXPECT_EQ(messages[0].style, 256);
                EXPECT_EQ(messages[0].title, std::optional<std::string>("エラーメッセージ"));
                EXPECT_TRUE(box.hasFocus());
                EXPECT_EQ(box.selStart(), 0);
                EXPECT_EQ(box.selLength(), 0);
                EXPECT_FALSE(commandDone(s, r.command));
                EXPECT_EQ(s.design().horizontalSeismicCoefficient, kh);
            } else {
                for (const auto& m : messages) EXPECT_NE(m.text, r.message);
            }
        }
    }
}

// Whatever is typed into whichever box, and whichever command follows, no box shows a value that no
// soil has, and no refusal leaves the focus elsewhere than in its box.
TEST(NonNegativeInputs, NoImpossibleValueIsShown) {
    const char* const values[] = {"",      "abc",        "-5", "0",   "1e308", "1e39",
                                  "1e400", "9999999999", "３", "1,5", "&H7FFF"};
    const char* const boxes[] = {"Text2", "text3",  "text4",  "Text5",  "Text6",  "Text7",
                                 "Text8", "Text10", "Text12", "Text14", "Text11", "Text13"};
    auto reads = [](const platform::TextBox& b) { return platform::readNumber(b.text()); };
    for (Command command : {Command::check, Command::ka, Command::delta}) {
        for (const char* box : boxes) {
            for (const char* text : values) {
                SCOPED_TRACE(std::string(nameOf(command)) + " " + box + " \"" + text + "\"");
                Screen s;
                seismicReady(s);
                click(s.form3.cmd6);  // KA computed, so that a failed computation would show in its box
                s.ui.clearLog();
                platform::TextBox& b = boxNamed(s, box);
                typeAndRun(s, command, b, text);
                for (const platform::TextBox* shown : {&s.form3.Text9, &s.form3.Text10, &s.form3.Text15}) {
                    for (const char* bad : {"inf", "nan", "NaN", "-"}) {
                        if (shown == &b) continue;
                        EXPECT_EQ(shown->text().find(bad), std::string::npos)
                            << shown->name() << ": " << shown->text();
                    }
                }
                if (!s.form3.Text15.text().empty() && &b != &s.form3.Text15) {
                    EXPECT_GT(reads(s.form3.Text15), 0);
                }
                if (&b != &s.form3.Text10) {
                    EXPECT_LE(reads(s.form3.Text10), 90);
                }
                const auto messages = s.ui.messages();
                if (!messages.empty() && messages.back().text == kNotNegative) {
                    EXPECT_TRUE(b.hasFocus());
                }
                if (s.form4().visible()) {
                    for (const char* other : boxes) {
                        if (std::string(other) != "Text7") {
                            EXPECT_GE(reads(boxNamed(s, other)), 0) << other;
                        }
                    }
                }
            }
        }
    }
}

// The δ button reads β and φ: it asks for them as the KA button does, before computing anything.
TEST(VirtualBackFrictionInputs, AnEmptyAngleIsAskedFor) {
    struct Row {
        platform::OptionButton Form3::*standard;
        platform::TextBox Form3::*box;
        const char* message;
    };
    for (const Row& r : {Row{&Form3::opt_T, &Form3::Text7, "地平面と水平面とのなす角度を入力してください。"},
                         Row{&Form3::opt_T, &Form3::Text8, "内部摩擦角を入力してください。"},
                         Row{&Form3::opt_D, &Form3::Text8, "せん断抵抗角を入力してください。"}}) {
        SCOPED_TRACE(r.message);
        Screen s;
        click(s.form3.*r.standard);
        s.seismicCase();
        s.seismicCoefficients(&Form25::opt_K1, "0.2", "0",
                              r.standard == &Form3::opt_D ? &Form25::opt_A : nullptr);
        Screen::retype(s.form3.Text7, "0");
        Screen::retype(s.form3.Text8, "30");
        Screen::retype(s.form3.Text10, "20");
        Screen::retype(s.form3.*r.box, "");
        const float theta = s.design().seismicCompositeAngle;
        s.ui.clearLog();
        click(s.form3.cmd7);
        EXPECT_EQ(s.takeMessages(), std::vector<std::string>{r.message});
        EXPECT_TRUE((s.form3.*r.box).hasFocus());
        EXPECT_EQ((s.form3.*r.box).selStart(), 0);
        EXPECT_EQ(s.form3.Text10.text(), "20");
        EXPECT_EQ(s.design().deltaDerivedFlag, 0);
        EXPECT_EQ(s.design().seismicCompositeAngle, theta);
    }
}

// A box that cannot be read stops even a command that does not use it (every command reads the whole
// screen), but the message says which box it is.
TEST(CalculationMessage, NamesTheBoxEvenForACommandThatDoesNotUseIt) {
    Screen s;
    click(s.form3.opt_T);
    Screen::retype(s.form3.Text7, "0");
    Screen::retype(s.form3.Text8, "30");
    Screen::retype(s.form3.Text10, "20");
    Screen::retype(s.form3.Text2, "1e308");
    s.ui.clearLog();
    click(s.form3.cmd6);
    EXPECT_EQ(s.takeMessages(),
              std::vector<std::string>{platform::calculationFailureMessage("コンクリートの設計基準強度")});
    EXPECT_EQ(s.form3.Text15.text(), "");
}

// β is read as soon as the focus leaves its box: a number beyond its field is named there too.
TEST(CalculationMessage, NamesTheSlopeAngleWhenItsBoxIsLeft) {
    Screen s;
    click(s.form3.opt_T);
    Screen::retype(s.form3.Text7, "1e39");
    s.ui.clearLog();
    click(s.form3.Text8);
    EXPECT_EQ(s.takeMessages(),
              std::vector<std::string>{platform::calculationFailureMessage("地平面と水平面とのなす角度")});
}

// The inputs are read in a fixed order, which is neither the screen's nor the checks': of two numbers
// beyond their fields the one read first is named, and what is read after it stays as it was.
TEST(CalculationMessage, TheFirstBoxReadBeyondItsFieldIsNamed) {
    struct Pair {
        platform::TextBox Form3::*first;
        platform::TextBox Form3::*second;
        const char* named;
    };
    const Pair pairs[] = {
        {&Form3::Text13, &Form3::text4, "鉄筋の許容引張応力度（短期）"},
        {&Form3::Text6, &Form3::Text7, "鉄筋コンクリートの単位体積重量"},
        {&Form3::Text14, &Form3::Text8, "基礎地盤の土の粘着力"},
        {&Form3::Text9, &Form3::Text10, "底面の摩擦係数"},
        {&Form3::Text12, &Form3::Text15, "断面計算時の壁面摩擦角"},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.named);
        Screen s;
        s.completeResidentialNormal();
        (s.form3.*p.first).setText("1e39");
        (s.form3.*p.second).setText("1e39");
        s.form3.cbo1.setText("礫");
        s.ui.clearLog();
        click(s.form3.cmd3);
        EXPECT_EQ(s.takeMessages(), std::vector<std::string>{platform::calculationFailureMessage(p.named)});
        // The soil lists are read after the unit weights.
        EXPECT_EQ(s.design().backfillSoilKind,
                  p.first == &Form3::Text13 || p.first == &Form3::Text6 ? "砂質土" : "礫");
    }
}

// Each number beyond its field is named as its quantity when the screen is read, and each box is
// read into its own field (every box holding a number of its own).
TEST(CalculationMessage, EachBoxIsReadIntoItsFieldAndNamedByItsQuantity) {
    for (const conditionstest::ConditionBox& b : conditionstest::conditionBoxes()) {
        if (!b.quantity) continue;
        SCOPED_TRACE(b.name);
        Screen s;
        s.completeResidentialNormal();
        b.in(s.form3).setText("1e39");
        s.ui.clearLog();
        click(s.form3.cmd3);
        EXPECT_EQ(s.takeMessages(),
                  std::vector<std::string>{platform::calculationFailureMessage(b.quantity)});
    }
    Screen s;
    s.completeResidentialNormal();
    float value = 0;
    for (const conditionstest::ConditionBox& b : conditionstest::conditionBoxes()) {
        value += 0.125f;
        b.in(s.form3).setText(b.quantity ? platform::formatNumber(value, "0.000") : b.name);
    }
    s.form3.HENSUU();
    value = 0;
    for (const conditionstest::ConditionBox& b : conditionstest::conditionBoxes()) {
        value += 0.125f;
        if (const auto* text = std::get_if<std::string conditions::DesignConditions::*>(&b.field)) {
            EXPECT_EQ(s.design().**text, b.name);
        } else {
            EXPECT_EQ(s.design().*std::get<float conditions::DesignConditions::*>(b.field), value) << b.name;
        }
    }
}

}  // namespace
