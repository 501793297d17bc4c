#include "stability/key_dialog.h"

#include "platform/ui.h"

namespace stability {

void setKeyDialogDesignTime(platform::Form& dialog, platform::Label& title,
                            std::initializer_list<platform::Label*> guides,
                            std::initializer_list<platform::TextBox*> boxes, platform::CheckBox& cohesion,
                            std::initializer_list<platform::Line*> outline) {
    dialog.setCaption(platform::kApplicationTitle);
    dialog.setMdiChild(false);
    dialog.setBorder(platform::FormBorder::fixedDialog);
    dialog.setMinMaxButtons(false, false);
    title.setForeColor({0, 128, 0});
    for (platform::Label* guide : guides) guide->setAlignment(platform::Alignment::center);
    for (platform::TextBox* box : boxes) box->setImeMode(platform::ImeMode::off);
    cohesion.setForeColor({128, 0, 0});
    for (platform::Line* line : outline) line->setBorderWidth(2);
}

}  // namespace stability
