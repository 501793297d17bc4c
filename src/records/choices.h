#pragma once

#include <optional>

// The choices that select formulas. They live in the option buttons of the design-conditions screen
// and the seismic dialog and are read from there whenever they matter; the record never holds them.
namespace conditions {

enum class DesignStandard { residentialLand, roadEarthwork };

enum class CalculationCase { normal, seismic };

// How KA of the stability calculation is had: typed in, or computed from the angles.
enum class KaMode { typed, computed };

enum class SeismicLoadMethod {
    seismicEarthPressure,        // seismic earth pressure alone (Mononobe-Okabe)
    inertiaPlusNormalPressure,   // wall inertia + normal-case earth pressure (Coulomb)
    inertiaPlusSeismicPressure,  // wall inertia + seismic earth pressure (Mononobe-Okabe)
};

// The standard and the case a run or a page goes by, as the option buttons held them; a group with
// nothing chosen has no value and is neither of its choices. The choices of each run and page start
// with these.
struct DesignCase {
    std::optional<DesignStandard> standard;
    std::optional<CalculationCase> calculationCase;

    bool residential() const { return standard == DesignStandard::residentialLand; }
    bool road() const { return standard == DesignStandard::roadEarthwork; }
    bool normal() const { return calculationCase == CalculationCase::normal; }
    bool seismic() const { return calculationCase == CalculationCase::seismic; }
};

}  // namespace conditions
