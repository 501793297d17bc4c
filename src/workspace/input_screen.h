#pragma once

#include "platform/form.h"

namespace app {

// The frame the three input screens share: a fixed title bar and no close box, so a screen is never
// closed by hand with its inputs; File > Close (or New, or Open) drops a project.
inline void frameInputScreen(platform::Form& screen) {
    screen.setBorder(platform::FormBorder::fixedSingle);
    screen.setControlBox(false);
    screen.setMinMaxButtons(false, false);
}

}  // namespace app
