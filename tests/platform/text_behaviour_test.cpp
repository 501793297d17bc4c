// The input-box behaviour every screen shares: selection, the double-click caret, Enter moving on,
// and the per-screen rule table and declared handlers built on it.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/box_rules.h"
#include "platform/controls.h"
#include "platform/handler.h"
#include "platform/input.h"
#include "platform/scripted_ui.h"
#include "platform/text_behaviour.h"
#include "support/test_forms.h"

namespace {

// Only the second box has a rule row, with caret 10. The Enter and focus tests below rely on that
// row.
struct Boxes : platform::Form {
    explicit Boxes(platform::Runtime& rt) : platform::Form(rt, "Boxes", 4000, 2000) {}
    platform::TextBox first{*this, "first", {0, 0, 900, 270}};
    platform::TextBox second{*this, "second", {0, 300, 900, 270}};
    platform::ComboBox combo{*this, "combo", {0, 600, 900, 300}};
    platform::BoxRules rules{{{second, 10, {}, {}}}};
};

TEST(TextBehaviour, DoubleClickCaret) {
    struct Row {
        const char* text;
        int position, selStart, selLength;
    };
    platform::ScriptedUi ui;
    testforms::TestRuntime rt(ui);
    Boxes& f = rt.form<Boxes>();
    // If the text is no longer than the position, the caret goes to its end with nothing selected;
    // otherwise the text from the position to the end is selected. Counting is by character, not
    // byte: 8 characters at position 3 give start 3, length 5.
    for (const Row& r : {Row{"", 10, 0, 0}, Row{"25", 10, 2, 0}, Row{"1234567890", 10, 10, 0},
                         Row{"12345678901234", 10, 10, 4}, Row{"擁壁工事の計画地", 3, 3, 5}}) {
        SCOPED_TRACE(r.text);
        f.first.setText(r.text);
        platform::doubleClickCaret(f.first, r.position);
        EXPECT_EQ(f.first.selStart(), r.selStart);
        EXPECT_EQ(f.first.selLength(), r.selLength);
    }
}

TEST(TextBehaviour, EnterMovesOnAndOtherKeysStay) {
    platform::ScriptedUi ui;
    testforms::TestRuntime rt(ui);
    Boxes& f = rt.form<Boxes>();
    f.show();
    f.second.setText("0.35");
    f.first.setFocus();

    // Any key but Enter makes enterMovesTo return false, leaving the key untouched and the focus
    // where it was.
    int key = 'a';
    EXPECT_FALSE(platform::enterMovesTo(key, f.second));
    EXPECT_EQ(key, 'a');
    EXPECT_TRUE(f.first.hasFocus());

    key = platform::input::kEnter;
    // Enter is consumed (key becomes 0), the focus moves, and the target's whole text "0.35" is
    // selected: start 0, length 4.
    EXPECT_TRUE(platform::enterMovesTo(key, f.second));
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(f.second.hasFocus());
    EXPECT_EQ(f.second.selStart(), 0);
    EXPECT_EQ(f.second.selLength(), 4);

    key = platform::input::kEnter;
    // The target of Enter may be a combo box as well as a text box.
    EXPECT_TRUE(platform::enterMovesTo(key, f.combo));
    EXPECT_TRUE(f.combo.hasFocus());
}

TEST(TextBehaviour, FocusSelectsTheWholeText) {
    platform::ScriptedUi ui;
    testforms::TestRuntime rt(ui);
    Boxes& f = rt.form<Boxes>();
    f.show();
    f.second.setText("12.5");
    f.second.setSelStart(2);
    // Focusing selects all four characters even though selStart was 2.
    platform::input::focus(f.second);
    EXPECT_EQ(f.second.selLength(), 4);
    // A second click applies the row's caret 10. The text "12.5" is shorter than that, so the
    // caret lands at the end, 4, with nothing selected.
    platform::input::secondClick(f.second);
    EXPECT_EQ(f.second.selStart(), 4);
    EXPECT_EQ(f.second.selLength(), 0);
}

// A screen in small: declared handlers, one of them a box's own beside its row, and a chain whose
// next box depends on a choice.
struct Screen : platform::Form {
    explicit Screen(platform::Runtime& rt) : platform::Form(rt, "Screen", 4000, 3000) {
        // Design-time state: reacts to nothing.
        opt1.setValue(true);
        a.setText("1");
    }
    platform::TextBox a{*this, "a", {0, 0, 900, 270}};
    platform::TextBox b{*this, "b", {0, 300, 900, 270}};
    platform::TextBox c{*this, "c", {0, 600, 900, 270}};
    platform::OptionButton opt1{*this, "opt1", {0, 900, 900, 255}};
    platform::OptionButton opt2{*this, "opt2", {0, 1200, 900, 255}};
    platform::CommandButton cmd1{*this, "cmd1", {0, 1500, 900, 375}};
    std::vector<std::string> log;

