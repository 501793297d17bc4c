#pragma once

#include "calc/stability_engine.h"

namespace stability {

// The options of the wall on the dimensions screen that the section calculation reads as well.
struct WallOptions {
    Choice frontSoilIncluded = Choice::none;
    bool reduceBackSurchargeBy5 = false;
    bool fencePresent = false;
};

}  // namespace stability
