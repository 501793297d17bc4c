/*
 * Drives a report project through its screens step by step. checkWall starts from the passing wall
 * and replaces heel, toe and stem bottom width with the Members values, sets opt1, opt3 and the
 * normal criterion, and switches the key on only when a key height is given. complete runs
 * sectionCalculation only after checkWall.
 */
#include "support/report_project.h"

#include "platform/input.h"
#include "stability/form19.h"

namespace previewtest {

namespace in = platform::input;

void ReportProject::checkWall(const Members& m) {
    completeResidentialNormal();
    handOver();
    dimensionstest::Wall wall = dimensionstest::passingWall();
    wall.heel = m.heel;
    wall.toe = m.toe;
    wall.bottomWidth = m.stemBottomWidth;
    // A member that is not there has no end thickness either.
    if (m.heel == "0") wall.heelEnd = "0";
    if (m.toe == "0") wall.toeEnd = "0";
    type(wall);
    in::click(f4.opt1);
    in::click(f4.opt3);
    normalCriterion(&stability::Form14::opt1);
    // With a key, only its height comes from Members; position 0.4 and width 0.3 go into the
    // Form19 boxes unchanged every time.
    if (!m.keyHeight.empty()) {
        in::click(f4.opt6);
        auto& key = app.form<stability::Form19>();
        key.txt1.setText(m.keyHeight);
        key.txt2.setText("0.4");
        key.txt3.setText("0.3");
    }
    check();
}

void ReportProject::complete(const Members& members) {
    checkWall(members);
    sectionCalculation();
}

}  // namespace previewtest
