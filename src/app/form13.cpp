/*
 * Sets up the About box as a fixed, non-child dialog with the program icon drawn into it. OK
 * unloads it, so the next showing creates it again.
 */
#include "app/form13.h"

#include "app/application.h"
#include "app/program_icon.h"

namespace app {

Form13::Form13(Application& app) : platform::Form(app, "Form13", 6255, 1845), app_(app) {
    setCaption("クレタム");
    setMdiChild(false);
    setBorder(platform::FormBorder::fixedDialog);
    setMinMaxButtons(false, false);
    Label1.setFontSize(12);
    Label2.setFontSize(9.75);
    Label2.setAlignment(platform::Alignment::center);
    drawProgramIcon(Image1);
}

void Form13::cmd1_Click() { app_.unloadForm(*this); }

}  // namespace app
