/*
 * Checks the boxes in the order given and stops at the first negative one. It shows the message,
 * moves the focus there and puts the caret at 0.
 */
#include "platform/sign_check.h"

#include <string>

#include "platform/calc_error.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/number_text.h"
#include "platform/runtime.h"
#include "platform/ui.h"

namespace platform {
namespace {

bool negative(const TextBox& box) {
    try {
        return readNumber(box.text()) < 0;
    } catch (const CalcError&) {
        return false;
    }
}

}  // namespace

bool refuseNegative(std::initializer_list<TextBox*> boxes) {
    for (TextBox* box : boxes) {
        if (!negative(*box)) continue;
        box->form().runtime().ui().messageBox("0以上の数値を入力してください。",
                                              msg::kOkOnly | msg::kDefaultButton2,
                                              std::string("エラーメッセージ"));
        box->setFocus();
        box->setSelStart(0);
        return false;
    }
    return true;
}

}  // namespace platform
