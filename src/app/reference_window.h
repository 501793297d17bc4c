#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler.h"

namespace app {

class Application;

// The reference-table windows: no frame close box; their "閉じる" gives the menus and the toolbar back.
class ReferenceWindow : public platform::Form {
public:
    ReferenceWindow(Application& app, std::string name, int clientWidth, int clientHeight,
                    platform::Rect closeButton);

    platform::CommandButton cmd1;

    HANDLER(cmd1, Click);
    // A person's closing of the window itself (unload mode 0, e.g. Ctrl+F4 in the MDI area) is
    // refused: only the button restores the menus and the toolbar that the window took away.
    void Form_QueryUnload(int& cancel, int unloadMode) override;

protected:
    Application& app_;
};

}  // namespace app
