#pragma once

#include "calc/stability_engine.h"
#include "platform/controls.h"

namespace stability {

// A pair of option buttons read as a choice: yes, no, or none while neither is on.
inline Choice choice(const platform::OptionButton& yes, const platform::OptionButton& no) {
    if (yes.value()) return Choice::yes;
    if (no.value()) return Choice::no;
    return Choice::none;
}

}  // namespace stability
