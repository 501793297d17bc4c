#pragma once

#include "calc/stability_engine.h"

namespace stability {

// The choices the pages of the wall chapter print by, as the screens held them when the page was
// asked for: those a stability run reads, and how the design conditions obtained KA. A dialog that
// is not loaded counts as one with nothing chosen.
struct StabilityReportChoices {
    EngineChoices run;
    bool kaTyped = false;     // KA typed directly (Form3.opt1)
    bool kaComputed = false;  // KA computed (Form3.opt2)

    bool method(conditions::SeismicLoadMethod m) const { return run.seismicLoadMethod == m; }
};

}  // namespace stability
