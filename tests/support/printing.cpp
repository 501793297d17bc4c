/*
 * Starts a print through the application's menu and answers its modal dialog with a queued action.
 */
#include "support/printing.h"

#include "app/form15.h"
#include "app/mdi_form1.h"
#include "platform/input.h"

namespace printtest {

using platform::input::click;

void printEverything(dimensionstest::Screen& s) {
    // The action is queued before the menu runs, since the dialog opens while Men_FPrn is handled.
    // Each box is clicked only when unchecked, because a click on a checked box would clear it.
    s.ui.modalActions.push_back([](platform::Form& f) {
        auto& d = static_cast<app::Form15&>(f);
        click(d.opt5);
        if (d.chk3.value() == 0) click(d.chk3);
        if (d.chk_P.value() == 0) click(d.chk_P);
        platform::input::retype(d.txt_P, "1");
        click(d.cmd1);
    });
    platform::input::menu(s.app.mdi().Men_F);
    platform::input::menu(s.app.mdi().Men_FPrn);
}

}  // namespace printtest
