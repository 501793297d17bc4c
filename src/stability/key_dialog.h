#pragma once

#include <initializer_list>

#include "platform/controls.h"
#include "platform/form.h"

namespace stability {

// The design-time state both shear-key dialogs share: a fixed dialog titled with the program's
// name, the green title, centred guide values, numeric boxes without input method, the dark red
// cohesion box, and the slab and key outline drawn thick.
void setKeyDialogDesignTime(platform::Form& dialog, platform::Label& title,
                            std::initializer_list<platform::Label*> guides,
                            std::initializer_list<platform::TextBox*> boxes, platform::CheckBox& cohesion,
                            std::initializer_list<platform::Line*> outline);

}  // namespace stability
