/*
 * Tests the input checks: `Range` bounds and their messages, single-box checks that return an
 * optional `Refusal` holding a message, a focus control and a caret, searches over several boxes
 * in the order given, and reading a box's number. Checks only return values; the tests confirm
 * that they show no message and move no focus. Only `present` acts: it shows the message, runs
 * `then`, and finally focuses the control with its caret.
 */
#include "platform/input_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/box_number.h"
#include "platform/scripted_ui.h"
#include "support/test_forms.h"

using namespace platform;
using testforms::Probe;
using testforms::TestRuntime;

namespace {

// The fixture only shows the form; these tests never read the event log.
struct InputCheck : ::testing::Test {
    ScriptedUi ui;
    TestRuntime rt{ui};
    Probe& f = rt.form<Probe>();
    void SetUp() override { f.show(); }
};

TEST(RangeTest, BoundsAndTheirMessages) {
    struct Row {
        Range range;
        double inside, outside;
        const char* message;
    };
    // Each row puts `inside` and `outside` on the two sides of one bound, for example 89.99 held
    // and 90 refused for `kFrictionAngle`.
    for (const Row& r : {
             Row{kNotNegative, 0, -0.001, "0以上の数値を入力してください。"},
             {kPositive, 0.001, 0, "0より大きい数値を入力してください。"},
             {kFrictionAngle, 89.99, 90, "0以上90未満の数値を入力してください。"},
             {kFrictionAngle, 0, -1e-9, "0以上90未満の数値を入力してください。"},
             {kSlopeAngle, -89.99, -90, "-90を超え90未満の数値を入力してください。"},
             {kSlopeAngle, 89.99, 90, "-90を超え90未満の数値を入力してください。"},
             {kBelowOne, 0.999, 1, "0以上1未満の数値を入力してください。"},
             {Range{12.7}, 12.7, 12.69, "12.7以上の数値を入力してください。"},
             {Range{0, true, 375}, 374.9, 375, "0以上375未満の数値を入力してください。"},
         }) {
        SCOPED_TRACE(r.message);
        EXPECT_TRUE(r.range.holds(r.inside));
        EXPECT_FALSE(r.range.holds(r.outside));
        EXPECT_EQ(r.range.message(), r.message);
    }
    // Without an upper bound a number too large for any field is not refused by its sign: the
    // reading that stores it names the quantity.
    EXPECT_TRUE(kNotNegative.holds(std::numeric_limits<double>::infinity()));
    // An upper bound refuses positive infinity, and a lower bound refuses negative infinity.
    EXPECT_FALSE(kFrictionAngle.holds(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(kNotNegative.holds(-std::numeric_limits<double>::infinity()));
}

TEST_F(InputCheck, EachCheckRefusesOnlyWhatItIsFor) {
    struct Row {
        const char* text;
        std::optional<std::string> required, number, notNegative;
    };
    const std::string missing = "寸法を入力してください。";
    for (const Row& r : {
             Row{"", missing, std::nullopt, std::nullopt},
             {"abc", kNotANumber, kNotANumber, std::nullopt},
             {"1O", kNotANumber, kNotANumber, std::nullopt},
             {"-1", std::nullopt, std::nullopt, kNotNegative.message()},
             {" 12 ", std::nullopt, std::nullopt, std::nullopt},
         }) {
        SCOPED_TRACE(r.text);
        f.Text1.setText(r.text);
        // Reduces a refusal to its message, so a whole row compares against one optional string.
        const auto message = [](const std::optional<Refusal>& refusal) {
            return refusal ? std::optional(refusal->message) : std::nullopt;
        };
        EXPECT_EQ(message(requireNumber(f.Text1, missing)), r.required);
        EXPECT_EQ(message(refuseNonNumber(f.Text1)), r.number);
        EXPECT_EQ(message(refuseOutside(f.Text1, kNotNegative)), r.notNegative);
    }
    EXPECT_TRUE(ui.messages().empty()) << "checks show nothing";
    // A null focus shows the checks moved none; the fixture never focuses anything.
    EXPECT_EQ(rt.focusedControl(), nullptr) << "checks move no focus";
}

// One box checked for a number and then for its range: an empty box passes, other text is
// refused with its whole text selected, a number outside with the caret at the start.
TEST_F(InputCheck, ANumberWithinItsRange) {
    struct Row {
        const char* text;
        std::optional<std::string> message;
        Caret caret;
    };
    for (const Row& r : {
             Row{"", std::nullopt, Caret::atStart},
             {" ", kNotANumber, Caret::wholeText},
             {"1O", kNotANumber, Caret::wholeText},
             {"-1", kPositive.message(), Caret::atStart},
             {"0", kPositive.message(), Caret::atStart},
             {"-1e999", kPositive.message(), Caret::atStart},
             {" 0.5 ", std::nullopt, Caret::atStart},
             {"1e999", std::nullopt, Caret::atStart},
         }) {
        SCOPED_TRACE(r.text);
        f.Text1.setText(r.text);
        const auto refusal = refuseNonNumberOrOutside(f.Text1, kPositive);
        ASSERT_EQ(refusal.has_value(), r.message.has_value());
        // The box's text is unchanged by the check, refused or not.
        EXPECT_EQ(f.Text1.text(), r.text);
        if (!refusal) continue;
        EXPECT_EQ(refusal->message, *r.message);
        EXPECT_EQ(refusal->focus, &f.Text1);
        EXPECT_EQ(refusal->caret, r.caret);
    }
    EXPECT_TRUE(ui.messages().empty()) << "checks show nothing";
}

TEST_F(InputCheck, TheFirstBoxInOrderIsRefused) {
    f.Text1.setText("5");
    f.Text2.setText("-1");
    // The pairs are checked in the order given: `Text1`'s 5 is refused against 10, and `Text2`'s
    // -1 is never reached.
    auto r = firstOutside({{&f.Text1, Range{10}}, {&f.Text2, kNotNegative}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->focus, &f.Text1);
    EXPECT_EQ(r->message, "10以上の数値を入力してください。");
    f.Text1.setText("x");
    // Here `Text2` comes first, but "-1" is a number, so `Text1`'s "x" is refused.
    r = firstNonNumber({&f.Text2, &f.Text1});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->focus, &f.Text1);
}

// A list a command requires is refused, with its message and the focus on it, only while it is
// empty; any text fills it.
TEST_F(InputCheck, ARequiredListIsRefusedOnlyEmpty) {
    for (const char* text : {"", "x", " "}) {
        SCOPED_TRACE(text);
        f.cbo1.setText(text);
        const auto refusal = Required(f.cbo1, "list").refusal();
        // Only empty text is refused; a blank counts as filled.
        ASSERT_EQ(refusal.has_value(), std::string(text).empty());
        if (!refusal) continue;
        EXPECT_EQ(refusal->message, "list");
        EXPECT_EQ(refusal->focus, &f.cbo1);
    }
    EXPECT_TRUE(ui.messages().empty()) << "checks show nothing";
}

// The message first, then what the command does besides, then the focus with its caret.
TEST_F(InputCheck, PresentingARefusal) {
    struct Row {
        Caret caret;
        int selStart, selLength;
    };
    for (const Row& r : {Row{Caret::atStart, 0, 0}, Row{Caret::wholeText, 0, 3}}) {
        f.Text2.setText("abc");
        // The caret starts at 2, so each row shows it being moved.
        f.Text2.setSelStart(2);
        // The focus starts on `cmd1` so that its move to `Text2` can be seen.
        f.cmd1.setFocus();
        ui.clearLog();
        std::vector<std::string> order;
        Refusal refusal = inputError("数値を入力してください。", &f.Text2);
        refusal.caret = r.caret;
        // Records the state when `then` runs: one message already shown while the focus is still
        // on `cmd1`, which fixes the order of the steps.
        refusal.then = [&] {
            order.push_back(std::to_string(ui.messages().size()) + " message(s), focus on " +
                            rt.focusedControl()->name());
        };
        present(ui, refusal);
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].text, "数値を入力してください。");
        EXPECT_EQ(ui.messages()[0].style, 256);
        EXPECT_EQ(ui.messages()[0].title, std::optional<std::string>("エラーメッセージ"));
        EXPECT_EQ(order, std::vector<std::string>{"1 message(s), focus on cmd1"});
        EXPECT_EQ(rt.focusedControl(), &f.Text2);
        EXPECT_EQ(f.Text2.selStart(), r.selStart);
        // `atStart` leaves the caret at 0 with nothing selected, while `wholeText` selects all 3
        // characters of "abc".
        EXPECT_EQ(f.Text2.selLength(), r.selLength);
    }
    // Without a control the focus stays; an empty title stays empty.
    Refusal untitled = inputError("鉄筋の種類を選択してください。");
    untitled.title.clear();
    present(ui, untitled);
    // With no control the focus stays where the loop left it, on `Text2`.
    EXPECT_EQ(rt.focusedControl(), &f.Text2);
    EXPECT_EQ(ui.messages().back().title, std::optional<std::string>(""));
}

// A box's number is read again after each change of its text, by code or by typing, whatever was
// read before.
TEST_F(InputCheck, ABoxNumberFollowsEachChangeOfItsText) {
    struct Step {
        std::function<void()> change;
        std::optional<double> typed;
        float single;
    };
    for (const Step& s : {
             Step{[&] { f.Text1.setText("1.5"); }, 1.5, 1.5f},
             {[&] { f.Text1.setText("2"); }, 2, 2.0f},
             {[&] {
                  f.Text1.setSelStart(1);
                  f.Text1.replaceSelection("5");
              },
              25, 25.0f},
             {[&] { f.Text1.replaceSelection("x"); }, std::nullopt, 25.0f},
             {[&] { f.Text1.setText(" 7 "); }, 7, 7.0f},
             {[&] { f.Text1.setText(""); }, std::nullopt, 0.0f},
             {[&] { f.Text1.replaceSelection("-.5"); }, -0.5, -0.5f},
         }) {
        // Each step changes the text, then reads it twice, so a stale earlier reading would fail
        // the second check.
        s.change();
        SCOPED_TRACE(f.Text1.text());
        EXPECT_EQ(typedNumber(f.Text1), s.typed);
        EXPECT_EQ(readSingle(f.Text1), s.single);
        EXPECT_EQ(typedNumber(f.Text1), s.typed) << "read again unchanged";
    }
}

TEST_F(InputCheck, ValuesForTheConditionsOfTheChecks) {
    for (const auto& [text, value] : std::vector<std::pair<const char*, float>>{
             {"", 0.0f},
             {"abc", 0.0f},
             {" 4.9999999999 ", 5.0f},  // as the 4-byte field stores it
             {"1e39", std::numeric_limits<float>::infinity()},
             {"-1e400", -std::numeric_limits<float>::infinity()}}) {
        f.Text1.setText(text);
        // `typedValue` reads a float: unreadable text reads as 0, values past the float range give
        // an infinity of their sign, and 4.9999999999 rounds to 5.
        EXPECT_EQ(typedValue(f.Text1), value) << text;
    }
}

}  // namespace
