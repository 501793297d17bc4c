/*
 * Helpers that text box key and mouse handlers call, each acting only on the controls passed in.
 */
#include "platform/text_behaviour.h"

#include "platform/controls.h"
#include "platform/input.h"

namespace platform {

void selectAllText(TextBox& box) { box.selectAll(); }

void doubleClickCaret(TextBox& box, int position) {
    box.setSelStart(position);
    box.setSelLength(box.length());
}

bool enterMovesTo(int& keyAscii, Control& next) {
    if (keyAscii != input::kEnter) return false;
    // Zeroing keyAscii through the reference keeps Enter from reaching the box.
    keyAscii = 0;
    next.setFocus();
    if (next.kind() == ControlKind::textBox) selectAllText(static_cast<TextBox&>(next));
    return true;
}

}  // namespace platform
