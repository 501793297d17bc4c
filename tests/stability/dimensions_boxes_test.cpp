// The input boxes of the dimensions screen as an engineer uses them: selection, the Enter chain with
// and without toe and fence, the partners set to "0" on leaving a box, and the front-soil frame.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/calc_error.h"
#include "platform/number_text.h"
#include "support/dimension_boxes.h"
#include "support/dimensions_screen.h"

namespace {

using dimensionstest::DimensionBox;
using dimensionstest::Screen;
using dimensionstest::Shown;
using platform::input::click;
using platform::input::doubleClick;
using platform::input::kEnter;
using platform::input::key;

void ready(Screen& s) {
    s.completeResidentialNormal();
    s.handOver();
}

TEST(DimensionsBoxes, ClickAndFocusSelectAllDoubleClickPlacesTheCaret) {
    Screen s;
    ready(s);
    s.f4.Text5.setText("0.35");
    click(s.f4.Text5);
    EXPECT_EQ(s.f4.Text5.selStart(), 0);
    EXPECT_EQ(s.f4.Text5.selLength(), 4);
    doubleClick(s.f4.Text5);
    EXPECT_EQ(s.f4.Text5.selStart(), 4);
    EXPECT_EQ(s.f4.Text5.selLength(), 0);
    s.f4.Text2.setText("ＡＢＣＤＥＦＧＨＩＪＫＬ");
    doubleClick(s.f4.Text2);
    EXPECT_EQ(s.f4.Text2.selStart(), 10);
    EXPECT_EQ(s.f4.Text2.selLength(), 2);
    // Gaining the focus by Tab or by code selects all as well.
    s.f4.Text6.setText("0.4");
    platform::input::focus(s.f4.Text6);
    EXPECT_EQ(s.f4.Text6.selLength(), 3);
}

// The boxes the focus passes through, pressing Enter in each from the chapter number on.
std::vector<std::string> chain(Screen& s, int presses) {
    std::vector<std::string> visited;
    click(s.f4.Text1);
    for (int i = 0; i < presses; ++i) {
        platform::Control* c = s.app.focusedControl();
        key(*c, kEnter);
        visited.push_back(s.app.focusedControl()->name());
    }
    return visited;
}

// Where Enter leads from the chapter number on: the boxes the wall shows, then the command after them.
std::vector<std::string> alongTheChain(bool toe, std::size_t presses) {
    std::vector<std::string> names;
    for (const DimensionBox& b : dimensionstest::dimensionBoxes()) {
        if (b.shown == Shown::withFence || (b.shown == Shown::withToe && !toe)) continue;
        names.push_back(b.name);
    }
    names.erase(names.begin());
    names.push_back("cmd4");
    names.resize(presses);
    return names;
}

TEST(DimensionsBoxes, EnterChainWithToeGoesFromTheToeEndToTheHaunch) {
    Screen s;
    ready(s);
    s.f4.Text13.setText("1.2");
    s.f4.Text9.setText("0.3");
    const auto visited = chain(s, 13);
    EXPECT_EQ(visited, alongTheChain(true, 13));
    EXPECT_EQ(visited.back(), "Text16");
    // The toe end thickness keeps its text and the front-soil frame stays; the haunch width is
    // selected whole on arrival.
    EXPECT_TRUE(s.f4.Frame2.visible());
    EXPECT_EQ(s.f4.Text9.text(), "0.3");
    EXPECT_EQ(s.f4.Text13.text(), "1.2");
    EXPECT_EQ(s.f4.Text16.selLength(), s.f4.Text16.length());
}

TEST(DimensionsBoxes, EnterChainWithoutToePassesTheToeEndAndTheFrontSurcharge) {
    Screen s;
    ready(s);
    s.f4.opt3.setValue(true);
    s.f4.Text13.setText("");
    s.f4.Text18.setText("10");
    s.ui.clearLog();
    auto visited = chain(s, 15);
    EXPECT_EQ(visited, alongTheChain(false, 15));
    EXPECT_EQ(visited.back(), "cmd4");
    // On the way, the toe end became "0" (leaving the toe empty), the toe "0" (leaving its end at
    // "0"); the frame is hidden while the front-soil choice stays.
    EXPECT_EQ(s.f4.Text9.text(), "0");
    EXPECT_EQ(s.f4.Text13.text(), "0");
    EXPECT_FALSE(s.f4.Frame2.visible());
    EXPECT_TRUE(s.f4.opt3.value());
    std::vector<std::string> focus;
    for (const auto& e : s.ui.events)
        if (e.kind == platform::ScriptedUi::Kind::focus) focus.push_back(e.text);
    EXPECT_NE(std::find(focus.begin(), focus.end(), "Form4.Text9"), focus.end());
    EXPECT_NE(std::find(focus.begin(), focus.end(), "Form4.Text19"), focus.end());
}

TEST(DimensionsBoxes, EnterAfterTheHaunchVisitsTheFenceOnlyWhileTicked) {
    Screen s;
    ready(s);
    s.f4.Text13.setText("1");
    s.f4.Text18.setText("12");
    click(s.f4.Text17);
    key(s.f4.Text17, kEnter);
    EXPECT_TRUE(s.f4.Text18.hasFocus());
    click(s.f4.chk_F);
    click(s.f4.Text17);
    key(s.f4.Text17, kEnter);
    EXPECT_TRUE(s.f4.Text15.hasFocus());
    key(s.f4.Text15, kEnter);
    EXPECT_TRUE(s.f4.Text18.hasFocus());
    EXPECT_EQ(s.f4.Text18.selLength(), 2);
    key(s.f4.Text18, kEnter);
    EXPECT_TRUE(s.f4.Text19.hasFocus());
    key(s.f4.Text19, kEnter);
    EXPECT_TRUE(s.f4.cmd4.hasFocus());
}

struct Partner {
    platform::TextBox stability::Form4::*box;
    const char* text;
    platform::TextBox stability::Form4::*partner;
    const char* partnerAfter;  // the partner held "9" before
};

TEST(DimensionsBoxes, LeavingABoxOfAPairSetsItsPartner) {
    using F = stability::Form4;
    const Partner cases[] = {
        {&F::Text12, "", &F::Text7, "0"},    {&F::Text12, "0", &F::Text7, "0"},
        {&F::Text12, "0.0", &F::Text7, "9"}, {&F::Text7, "0", &F::Text12, "0"},
        {&F::Text7, "", &F::Text12, "0"},    {&F::Text16, "0", &F::Text17, "0"},
        {&F::Text16, "", &F::Text17, "9"},   {&F::Text17, "0", &F::Text16, "0"},
        {&F::Text17, "", &F::Text16, "9"},   {&F::Text13, "", &F::Text9, "0"},
        {&F::Text13, "0", &F::Text9, "0"},   {&F::Text9, "0", &F::Text13, "0"},
        {&F::Text9, "0.3", &F::Text13, "9"},
    };
    for (const auto& c : cases) {
        Screen s;
        ready(s);
        (s.f4.*c.partner).setText("9");
        (s.f4.*c.box).setText(c.text);
        platform::input::focus(s.f4.*c.box);
        s.form7().lbl2.setCaption("3.210");
        platform::input::focus(s.f4.Text1);
        EXPECT_EQ((s.f4.*c.partner).text(), c.partnerAfter)
            << (s.f4.*c.box).name() << " \"" << c.text << "\"";
        // Leaving invalidates nothing.
        EXPECT_EQ(s.form7().lbl2.caption(), "3.210");
    }
}

TEST(DimensionsBoxes, FrontSoilFrameFollowsTheToe) {
    Screen s;
    ready(s);
    auto& f = s.f4;
    f.Frame2.setVisible(true);
    f.opt4.setValue(true);
    // Leaving the toe at "0" hides the frame and keeps the choice.
    f.Text13.setText("0");
    platform::input::focus(f.Text13);
    platform::input::focus(f.Text5);
    EXPECT_FALSE(f.Frame2.visible());
    EXPECT_TRUE(f.opt4.value());
    // Leaving the toe end at "0.3" shows it again, whatever the toe holds.
    f.Text9.setText("0.3");
    platform::input::focus(f.Text9);
    platform::input::focus(f.Text5);
    EXPECT_TRUE(f.Frame2.visible());
    EXPECT_EQ(f.Text13.text(), "0");
    // A click into the toe holding "0" hides it and clears the choice.
    click(f.Text13);
    EXPECT_FALSE(f.Frame2.visible());
    EXPECT_FALSE(f.opt3.value());
    EXPECT_FALSE(f.opt4.value());
    f.Text13.setText("1.2");
    click(f.Text13);
    EXPECT_TRUE(f.Frame2.visible());
}

// A run stores each box in its own field: every box holds a number of its own (the texts their
// names), so that two boxes read into each other's fields, or one read twice, show.
TEST(DimensionsBoxes, ARunReadsEachBoxIntoItsField) {
    Screen s;
    ready(s);
    float value = 0;
    for (const DimensionBox& b : dimensionstest::dimensionBoxes()) {
        value += 0.125f;
        b.in(s.f4).setText(b.range ? platform::formatNumber(value, "0.000") : b.name);
    }
    try {
        s.f4.DANMEM_1();
    } catch (const platform::CalcError&) {
        // A wall of such parts need not stand; the boxes are read before anything is derived.
    }
    value = 0;
    for (const DimensionBox& b : dimensionstest::dimensionBoxes()) {
        value += 0.125f;
        if (const auto* text = std::get_if<std::string stability::WallGeometry::*>(&b.field)) {
            EXPECT_EQ(s.app.geometry.**text, b.name);
        } else {
            EXPECT_EQ(s.app.geometry.*std::get<float stability::WallGeometry::*>(b.field), value) << b.name;
        }
    }
}

TEST(DimensionsBoxes, CharactersAreTypedAsTheyAre) {
    Screen s;
    ready(s);
    click(s.f4.Text5);
    platform::input::type(s.f4.Text5, "1.2ab");
    EXPECT_EQ(s.f4.Text5.text(), "1.2ab");
    EXPECT_TRUE(s.ui.messages().empty());
}

}  // namespace
