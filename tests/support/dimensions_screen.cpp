/*
 * Extends the conditions screen with the steps from entered conditions to a checked wall:
 * conditions for the road or seismic case, the handover, a Wall typed along the dimensions
 * screen's Enter chain, criteria set in the stability dialogs, and the check button. Typing
 * follows focus: each Enter moves it on, and the helper types into whichever control holds it.
 */
#include "support/dimensions_screen.h"

namespace dimensionstest {

using platform::input::click;
using platform::input::kEnter;

// Exposed 2 plus embedment 0.5 gives the 2.5 m height, and 0.4 + 1.4 + 0.4 gives the 2.2 m base;
// chapter, symbol, haunch and back load keep Wall's defaults, while fence and front load stay
// empty.
Wall passingWall() {
    Wall w;
    w.exposed = "2";
    w.embedment = "0.5";
    w.stemTop = "0.2";
    w.topWidth = "0.3";
    w.frontBatter = "0";
    w.bottomWidth = "0.4";
    w.heel = "1.4";
    w.slab = "0.4";
    w.heelEnd = "0.4";
    w.toe = "0.4";
    w.toeEnd = "0.4";
    return w;
}

// Same values as fillResidentialNormal except opt_D for the standard and the first cbo1 entry
// instead of the second.
void Screen::completeRoadNormal() {
    auto& f = form3;
    retype(f.Text1, "東京都八王子市");
    click(f.opt_D);
    retype(f.Text2, "24");
    retype(f.text3, "195");
    retype(f.text4, "150");
    retype(f.Text5, "18");
    retype(f.Text6, "24.5");
    platform::input::choose(f.cbo1, 1);
    retype(f.Text7, "0");
    retype(f.Text8, "30");
    retype(f.Text10, "20");
    retype(f.Text12, "20");
    platform::input::choose(f.cbo2, 1);
    retype(f.Text11, "30");
    click(f.cmd6);
    click(f.opt6);
}

void Screen::completeResidentialSeismic(platform::OptionButton conditions::Form25::*method) {
    completeResidentialNormal();
    seismicCase();
    // Text13 is typed after seismicCase; δ is retyped and cmd6 clicked again because the case
    // button withdrew KA and the stability δ.
    retype(form3.Text13, "295");
    seismicCoefficients(method, "0.2");
    retype(form3.Text10, "15");
    click(form3.cmd6);
}

void Screen::handOver() { click(form3.cmd3); }

void Screen::type(const Wall& w) {
    auto& f = f4;
    // Types into whatever holds focus and then presses Enter; with nothing focused the text is
    // dropped, so a chain that stops early leaves boxes empty instead of failing here.
    auto enter = [this](const std::string& text) {
        platform::Control* box = app.focusedControl();
        if (!box) return;
        platform::input::type(*box, text);
        platform::input::key(*box, kEnter);
    };
    click(f.Text1);
    for (const std::string* text : {&w.chapter, &w.symbol, &w.exposed, &w.embedment, &w.stemTop, &w.topWidth,
                                    &w.frontBatter, &w.bottomWidth, &w.heel, &w.slab, &w.heelEnd, &w.toe}) {
        enter(*text);
    }
    // The toe end thickness, where Enter stays (a wall without toe has passed it).
    if (app.focusedControl() == &f.Text9) {
        platform::input::type(f.Text9, w.toeEnd);
        click(f.Text16);
    }
    enter(w.haunchWidth);
    enter(w.haunchHeight);
    // The fence height is typed only if focus reached Text15, and the front load only if it
    // reached Text19, so an entry of Wall the chain does not reach is ignored.
    if (app.focusedControl() == &f.Text15) enter(w.fence);
    enter(w.backLoad);
    if (app.focusedControl() == &f.Text19) enter(w.frontLoad);
}

// Sets the option's value directly instead of clicking it, on the Form14 the application holds.
void Screen::normalCriterion(platform::OptionButton stability::Form14::*criterion) {
    (app.form<stability::Form14>().*criterion).setValue(true);
}

void Screen::seismicCriteria(platform::OptionButton stability::Form21::*overturning,
                             platform::OptionButton stability::Form21::*sliding) {
    auto& d = app.form<stability::Form21>();
    (d.*overturning).setValue(true);
    (d.*sliding).setValue(true);
}

void Screen::check() { click(f4.cmd3); }

std::string Screen::row(const platform::Label& name, const platform::Label& value,
                        const platform::Label& verdict) {
    // Captions joined by single spaces, for example a name, "3.210" and "O.K" give "name 3.210
    // O.K".
    return name.caption() + " " + value.caption() + " " + verdict.caption();
}

}  // namespace dimensionstest
