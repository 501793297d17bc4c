#pragma once

// A wall through the stability check and then the section calculation of every position it has,
// with one bar kind at one spacing, as the section screen runs it; for the section chapter's pages.

#include <optional>
#include <string>

#include "calc/section_engine.h"
#include "report/section/member_pages.h"
#include "report/section/opening_page.h"
#include "support/stability_wall.h"

namespace sectiontest {

constexpr int kD16 = 4, kD25 = 10, kD25D29 = 11;

struct Wall {
    stabilitytest::Project p;
    section::MemberPageChoices c;
    bool kaComputed = false;  // with kaTyped off: the section KA computed on the screen
    int bar = kD16;
    std::string spacing = "250";
    // A resultant placed by hand after the stability check, for contact shapes no fixture wall gives.
    std::optional<float> eccentricity;

    // Residential land, normal case, the front soil counted, KA 0.333 typed, δ 20°.
    Wall();
    // The seismic case by method m with Kh; the short-term allowables.
    void seismic(conditions::SeismicLoadMethod m, float kh);
    void road();
    // The section KA computed as the section screen computes it, into its box; φ 30°.
    void computeKA();
    // The stability check and the section set-up (with the section KA computed when chosen).
    void setUp();
    // setUp, then every existing position: member run and stress check.
    void calculate();

    section::SectionRecords records();
    section::MemberPageRecords pageRecords() const;
    section::OpeningPageChoices openingChoices() const;
};

}  // namespace sectiontest
