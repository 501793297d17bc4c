#pragma once

#include <optional>

#include "calc/stability_engine.h"
#include "records/choices.h"

namespace stability {

// The options of the wall on the dimensions screen that the section calculation reads as well.
struct WallOptions {
    Choice frontSoilIncluded = Choice::none;
    bool reduceBackSurchargeBy5 = false;
    bool fencePresent = false;
};

}  // namespace stability

namespace app {

// What a screen asks of an earlier screen's choices, one named call each, as that screen's controls
// hold them at the moment of asking; none chosen while that screen or dialog is not loaded, as none
// is when it is newly created. Asking loads nothing.
class ScreenChoices {
public:
    virtual ~ScreenChoices() = default;

    // The choices that select formulas, on the design-conditions screen and the seismic dialog.
    virtual std::optional<conditions::DesignStandard> designStandard() const = 0;
    virtual std::optional<conditions::CalculationCase> calculationCase() const = 0;
    virtual std::optional<conditions::SeismicLoadMethod> seismicLoadMethod() const = 0;
    // How KA was had on the design conditions, for the pages and the section screen that follow it.
    virtual std::optional<conditions::KaMode> kaMode() const = 0;
    // The wall's options on the dimensions screen, for the section calculation.
    virtual stability::WallOptions wallOptions() const = 0;
};

}  // namespace app
