/*
 * Tests which commands the main window offers, on the File menu and the toolbar, from start-up
 * through results and the file name, and the questions that New, Close and Exit ask. They also
 * cover the reference and About windows. MainWindowTest drives a fresh Application on a
 * ScriptedUi, whose queued answers and modal actions reply, in order, to message boxes and modal
 * forms. OfferedCommands builds a new Project for each case, runs one command, and expects the
 * toolbar and the opened menu to offer the same four commands.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "app/application.h"
#include "app/form10.h"
#include "app/form13.h"
#include "app/form9.h"
#include "app/mdi_form1.h"
#include "conditions/form3.h"
#include "platform/input.h"
#include "platform/scripted_ui.h"
#include "section/form22.h"
#include "section/form7.h"
#include "stability/form14.h"
#include "stability/form21.h"
#include "stability/form26.h"
#include "stability/form4.h"
#include "support/project_files.h"

using namespace platform;
using app::MDIForm1;

namespace {

// mdi is initialised from app, which is declared before it; if the two members were reordered, mdi
// would be bound from an Application not yet constructed.
struct MainWindowTest : ::testing::Test {
    ScriptedUi ui;
    app::Application app{ui};
    MDIForm1& mdi = app.mdi();

    // What the File menu offers once the person opens it.
    std::vector<std::string> offered() {
        // The menu is opened first, and the names of its enabled, non-separator items are read
        // after that, in menu order.
        input::menu(mdi.Men_F);
        std::vector<std::string> out;
        for (MenuItem* item : mdi.Men_F.items()) {
            if (!item->isSeparator() && item->enabled()) out.push_back(item->name());
        }
        return out;
    }
    std::vector<bool> toolbar() {
        std::vector<bool> out;
        // Toolbar buttons are numbered from 1.
        for (int i = 1; i <= mdi.Toolbar1.buttonCount(); ++i) out.push_back(mdi.Toolbar1.button(i).enabled);
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(MainWindowTest, StartUpOffersOnlyNewOpenCloseAndExit) {
    EXPECT_TRUE(mdi.visible());
    EXPECT_EQ(mdi.caption(), "クレタム");
    EXPECT_EQ(app.state.currentScreen, app::kNoScreen);
    EXPECT_EQ(offered(), (Names{"Men_FNew", "Men_FOpn", "Men_FCls", "Men_FEnd"}));
    EXPECT_EQ(toolbar(), (std::vector<bool>{true, true, false, true, false, false}));
    EXPECT_EQ(mdi.menuBar().size(), 3u);
    EXPECT_FALSE(app.isLoaded<conditions::Form3>());
}

TEST_F(MainWindowTest, FileMenuFollowsTheResultsAndTheFileName) {
    // The records are set directly rather than by running a check; opening the menu reads them
    // again.
    app.stability.checkDone = true;  // a stability check without a section calculation
    EXPECT_EQ(offered(), (Names{"Men_FNew", "Men_FOpn", "Men_FCls", "Men_FImg", "Men_FPrn", "Men_FEnd"}));

    // Once the section calculation is done, Save As is offered; Save (Men_FOvw) appears only once
    // there is a file name.
    app.state.sectionCalcDone = 1;  // no file yet: Save As, not Save
    EXPECT_EQ(offered(),
              (Names{"Men_FNew", "Men_FOpn", "Men_FCls", "Men_FSav", "Men_FImg", "Men_FPrn", "Men_FEnd"}));
    app.state.currentFileName = "/home/engineer/wall.rcy";
    EXPECT_EQ(offered(), (Names{"Men_FNew", "Men_FOpn", "Men_FCls", "Men_FOvw", "Men_FSav", "Men_FImg",
                                "Men_FPrn", "Men_FEnd"}));

    // Withdrawing the check takes away preview and print, but the section flag and the file name
    // keep both save commands.
    stability::withdrawCheck(
        app.stability);  // a check criterion changed: only the stability check is withdrawn
    EXPECT_EQ(offered(), (Names{"Men_FNew", "Men_FOpn", "Men_FCls", "Men_FOvw", "Men_FSav", "Men_FEnd"}));
}

// New with no project asks nothing; while a project is open it asks the Close question first, and
// Cancel keeps the project as it was.
TEST_F(MainWindowTest, NewAsksBeforeItDropsAProjectAndShowsAFreshConditionsScreenInTheNormalCase) {
    // The toolbar's Save is enabled by hand before the first New, and the confirmed New at the end
    // must put the toolbar back to the start-up pattern.
    mdi.Toolbar1.setButtonEnabled(app::kToolbarSave, true);
    app.state.currentFileName = "old.rcy";
    app.state.sectionCalcDone = 1;
    app.stability.checkDone = true;
    input::menu(mdi.Men_FNew);
    EXPECT_TRUE(ui.messages().empty());
    auto& form3 = app.form<conditions::Form3>();
    // A site name, a road key value and a loaded seismic dialog show which of them the confirmed
    // New keeps.
    form3.Text1.setText("前の現場");
    app.form<stability::Form26>().txt1.setText("0.5");
    app.form<stability::Form21>();
    // The file name and both result flags are set again after the first New, so that Cancel has
    // something to keep and the confirmed New has something to clear.
    app.state.currentFileName = "old.rcy";
    app.state.sectionCalcDone = 1;
    app.stability.checkDone = true;

    ui.answers = {kCancel};
    input::menu(mdi.Men_FNew);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "閉じてもよろしいですか？");
    EXPECT_EQ(ui.messages()[0].style, 289);
    EXPECT_EQ(ui.messages()[0].title, std::optional<std::string>("確認"));
    EXPECT_EQ(app.form<conditions::Form3>().Text1.text(), "前の現場");
    EXPECT_TRUE(app.isLoaded<stability::Form21>());
    EXPECT_EQ(app.state.currentFileName, "old.rcy");
    EXPECT_EQ(app.state.sectionCalcDone, 1);
    EXPECT_TRUE(app.stabilityCheckDone());

    ui.answers = {kOk};
    input::toolbarButton(mdi.Toolbar1, app::kToolbarNew);  // the toolbar's New does the same
    EXPECT_EQ(ui.messages().size(), 2u);
    // Form26 is not reset by New, but Form21 is unloaded, as stated in the check's message.
    EXPECT_EQ(app.form<stability::Form26>().txt1.text(), "0.5") << "the road key dialog keeps its values";
    EXPECT_FALSE(app.isLoaded<stability::Form21>()) << "no seismic choice steers the new project";
    auto& fresh = app.form<conditions::Form3>();
    EXPECT_EQ(fresh.Text1.text(), "");
    EXPECT_TRUE(fresh.visible());
    EXPECT_EQ(fresh.left(), 0);
    EXPECT_EQ(fresh.top(), 0);
    EXPECT_TRUE(fresh.Text1.hasFocus());
    EXPECT_FALSE(fresh.cmd4.enabled());
    EXPECT_FALSE(fresh.cmd7.enabled());
    EXPECT_FALSE(fresh.Label11.visible());
    EXPECT_FALSE(fresh.Label12.visible());
    EXPECT_FALSE(fresh.Text13.visible());
    EXPECT_EQ(app.state.currentFileName, "");
    EXPECT_EQ(app.state.sectionCalcDone, 0);
    EXPECT_FALSE(app.stabilityCheckDone());
    EXPECT_EQ(toolbar(), (std::vector<bool>{true, true, false, true, false, false}));
}

TEST_F(MainWindowTest, CloseAnsweredCancelChangesNothing) {
    // New first, so that Close finds a project open.
    input::menu(mdi.Men_FNew);
    app.state.currentFileName = "wall.rcy";
    app.state.sectionCalcDone = 1;
    app.stability.checkDone = true;
    input::menu(mdi.Men_F);
    // With a project, results and a file, all six toolbar buttons are on; Cancel must leave them
    // so.
    const std::vector<bool> offeredBefore = toolbar();
    ASSERT_EQ(offeredBefore, (std::vector<bool>{true, true, true, true, true, true}));
    const int screen = app.state.currentScreen;
    ui.answers.push_back(kCancel);
    input::menu(mdi.Men_FCls);

    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "閉じてもよろしいですか？");
    EXPECT_EQ(ui.messages()[0].style, 289);
    EXPECT_EQ(ui.messages()[0].title, std::optional<std::string>("確認"));
    EXPECT_TRUE(app.isLoaded<conditions::Form3>());
    EXPECT_EQ(app.state.currentScreen, screen);
    EXPECT_EQ(app.state.currentFileName, "wall.rcy");
    EXPECT_EQ(app.state.sectionCalcDone, 1);
    EXPECT_TRUE(app.stabilityCheckDone());
    EXPECT_EQ(toolbar(), offeredBefore);
}

TEST_F(MainWindowTest, CloseConfirmedReturnsToTheStateAfterStartUp) {
    input::menu(mdi.Men_FNew);
    app.state.currentFileName = "wall.rcy";
    app.state.sectionCalcDone = 1;
    app.stability.checkDone = true;
    ui.answers.push_back(kOk);
    input::menu(mdi.Men_FCls);
    EXPECT_FALSE(app.isLoaded<conditions::Form3>());
    EXPECT_EQ(app.state.currentScreen, app::kNoScreen);
    EXPECT_EQ(app.state.currentFileName, "");
    EXPECT_EQ(offered(), (Names{"Men_FNew", "Men_FOpn", "Men_FCls", "Men_FEnd"}));
    EXPECT_EQ(toolbar(), (std::vector<bool>{true, true, false, true, false, false}));

    // Close with no project still asks, so the message count rises to 2 while the screen stays
    // kNoScreen.
    input::menu(mdi.Men_FCls);  // no project open: still asks
    EXPECT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(app.state.currentScreen, app::kNoScreen);
}

// Each Exit asks once, and only Yes requests quitting. The main window's close box asks a
// different question, with style 4 and no title of its own.
TEST_F(MainWindowTest, ExitAndTheWindowsCloseBoxAskTheirOwnQuestions) {
    ui.answers.push_back(kNo);
    input::menu(mdi.Men_FEnd);
    EXPECT_FALSE(ui.quitRequested);
    ui.answers.push_back(kYes);
    input::menu(mdi.Men_FEnd);
    EXPECT_TRUE(ui.quitRequested);
    ASSERT_EQ(ui.messages().size(), 2u) << "Exit ends without the window-closing question";
    EXPECT_EQ(ui.messages()[1].text, "終了してもよろしいですか？");
    EXPECT_EQ(ui.messages()[1].style, 260);
    EXPECT_EQ(ui.messages()[1].title, std::optional<std::string>("確認"));

    // The flag is reset so that only closeMainWindow can set it.
    ui.quitRequested = false;
    ui.answers.push_back(kNo);
    EXPECT_FALSE(input::closeMainWindow(mdi));
    EXPECT_FALSE(ui.quitRequested);
    EXPECT_EQ(ui.messages()[2].text, "終了してもよろしいですか?");
    EXPECT_EQ(ui.messages()[2].style, 4);
    EXPECT_EQ(ui.messages()[2].title, std::nullopt) << "the box shows the application's title";
}

// With no project, the reference window is Form10; it disables the menus, hides the toolbar and
// creates no screen, and cmd1 undoes all of that. After New, with opt_D on Form3, the reference
// window is Form9 instead, placed at left 0.
TEST_F(MainWindowTest, ReferenceShowsTheTablesOfTheChosenStandard) {
    input::menu(mdi.Men_S);
    EXPECT_TRUE(app.isLoaded<app::Form10>());
    EXPECT_FALSE(app.isLoaded<conditions::Form3>()) << "reading the standard creates no screen";
    EXPECT_FALSE(mdi.Men_F.enabled());
    EXPECT_FALSE(mdi.Men_S.enabled());
    EXPECT_FALSE(mdi.Toolbar1.visible());
    input::menu(mdi.Men_S);  // disabled while the window is open
    input::click(app.form<app::Form10>().cmd1);
    EXPECT_FALSE(app.isLoaded<app::Form10>());
    EXPECT_TRUE(mdi.Men_F.enabled());
    EXPECT_TRUE(mdi.Toolbar1.visible());

    input::menu(mdi.Men_FNew);
    app.form<conditions::Form3>().opt_D.setValue(true);
    input::menu(mdi.Men_S);
    EXPECT_TRUE(app.isLoaded<app::Form9>());
    EXPECT_FALSE(app.isLoaded<app::Form10>());
    EXPECT_EQ(app.form<app::Form9>().left(), 0);
}

TEST_F(MainWindowTest, AboutIsModalAndItsOkUnloadsIt) {
    bool shown = false;
    // The action runs while About is shown, so visible() and modal() are read before its OK
    // unloads it.
    ui.modalActions.push_back([&](Form& about) {
        shown = about.visible() && about.modal();
        input::click(static_cast<app::Form13&>(about).cmd1);
    });
    input::menu(mdi.Men_FVer);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(app.isLoaded<app::Form13>());
}

}  // namespace

namespace {

// What the main window offers: Save (上書き保存), Save As, preview, print.
struct Offered {
    // Save is Men_FOvw and Save As is Men_FSav, in the order that toolbarOffers and menuOffers
    // fill them.
    bool save, saveAs, preview, print;
    friend bool operator==(const Offered&, const Offered&) = default;
};

std::ostream& operator<<(std::ostream& out, const Offered& o) {
    return out << "save " << o.save << ", save as " << o.saveAs << ", preview " << o.preview << ", print "
               << o.print;
}

// The toolbar as it stands, Save As (which it has not) taken from the menu.
Offered toolbarOffers(app::MDIForm1& mdi) {
    // Save As comes from Men_FSav, read before the menu is opened, so the menu item has to be
    // current without opening it as well.
    const auto on = [&](int button) { return mdi.Toolbar1.button(button).enabled; };
    return {on(app::kToolbarSave), mdi.Men_FSav.enabled(), on(app::kToolbarPreview), on(app::kToolbarPrint)};
}

// The File menu once the engineer opens it.
Offered menuOffers(app::MDIForm1& mdi) {
    input::menu(mdi.Men_F);
    return {mdi.Men_FOvw.enabled(), mdi.Men_FSav.enabled(), mdi.Men_FImg.enabled(), mdi.Men_FPrn.enabled()};
}

// A saved project of this process, removed at the end.
struct SavedFile {
    // The process id keeps concurrent test processes off each other's file; the destructor removes
    // it, even after a failed case.
    std::string path =
        (std::filesystem::temp_directory_path() / ("kuretamu_offers_" + std::to_string(::getpid()) + ".rcy"))
            .string();
    ~SavedFile() { std::filesystem::remove(path); }
};

// The queued file answer serves the file dialog; std::nullopt there stands for the engineer
// cancelling it.
void saveAs(projecttest::Project& p, std::optional<std::string> file) {
    p.ui.files.push_back(std::move(file));
    input::menu(p.app.mdi().Men_F);
    input::menu(p.app.mdi().Men_FSav);
}

// The toolbar and the File menu offer the same commands after each command that changes what is
// offered, before the engineer opens the menu as after; the toolbar never waits for the menu.
TEST(OfferedCommands, TheToolbarAndTheFileMenuAgreeAfterEveryCommand) {
    const SavedFile saved;
    const auto calculated = [](projecttest::Project& p) { p.residentialWithKey(); };
    const auto savedAs = [&](projecttest::Project& p) {
        calculated(p);
        // Removing the file first means Save As finds no existing file to ask about.
        std::filesystem::remove(saved.path);  // no question about a file of the same name
        saveAs(p, saved.path);
    };
    const struct {
        const char* command;
        std::function<void(projecttest::Project&)> act;
        Offered offered;
    } cases[] = {
        {"start-up", [](projecttest::Project&) {}, {false, false, false, false}},
        {"New",
         [](projecttest::Project& p) { input::menu(p.app.mdi().Men_FNew); },
         {false, false, false, false}},
        {"a stability check",
         [](projecttest::Project& p) {
             p.completeResidentialNormal();
             p.handOver();
             p.type(dimensionstest::passingWall());
             input::click(p.f4.opt2);
             input::click(p.f4.opt3);
             p.normalCriterion(&stability::Form14::opt1);
             p.check();
         },
         {false, false, true, true}},
        {"a section calculation without a file", calculated, {false, true, true, true}},
        {"Save As", savedAs, {true, true, true, true}},
        {"Save As cancelled",
         [&](projecttest::Project& p) {
             savedAs(p);
             saveAs(p, std::nullopt);
         },
         {true, true, true, true}},
        {"Open",
         [&](projecttest::Project& p) {
             savedAs(p);
             p.ui.files.push_back(saved.path);
             // The OK answers the question about dropping the project already on the screens.
             p.ui.answers.push_back(kOk);  // the project on the screens may go
             input::menu(p.app.mdi().Men_FOpn);
         },
         {true, true, true, true}},
        {"a bar chosen again",
         [&](projecttest::Project& p) {
             savedAs(p);
             // Choosing a bar again withdraws the section, so both saves go, while the stability
             // check keeps preview and print.
             input::choose(p.form7().Combo1, 2);
         },
         {false, false, true, true}},
        {"a failed member run",
         [&](projecttest::Project& p) {
             savedAs(p);
             p.ui.modalActions.push_back([](platform::Form& form) {
                 auto& d = static_cast<section::Form22&>(form);
                 for (platform::TextBox* box : {&d.Text1, &d.Text2, &d.text3, &d.text4})
                     input::retype(*box, "60");
                 // All four boxes are set to 60 and then Text2 is set to 399, which gives a member
                 // run that the expected offers treat like a withdrawn section.
                 input::retype(d.Text2, "399");
                 input::click(d.cmd1);
             });
             input::click(p.form7().cmd6);
         },
         {false, false, true, true}},
        {"a check criterion changed",
         [&](projecttest::Project& p) {
             savedAs(p);
             auto& d = p.app.form<stability::Form14>();
             p.ui.modalActions.push_back([&d](platform::Form&) {
                 input::click(d.opt3);
                 input::click(d.cmd1);
             });
             // The criterion is changed through the dialog that f4.cmd4 opens; the saves stay,
             // while preview and print go, as with withdrawCheck above.
             input::click(p.f4.cmd4);
         },
         {true, true, false, false}},
        {"a failed stability check",
         [&](projecttest::Project& p) {
             savedAs(p);
             input::click(p.form7().cmd3);
             // No heel, no toe and no slab: nothing bears the wall.
             for (platform::TextBox* box : {&p.f4.Text12, &p.f4.Text13, &p.f4.Text7, &p.f4.Text9})
                 p.retype(*box, "0");
             input::click(p.f4.cmd3);
         },
         {false, false, false, false}},
        {"Close",
         [&](projecttest::Project& p) {
             savedAs(p);
             p.ui.answers.push_back(kOk);
             input::menu(p.app.mdi().Men_FCls);
         },
         {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        projecttest::Project p;
        c.act(p);
        app::MDIForm1& mdi = p.app.mdi();
        // The toolbar is read before the menu is opened, so it must already be current after the
        // command.
        EXPECT_EQ(toolbarOffers(mdi), c.offered);
        EXPECT_EQ(menuOffers(mdi), c.offered);
    }
}

}  // namespace
