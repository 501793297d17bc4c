// The input-box behaviour every screen shares: selection, the double-click caret, Enter moving on.

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/input.h"
#include "platform/scripted_ui.h"
#include "platform/text_behaviour.h"
#include "support/test_forms.h"

namespace {

struct Boxes : platform::Form {
    explicit Boxes(platform::Runtime& rt) : platform::Form(rt, "Boxes", 4000, 2000) {}
    platform::TextBox first{*this, "first", {0, 0, 900, 270}};
    platform::TextBox second{*this, "second", {0, 300, 900, 270}};
    platform::ComboBox combo{*this, "combo", {0, 600, 900, 300}};
};

TEST(TextBehaviour, DoubleClickCaret) {
    struct Row {
        const char* text;
        int position, selStart, selLength;
    };
    platform::ScriptedUi ui;
    testforms::TestRuntime rt(ui);
    Boxes& f = rt.form<Boxes>();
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
    platform::connectSelection(f.second, 10);
    f.second.setText("0.35");
    f.first.setFocus();

    int key = 'a';
    EXPECT_FALSE(platform::enterMovesTo(key, f.second));
    EXPECT_EQ(key, 'a');
    EXPECT_TRUE(f.first.hasFocus());

    key = platform::input::kEnter;
    EXPECT_TRUE(platform::enterMovesTo(key, f.second));
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(f.second.hasFocus());
    EXPECT_EQ(f.second.selStart(), 0);
    EXPECT_EQ(f.second.selLength(), 4);

    key = platform::input::kEnter;
    EXPECT_TRUE(platform::enterMovesTo(key, f.combo));
    EXPECT_TRUE(f.combo.hasFocus());
}

TEST(TextBehaviour, FocusSelectsTheWholeText) {
    platform::ScriptedUi ui;
    testforms::TestRuntime rt(ui);
    Boxes& f = rt.form<Boxes>();
    f.show();
    platform::connectSelection(f.second, 10);
    f.second.setText("12.5");
    f.second.setSelStart(2);
    platform::input::focus(f.second);
    EXPECT_EQ(f.second.selLength(), 4);
    platform::input::secondClick(f.second);
    EXPECT_EQ(f.second.selStart(), 4);
    EXPECT_EQ(f.second.selLength(), 0);
}

}  // namespace
