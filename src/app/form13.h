#pragma once

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler.h"

namespace app {

class Application;

// The About box: created each time it is shown, unloaded by its button.
class Form13 : public platform::Form {
public:
    explicit Form13(Application& app);

    platform::Canvas Image1{*this, "Image1", {240, 180, 555, 555}};
    platform::Label Label1{*this, "Label1", {1020, 285, 5000, 330}, "クレタム Version 2.00"};
    platform::Label Label2{
        *this, "Label2", {120, 915, 6015, 270}, "計算結果は設計者が確認のうえ使用してください。"};
    platform::CommandButton cmd1{*this, "cmd1", {2520, 1350, 1215, 375}, "ＯＫ"};

    HANDLER(cmd1, Click);

private:
    Application& app_;
};

}  // namespace app
