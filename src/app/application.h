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

namespace app {

class MDIForm1;

// Owns the shared records and every form; forms find each other and the records through it.
class Application : public platform::Runtime {
public:
    // Without a printer of its own the application prints into memory, on A4 portrait sheets.
    explicit Application(platform::Ui& ui);
    Application(platform::Ui& ui, platform::Printer& printer);
    ~Application() override;

    // The form of this class, created (and loaded) on first use.
    template <class F>
    F& form() {
        if (F* f = loaded<F>()) return *f;
        return static_cast<F&>(adopt(typeid(F), std::make_unique<F>(*this)));
    }
    MDIForm1& mdi();
    // The main window offers the commands the results allow now, not only when the step ends.
    void followResults();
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
    // Between two steps of the engineer's, the main window offers the commands the results allow.
    void stepEnded() override;

private:
    platform::RecordingPrinter ownPrinter_;
    platform::Printer& printer_;
};

}  // namespace app
