/*
 * The road-earthwork shear-key dialog, built on the same key-dialog helpers as Form19, with the
 * tab order starting in the height box. 計算 runs keyDialogCalculate on its boxes, Cancel hides, and
 * a box click calls keyBoxClicked.
 */
#include "stability/form26.h"

#include "stability/key_dialog.h"
#include "workspace/workspace.h"

namespace stability {

Form26::Form26(app::Workspace& app) : platform::Form(app, "Form26", 5160, 5985), app_(app) {
    setKeyDialogDesignTime(
        *this, Label1, {&lbl1, &lbl2, &lbl3, &lbl4, &lbl5}, {&txt1, &txt2, &txt3}, chk1,
        {&linSlabToe, &linSlabHeel, &linBottomToe, &linBottomHeel, &linKeyFront, &linKeyBottom, &linKeyBack});
    // The focus starts in the height box.
    platform::setTabOrder({&txt1, &txt3, &txt2, &cmd1, &cmd2, &chk1});
}

void Form26::cmd1_Click() { keyDialogCalculate(app_, *this, keyBoxesOf(*this)); }
void Form26::cmd2_Click() { hide(); }
void Form26::txt1_Click() { keyBoxClicked(app_); }
void Form26::txt2_Click() { keyBoxClicked(app_); }
void Form26::txt3_Click() { keyBoxClicked(app_); }

}  // namespace stability
