#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

#include "platform/calc_error.h"
#include "platform/input.h"
#include "platform/scripted_ui.h"
#include "support/test_forms.h"

using namespace platform;
using testforms::Other;
using testforms::Probe;
using testforms::TestRuntime;

namespace {

// A form that runs what it is given as it unloads.
class Leaving : public Form {
public:
    explicit Leaving(TestRuntime& rt) : Form(rt, "Leaving", 3000, 2000) {}
    std::function<void()> unloading = [] {};
    void Form_Unload() override { unloading(); }
};

struct RuntimeTest : ::testing::Test {
    ScriptedUi ui;
    TestRuntime rt{ui};
};

TEST_F(RuntimeTest, AFormIsCreatedOnFirstUseAndAfreshAfterUnload) {
    EXPECT_FALSE(rt.isLoaded<Probe>());
    Probe& f = rt.form<Probe>();
    EXPECT_EQ(f.loads, 1);
    f.Text1.setText("typed");
    EXPECT_EQ(&rt.form<Probe>(), &f);
    EXPECT_EQ(f.loads, 1);
    rt.unload<Probe>();
    EXPECT_FALSE(rt.isLoaded<Probe>());
    rt.unload<Probe>();  // unloading an unloaded form does nothing
    EXPECT_EQ(rt.form<Probe>().Text1.text(), "") << "design-time contents again";
}

TEST_F(RuntimeTest, AFormIsFoundExactlyWhileItIsLoaded) {
    EXPECT_EQ(rt.loaded<Probe>(), nullptr) << "asked for before it comes";
    Probe& first = rt.form<Probe>();
    EXPECT_EQ(first.loads, 1);
    EXPECT_EQ(rt.loaded<Probe>(), &first);
    EXPECT_EQ(rt.loaded<Other>(), nullptr);

    // Unloaded by its own handler: no longer found though the object waits for the handler, and a
    // new one made meanwhile is the one found, then and once the old one has gone.
    const Probe* foundWhileGoing = &first;
    Probe* second = nullptr;
    first.show();
    first.cmd1.onClick = [&] {
        rt.unloadForm(first);
        foundWhileGoing = rt.loaded<Probe>();
        second = &rt.form<Probe>();
        EXPECT_EQ(rt.loaded<Probe>(), second);
    };
    input::click(first.cmd1);
    EXPECT_EQ(foundWhileGoing, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->loads, 1);
    EXPECT_EQ(rt.loaded<Probe>(), second);
    EXPECT_EQ(rt.find(std::type_index(typeid(Probe))), second);

    // Not found from its own unload handler; the others are found all along.
    Leaving& leaving = rt.form<Leaving>();
    const Form* foundWhileUnloading = &leaving;
    const Form* otherWhileUnloading = nullptr;
    leaving.unloading = [&] {
        foundWhileUnloading = rt.loaded<Leaving>();
        otherWhileUnloading = rt.loaded<Probe>();
    };
    rt.unload<Leaving>();
    EXPECT_EQ(foundWhileUnloading, nullptr);
    EXPECT_EQ(otherWhileUnloading, second);
    EXPECT_EQ(rt.loaded<Leaving>(), nullptr);
    EXPECT_EQ(rt.loaded<Probe>(), second);
    rt.unload<Probe>();
    EXPECT_EQ(rt.loaded<Probe>(), nullptr);
}

TEST_F(RuntimeTest, UnloadFromTheFormsOwnHandlerWaitsForTheHandlerToReturn) {
    Probe& f = rt.form<Probe>();
    f.show();
    bool stillUsable = false;
    f.cmd1.onClick = [&] {
        rt.unloadForm(f);
        f.Text1.setText("after unload");  // the object lives until the handler returns
        stillUsable = f.Text1.text() == "after unload";
    };
    input::click(f.cmd1);
    EXPECT_TRUE(stillUsable);
    EXPECT_FALSE(rt.isLoaded<Probe>());
}

// Another form's unload finished meanwhile, or the same form unloaded twice, leaves the waiting
// form to go all the same when its handler returns; and the next one unloaded so goes too.
TEST_F(RuntimeTest, EveryFormUnloadedFromItsOwnHandlerGoesWhenTheHandlerReturns) {
    for (const bool otherUnloadedMeanwhile : {false, true}) {
        for (int round = 0; round < 2; ++round) {
            Leaving& f = rt.form<Leaving>();
            rt.form<Other>();
            bool unloaded = false;
            f.unloading = [&] { unloaded = true; };
            rt.dispatch(f, [&] {
                rt.unloadForm(f);
                if (otherUnloadedMeanwhile) rt.unload<Other>();
                rt.unloadForm(f);
                EXPECT_FALSE(unloaded) << "waits for its handler";
            });
            EXPECT_TRUE(unloaded) << otherUnloadedMeanwhile << round;
            EXPECT_FALSE(rt.isLoaded<Leaving>());
            EXPECT_EQ(rt.isLoaded<Other>(), !otherUnloadedMeanwhile) << otherUnloadedMeanwhile << round;
            rt.unload<Other>();
        }
    }
}

TEST_F(RuntimeTest, ACalcErrorEndsThePersonsStepWithOneMessage) {
    Probe& f = rt.form<Probe>();
    f.show();
    bool after = false;
    f.cmd1.onClick = [&] {
        throw CalcError("division by zero");
        after = true;
    };
    input::click(f.cmd1);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].style, 256);
    EXPECT_EQ(ui.messages()[0].title, std::optional<std::string>("エラーメッセージ"));
    EXPECT_FALSE(after);
    input::click(f.cmd1);  // the program goes on
    EXPECT_EQ(ui.messages().size(), 2u);
}

