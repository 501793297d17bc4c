/*
 * Checks a table helper that lays out rules and labels, then four reference windows driven through
 * an Application on a ScriptedUi. A RuledTable is built from column edges, row edges and rows of
 * cells; the tests compare its merged rule segments, where its labels sit and which specs it
 * refuses. The window tests act as a user would, by showing windows, clicking buttons, using close
 * boxes and choosing menus. Modal windows are handled through callbacks queued on ui.modalActions,
 * which run while the window is modal. Each test then checks menu and toolbar state, which forms
 * stay loaded, the captions, and that every layout is whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <tuple>

#include "app/application.h"
#include "app/form10.h"
#include "app/form13.h"
#include "app/form9.h"
#include "app/mdi_form1.h"
#include "app/table_layout.h"
#include "platform/input.h"
#include "platform/page_recorder.h"
#include "platform/scripted_ui.h"
#include "platform/utf8.h"
#include "stability/form23.h"

using namespace platform;

namespace {

// ---- The table helper ----------------------------------------------------------------------------

struct RuledTableTest : ::testing::Test {
    // Member order matters: runtime is built from ui and form from runtime, and members are
    // initialised in declaration order.
    ScriptedUi ui;
    Runtime runtime{ui};
    Form form{runtime, "Sheet", 4000, 2000};
};

using Segment = std::tuple<int, int, int, int>;

// A set of endpoint tuples makes the comparison ignore the order of rules, but it also folds
// duplicates, so callers check the count separately.
std::set<Segment> segments(const app::RuledTable& table) {
    std::set<Segment> out;
    for (const auto& l : table.rules()) out.insert({l->x1(), l->y1(), l->x2(), l->y2()});
    return out;
}

// A B spans two columns, E two rows:   A A B / C D E / F G E
app::TableSpec spannedSpec() {
    // Column edges give three columns and row edges three rows. A cell is text, then column span,
    // row span and alignment. A newline splits a cell into stacked lines.
    return {{0, 1000, 2000, 3000},
            {0, 300, 600, 900},
            {
                {{"A", 2}, {"B"}},
                {{"C"}, {"D"}, {"E1\nE2", 1, 2, Alignment::right}},
                {{"F"}, {"G"}},
            }};
}

// The rule at y=600 stops at x=2000 because E covers rows 1 and 2 from 2000 to 3000. No rule at
// x=1000 enters row 0 because A spans columns 0 and 1 there.
TEST_F(RuledTableTest, RulesGoRoundEveryCellButNeverThroughASpanningOne) {
    const app::RuledTable table(form, "t", spannedSpec());
    const std::set<Segment> expected{
        {0, 0, 3000, 0}, {0, 300, 3000, 300},    {0, 600, 2000, 600},  {0, 900, 3000, 900},
        {0, 0, 0, 900},  {1000, 300, 1000, 900}, {2000, 0, 2000, 900}, {3000, 0, 3000, 900},
    };
    EXPECT_EQ(segments(table), expected);
    // One segment per straight run means the count must equal the set's size. A run split into
    // pieces would give more rules than distinct segments.
    EXPECT_EQ(table.rules().size(), expected.size()) << "collinear pieces become one line";
}

TEST_F(RuledTableTest, StackedLinesAreCentredInTheirCellWithTheCellsAlignment) {
    const app::RuledTable table(form, "t", spannedSpec());
    const Label& a = table.label(0, 0);
    EXPECT_EQ(a.caption(), "A");
    EXPECT_EQ(a.alignment(), Alignment::center);
    // A covers 0 to 2000, so the gaps on its left and right must match exactly. Vertically a
    // rounding of one unit is allowed.
    EXPECT_EQ(a.left() - 0, 2000 - (a.left() + a.width())) << "centred across both columns";
    EXPECT_NEAR(a.top() - 0, 300 - (a.top() + a.height()), 1);

    const Label& e1 = table.label(1, 2, 0);
    const Label& e2 = table.label(1, 2, 1);
    EXPECT_EQ(e1.caption(), "E1");
    EXPECT_EQ(e2.caption(), "E2");
    EXPECT_EQ(e2.alignment(), Alignment::right);
    EXPECT_EQ(e2.top() - e1.top(), app::kTableLinePitch);
    // E's block of two lines is centred in the 300 to 900 band its two rows make together.
    EXPECT_NEAR(e1.top() - 300, 900 - (e2.top() + e2.height()), 1) << "the block is centred in both rows";
    // Each label is registered on the form as tableName_row_column_line.
    EXPECT_EQ(form.findControl("t_1_2_1"), &e2);
    // Position (2,2) is covered by E, which starts at (1,2), so no label begins there.
    EXPECT_THROW(table.label(2, 2), std::out_of_range) << "no cell begins under a spanning one";
}

TEST_F(RuledTableTest, AMalformedSpecIsRefused) {
    struct Case {
        const char* what;
        std::vector<std::vector<app::TableCell>> rows;
    };
    const Case cases[] = {
        {"a place left empty", {{{"A"}, {"B"}}, {{"C"}}}},
        {"a cell past the last column", {{{"A"}, {"B", 2}}, {{"C"}, {"D"}}}},
        {"a cell below the last row", {{{"A", 1, 3}, {"B"}}, {{"D"}}}},
        {"more cells than places", {{{"A"}, {"B"}, {"X"}}, {{"C"}, {"D"}}}},
        {"more rows than row edges", {{{"A"}, {"B"}}, {{"C"}, {"D"}}, {{"E"}, {"F"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case uses the same two columns and two rows. For example, A with row span 3 would
        // need a third row edge, and a third row of cells has no edges to sit between.
        const app::TableSpec table{{0, 1000, 2000}, {0, 300, 600}, c.rows};
        EXPECT_THROW(app::RuledTable(form, "bad", table), std::logic_error);
    }
}

// ---- The four windows ------------------------------------------------------------------------------

struct ReferenceWindowsTest : ::testing::Test {
    ScriptedUi ui;
    app::Application app{ui};
    app::MDIForm1& mdi = app.mdi();
};

TEST_F(ReferenceWindowsTest, ClosingATableWindowRestoresMenusAndToolbarWhateverTheyWere) {
    for (const bool road : {true, false}) {
        // The three low bits of state give every mix of the two menus and the toolbar. State 5,
        // for instance, has Men_F enabled, Men_S disabled and the toolbar shown.
        for (int state = 0; state < 8; ++state) {
            SCOPED_TRACE(std::string(road ? "Form9" : "Form10") + ", state " + std::to_string(state));
            mdi.Men_F.setEnabled(state & 1);
            mdi.Men_S.setEnabled(state & 2);
            mdi.Toolbar1.setVisible(state & 4);
            app::ReferenceWindow& window =
                road ? static_cast<app::ReferenceWindow&>(app.form<app::Form9>()) : app.form<app::Form10>();
            window.show();
            // Whatever the earlier state, clicking cmd1 must unload both table windows and leave
            // both menus enabled and the toolbar shown.
            input::click(window.cmd1);
            EXPECT_FALSE(app.isLoaded<app::Form9>());
            EXPECT_FALSE(app.isLoaded<app::Form10>());
            EXPECT_TRUE(mdi.Men_F.enabled());
            EXPECT_TRUE(mdi.Men_S.enabled());
            EXPECT_TRUE(mdi.Toolbar1.visible());
        }
    }
}

TEST_F(ReferenceWindowsTest, OnlyTheButtonClosesATableWindow) {
    for (platform::Form* window : {static_cast<platform::Form*>(&app.form<app::Form9>()),
                                   static_cast<platform::Form*>(&app.form<app::Form10>())}) {
        SCOPED_TRACE(window->name());
        EXPECT_FALSE(window->controlBox());
        int cancel = 0;
        // The second argument is the unload mode. With 0 the window sets cancel, and with 4 it
        // leaves cancel at zero.
        window->Form_QueryUnload(cancel, 0);
        EXPECT_NE(cancel, 0) << "the window's own closing is refused";
        window->show();
        // Closing through the frame goes through the same refusal, so the window stays visible.
        input::closeBox(*window);
        EXPECT_TRUE(window->visible()) << "nor can the frame close it";
        cancel = 0;
        window->Form_QueryUnload(cancel, 4);
        EXPECT_EQ(cancel, 0) << "the main window ending the program is not held up";
    }
}

TEST_F(ReferenceWindowsTest, TheNoteIsHiddenByItsButtonAndKeptForTheNextShowing) {
    stability::Form23& note = app.form<stability::Form23>();
    // The queued action runs while the note is modal and clicks its button. Afterwards the note is
    // hidden but still loaded, and app.form returns the same instance.
    ui.modalActions.push_back([](Form& f) { input::click(static_cast<stability::Form23&>(f).cmd1); });
    note.showModal();
    EXPECT_TRUE(app.isLoaded<stability::Form23>());
    EXPECT_FALSE(note.visible());
    EXPECT_EQ(&app.form<stability::Form23>(), &note);

    // On the next showing the callback checks that the kept window really became visible.
    ui.modalActions.push_back([](Form& f) { EXPECT_TRUE(f.visible()); });
    app.form<stability::Form23>().showModal();
    EXPECT_TRUE(note.visible()) << "shown again, the same window";

    // The close box hides the note the same way its button does, without unloading it.
    ui.modalActions.push_back([](Form& f) { input::closeBox(f); });
    app.form<stability::Form23>().showModal();
    EXPECT_FALSE(note.visible()) << "its frame's close box hides it";
    EXPECT_TRUE(app.isLoaded<stability::Form23>());
}

TEST_F(ReferenceWindowsTest, TheAboutBoxIsAFreshWindowEachTimeAndItsOkUnloadsIt) {
    const Form* first = nullptr;
    const Form* second = nullptr;
    // The two actions are used in order, one for each menu choice. Each records which window it
    // saw, and both click OK.
    ui.modalActions.push_back([&](Form& f) {
        first = &f;
        input::click(static_cast<app::Form13&>(f).cmd1);
    });
    ui.modalActions.push_back([&](Form& f) {
        second = &f;
        EXPECT_EQ(static_cast<app::Form13&>(f).cmd1.caption(), "ＯＫ");
        input::click(static_cast<app::Form13&>(f).cmd1);
    });
    input::menu(mdi.Men_FVer);
    EXPECT_FALSE(app.isLoaded<app::Form13>());
    input::menu(mdi.Men_FVer);
    EXPECT_FALSE(app.isLoaded<app::Form13>());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Counting the modal events for Form13 shows the box was shown modally twice. Since it is
    // unloaded after each OK, each choice builds it again.
    EXPECT_EQ(std::count_if(ui.events.begin(), ui.events.end(),
                            [](const ScriptedUi::Event& e) {
                                return e.kind == ScriptedUi::Kind::modal && e.text == "Form13";
                            }),
              2);
}

// The text of a cell as its lines read on together.
std::string cellText(const Form& form, const std::string& cell) {
    // Labels cell_0, cell_1 and so on are joined with nothing between them, and the search stops
    // at the first missing index. A cell with no labels gives an empty string.
    std::string text;
    for (int line = 0;; ++line) {
        const auto* label = dynamic_cast<const Label*>(form.findControl(cell + "_" + std::to_string(line)));
        if (!label) return text;
        text += label->caption();
    }
}

TEST_F(ReferenceWindowsTest, CaptionsKeepTheirBlanksAndFullWidthCharacters) {
    const Form& f9 = app.form<app::Form9>();
    const Form& f10 = app.form<app::Form10>();
    const Form& f23 = app.form<stability::Form23>();
    struct Case {
        const Form& form;
        const char* cell;
        const char* text;
    };
    // The texts are compared byte for byte, so doubled blanks, full-width spaces and trailing or
    // leading blanks in a caption must be kept as written.
    const Case cases[] = {
        {f9, "tblShear_1_0", "礫　質　土"},
        {f9, "tblShear_2_0", "砂  質  土"},
        {f9, "tblShear_0_2", "粘 着 力 (C)"},
        {f9, "tblUnitWeight_4_2", "20"},
        {f9, "tblSeismic_0_1", "Ⅰ 種"},
        {f9, "tblBearing_7_0", "砂  質地  盤"},
        {f9, "tblFriction_3_0", "土と基礎のコンクリートの間に割り栗石または砕石を敷く場合"},
        {f10, "tblLand_0_0", "土      質"},
        {f10, "tblBuilding_0_0", "地　    盤"},
        {f10, "tblBuilding_2_1", " 500"},
        {f10, "tblBuilding_6_1", "  50"},
        {f10, "tblFoundation_2_0", "シルト又は粘土を含む透水性の低い砂質土 "},
        {f10, "tblFoundation_4_0", "軟質な有機質シルト又はシルト質粘土"},
        {f10, "tblFoundation_4_1", " 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(cellText(c.form, c.cell), c.text);
    }
    // The fill entry spans both density columns, so its label is wider than a one-column label by
    // the extra column.
    EXPECT_EQ(static_cast<const app::Form9&>(f9).tblUnitWeight.label(4, 2).width(),
              static_cast<const app::Form9&>(f9).tblUnitWeight.label(1, 2).width() + 1050)
        << "fill has one value across both density columns";
    EXPECT_EQ(static_cast<const app::Form9&>(f9).tblBearing.label(2, 3).alignment(), Alignment::right);
    EXPECT_EQ(static_cast<const app::Form9&>(f9).tblBearing.label(2, 4).alignment(), Alignment::center);
    EXPECT_EQ(f23.caption(), "クレタム");
    EXPECT_EQ(static_cast<const stability::Form23&>(f23).Label1.foreColor(), (Color{0, 128, 0}));
}

// ---- Layout: what the person sees must be whole ----------------------------------------------------

int textWidth(const std::string& text, double size) {
    // Adds each decoded character's advance at the font size and rounds half up, so a total of
    // 412.5 gives 413.
    double w = 0;
    for (char32_t c : utf8::decode(text)) w += charAdvance(c, size);
    return static_cast<int>(w + 0.5);
}

std::string captionOf(const Control& c) {
    // Controls without a caption give an empty string, which has width 0 and so always fits
    // across.
    if (c.kind() == ControlKind::label) return static_cast<const Label&>(c).caption();
    if (c.kind() == ControlKind::commandButton) return static_cast<const CommandButton&>(c).caption();
    return {};
}

bool overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so boxes that only share an edge do not count as overlapping.
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// A rule that passes through the inside of a rectangle would strike its text through.
bool crosses(const Line& l, const Rect& r) {
    // A rule with equal y values is treated as horizontal, and any other as vertical at x1.
    // Because the tests are strict, a rule lying on a box's border, such as y=300 against a box
    // whose top is 300, does not cross it.
    if (l.y1() == l.y2()) {
        return l.y1() > r.top && l.y1() < r.top + r.height && std::max(l.x1(), l.x2()) > r.left &&
               std::min(l.x1(), l.x2()) < r.left + r.width;
    }
    return l.x1() > r.left && l.x1() < r.left + r.width && std::max(l.y1(), l.y2()) > r.top &&
           std::min(l.y1(), l.y2()) < r.top + r.height;
}

void expectWholeLayout(const Form& form) {
    // Lines are checked as rules. Every other control is a box that must hold its text and keep
    // clear of every other box.
    std::vector<const Control*> boxes;
    std::vector<const Line*> rules;
    for (const Control* c : form.allControls()) {
        if (c->kind() == ControlKind::line) {
            rules.push_back(static_cast<const Line*>(c));
        } else {
            boxes.push_back(c);
        }
    }
    for (const Line* l : rules) {
        SCOPED_TRACE(l->name());
        EXPECT_TRUE(l->x1() == l->x2() || l->y1() == l->y2()) << "rules are horizontal or vertical";
        EXPECT_TRUE(l->x1() >= 0 && l->x2() <= form.clientWidth() && l->y1() >= 0 &&
                    l->y2() <= form.clientHeight());
        for (const Control* b : boxes) EXPECT_FALSE(crosses(*l, b->geometry())) << "through " << b->name();
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Control& c = *boxes[i];
        SCOPED_TRACE(c.name() + " \"" + captionOf(c) + "\"");
        const Rect& r = c.geometry();
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.left + r.width <= form.clientWidth() &&
                    r.top + r.height <= form.clientHeight())
            << "inside the client area";
        EXPECT_LE(textWidth(captionOf(c), c.font().size), r.width) << "the text fits across";
        EXPECT_LE(lineHeight(c.font().size), r.height) << "the text fits down";
        // Starting j at i+1 checks each pair of boxes once.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(overlap(r, boxes[j]->geometry())) << "overlaps " << boxes[j]->name();
        }
    }
}

// All four windows are checked, including the note and the about box, which are otherwise only
// shown modally.
TEST_F(ReferenceWindowsTest, EveryTextIsWholeInsideItsWindowAndNoRuleStrikesItThrough) {
    expectWholeLayout(app.form<app::Form9>());
    expectWholeLayout(app.form<app::Form10>());
    expectWholeLayout(app.form<stability::Form23>());
    expectWholeLayout(app.form<app::Form13>());
}

}  // namespace