    // Each HANDLER declares a member named control_Event, defined after the struct. SHARED_HANDLER
    // declares opt_Click and connects it to both opt2 and cmd1.
    HANDLER(opt1, Click);
    HANDLER(a, Change);
    HANDLER(b, Click);
    HANDLER(b, KeyPress);
    SHARED_HANDLER(opt, Click, &opt2, &cmd1);

    // A row holds the box, its caret position, the next box for Enter (a control, or a function
    // chosen at that moment), and an action run on each click and key in the box. Row b has no
    // such action and picks c while opt1 is set, else a.
    platform::BoxRules rules{{
        {a, 10, b, [this] { log.push_back("withdraw a"); }},
        {b, 3, [this]() -> platform::Control& { return opt1.value() ? c : a; }, {}},
        {c, 10, cmd1, [this] { log.push_back("withdraw c"); }},
    }};
};

void Screen::opt1_Click() { log.push_back("opt1_Click"); }
void Screen::a_Change() { log.push_back("a_Change " + a.text()); }
void Screen::b_Click() { log.push_back("b_Click sel " + std::to_string(b.selLength())); }
void Screen::b_KeyPress(int& keyAscii) { log.push_back("b_KeyPress " + std::to_string(keyAscii)); }
void Screen::opt_Click() { log.push_back("opt_Click"); }

struct ScreenTest : ::testing::Test {
    platform::ScriptedUi ui;
    testforms::TestRuntime rt{ui};
    Screen& f = rt.form<Screen>();
    void SetUp() override { f.show(); }
};

TEST_F(ScreenTest, DeclaredHandlersAreConnectedAndTheDesignTimeStateReactedToNothing) {
    EXPECT_TRUE(f.log.empty());
    EXPECT_TRUE(f.opt1.value());
    // Trace: opt2 set gives opt_Click, opt1 set gives opt1_Click, the new text gives "a_Change 2",
    // and the click on cmd1 gives opt_Click again. The constructor's opt1.setValue(true) added
    // nothing.
    f.opt2.setValue(true);
    f.opt1.setValue(true);
    f.a.setText("2");
    platform::input::click(f.cmd1);
    EXPECT_EQ(f.log, (std::vector<std::string>{"opt_Click", "opt1_Click", "a_Change 2", "opt_Click"}));
}

TEST_F(ScreenTest, ARowSelectsMovesOnWithEnterAndWithdrawsOnEveryClickAndKey) {
    f.a.setText("12.5");
    f.log.clear();
    platform::input::click(f.a);
    EXPECT_EQ(f.a.selLength(), 4);
    // The click logged one "withdraw a" and selected all of "12.5". Typing logs a second one, and
    // the typed "3" replaces the selection, which fires a_Change with "3".
    platform::input::type(f.a, "3");
    EXPECT_EQ(f.log, (std::vector<std::string>{"withdraw a", "withdraw a", "a_Change 3"}));
    f.b.setText("4.75");
    // Enter in a follows row a to b, selects b's whole text and is not inserted into a.
    platform::input::key(f.a, platform::input::kEnter);
    EXPECT_TRUE(f.b.hasFocus());
    EXPECT_EQ(f.b.selLength(), 4) << "the next box is selected whole";
    EXPECT_EQ(f.a.text(), "3") << "Enter inserts nothing";
}

TEST_F(ScreenTest, ABoxsOwnHandlerRunsBeforeItsRow) {
    f.b.setText("0.35");
    f.b.setSelStart(1);
    platform::input::focus(f.c);
    f.log.clear();
    // Focus went to c first, so the click on b is a fresh arrival that selects all of "0.35"
    // before b_Click runs.
    platform::input::click(f.b);
    // The focus arrived first (selecting it all), so the own click sees the whole text selected.
    EXPECT_EQ(f.log, (std::vector<std::string>{"b_Click sel 4"}));
    // The second click applies row b's caret 3: in "0.35" that selects from 3 to the end, length
    // 1.
    platform::input::secondClick(f.b);
    EXPECT_EQ(f.b.selStart(), 3);
    EXPECT_EQ(f.b.selLength(), 1);
}

TEST_F(ScreenTest, TheChainCanChooseTheNextBoxWhenEnterComes) {
    // Row b's next-box function reads opt1 when Enter arrives. b_KeyPress logs 13 before the row
    // moves the focus, to c when opt1 is set and to a otherwise.
    for (bool first : {true, false}) {
        SCOPED_TRACE(first);
        (first ? f.opt1 : f.opt2).setValue(true);
        platform::input::focus(f.b);
        f.log.clear();
        platform::input::key(f.b, platform::input::kEnter);
        EXPECT_EQ(f.log, (std::vector<std::string>{"b_KeyPress 13"}));
        EXPECT_TRUE((first ? f.c : f.a).hasFocus());
    }
}

// The rows in the order of their record's fields and of their file lines, whatever order the table
// has them in; rows that tie keep the table's order.
struct Ordered : platform::Form {
    explicit Ordered(platform::Runtime& rt) : platform::Form(rt, "Ordered", 4000, 2000) {}
    struct Record {
        float a = 0;
        std::string b;
        float c = 0;
    } record;
    platform::TextBox p{*this, "p", {0, 0, 900, 270}};
    platform::TextBox q{*this, "q", {0, 300, 900, 270}};
    platform::TextBox r{*this, "r", {0, 600, 900, 270}};
    platform::TextBox s{*this, "s", {0, 900, 900, 270}};
    platform::TextBox t{*this, "t", {0, 1200, 900, 270}};
    platform::TextBox u{*this, "u", {0, 1500, 900, 270}};
    platform::BoxRules rules{{
        {.box = p, .caret = 10, .field = &record.c, .fileLine = 2},
        {.box = q, .caret = 10, .field = &record.a, .fileLine = 0},
        {.box = r, .caret = 10, .fileLine = 2},
        {.box = s, .caret = 10, .field = &record.b, .fileLine = 1},
        {.box = t, .caret = 10, .field = &record.c, .fileLine = 3},
        {.box = u, .caret = 10, .fileLine = 0},
    }};
};

// Record declares a, b, c in that order, so the field order is q(a), s(b), p(c), t(c); p and t tie
// and keep table order, and r and u have no field and are left out. By file line: 0 gives q,u; 1
// gives s; 2 gives p,r; 3 gives t.
TEST(BoxRulesTest, RowsComeInTheOrderOfTheirFieldsAndOfTheirLines) {
    platform::ScriptedUi ui;
    testforms::TestRuntime rt(ui);
    Ordered& f = rt.form<Ordered>();
    std::vector<const platform::TextBox*> byField;
    for (const platform::BoxRule* row : f.rules.inFieldOrder()) byField.push_back(&row->box);
    EXPECT_EQ(byField, (std::vector<const platform::TextBox*>{&f.q, &f.s, &f.p, &f.t}));
    EXPECT_EQ(f.rules.inFileOrder(), (std::vector<platform::TextBox*>{&f.q, &f.u, &f.s, &f.p, &f.r, &f.t}));
}

// A command asks for the rows with a missing message in their order: an empty box is refused with
// its row's message and what the row does besides, a number row's text must be wholly a number, a
// text row takes any text, and a row without a missing message is never asked for.
struct Asked : platform::Form {
    explicit Asked(platform::Runtime& rt) : platform::Form(rt, "Asked", 4000, 2000) {}
    platform::TextBox height{*this, "height", {0, 0, 900, 270}};
    platform::TextBox site{*this, "site", {0, 300, 900, 270}};
    platform::TextBox optional{*this, "optional", {0, 600, 900, 270}};
    platform::TextBox width{*this, "width", {0, 900, 900, 270}};
    platform::CommandButton cmd1{*this, "cmd1", {0, 1200, 900, 375}};
    // The missing message can be a string or a function. whenMissing can change the refusal, here
    // moving its focus to cmd1. The optional row has a range but no missing message, so
    // firstMissing never asks it.
    platform::BoxRules rules{{
        {.box = height, .caret = 10, .quantity = "高さ", .missing = "高さを入力してください。"},
        {.box = site,
         .caret = 3,
         .missing = [] { return std::string("現場名を入力してください。"); },
         .whenMissing = [this](platform::Refusal& r) { r.focus = &cmd1; }},
        {.box = optional, .caret = 10, .range = platform::kNotNegative, .quantity = "任意"},
        {.box = width, .caret = 10, .quantity = "幅", .missing = "幅を入力してください。"},
    }};
};

TEST(BoxRulesTest, TheFirstRowACommandRefusesIsNamed) {
    struct Row {
        const char *height, *site, *optional, *width;
        const char* message;  // nullptr: nothing refused
        const char* focus;
    };
    platform::ScriptedUi ui;
    testforms::TestRuntime rt(ui);
    Asked& f = rt.form<Asked>();
    // The second row shows a text row taking "12" and the optional box's "x" going unchecked. From
    // the third row on, the first refused row in table order is reported: an empty height wins
    // over everything after it.
    for (const Row& r : {
             Row{"2.5", "現場", "", "0.4", nullptr, nullptr},
             Row{"2.5", "12", "x", "0.4", nullptr, nullptr},
             Row{"", "", "", "", "高さを入力してください。", "height"},
             Row{"2.5", "", "", "", "現場名を入力してください。", "cmd1"},
             Row{"abc", "", "", "", platform::kNotANumber, "height"},
             Row{"2.5", "現場", "x", "", "幅を入力してください。", "width"},
             Row{"2.5", "現場", "", "0.4m", platform::kNotANumber, "width"},
         }) {
        SCOPED_TRACE(std::string(r.height) + "|" + r.site + "|" + r.optional + "|" + r.width);
        f.height.setText(r.height);
        f.site.setText(r.site);
        f.optional.setText(r.optional);
        f.width.setText(r.width);
        const std::optional<platform::Refusal> refusal = f.rules.firstMissing();
        ASSERT_EQ(refusal.has_value(), r.message != nullptr);
        if (!refusal) continue;
        EXPECT_EQ(refusal->message, r.message);
        ASSERT_NE(refusal->focus, nullptr);
        EXPECT_EQ(refusal->focus->name(), r.focus);
        // The height row's own refusal exists exactly when its text is empty or not a number.
        EXPECT_EQ(f.rules.of(f.height).refusal().has_value(),
                  std::string(r.height).empty() || std::string(r.height) == "abc");
    }
}

// Declaring a second handler for an event already taken would silently drop the first.
struct Twice : platform::Form {
    // cmd1's Click is claimed by both HANDLER and SHARED_HANDLER, so building the form must throw.
    explicit Twice(platform::Runtime& rt) : platform::Form(rt, "Twice", 1000, 1000) {}
    platform::CommandButton cmd1{*this, "cmd1", {0, 0, 900, 375}};
    HANDLER(cmd1, Click);
    SHARED_HANDLER(cmd, Click, &cmd1);
};
void Twice::cmd1_Click() {}
void Twice::cmd_Click() {}

TEST(Handlers, AnEventTakenTwiceIsRefusedWhenTheFormIsBuilt) {
    platform::ScriptedUi ui;
    testforms::TestRuntime rt(ui);
    EXPECT_THROW(rt.form<Twice>(), std::logic_error);
}

}  // namespace