TEST_F(RuntimeTest, TheCalculationMessageNamesWhatFailed) {
    Probe& f = rt.form<Probe>();
    f.show();
    const struct {
        const char* quantity;
        const char* message;
    } cases[] = {
        {"主働土圧係数", "数値を計算できませんでした：主働土圧係数\n入力した値を確認してください。"},
        {"",
         "数値を計算できませんでした（0 "
         "による割り算、範囲を超える値など）。\n入力した値を確認してください。"},
    };
    for (const auto& c : cases) {
        f.cmd1.onClick = [&] { throw CalcError("overflow", c.quantity); };
        input::click(f.cmd1);
        ASSERT_FALSE(ui.messages().empty());
        EXPECT_EQ(ui.messages().back().text, c.message);
    }
}

// A number too large to read names its box, and the box gets the focus once the message is read, its
// text as the caller's rule says, so that the correction typed goes there; a box the person is not
// at (a window behind, a hidden box, a window gone) keeps the focus where it is.
TEST_F(RuntimeTest, AFailedReadingOfABoxTakesThePersonToItsText) {
    const struct {
        const char* name;
        Caret caret;
        int selStart, selLength;
        bool front, shown, unloaded;
        bool focused;
    } cases[] = {
        {"caret at the start", Caret::atStart, 0, 0, true, true, false, true},
        {"text selected", Caret::wholeText, 0, 4, true, true, false, true},
        {"a window behind", Caret::atStart, 2, 0, false, true, false, false},
        {"a hidden box", Caret::atStart, 2, 0, true, false, false, false},
        {"a window gone", Caret::atStart, 2, 0, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUi ui;
        TestRuntime rt{ui};
        Other& behind = rt.form<Other>();
        behind.show();
        Probe& f = rt.form<Probe>();
        f.show();
        f.Text2.setText("1e99");
        f.Text2.setSelStart(2);
        f.Text2.setVisible(c.shown);
        f.cmd1.onClick = [&] {
            if (!c.front) behind.show();
            if (c.unloaded) rt.unloadForm(f);
            throw CalcError("overflow", "高さ", {"Probe", "1e99", &f.Text2, c.caret});
        };
        input::click(f.cmd1);
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].text, "数値を計算できませんでした：高さ\n入力した値を確認してください。");
        if (c.unloaded) {
            EXPECT_EQ(rt.focusedControl(), nullptr);
            continue;
        }
        EXPECT_EQ(f.Text2.hasFocus(), c.focused);
        EXPECT_EQ(f.Text2.selStart(), c.selStart);
        EXPECT_EQ(f.Text2.selLength(), c.selLength);
    }
}

