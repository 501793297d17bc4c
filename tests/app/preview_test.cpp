// The report preview: its page windows, the entry by the screen in front, the page chain with its
// recomputations, the close commands, and what the preview does with a page it cannot finish.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/mdi_form1.h"
#include "app/page_windows.h"
#include "app/report_pages.h"
#include "platform/calc_error.h"
#include "platform/display_dump.h"
#include "platform/input.h"
#include "platform/recording_printer.h"
#include "platform/scripted_ui.h"
#include "support/report_project.h"

namespace {

namespace in = platform::input;
using app::PageWindow;
using previewtest::Members;
using previewtest::ReportProject;
using report::ReportPage;
using P = ReportPage;

// The window in front, if a page window.
PageWindow* shownPage(app::Application& a) {
    // Scans every loaded form and keeps the one page window that is visible; a second visible one
    // fails the test, and none at all gives nullptr.
    PageWindow* shown = nullptr;
    for (platform::Form* f : a.loadedForms()) {
        if (auto* w = dynamic_cast<PageWindow*>(f); w && w->visible()) {
            EXPECT_EQ(shown, nullptr) << "two page windows on view";
            shown = w;
        }
    }
    return shown;
}

// Names of every loaded page window, hidden or shown, in the order loadedForms gives them, so a
// test can see which part of the chain is still held.
std::vector<std::string> loadedPageWindows(app::Application& a) {
    std::vector<std::string> names;
    for (platform::Form* f : a.loadedForms()) {
        if (dynamic_cast<PageWindow*>(f)) names.push_back(f->name());
    }
    return names;
}

// The static_cast does no check of its own, so callers pass only names of menu items; a name the
// window lacks gives whatever findControl returns, and the loop over Men_Nex treats a null result
// as the end of the chain.
platform::MenuItem* command(PageWindow& w, const std::string& name) {
    return static_cast<platform::MenuItem*>(w.findControl(name));
}

// What the page's content procedures print on a fresh page picture, or on one shown before: a page
// shown again starts with the font size its procedures left on it.
std::string expectedPage(app::Application& a, P page, bool again = false) {
    const platform::PageMetrics m = a.printer().pageMetrics();
    const auto record = [&](double startSize) {
        platform::PageRecorder recorder({startSize});
        app::fillPage(a, page, recorder, m.printableWidth, m.printableHeight);
        return recorder;
    };
    // The first recording starts at the preview font size; for a page shown again a second
    // recording starts at the size the first one left, so the expected output matches a picture
    // that keeps its font between showings.
    const platform::PageRecorder first = record(platform::kPreviewFontSize);
    return platform::dumpDisplayList(again ? record(first.fontSize()).displayList() : first.displayList());
}

// A text dump of the picture's display list, so it compares with expectedPage as plain strings.
std::string shownDrawing(PageWindow& w) { return platform::dumpDisplayList(w.Picture2.displayList()); }

// Each test gets a fresh ReportProject, which holds the application and the scripted UI whose
// messages the tests read.
struct Preview : ::testing::Test {
    ReportProject p;
    platform::Toolbar& toolbar() { return p.app.mdi().Toolbar1; }
    // File > 印刷イメージ, offered once the stability check is done.
    void open() {
        // Opens the preview the way an engineer does: the File menu, then its 印刷イメージ item.
        in::menu(p.app.mdi().Men_F);
        in::menu(p.app.mdi().Men_FImg);
    }
    // The front page window; if none is visible the EXPECT_NE has already failed the test.
    PageWindow& shown() {
        PageWindow* w = shownPage(p.app);
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // The three chain commands are looked up by name on whichever page window is in front at the
    // time of the call.
    void next() { in::menu(*command(shown(), "Men_Nex")); }
    void previous() { in::menu(*command(shown(), "Men_Pre")); }
    void close() { in::menu(*command(shown(), "Men_Cls")); }
};

// ---- the page windows

TEST(PageWindows, CommandsInTheirOrderWithTheirCaptions) {
    platform::ScriptedUi ui;
    app::Application a(ui);
    // Called for its effect alone, before any page window is asked for.
    a.mdi();
    struct Case {
        P page;
        const char* name;
        std::vector<std::string> commands;
    };
    const std::string pre = "前のﾍﾟｰｼﾞ(&F)", nex = "次のﾍﾟｰｼﾞ(&N)", prn = "印刷(&P)", cls = "閉じる(&C)";
    // The first page has no previous command, the key page no next, and the drawing window
    // neither; every other page has all four.
    const Case cases[] = {
        {P::conditions, "Form1", {nex, prn, cls}},
        {P::wallFigure, "Form2", {pre, nex, prn, cls}},
        {P::earthPressure, "Form5", {pre, nex, prn, cls}},
        {P::stabilityChecks, "Form18", {pre, nex, prn, cls}},
        {P::sectionFirst, "Form6", {pre, nex, prn, cls}},
        {P::stemMembers, "Form8", {pre, nex, prn, cls}},
        {P::heelMembers, "Form16", {pre, nex, prn, cls}},
        {P::toeMembers, "Form17", {pre, nex, prn, cls}},
        {P::keyMember, "Form20", {pre, prn, cls}},
        {P::drawing, "Form24", {prn, cls}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // pageWindow only loads the window for the page; it stays hidden, as the last check of the
        // loop shows.
        PageWindow& w = app::pageWindow(a, c.page);
        EXPECT_EQ(w.name(), c.name);
        EXPECT_EQ(w.page(), c.page);
        std::vector<std::string> captions;
        for (platform::MenuItem* item : w.menuBar()) {
            captions.push_back(item->caption());
            EXPECT_TRUE(item->items().empty());
            EXPECT_TRUE(item->enabled());
        }
        EXPECT_EQ(captions, c.commands);
        // Each command its own access key, so Alt and a letter reaches every one of them.
        std::set<char> keys;
        // The character after '&' is the access key: 'F', 'N', 'P' and 'C' for the full set, four
        // keys for four captions, so the set's size equals the caption count only if no two share
        // a key.
        for (const std::string& caption : captions) keys.insert(caption.at(caption.find('&') + 1));
        EXPECT_EQ(keys.size(), captions.size());
        // No frame, no close box: placed by code and left by its commands.
        EXPECT_EQ(w.border(), platform::FormBorder::none);
        EXPECT_FALSE(w.controlBox());
        EXPECT_TRUE(w.mdiChild());
        EXPECT_EQ(w.clientWidth(), 10920);
        EXPECT_EQ(w.clientHeight(), 7350);
        EXPECT_FALSE(w.visible());
    }
}

TEST(PageWindows, LayoutDiffersOnlyWhereTheWindowsDo) {
    platform::ScriptedUi ui;
    app::Application a(ui);
    a.mdi();
    using R = platform::Rect;
    struct Case {
        P page;
        R viewport, vertical, horizontal;
    };
    // Conditions and drawing share one layout; the stability checks have a viewport 30 higher and
    // a horizontal bar that starts at -240 and is 10905 wide; the stem page's bar is 15 wider than
    // the first page's.
    const Case cases[] = {
        {P::conditions, {0, 0, 10665, 7095}, {10680, 0, 255, 7095}, {0, 7110, 10665, 255}},
        {P::stabilityChecks, {0, 0, 10665, 7125}, {10680, 0, 255, 7095}, {-240, 7110, 10905, 255}},
        {P::stemMembers, {0, 0, 10665, 7095}, {10680, 0, 255, 7095}, {0, 7110, 10680, 255}},
        {P::drawing, {0, 0, 10665, 7095}, {10680, 0, 255, 7095}, {0, 7110, 10665, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(report::pageTitle(c.page));
        PageWindow& w = app::pageWindow(a, c.page);
        EXPECT_EQ(w.Picture1.geometry(), c.viewport);
        EXPECT_EQ(w.VScroll1.geometry(), c.vertical);
        EXPECT_EQ(w.HScroll1.geometry(), c.horizontal);
        // The page picture sits inside the viewport picture, so scrolling moves Picture2 within
        // Picture1.
        EXPECT_EQ(&w.Picture2.parent(), &w.Picture1);
        EXPECT_EQ(w.Picture2.font().name, "ＭＳ 明朝");
        EXPECT_EQ(w.Picture2.fontSize(), 11.25);
        EXPECT_TRUE(w.Picture2.opaque());
        EXPECT_EQ(w.Picture2.backColor(), platform::kWhite);
    }
}

TEST(PageWindows, PageAndScrollRangesFromThePrinter) {
    struct Case {
        const char* what;
        platform::PageMetrics metrics;
        P page;
        platform::Rect picture;
        int vMax, vLarge, vSmall, hMax, hLarge, hSmall;
    };
    // Maximum is sheet minus viewport, large change half of it rounded to even, small change a
    // tenth of that rounded; the taller viewport gives 16838 - 7125 = 9713, half 4856.5 to the
    // even 4856, a tenth 485.6 to 486.
    const Case cases[] = {
        // 16838 - 7095 = 9743, half 4871.5 to the even 4872, a tenth 487.2; 1241, 620.5 to 620, 62.
        {"A4",
         {11906, 16838, 0, 0, 11906, 16838},
         P::conditions,
         {0, 0, 11906, 16838},
         9743,
         4872,
         487,
         1241,
         620,
         62},
        {"A4, taller viewport",
         {11906, 16838, 0, 0, 11906, 16838},
         P::stabilityChecks,
         {0, 0, 11906, 16838},
         9713,
         4856,
         486,
         1241,
         620,
         62},
        // Half a twip of the sheet goes to the even whole twip.
        {"sheet in half twips",
         {11905.5, 16837.5, 300, 300, 11305.5, 16237.5},
         P::conditions,
         {0, 0, 11906, 16838},
         9743,
         4872,
         487,
         1241,
         620,
         62},
        // 9 gives 4 (4.5 to even) and a small step of 0, raised to 1; 11 gives 6 and 1.
        {"just larger",
         {10665 + 11, 7095 + 9, 0, 0, 10676, 7104},
         P::conditions,
         {0, 0, 10676, 7104},
         9,
         4,
         1,
         11,
         6,
         1},
        // A page inside the viewport does not scroll.
        {"smaller", {9000, 6000, 0, 0, 9000, 6000}, P::conditions, {0, 0, 9000, 6000}, 0, 1, 1, 0, 1, 1},
        // A printer that knows no page gives an empty one, never a crash.
        {"no page", {0, 0, 0, 0, 0, 0}, P::conditions, {0, 0, 0, 0}, 0, 1, 1, 0, 1, 1},
        // A scroll value is a 2-byte integer.
        {"huge",
         {100000, 100000, 0, 0, 100000, 100000},
         P::conditions,
         {0, 0, 100000, 100000},
         32767,
         16384,
         1638,
         32767,
         16384,
         1638},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ScriptedUi ui;
        platform::RecordingPrinter printer(c.metrics);
        // Each case builds its own application on its own recording printer, so the window's sizes
        // come from that printer's metrics alone.
        app::Application a(ui, printer);
        a.mdi();
        PageWindow& w = app::pageWindow(a, c.page);
        // The picture takes the whole sheet, rounded to whole twips, while its scale is the
        // printable area; in the half-twip case 11905.5 becomes 11906 and 16837.5 becomes 16838,
        // both to the even number.
        EXPECT_EQ(w.Picture2.geometry(), c.picture);
        EXPECT_EQ(w.Picture2.scaleWidth(), c.metrics.printableWidth);
        EXPECT_EQ(w.Picture2.scaleHeight(), c.metrics.printableHeight);
        EXPECT_EQ(w.VScroll1.min(), 0);
        EXPECT_EQ(w.VScroll1.value(), 0);
        EXPECT_EQ(w.VScroll1.max(), c.vMax);
        EXPECT_EQ(w.VScroll1.largeChange(), c.vLarge);
        EXPECT_EQ(w.VScroll1.smallChange(), c.vSmall);
        EXPECT_EQ(w.HScroll1.max(), c.hMax);
        EXPECT_EQ(w.HScroll1.largeChange(), c.hLarge);
        EXPECT_EQ(w.HScroll1.smallChange(), c.hSmall);
    }
}

TEST(PageWindows, ScrollingMovesThePageAndNothingElse) {
    platform::ScriptedUi ui;
    app::Application a(ui);
    a.mdi();
    PageWindow& w = app::pageWindow(a, P::conditions);
    w.show();
    w.Picture2.print({"見出し"});
    in::scroll(w.VScroll1, w.VScroll1.max());
    in::scroll(w.HScroll1, 100);
    // Scrolling to the maximum moves the picture's top to minus that maximum, -9743, and a
    // horizontal value of 100 moves its left edge to -100.
    EXPECT_EQ(w.Picture2.top(), -9743);
    EXPECT_EQ(w.Picture2.left(), -100);
    // At the end of its range the page's bottom edge meets the viewport's.
    EXPECT_EQ(w.Picture2.top() + w.Picture2.height(), w.Picture1.height());
    // The single print made before scrolling is still the only item, so scrolling redraws nothing.
    EXPECT_EQ(w.Picture2.displayList().size(), 1u);
}

// ---- the entry

TEST_F(Preview, NoScreenInFrontShowsNothingAndKeepsTheToolbar) {
    // With no screen in front, FileImage is called directly; it must open no window, hide no
    // toolbar and post no message.
    p.app.state.currentScreen = app::kNoScreen;
    p.app.mdi().FileImage();
    EXPECT_TRUE(toolbar().visible());
    EXPECT_TRUE(loadedPageWindows(p.app).empty());
    EXPECT_TRUE(p.ui.messages().empty());
}

TEST_F(Preview, EachScreenOpensItsChapter) {
    p.complete();
    p.takeMessages();
    // From the design-conditions screen: the first page, nothing recomputed.
    in::click(p.f7().cmd2);
    ASSERT_EQ(p.app.state.currentScreen, app::kConditionsScreen);
    p.app.design.concreteDesignStrength = 99;
    open();
    EXPECT_FALSE(toolbar().visible());
    EXPECT_EQ(shown().name(), "Form1");
    EXPECT_EQ(shown().top(), 0);
    EXPECT_EQ(shown().left(), 0);
    EXPECT_EQ(p.app.design.concreteDesignStrength, 99);
    EXPECT_EQ(shownDrawing(shown()), expectedPage(p.app, P::conditions));
    close();
    EXPECT_TRUE(toolbar().visible());

    // From the dimensions screen: the wall chapter, the wall recomputed first.
    in::click(p.form3.cmd3);
    ASSERT_EQ(p.app.state.currentScreen, app::kDimensionsScreen);
    p.app.geometry.wallHeight = 99;
    open();
    EXPECT_EQ(shown().name(), "Form2");
    EXPECT_EQ(p.app.geometry.wallHeight, 2.5f);
    EXPECT_EQ(shownDrawing(shown()), expectedPage(p.app, P::wallFigure));
    EXPECT_TRUE(p.ui.messages().empty());
}

TEST_F(Preview, FromTheSectionScreenOnlyWithItsCalculation) {
    p.checkWall();
    // The section screen is in front but its calculation has not been run, so the open is refused
    // with a message and leaves no window loaded.
    in::click(p.f4.cmd1);
    p.takeMessages();
    open();
    ASSERT_EQ(p.ui.messages().size(), 1u);
    EXPECT_EQ(p.ui.messages()[0].text, "断面の計算をしてください。");
    EXPECT_TRUE(toolbar().visible());
    EXPECT_TRUE(loadedPageWindows(p.app).empty());

    // Once the section calculation has run, the same open succeeds silently at the section
    // chapter.
    p.sectionCalculation();
    p.takeMessages();
    open();
    EXPECT_TRUE(p.ui.messages().empty());
    EXPECT_EQ(shown().name(), "Form6");
    EXPECT_FALSE(toolbar().visible());
}

// ---- the chain

TEST_F(Preview, EveryPageForwardAndBackWithWhatItsContentPrints) {
    // These members give a wall with heel, toe and key, so the chain runs through all nine pages.
    p.complete({"2.0", "1.0", "0.3"});
    ASSERT_EQ(p.app.state.sectionCalcDone, 1);
    in::click(p.f7().cmd2);
    open();
    const std::vector<std::string> order = {"Form1", "Form2",  "Form5",  "Form18", "Form6",
                                            "Form8", "Form16", "Form17", "Form20"};
    const P pages[] = {P::conditions,  P::wallFigure,  P::earthPressure, P::stabilityChecks, P::sectionFirst,
                       P::stemMembers, P::heelMembers, P::toeMembers,    P::keyMember};
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        ASSERT_EQ(shown().name(), order[i]);
        EXPECT_EQ(shownDrawing(shown()), expectedPage(p.app, pages[i]));
        // The last page has no next command, so the loop stops one step short.
        if (i + 1 < order.size()) next();
    }
    // Every page shown stays loaded, hidden, until the close.
    EXPECT_EQ(loadedPageWindows(p.app).size(), 9u);
    // Back from the last page to the first; each page has been shown once already, hence the
    // expected output drawn again from the font size it left.
    for (std::size_t i = order.size() - 1; i > 0; --i) {
        previous();
        ASSERT_EQ(shown().name(), order[i - 1]);
        EXPECT_EQ(shownDrawing(shown()), expectedPage(p.app, pages[i - 1], true));
    }
    EXPECT_TRUE(p.ui.messages().empty());
}

TEST_F(Preview, LinksRecomputeByTheirDirection) {
    p.complete();
    in::click(p.f7().cmd2);
    open();
    const float strength = p.app.design.concreteDesignStrength;
    const float height = p.app.geometry.wallHeight;
    struct Step {
        const char* link;
        bool forward;
        bool conditions, wall;  // recomputed on the way
    };
    // Which links derive what: both on the first forward link, the wall on Form5 > Form18 and on
    // Form6 > Form18, the conditions on Form18 > Form5 and Form2 > Form1, nothing on the rest.
    const Step steps[] = {
        {"Form1 > Form2", true, true, true},    {"Form2 > Form5", true, false, false},
        {"Form5 > Form18", true, false, true},  {"Form18 > Form6", true, false, false},
        {"Form6 > Form18", false, false, true}, {"Form18 > Form5", false, true, false},
        {"Form5 > Form2", false, false, false}, {"Form2 > Form1", false, true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.link);
        // -1 in both fields before every step marks what the step recomputed; a field that got its
        // value back was derived again.
        p.app.design.concreteDesignStrength = -1;
        p.app.geometry.wallHeight = -1;
        s.forward ? next() : previous();
        EXPECT_EQ(p.app.design.concreteDesignStrength, s.conditions ? strength : -1);
        EXPECT_EQ(p.app.geometry.wallHeight, s.wall ? height : -1);
        // The values are put back so the next step starts from a project that matches its screens.
        p.app.design.concreteDesignStrength = strength;
        p.app.geometry.wallHeight = height;
    }
}

TEST_F(Preview, TheSectionChapterAfterTheChecksNeedsTheCalculation) {
    p.complete();
    // Changing Text1 after the calculation and pressing cmd3 leaves the section result out of step
    // with the screen.
    in::retype(p.f7().Text1, "90");  // the calculation no longer matches the screen
    in::click(p.f7().cmd3);
    open();
    next();
    next();
    ASSERT_EQ(shown().name(), "Form18");
    p.takeMessages();
    // The link from the checks to the section chapter is refused with the calculation message:
    // Form18 stays in front, Form6 is never loaded, and the next command stays enabled for a
    // retry.
    next();
    EXPECT_EQ(p.takeMessages(), std::vector<std::string>{"断面の計算をしてください。"});
    EXPECT_EQ(shown().name(), "Form18");
    EXPECT_FALSE(p.app.isLoaded<app::Form6>());
    EXPECT_TRUE(command(shown(), "Men_Nex")->enabled());
}

TEST_F(Preview, TheLastPageOfEachWallOffersNoNextPage) {
    struct Case {
        Members members;
        const char* last;
    };
    const Case cases[] = {
        {{"1.4", "0.4", ""}, "Form17"},
        {{"0.8", "0", ""}, "Form16"},
        {{"1.4", "0", "0.3"}, "Form20"},
        // Neither heel, toe nor key: the positions A and B end the chain.
        {{"0", "0", "", "1.8"}, "Form8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        ReportProject q;
        q.complete(c.members);
        in::toolbarButton(q.app.mdi().Toolbar1, app::kToolbarPreview);
        ASSERT_EQ(shownPage(q.app)->name(), "Form6");
        // Steps forward until the front page has no next command or has it disabled; the page left
        // in front is the last page for that wall.
        while (platform::MenuItem* n = command(*shownPage(q.app), "Men_Nex")) {
            if (!n->enabled()) break;
            in::menu(*n);
        }
        EXPECT_EQ(shownPage(q.app)->name(), c.last);
    }
}

TEST_F(Preview, ClosingUnloadsTheWholeChainAndTheNextPreviewStartsAfresh) {
    // With these members the chain from the section chapter is Form6, Form8, Form16, and Form16
    // ends it.
    p.complete({"0.8", "0", ""});
    open();
    next();
    next();
    ASSERT_EQ(shown().name(), "Form16");
    ASSERT_FALSE(command(shown(), "Men_Nex")->enabled());
    in::scroll(shown().VScroll1, 500);
    previous();
    // Going back keeps the later page loaded: all three pages visited stay in memory until the
    // close.
    EXPECT_EQ(loadedPageWindows(p.app), (std::vector<std::string>{"Form6", "Form8", "Form16"}));
    close();
    // Closing from any page unloads every page window of the chain and brings the toolbar back.
    EXPECT_TRUE(loadedPageWindows(p.app).empty());
    EXPECT_TRUE(toolbar().visible());

    open();
    next();
    next();
    // The reopened Form16 starts at scroll 0, so the 500 set earlier went with the unloaded
    // window.
    EXPECT_EQ(shown().VScroll1.value(), 0);
    EXPECT_FALSE(command(shown(), "Men_Nex")->enabled());
}

TEST_F(Preview, APageShownAgainIsRedrawnButKeepsItsScrollPosition) {
    p.complete();
    in::click(p.f7().cmd2);
    open();
    in::scroll(shown().VScroll1, 1200);
    next();
    previous();
    EXPECT_EQ(shown().name(), "Form1");
    // The page shown again keeps both its scroll value and the matching picture offset, while its
    // content is drawn anew.
    EXPECT_EQ(shown().VScroll1.value(), 1200);
    EXPECT_EQ(shown().Picture2.top(), -1200);
    EXPECT_EQ(shownDrawing(shown()), expectedPage(p.app, P::conditions, true));
}

TEST_F(Preview, APageThatCannotBeFinishedKeepsWhatItDrewAndTheChainGoesOn) {
    p.complete();
    open();
    ASSERT_EQ(shown().name(), "Form6");
    // Position B's moment beyond any number: its lines cannot be printed, A's can.
    p.app.section.sectionMoment[section::kPositionB] = INFINITY;
    p.takeMessages();
    next();
    ASSERT_EQ(shown().name(), "Form8");
    const auto messages = p.ui.messages();
    ASSERT_EQ(messages.size(), 1u);
    // rfind from position 0 tests only for a prefix; the rest of the message is left unchecked.
    EXPECT_EQ(messages[0].text.rfind("「たて壁（Ａ・Ｂ）」のページを最後まで作れませんでした。\n", 0), 0u)
        << messages[0].text;
    EXPECT_EQ(messages[0].style, 256);
    EXPECT_EQ(messages[0].title, "エラーメッセージ");
    const std::string drawn = shownDrawing(shown());
    // Both headings are in the picture, so what was drawn before the failure stays on the page.
    EXPECT_NE(drawn.find("１）たて壁（中央部）"), std::string::npos);
    EXPECT_NE(drawn.find("２）たて壁（固定部）"), std::string::npos);
    // The chain stays usable both ways.
    next();
    EXPECT_EQ(shown().name(), "Form16");
    previous();
    previous();
    EXPECT_EQ(shown().name(), "Form6");
}

TEST_F(Preview, ALinkWhoseRecomputationFailsLeavesItsPageEmptyAndTheWindowUsable) {
    p.complete();
    in::click(p.f7().cmd2);
    open();
    ASSERT_EQ(shown().name(), "Form1");
    // A strength no single-precision field holds: the design conditions cannot be derived again.
    p.form3.Text2.setText("1e99");
    p.takeMessages();
    next();
    ASSERT_EQ(shown().name(), "Form2");
    const auto messages = p.ui.messages();
    ASSERT_EQ(messages.size(), 1u);
    // The message names the page that could not be finished and appends the calculation's own
    // failure text for the field.
    EXPECT_EQ(messages[0].text, "「形状寸法・自重」のページを最後まで作れませんでした。\n" +
                                    platform::calculationFailureMessage("コンクリートの設計基準強度"));
    // The failed link leaves Form2 shown with an empty picture, and the window's commands still
    // work after it.
    EXPECT_TRUE(shown().Picture2.displayList().empty());
    previous();
    EXPECT_EQ(shown().name(), "Form1");
    close();
    EXPECT_TRUE(toolbar().visible());
}

TEST_F(Preview, TheSectionScreenIsHiddenOnTheWayToTheChecksAndNeverMadeForIt) {
    p.complete();
    open();
    ASSERT_TRUE(p.f7().visible());
    // From Form6 the backward step leaves the section screen visible; the next forward step hides
    // it.
    previous();
    EXPECT_TRUE(p.f7().visible());  // the way back hides nothing
    next();
    EXPECT_FALSE(p.f7().visible());
    // The close gives the engineer back the screen the preview was opened from.
    close();
    EXPECT_TRUE(p.f7().visible());
    EXPECT_EQ(p.app.activeForm(), &p.f7());

    ReportProject q;
    q.checkWall();
    // With the section screen unloaded and the dimensions screen in front, two forward steps reach
    // the checks without loading the section screen or changing the current screen.
    q.app.unload<section::Form7>();
    q.app.state.currentScreen = app::kDimensionsScreen;
    in::toolbarButton(q.app.mdi().Toolbar1, app::kToolbarPreview);
    in::menu(*command(*shownPage(q.app), "Men_Nex"));
    in::menu(*command(*shownPage(q.app), "Men_Nex"));
    EXPECT_EQ(shownPage(q.app)->name(), "Form18");
    EXPECT_FALSE(q.app.isLoaded<section::Form7>());
    EXPECT_EQ(q.app.state.currentScreen, app::kDimensionsScreen);
}

// ---- the drawing window

TEST_F(Preview, TheDrawingButtonDrawsTheBarsOfTheChosenLayerAndItsCloseKeepsTheRest) {
    p.complete();
    auto& f = p.f7();
    // Both settings of chk1 are tried; the same window and checks must hold for each.
    for (int single : {0, 1}) {
        SCOPED_TRACE(single);
        f.chk1.setValue(single);
        p.takeMessages();
        in::click(f.cmd7);
        EXPECT_FALSE(toolbar().visible());
        auto& w = p.app.form<app::Form24>();
        ASSERT_TRUE(w.visible());
        EXPECT_EQ(w.top(), 0);
        EXPECT_EQ(w.left(), 0);
        platform::PageRecorder recorder({platform::kPreviewFontSize});
        const platform::PageMetrics m = p.app.printer().pageMetrics();
        // The expected picture is a fresh fill of the drawing page at the preview font size, sized
        // to the printer's printable area.
        app::fillPage(p.app, P::drawing, recorder, m.printableWidth, m.printableHeight);
        EXPECT_EQ(shownDrawing(w), platform::dumpDisplayList(recorder.displayList()));
        EXPECT_TRUE(p.ui.messages().empty());
        // Closing the drawing window unloads only Form24 and restores the toolbar, and each pass
        // of the loop opens it anew.
        in::menu(w.Men_Cls);
        EXPECT_FALSE(p.app.isLoaded<app::Form24>());
        EXPECT_TRUE(toolbar().visible());
    }
}

TEST_F(Preview, TheDrawingOnlyForACompleteCalculation) {
    p.complete();
    auto& f = p.f7();
    // A state the buttons themselves never leave: the button enabled, a row without its verdict.
    f.lbl19.setCaption("");
    p.takeMessages();
    in::click(f.cmd7);
    EXPECT_EQ(p.takeMessages(), std::vector<std::string>{"断面の計算をしてください。"});
    EXPECT_FALSE(p.app.isLoaded<app::Form24>());
    EXPECT_TRUE(toolbar().visible());
}

}  // namespace
