/*
 * A fixed note dialog that is only ever hidden. Its button hides it, and an unload request of mode
 * 0 is cancelled and replaced by a hide; other modes unload as usual.
 */
#include "stability/form23.h"

#include "workspace/workspace.h"

namespace stability {

Form23::Form23(app::Workspace& app) : platform::Form(app, "Form23", 5055, 2295) {
    setCaption("クレタム");
    setMdiChild(false);
    setBorder(platform::FormBorder::fixedDialog);
    setMinMaxButtons(false, false);
    Label1.setForeColor({0, 128, 0});
    Label5.setForeColor({128, 64, 0});
}

void Form23::cmd1_Click() { hide(); }

void Form23::Form_QueryUnload(int& cancel, int unloadMode) {
    if (unloadMode != 0) return;
    cancel = 1;
    hide();
}

}  // namespace stability
