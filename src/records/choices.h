#pragma once

// The choices that select formulas. They live in the option buttons of the design-conditions screen
// and the seismic dialog and are read from there whenever they matter; the record never holds them.
namespace conditions {

enum class DesignStandard { residentialLand, roadEarthwork };

enum class CalculationCase { normal, seismic };

enum class SeismicLoadMethod {
    seismicEarthPressure,        // seismic earth pressure alone (Mononobe-Okabe)
    inertiaPlusNormalPressure,   // wall inertia + normal-case earth pressure (Coulomb)
    inertiaPlusSeismicPressure,  // wall inertia + seismic earth pressure (Mononobe-Okabe)
};

}  // namespace conditions
