#pragma once

#include <initializer_list>
#include <optional>
#include <type_traits>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/input_check.h"
#include "records/choices.h"
#include "stability/form19.h"
#include "stability/form26.h"

namespace app {
class Workspace;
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

// The checks of "計算" in their order: the three boxes filled with numbers, none negative, a key of
// some height some width, and the key under the base of width `baseWidth` (B of the wall): its
// position before the heel end and its width no further. The first input refused, with nothing
// touched.
std::optional<platform::Refusal> keyDialogRefusal(const KeyBoxes& boxes, float baseWidth);
// "計算": the checks; then the sliding verdicts judged without the new key go and the dialog
// closes. Nothing is computed: the next stability check reads the boxes.
void keyDialogCalculate(app::Workspace& app, platform::Form& dialog, const KeyBoxes& boxes);
// The key dialog of the design standard: Form19 for residential land, Form26 for road earthwork.
// `use` is called with the dialog's type (as std::type_identity) and decides whether to load it;
// without a standard it is not called.
template <class Use>
void withKeyDialog(std::optional<conditions::DesignStandard> standard, Use&& use) {
    if (standard == conditions::DesignStandard::residentialLand) {
        use(std::type_identity<Form19>{});
    } else if (standard == conditions::DesignStandard::roadEarthwork) {
        use(std::type_identity<Form26>{});
    }
}

// The boxes of a key dialog, in the order "計算" checks them.
template <class Dialog>
KeyBoxes keyBoxesOf(Dialog& dialog) {
    return {dialog.txt1, dialog.txt2, dialog.txt3};
}

// A click into a box: what the key decides is emptied on the dimensions and section screens, and
// the section calculation undone with row G.
void keyBoxClicked(app::Workspace& app);

}  // namespace stability
