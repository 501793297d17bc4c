/*
 * Carries a PageCase through the conditions screen and then the dimensions screen, runs the
 * stability calculation, and records the wall chapter's pages from the same Screen. The two screen
 * helpers share the forms held by that Screen, so enter must run before record, which draws from
 * Form4 as the calculation left it.
 */
#include "support/wall_pages.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "stability/form14.h"
#include "stability/form21.h"
#include "stability/form4.h"

namespace wallpages {
namespace {

using conditionstest::Screen;
using platform::input::click;

// The road flag picks the project title, the standard option and two of the typed values, so one
// case serves either standard.
void conditionsScreen(Screen& s, const PageCase& c) {
    auto& f = s.form3;
    Screen::retype(f.Text1, c.road ? "国道○号　改良工事" : "東京都八王子市");
    click(c.road ? f.opt_D : f.opt_T);
    Screen::retype(f.Text2, "24");
    Screen::retype(f.text3, c.road ? "180" : "195");
    Screen::retype(f.text4, c.road ? "300" : "150");
    Screen::retype(f.Text5, "18");
    Screen::retype(f.Text6, "24.5");
    platform::input::choose(f.cbo1, 2);
    Screen::retype(f.Text7, c.beta);
    Screen::retype(f.Text8, c.phi);
    Screen::retype(f.Text10, c.delta);
    Screen::retype(f.Text12, "20");
    platform::input::choose(f.cbo2, 1);
    Screen::retype(f.Text11, "30");
    if (c.method) {
        s.seismicCase();
        Screen::retype(f.Text10, c.delta);
        Screen::retype(f.Text13, "295");
        s.seismicCoefficients(c.method, c.kh, "0", c.zone);
    }
    click(f.opt6);
    if (c.cohesion) {
        click(f.opt7);
        Screen::retype(f.Text14, c.cohesion);
    }
    if (c.deriveDelta) click(f.cmd7);
    if (c.kaTyped) {
        click(f.opt1);
        Screen::retype(f.Text15, c.ka);
    } else {
        click(f.cmd6);
    }
    f.HENSUU();
}

void dimensionsScreen(Screen& s, const PageCase& c) {
    auto& f4 = s.form4();
    stabilitytest::typeWall(f4, c.wall);
    Screen::retype(f4.Text1, "3");
    Screen::retype(f4.Text2, "Ｗ－１");
    if (c.fence) f4.chk_F.setValue(1);
    click(c.verticalCounted ? f4.opt1 : f4.opt2);
    // The third option is clicked only when Text13 holds something other than "0".
    if (f4.Text13.text() != "0") click(f4.opt3);
    if (c.reduceBy5) f4.chk1.setValue(1);
    if (c.method) {
        auto& f21 = s.app.form<stability::Form21>();
        // Each entry is a pointer to a member of the dialog, so a case names its ticked options
        // without knowing the form.
        for (SeismicCheck option : c.seismicChecks) (f21.*option).setValue(true);
        if (c.surchargeInertiaHeight) {
            f21.chk1.setEnabled(true);
            f21.chk1.setValue(1);
            f21.txt1.setText(c.surchargeInertiaHeight);
        }
        f21.cmd1_Click();
    } else {
        auto& f14 = s.app.form<stability::Form14>();
        for (NormalCheck option : c.normalChecks) (f14.*option).setValue(true);
    }
}

}  // namespace

void enter(Screen& s, const PageCase& c) {
    conditionsScreen(s, c);
    dimensionsScreen(s, c);
    auto& f4 = s.form4();
    // The calculation runs through dispatch on Form4, and the messages it raised are then taken
    // from the screen.
    s.app.dispatch(f4, [&f4] { f4.DANMEM_1(); });
    const auto messages = s.takeMessages();
    // The streamed text is evaluated only on failure, when the list is non-empty, so front() never
    // meets an empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

Pages record(Screen& s) {
    auto& f4 = s.form4();
    Pages pages;
    // The two drawings share one recorder, so both land on one page; the earth pressure gets a
    // recorder of its own.
    platform::PageRecorder wall;
    f4.KEIJYOU(wall);
    f4.JIJYUU(wall);
    pages.wallFigure = wall.displayList();
    platform::PageRecorder earth;
    f4.Doatu(earth);
    pages.earthPressure = earth.displayList();
    return pages;
}

}  // namespace wallpages
