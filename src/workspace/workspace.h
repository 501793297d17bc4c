#pragma once

#include <memory>

#include "platform/printer.h"
#include "platform/recording_printer.h"
#include "platform/runtime.h"
#include "records/app_state.h"
#include "records/design_conditions.h"
#include "records/section_design.h"
#include "records/stability_results.h"
#include "records/wall_geometry.h"
#include "workspace/hand_overs.h"
#include "workspace/screen_choices.h"
#include "workspace/withdrawals.h"

namespace app {

// What the screens stand on: the shared records and the forms, which find each other through it, and
// what only the application above the screens can do. A screen reaches a later screen only through
// its withdrawals and hand-overs, and asks here, not the screen that holds them, for the choices of
// an earlier screen; app::Application provides them.
class Workspace : public platform::Runtime, public ScreenChoices, public Withdrawals, public HandOvers {
public:
    ~Workspace() override;

    // The form of this class, created (and loaded) on first use.
    template <class F>
    F& form() {
        if (F* f = loaded<F>()) return *f;
        return static_cast<F&>(adopt(typeid(F), std::make_unique<F>(*this)));
    }
    // The printer service: the page size of the preview and the print job.
    platform::Printer& printer() { return printer_; }

    bool stabilityCheckDone() const { return stability.checkDone; }

    // Where the engineer was when the preview or the drawing opened over the screens; closing it
    // returns there.
    platform::Runtime::Place placeUnderPages;
    // Where the engineer was when a reference window opened; closing it returns there.
    platform::Runtime::Place placeUnderReference;

    AppState state;
    conditions::DesignConditions design;
    stability::WallGeometry geometry;
    stability::StabilityResults stability;
    section::SectionDesign section;

protected:
    // Without a printer of its own the workspace prints into memory, on A4 portrait sheets.
    explicit Workspace(platform::Ui& ui);
    Workspace(platform::Ui& ui, platform::Printer& printer);

private:
    platform::RecordingPrinter ownPrinter_;
    platform::Printer& printer_;
};

}  // namespace app
