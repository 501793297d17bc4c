#include "support/stability_wall.h"

#include "app/mdi_form1.h"
#include "platform/input.h"
#include "platform/number_text.h"

namespace stabilitytest {
namespace {

using platform::input::retype;

// Types into a box that is on view; a box the screen keeps hidden (the fence height before the
// fence behaviour exists) gets its text as the project reader would set it.
void enter(platform::TextBox& box, const std::string& text) {
    if (box.isShowing()) {
        retype(box, text);
        if (text.empty()) platform::input::deleteKey(box);
    } else {
        box.setText(text);
    }
}

}  // namespace

Project::Project()
    : form3((app.mdi().FileNew(), app.form<conditions::Form3>())), form4(app.form<stability::Form4>()) {}

void Project::residentialLand() { form3.opt_T.setValue(true); }

void Project::roadEarthwork() { form3.opt_D.setValue(true); }

void Project::seismic(platform::OptionButton conditions::Form25::*method) {
    form3.opt4.setValue(true);
    (app.form<conditions::Form25>().*method).setValue(true);
}

void typeWall(stability::Form4& form4, const WallInput& wall) {
    form4.show();
    enter(form4.text3, wall.exposedHeight);
    enter(form4.text4, wall.embedmentDepth);
    enter(form4.Text5, wall.stemTopAboveGround);
    enter(form4.Text10, wall.stemTopWidth);
    enter(form4.Text14, wall.frontBatter);
    enter(form4.Text11, wall.stemBottomWidth);
    enter(form4.Text12, wall.heelLength);
    enter(form4.Text6, wall.slabThicknessAtStem);
    enter(form4.Text7, wall.heelEndThickness);
    enter(form4.Text13, wall.toeLength);
    enter(form4.Text9, wall.toeEndThickness);
    enter(form4.Text16, wall.haunchWidth);
    enter(form4.Text17, wall.haunchHeight);
    enter(form4.Text15, wall.fenceHeight);
    enter(form4.Text18, wall.backSurcharge);
    enter(form4.Text19, wall.frontSurcharge);
}

void Project::type(const WallInput& wall) { typeWall(form4, wall); }

void Project::key(const KeyInput& key) {
    form4.opt6.setValue(true);
    auto typeInto = [&key](auto& dialog) {
        dialog.txt1.setText(key.height);
        dialog.txt2.setText(key.position);
        dialog.txt3.setText(key.width);
    };
    if (form3.opt_T.value()) typeInto(app.form<stability::Form19>());
    if (form3.opt_D.value()) typeInto(app.form<stability::Form26>());
}

bool Project::run() {
    const std::size_t before = ui.messages().size();
    app.dispatch(form4, [this] { form4.DANMEM_1(); });
    return ui.messages().size() == before;
}

WallInput toeOnlyWall() {
    WallInput w;
    w.exposedHeight = "2.5";
    w.embedmentDepth = "0.7";
    w.stemTopAboveGround = "0";
    w.stemTopWidth = "0.3";
    w.frontBatter = "0.2";
    w.stemBottomWidth = "0.5";
    w.heelLength = "0";
    w.slabThicknessAtStem = "0.4";
    w.heelEndThickness = "0";
    w.toeLength = "1.6";
    w.toeEndThickness = "0.3";
    w.backSurcharge = "10";
    return w;
}

std::string shown(double value) { return platform::formatNumber(value, "0.000"); }

}  // namespace stabilitytest
