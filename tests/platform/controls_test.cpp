/*
 * Drives controls on a `Probe` form through a `ScriptedUi` and a `TestRuntime`, and checks the
 * order of their events, the state of option groups, text editing and where the focus goes. Each
 * test acts through code or through `input`, then compares `f.log` with the expected event names
 * in order. The fixture shows the form and empties the log first, so only the test's own events
 * are compared. The last two tests use their own `Framed` form for the toolbar and the close box.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/input.h"
#include "platform/scripted_ui.h"
#include "support/test_forms.h"

using namespace platform;
using testforms::Probe;
using testforms::TestRuntime;

namespace {

// Members are built in the order they are declared: `ui` must exist before `rt` takes it, and `rt`
// before `f` is fetched from it.
struct ControlsTest : ::testing::Test {
    ScriptedUi ui;
    TestRuntime rt{ui};
    Probe& f = rt.form<Probe>();
    void SetUp() override {
        f.show();
        // Whatever showing the form logged is dropped here.
        f.log.clear();
    }
};

using Log = std::vector<std::string>;

TEST_F(ControlsTest, CodeSettingAValueReactsAsAPersonsChange) {
    f.Text1.setText("24");
    // Repeating a value logs nothing, as the single entry per control below proves.
    f.Text1.setText("24");  // same text: no reaction
    f.chk1.setValue(1);
    f.chk1.setValue(1);
    f.cbo1.setListIndex(1);
    f.cbo1.setListIndex(1);
    f.cbo1.setText("礫");
    EXPECT_EQ(f.log, (Log{"Text1.Change", "chk1.Click", "cbo1.Click", "cbo1.Change"}));
    // The text set on the combo is not one of its list items, so the list index falls back to -1
    // while `Change` still runs.
    EXPECT_EQ(f.cbo1.listIndex(), -1) << "a typed kind chooses nothing in the list";
}

TEST_F(ControlsTest, OptionGroupsBelongToTheirContainerAndAllowNoneOn) {
    EXPECT_FALSE(f.optA.value());
    EXPECT_FALSE(f.optB.value());
    f.optA.setValue(true);
    // `optA` and `optB` share a container and `optC` is in another, as the outcomes below require.
    f.optC.setValue(true);  // another container: optA stays on
    EXPECT_TRUE(f.optA.value());
    f.optB.setValue(true);  // switches optA off silently
    EXPECT_FALSE(f.optA.value());
    f.optB.setValue(true);   // already on: nothing
    f.optB.setValue(false);  // off: nothing runs, and the group may have none on
    EXPECT_FALSE(f.optA.value());
    EXPECT_FALSE(f.optB.value());
    // Only switching an option on runs `Click`; `optA` being switched off by `optB` adds no entry.
    EXPECT_EQ(f.log, (Log{"optA.Click", "optC.Click", "optB.Click"}));
}

// Each click runs `GotFocus` before `Click`, and the control losing the focus runs `LostFocus`
// before the next control's `GotFocus`.
TEST_F(ControlsTest, ClickingMovesTheFocusFirst) {
    input::click(f.Text1);
    input::click(f.Text2);
    input::click(f.optA);
    // The second click on `optA` adds nothing: it already holds the focus and is already on.
    input::click(f.optA);  // on already: focus stays, no Click
    input::click(f.chk1);
    EXPECT_EQ(f.log, (Log{"Text1.GotFocus", "Text1.Click", "Text1.LostFocus", "Text2.GotFocus", "Text2.Click",
                          "Text2.LostFocus", "optA.GotFocus", "optA.Click", "optA.LostFocus", "chk1.GotFocus",
                          "chk1.Click"}));
    // The single click toggled the check box from 0 to 1.
    EXPECT_EQ(f.chk1.value(), 1);
    EXPECT_TRUE(f.optA.value());
}

TEST_F(ControlsTest, KeyPressComesBeforeTheEditAndCanSwallowOrReplaceTheKey) {
    input::focus(f.Text1);
    f.log.clear();
    input::type(f.Text1, "2");
    input::key(f.Text1, input::kEnter);
    // `KeyPress` gets the key code ('2' is 50, Enter 13) before the text changes, and `Change`
    // follows it; Enter adds no text to the box.
    EXPECT_EQ(f.log, (Log{"Text1.KeyPress 50", "Text1.Change", "Text1.KeyPress 13"}));
    EXPECT_EQ(f.Text1.text(), "2");

    f.swallowEnter = true;
    // The handler takes the key by reference, so the code it leaves is what gets inserted: '9'
    // becomes '8', giving "28".
    f.Text1.onKeyPress = [](int& k) { k = k == '9' ? '8' : k; };
    input::type(f.Text1, "9");
    EXPECT_EQ(f.Text1.text(), "28");
    // A key set to 0 is discarded, and the text stays "28".
    f.Text1.onKeyPress = [](int& k) { k = 0; };
    input::type(f.Text1, "7");
    EXPECT_EQ(f.Text1.text(), "28");
}

// Enter on a control that is not an input box: it runs KeyPress, then presses a command button and
// nothing else; an option, a check box and a button that stands for an option keep their choice and
// the focus.
TEST_F(ControlsTest, EnterPressesACommandButtonAndChangesNoChoice) {
    // A button made inside the test; its `onClick` logs by hand, and it logs no `KeyPress`, so its
    // empty expected log shows only that its `Click` did not run.
    CommandButton caption(f, "caption", {100, 2600, 1000, 375}, "常時");
    caption.setStandsForOption(true);
    caption.onClick = [this] { f.log.push_back("caption.Click"); };
    // `optB` is switched on before the loop so each case can check that Enter left every choice as
    // it was.
    f.optB.setValue(true);
    const struct {
        Control* control;
        Log log;
    } cases[] = {
        {&f.optA, {"optA.KeyPress 13"}},
        {&f.optB, {"optB.KeyPress 13"}},
        {&f.chk1, {"chk1.KeyPress 13"}},
        {&caption, {}},
        {&f.cmd1, {"cmd1.KeyPress 13", "cmd1.Click"}},
    };
    for (const auto& c : cases) {
        input::focus(*c.control);
        // The log is cleared after focusing, so focus events do not enter the comparison.
        f.log.clear();
        input::key(*c.control, input::kEnter);
        EXPECT_EQ(f.log, c.log) << c.control->name();
        EXPECT_TRUE(c.control->hasFocus()) << c.control->name();
        EXPECT_FALSE(f.optA.value());
        EXPECT_TRUE(f.optB.value());
        EXPECT_EQ(f.chk1.value(), 0);
    }
}

TEST_F(ControlsTest, EditingWorksInCharactersNotBytes) {
    f.Text1.setText("砂質土");
    // Positions count characters: start 1 with length 1 selects the middle one of the three.
    f.Text1.setSelStart(1);
    f.Text1.setSelLength(1);
    EXPECT_EQ(f.Text1.selectedText(), "質");
    input::type(f.Text1, "礫");
    EXPECT_EQ(f.Text1.text(), "砂礫土");
    // Typing replaces the selection and leaves the caret after the inserted character, at 2.
    EXPECT_EQ(f.Text1.selStart(), 2);
    input::key(f.Text1, input::kBackspace);
    EXPECT_EQ(f.Text1.text(), "砂土");
    // The caret is at 1 after Backspace, so Delete removes the character that follows it.
    input::deleteKey(f.Text1);
    EXPECT_EQ(f.Text1.text(), "砂");
    f.Text1.setSelStart(30);  // beyond the end: clamped
    EXPECT_EQ(f.Text1.selStart(), 1);
}

TEST_F(ControlsTest, AControlDisabledWhileTheFocusMovesToItTakesNoClick) {
    f.Text1.setFocus();
    // `optC` is disabled in the middle of the click, between the focus leaving `Text1` and the
    // click arriving at `optC`.
    f.Text1.onLostFocus = [this] { f.optC.setEnabled(false); };
    f.log.clear();
    input::click(f.optC);
    EXPECT_FALSE(f.optC.value());
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "optC.Click"), 0);
}

TEST_F(ControlsTest, DoubleClickIsClickThenDblClick) {
    input::doubleClick(f.Text1);
    // A double click logs a single `Click` before `DblClick`.
    EXPECT_EQ(f.log, (Log{"Text1.GotFocus", "Text1.Click", "Text1.DblClick"}));
}

TEST_F(ControlsTest, FocusRequestsToControlsThatCannotTakeItAreHarmless) {
    f.Text1.setFocus();
    f.log.clear();
    f.Text2.setVisible(false);
    f.Text2.setFocus();
    // `optA` is enabled on its own, yet the disabled frame still blocks it.
    f.optA.setEnabled(true);
    f.Frame1.setEnabled(false);  // a disabled frame disables what it holds
    f.optA.setFocus();
    input::click(f.optB);
    // The hidden box, the option in the disabled frame and the click on `optB` each leave the log
    // empty and the focus on `Text1`.
    EXPECT_TRUE(f.log.empty());
    EXPECT_TRUE(f.Text1.hasFocus());
    EXPECT_FALSE(f.optB.value());
}

TEST_F(ControlsTest, ANameOrCaptionMadeFromATextOfTheMomentIsCopied) {
    // Only literals are kept where they are: a text that changes after the control is made must not
    // change its name or caption.
    std::string name = "made";
    std::string caption = "見出し";
    const Rect r{0, 0, 300, 200};
    Label label(f, name, r, caption);
    // The option is given `string_view`s over the same strings, covering that overload as well.
    OptionButton option(f, std::string_view(name), r, std::string_view(caption));
    CheckBox check(f, name, r, caption);
    CommandButton button(f, name, r, caption);
    Frame frame(f, name, r, caption);
    name.assign(name.size(), 'x');
    // The strings are overwritten at the same size, so any view still pointing into them would now
    // read 'x's.
    caption.assign(caption.size(), 'x');
    for (const auto& [control, shown] :
         std::initializer_list<std::pair<const Control*, std::string>>{{&label, label.caption()},
                                                                       {&option, option.caption()},
                                                                       {&check, check.caption()},
                                                                       {&button, button.caption()},
                                                                       {&frame, frame.caption()}}) {
        EXPECT_EQ(control->name(), "made");
        // The kind is printed only to tell which control failed.
        EXPECT_EQ(shown, "見出し") << static_cast<int>(control->kind());
    }
}

TEST_F(ControlsTest, ChoosingFromTheListRunsClick) {
    input::choose(f.cbo1, 0);
    EXPECT_EQ(f.cbo1.text(), "砂質土");
    // Choosing an item first moves the focus to the combo, then runs `Click` with the item's text
    // shown.
    EXPECT_EQ(f.log, (Log{"cbo1.GotFocus", "cbo1.Click"}));
    f.cbo1.clear();
    EXPECT_EQ(f.cbo1.listCount(), 0);
    EXPECT_EQ(f.cbo1.text(), "");
    EXPECT_EQ(f.cbo1.listIndex(), -1);
}

// ---- The window's own parts: the toolbar and the close box ----------------------------------------

struct Framed : platform::Form {
    // Two buttons and a separator, the one whose last field is true and whose strings are empty;
    // the clicked index is recorded.
    explicit Framed(platform::Runtime& rt) : platform::Form(rt, "Framed", 3000, 2000) {
        Toolbar1.addButton({"a", "A", "", 1});
        Toolbar1.addButton({"b", "B", "", 2});
        Toolbar1.addButton({"", "", "", 0, true});
        Toolbar1.onButtonClick = [this](int index) { clicks.push_back(index); };
    }
    // The constructor body runs after this member is built, so the buttons can already be added to
    // it there.
    platform::Toolbar Toolbar1{*this, "Toolbar1", {0, 0, 3000, 600}};
    std::vector<int> clicks;
    int queries = 0;
    bool keep = false;
    // Counts the queries and refuses the close while `keep` is set; every query this test causes
    // must arrive with unload mode 0.
    void Form_QueryUnload(int& cancel, int unloadMode) override {
        ++queries;
        EXPECT_EQ(unloadMode, 0);
        if (keep) cancel = 1;
    }
};

TEST(WindowParts, AToolbarClickReachesOnlyAnEnabledButtonOfAToolbarThatCanBeReached) {
    ScriptedUi ui;
    TestRuntime rt(ui);
    Framed& f = rt.form<Framed>();
    f.show();
    f.Toolbar1.setButtonEnabled(2, false);
    // Indices count from 1: only 1 (enabled "a") reaches the handler; 2 is disabled, 3 is the
    // separator, and 0 and 4 lie outside.
    for (int index : {0, 1, 2, 3, 4}) input::toolbarButton(f.Toolbar1, index);
    f.Toolbar1.setVisible(false);
    // A hidden toolbar and a disabled toolbar each drop a click on an enabled button.
    input::toolbarButton(f.Toolbar1, 1);
    f.Toolbar1.setVisible(true);
    f.Toolbar1.setEnabled(false);
    input::toolbarButton(f.Toolbar1, 1);
    EXPECT_EQ(f.clicks, (std::vector<int>{1}))
        << "not the disabled button, the separator, nor beyond the ends";
}

TEST(WindowParts, TheCloseBoxAsksTheFormWhichMayKeepIt) {
    ScriptedUi ui;
    TestRuntime rt(ui);
    Framed& f = rt.form<Framed>();
    f.show();
    f.keep = true;
    // `keep` cancels the close, so the form stays loaded and visible.
    input::closeBox(f);
    ASSERT_TRUE(rt.isLoaded<Framed>());
    EXPECT_TRUE(f.visible());
    f.setControlBox(false);
    input::closeBox(f);
    EXPECT_EQ(f.queries, 1) << "a window without a close box is not even asked";
    EXPECT_FALSE(input::closeMainWindow(f));
    f.keep = false;
    // `closeMainWindow` returns whether the close went ahead: false while `keep` is set, true
    // after it is cleared.
    EXPECT_TRUE(input::closeMainWindow(f));
    EXPECT_TRUE(rt.isLoaded<Framed>()) << "the main window's closing ends the program, not the form";
    f.setControlBox(true);
    input::closeBox(f);
    // With the close box back and `keep` cleared, the close box unloads the form.
    EXPECT_FALSE(rt.isLoaded<Framed>());
}

}  // namespace
