#pragma once

// Whole projects built through the screens as an engineer builds them, for saving and opening; and
// arbitrary bytes opened as a project file by a fresh headless program.

#include <functional>
#include <string_view>

#include "support/dimensions_screen.h"
#include "support/stability_wall.h"

namespace projecttest {

struct Project : dimensionstest::Screen {
    using dimensionstest::Screen::Screen;

    // "断面計算 >" on the checked wall, then (after onScreen, when given) a bar and a design spacing of
    // 100 mm at every position of the wall, and the stress calculation done.
    void sectionCalculation(const std::function<void(section::Form7&)>& onScreen = {});
    // The key switched on and "安定性の検討": the check asks for the key, whose dialog takes these
    // dimensions, and runs again with it.
    void checkWithKey(const stabilitytest::KeyInput& key);
    // A residential-land wall with heel and toe long enough for both of their positions and a key,
    // in the normal case or (seismic) with the inertia plus seismic pressure.
    void residentialWithKey(bool seismic = false);
    // A road-earthwork wall in the seismic case, inertia plus normal pressure, zone A, no key.
    void roadSeismic();
    // A road-earthwork wall in the normal case with a key.
    void roadWithKey();
    // A residential-land wall in the normal case without fence whose stem middle stands 0.1 m above
    // the back ground: nothing loads position A.
    void unloadedStemMiddle();
    // The same in the normal case with its back ground 0.1 m under the slab top: nothing loads the
    // stem at A or B, and no soil lies on the heel.
    void groundUnderTheHeelTop();
};

// Writes the bytes to a file of this process, lets the open dialog pick it and runs Open as the
// menu does, except that an error escaping Open is thrown on to the caller. Every message box is
// answered with its default button and every modal dialog closes untouched.
void openProjectBytes(std::string_view bytes);

}  // namespace projecttest
