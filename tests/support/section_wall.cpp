/*
 * Builds a wall for the section chapter's report pages. The constructor fixes residential land,
 * the normal case, the front soil counted, a typed section KA and the section allowables; seismic,
 * road and computeKA change those choices before setUp. setUp runs the stability check, re-judges
 * the reaction when an eccentricity is set by hand and sets up the section records. calculate then
 * runs the member run and stress check at each position the geometry has. records, pageRecords and
 * openingChoices gather the application's geometry, stability, design and section records and the
 * page choices for the report builders.
 */
#include "support/section_wall.h"

#include <gtest/gtest.h>

#include "calc/stability_checks.h"
#include "platform/number_text.h"
#include "support/check_page_walls.h"

namespace sectiontest {

using conditions::CalculationCase;
using conditions::DesignStandard;
using conditions::SeismicLoadMethod;

Wall::Wall() {
    p.form4.Text1.setText("２");
    p.residentialLand();
    c.run.standard = DesignStandard::residentialLand;
    c.run.calculationCase = CalculationCase::normal;
    c.run.frontSoilIncluded = stability::Choice::yes;
    c.run.sectionKAText = "0.333";
    c.run.surchargeInertiaHeightText = "2.000";
    // kaTyped together with sectionKAText "0.333" makes the typed KA the one used; computeKA turns
    // this off.
    c.kaTyped = true;
    auto& d = p.app.design;
    d.sectionWallFrictionAngle = 20;
    d.allowableSteelStressLong = 180;
    d.allowableSteelStress = 180;
    d.allowableBondStress = 1.6f;
    d.allowableConcreteCompression = 8;
    d.allowableConcreteShear = 0.36f;
}

void Wall::seismic(SeismicLoadMethod m, float kh) {
    c.run.calculationCase = CalculationCase::seismic;
    c.run.seismicLoadMethod = m;
    stabilitytest::checkpage::seismicInertia(p, kh);
    // Only the seismic-earth-pressure method also picks Form25's opt_K1 through p.seismic.
    if (m == SeismicLoadMethod::seismicEarthPressure) p.seismic(&conditions::Form25::opt_K1);
    // The seismic allowables are the short-term ones.
    p.app.design.allowableSteelStress = 270;
}

void Wall::road() {
    p.roadEarthwork();
    c.run.standard = DesignStandard::roadEarthwork;
}

void Wall::computeKA() {
    // Only flags are set here; setUp does the computing, so this must be called before setUp.
    c.kaTyped = false;
    kaComputed = true;
    p.app.design.backfillFrictionAngle = 30;
}

section::SectionRecords Wall::records() {
    return {p.app.geometry, p.app.stability, p.app.design, p.app.section};
}

void Wall::setUp() {
    // The streamed text is evaluated only on failure, and run fails only when a message was added,
    // so back() always has a message to read.
    ASSERT_TRUE(p.run()) << p.ui.messages().back().text;
    if (eccentricity) {
        // The reaction judged afresh for the eccentricity set by hand.
        p.app.stability.eccentricity = *eccentricity;
        stability::recordDecisions(p.app.geometry, p.app.design.allowableBearing, {}, p.app.stability);
    }
    if (kaComputed) {
        // The screen computes the stem's KA after a set-up and shows it with three decimals.
        section::setUp(c.run, records());
        section::computeSectionKA(c.run, p.app.design, p.app.section);
        c.run.sectionKAText = platform::formatNumber(p.app.section.sectionKA, "0.000");
    }
    section::setUp(c.run, records());
}

void Wall::calculate() {
    setUp();
    // ASSERT_TRUE inside setUp returns only from setUp, so a fatal failure there has to be checked
    // here before any position runs.
    if (::testing::Test::HasFatalFailure()) return;
    for (int i = 0; i < section::kPositionCount; ++i) {
        const auto pos = static_cast<section::DesignPosition>(i);
        // Positions that positionExists rejects for this geometry get no run, so designSpacing
        // gains entries only for the positions the wall has.
        if (!section::positionExists(pos, p.app.geometry)) continue;
        const section::RowInput row{bar, "60", spacing};
        section::memberRun(pos, row, c.run, records());
        section::checkStresses(pos, row, c.run, records());
        // The spacing left by the stress check is copied into the page choices that the member
        // pages read.
        c.designSpacing[pos] = p.app.section.designSpacing[pos];
    }
}

section::MemberPageRecords Wall::pageRecords() const {
    return {p.app.geometry, p.app.stability, p.app.design, p.app.section};
}

section::OpeningPageChoices Wall::openingChoices() const { return {c.run, c.kaTyped, kaComputed}; }

}  // namespace sectiontest