// The person acts inside a dialog that a step of the screen behind opened: the dialog's failing
// command ends on its own message and the dialog stays up; the step that waits for the dialog goes
// on once the dialog closes, as if nothing had failed.
TEST_F(RuntimeTest, AFailureInsideAModalDialogEndsTheDialogsStepOnly) {
    Other& opener = rt.form<Other>();
    opener.show();
    Probe& dialog = rt.form<Probe>();
    dialog.cmd1.onClick = [] { throw CalcError("overflow", "最初のページ番号"); };
    bool stayedUp = false;
    ui.modalActions.push_back([&](Form& f) {
        input::click(dialog.cmd1);
        stayedUp = f.visible() && rt.isLoaded<Probe>();
        f.hide();
    });
    bool openerWentOn = false;
    auto& opened = rt.form<Probe>();
    opener.Text1.onClick = [&] {
        opened.showModal();
        openerWentOn = true;
    };
    input::click(opener.Text1);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text,
              "数値を計算できませんでした：最初のページ番号\n入力した値を確認してください。");
    EXPECT_EQ(ui.messages()[0].title, std::optional<std::string>("エラーメッセージ"));
    EXPECT_TRUE(stayedUp);
    EXPECT_TRUE(openerWentOn);
}

TEST_F(RuntimeTest, AnErrorInAReactionTravelsToTheCodeThatSetTheValue) {
    Probe& f = rt.form<Probe>();
    f.Text1.onChange = [] { throw CalcError("overflow"); };
    EXPECT_THROW(f.Text1.setText("1"), CalcError);
    bool caught = false;
    f.cmd1.onClick = [&] {
        try {
            f.Text1.setText("2");
        } catch (const CalcError&) {
            caught = true;  // a command that goes on with its next step
        }
    };
    f.show();
    input::click(f.cmd1);
    EXPECT_TRUE(caught);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(RuntimeTest, ShowActivatesOnceAndModalReturnsWhenTheDialogCloses) {
    Probe& f = rt.form<Probe>();
    f.show();
    f.show();
    EXPECT_EQ(f.activations, 1);
    Other& o = rt.form<Other>();
    o.show();
    f.show();
    EXPECT_EQ(f.activations, 2);

    ui.modalActions.push_back([&](Form& dialog) { dialog.hide(); });
    o.showModal();
    EXPECT_TRUE(rt.isLoaded<Other>());
    EXPECT_FALSE(o.visible());
    ui.modalActions.push_back([&](Form& dialog) { rt.unloadForm(dialog); });
    rt.form<Other>().showModal();
    EXPECT_FALSE(rt.isLoaded<Other>());
    EXPECT_EQ(rt.activeForm(), &f) << "the window active before the dialog is active again";
}

// A window the program puts over the screens and takes away again (a page of the preview): the
// screen in front before is in front and active again, the screens hidden meanwhile are shown, and
// nothing runs the screen's activation, which the person did not ask for.
TEST_F(RuntimeTest, TheFormInFrontBeforeAWindowWentOverItComesBackWithoutItsActivation) {
    Probe& screen = rt.form<Probe>();
    screen.show();
    input::click(screen.Text2);
    const int activations = screen.activations;
    const Runtime::Place place = rt.place();

    Other& page = rt.form<Other>();
    page.show();
    screen.hide();  // a link of the pages hides a screen on the way
    EXPECT_EQ(rt.activeForm(), &page);
    rt.returnTo(place);
    rt.unloadForm(page);

    EXPECT_TRUE(screen.visible());
    EXPECT_EQ(rt.activeForm(), &screen);
    EXPECT_EQ(screen.activations, activations);
    EXPECT_EQ(rt.focusedControl(), &screen.Text2);
    EXPECT_EQ(ui.events.back().kind, ScriptedUi::Kind::focus) << "the keyboard goes back to the box";
    EXPECT_EQ(ui.events.back().text, "Probe.Text2");
}

TEST_F(RuntimeTest, HidingAFormTakesTheFocusAwayWithIt) {
    Probe& f = rt.form<Probe>();
    f.show();
    f.Text1.setFocus();
    EXPECT_TRUE(f.Text1.hasFocus());
    f.hide();
    EXPECT_EQ(rt.focusedControl(), nullptr);
    f.Text1.setFocus();  // hidden: harmless
    EXPECT_EQ(rt.focusedControl(), nullptr);
}

}  // namespace
