/*
 * Shows a check-method error text in an OK-only message box titled as an error message.
 */
#include "stability/check_method.h"

#include "app/application.h"

namespace stability {

void checkMethodError(app::Application& app, const std::string& text) {
    app.ui().messageBox(text, platform::msg::kOkOnly | platform::msg::kDefaultButton2,
                        std::string("エラーメッセージ"));
}

}  // namespace stability
