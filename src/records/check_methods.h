#pragma once

// The criteria the stability check holds the wall to, as the check-method dialogs offer them.
namespace stability {

// Overturning criterion of the normal case: F >= 1.5; d >= B/3; e <= B/6; both F and e.
enum class NormalOverturning { safety15, resultantB3, eccentricityB6, safety15AndEccentricityB6 };

// Overturning criterion of the seismic case.
enum class SeismicOverturning {
    safety10,        // F >= 1.0
    safety12,        // F >= 1.2
    eccentricityB2,  // e <= B/2
    eccentricityB3,  // e <= B/3
    safety10AndEccentricityB2,
    safety12AndEccentricityB3,
};

// Sliding criterion of the seismic case: F >= 1.0 or F >= 1.2.
enum class SeismicSliding { safety10, safety12 };

}  // namespace stability
