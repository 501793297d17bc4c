#pragma once

#include <initializer_list>

#include "calc/stability_engine.h"
#include "platform/controls.h"

namespace stability {

// A pair of option buttons read as a choice: yes, no, or none while neither is on.
inline Choice choice(const platform::OptionButton& yes, const platform::OptionButton& no) {
    if (yes.value()) return Choice::yes;
    if (no.value()) return Choice::no;
    return Choice::none;
}

// The effective-width choice of a check-method dialog, its caption and its two options, is
// offered only on ground with cohesion; where it is not offered nothing stays chosen.
inline void offerEffectiveWidth(platform::Label& caption, platform::OptionButton& deduction,
                                platform::OptionButton& noDeduction, bool offered) {
    if (!offered) {
        deduction.setValue(false);
        noDeduction.setValue(false);
    }
    for (platform::Control* c : std::initializer_list<platform::Control*>{&caption, &deduction, &noDeduction})
        c->setEnabled(offered);
}

}  // namespace stability
