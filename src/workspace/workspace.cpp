#include "workspace/workspace.h"

namespace app {

namespace {

// A failing check beeps on paper as it does in the preview.
void beepOnPaper(Workspace& workspace) {
    workspace.printer().setBeepSink([&workspace] { workspace.ui().beep(); });
}

}  // namespace

// Not delegating: the own printer must exist before the reference to it is bound.
Workspace::Workspace(platform::Ui& ui) : platform::Runtime(ui), printer_(ownPrinter_) { beepOnPaper(*this); }

Workspace::Workspace(platform::Ui& ui, platform::Printer& printer)
    : platform::Runtime(ui), printer_(printer) {
    beepOnPaper(*this);
}

Workspace::~Workspace() = default;

}  // namespace app
