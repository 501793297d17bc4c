/*
 * A shear-key dialog built on the shared key-dialog helpers, with Cancel first in the tab order.
 * 計算 runs keyDialogCalculate on its three boxes, Cancel only hides it, and a click in any box
 * calls keyBoxClicked.
 */
#include "stability/form19.h"

#include "stability/key_dialog.h"
#include "workspace/workspace.h"

namespace stability {

Form19::Form19(app::Workspace& app) : platform::Form(app, "Form19", 5160, 5985), app_(app) {
    setKeyDialogDesignTime(
        *this, Label1, {&lbl1, &lbl2, &lbl3, &lbl4, &lbl5}, {&txt1, &txt2, &txt3}, chk1,
        {&linSlabToe, &linSlabHeel, &linBottomToe, &linBottomHeel, &linKeyFront, &linKeyBottom, &linKeyBack});
    setCentredOnScreen(true);
    // The focus starts on "キャンセル".
    platform::setTabOrder({&cmd2, &cmd1, &txt3, &txt2, &txt1, &chk1});
}

void Form19::cmd1_Click() { keyDialogCalculate(app_, *this, keyBoxesOf(*this)); }
void Form19::cmd2_Click() { hide(); }
void Form19::txt1_Click() { keyBoxClicked(app_); }
void Form19::txt2_Click() { keyBoxClicked(app_); }
void Form19::txt3_Click() { keyBoxClicked(app_); }

}  // namespace stability
