#pragma once

// A section screen, shown, on a wall with heel and toe that has passed its stability check, with a
// section KA in its box.

#include <gtest/gtest.h>

#include "app/mdi_form1.h"
#include "platform/input.h"
#include "section/form7.h"
#include "support/stability_wall.h"

namespace sectiontest {

using section::Form7;
using stabilitytest::Project;

// The full test wall without haunch and fence, on a longer toe.
inline stabilitytest::WallInput sectionWall() {
    stabilitytest::WallInput w = stabilitytest::fullWall();
    w.toeLength = "1.2";
    w.haunchWidth = "0";
    w.haunchHeight = "0";
    w.fenceHeight = "";
    return w;
}

// The wall friction of the section and the allowable stresses of the members the test walls use.
inline void sectionAllowables(conditions::DesignConditions& d) {
    d.sectionWallFrictionAngle = 15;
    d.allowableSteelStressLong = d.allowableSteelStress = 176;
    d.allowableBondStress = 1.6f;
    d.allowableConcreteCompression = 7;
    d.allowableConcreteShear = 0.23f;
}

// Runs a procedure of the section screen as one step of the program, as its button or combo would.
inline void runStep(app::Application& app, Form7& f, void (Form7::*procedure)()) {
    app.dispatch(f, [&f, procedure] { (f.*procedure)(); });
}

struct SectionProcedures : ::testing::Test {
    Project p;
    Form7* f = nullptr;

    void SetUp() override {
        p.residentialLand();
        p.form3.opt3.setValue(true);
        auto& d = p.app.design;
        d.activePressureCoefficient = 0.35f;
        d.soilUnitWeight = 18;
        d.concreteUnitWeight = 24.5f;
        d.stabilityWallFrictionAngle = 20;
        d.backfillFrictionAngle = 30;
        d.baseFrictionCoefficient = 0.6f;
        d.foundationFrictionAngle = 30;
        sectionAllowables(d);
        p.type(sectionWall());
        p.form4.opt3.setValue(true);
        ASSERT_TRUE(p.run());
        f = &p.app.form<Form7>();
        f->show();
        f->showRowsOfTheWall();
        f->Text7.setText("0.297");
        p.ui.clearLog();
    }
    // Runs a procedure as one step of the program, as its button or combo would.
    void step(void (Form7::*procedure)()) { runStep(p.app, *f, procedure); }
    // Choosing a bar runs its position's member run.
    void choose(platform::ComboBox& combo, int row, void (Form7::*)()) {
        platform::input::choose(combo, row);
    }
};

}  // namespace sectiontest
