#include "app/reference_window.h"

#include "app/application.h"
#include "app/mdi_form1.h"

namespace app {

ReferenceWindow::ReferenceWindow(Application& app, std::string name, int clientWidth, int clientHeight,
                                 platform::Rect closeButton)
    : platform::Form(app, std::move(name), clientWidth, clientHeight),
      cmd1(*this, "cmd1", closeButton, "閉じる"),
      app_(app) {
    setControlBox(false);
    setBorder(platform::FormBorder::none);
}

void ReferenceWindow::cmd1_Click() {
    MDIForm1& mdi = app_.mdi();
    // The screen comes back before the window goes, so the window system never picks another for it.
    app_.returnTo(app_.placeUnderReference);
    app_.unloadForm(*this);
    mdi.Men_F.setEnabled(true);
    mdi.Men_S.setEnabled(true);
    mdi.Toolbar1.setVisible(true);
}

void ReferenceWindow::Form_QueryUnload(int& cancel, int unloadMode) {
    if (unloadMode == 0) cancel = 1;
}

}  // namespace app
