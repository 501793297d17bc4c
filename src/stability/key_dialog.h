#pragma once

#include <initializer_list>
#include <optional>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/input_check.h"

namespace app {
class Application;
}

namespace stability {

// The design-time state both shear-key dialogs share: a fixed dialog titled with the program's
// name, the green title, centred guide values, numeric boxes without input method, the dark red
// cohesion box, and the slab and key outline drawn thick.
void setKeyDialogDesignTime(platform::Form& dialog, platform::Label& title,
                            std::initializer_list<platform::Label*> guides,
                            std::initializer_list<platform::TextBox*> boxes, platform::CheckBox& cohesion,
                            std::initializer_list<platform::Line*> outline);

// What both key dialogs do alike; each dialog's handlers call these with its own controls.
struct KeyBoxes {
    platform::TextBox& height;
    platform::TextBox& position;
    platform::TextBox& width;
};

// The checks of "計算" in their order: the three boxes filled with numbers, none negative, and a key
// of some height some width. The first input refused, with nothing touched.
std::optional<platform::Refusal> keyDialogRefusal(const KeyBoxes& boxes);
// "計算": the checks; then the sliding verdicts judged without the new key go and the dialog
// closes. Nothing is computed: the next stability check reads the boxes.
void keyDialogCalculate(app::Application& app, platform::Form& dialog, const KeyBoxes& boxes);
// A click into a box: what the key decides is emptied on the dimensions and section screens, and
// the section calculation undone with row G.
void keyBoxClicked(app::Application& app);

}  // namespace stability
