#pragma once

#include <memory>
#include <optional>

#include "platform/printer.h"
#include "platform/recording_printer.h"
#include "platform/runtime.h"
#include "records/app_state.h"
#include "records/choices.h"
#include "records/design_conditions.h"
#include "records/section_design.h"
#include "records/stability_results.h"
#include "records/wall_geometry.h"
#include "workspace/wall_options.h"

namespace app {

// What the screens stand on: the shared records and the forms, which find each other through it, and
// what only the application above the screens can do. A screen reaches a later screen only through
// these calls (to withdraw its results, or to hand over to it), and asks here, not the screen that
// holds them, for the choices that select formulas; app::Application provides them.
class Workspace : public platform::Runtime {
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

    // The choices that select formulas, as the design-conditions screen and the seismic dialog hold
    // them; none while that screen or dialog is not loaded, as it is none when newly created.
    virtual std::optional<conditions::DesignStandard> designStandard() const = 0;
    virtual std::optional<conditions::CalculationCase> calculationCase() const = 0;
    virtual std::optional<conditions::SeismicLoadMethod> seismicLoadMethod() const = 0;
    // How KA was had on the design conditions, for the pages and the section screen that follow it.
    virtual std::optional<conditions::KaMode> kaMode() const = 0;
    // The wall's options on the dimensions screen, for the section calculation; none chosen while
    // that screen is not loaded.
    virtual stability::WallOptions wallOptions() const = 0;

    // The main window offers the commands the results allow now, not only when the step ends.
    virtual void followResults() = 0;

    // What a change on one screen leaves stale on the screens that show results, withdrawn by one
    // call each, so that every screen withdraws the same things in the same order. The dimensions and
    // section screens are created on first use, as their own withdrawals would create them.
    //
    // An input of the stability check and of the section design changed: the stability verdicts and
    // the finished check go, and the section design with them.
    virtual void withdrawStabilityAndSection() = 0;
    // As above, and the save, preview and print buttons with them: every result is stale.
    virtual void withdrawEveryResult() = 0;
    // The stability verdicts are hidden and the finished check cleared; the section design stays.
    virtual void withdrawStabilityVerdicts() = 0;
    // The save, preview and print buttons follow what the results now allow.
    virtual void withdrawResultCommands() = 0;
    // The section design is withdrawn; the section screen stays where it is.
    virtual void withdrawSectionDesign() = 0;
    // Only the section design is stale: it goes, and the section screen leaves view.
    virtual void withdrawSection() = 0;
    // The shear key changed: the section screen's key row goes, and the calculation with it.
    virtual void withdrawSectionKeyRow() = 0;
    // KA was withdrawn on the design conditions: the section screen's KA mode goes with it.
    virtual void withdrawSectionKaMode() = 0;
    // The check method of the case left behind is forgotten: its dialog starts afresh when that case
    // is chosen again.
    virtual void withdrawNormalCheckMethod() = 0;
    virtual void withdrawSeismicCheckMethod() = 0;
    // The dimensions and section screens leave view (created hidden when not there yet), so that the
    // design conditions are the screen in front.
    virtual void hideDimensionsAndSection() = 0;

    // "寸法の入力 >": the dimensions screen as it was left, primed from the design conditions.
    virtual void handOverToDimensions() = 0;
    // "断面計算 >": the checked wall on the section screen, prepared for the members it has.
    virtual void handOverToSection() = 0;
    // The rough reinforcement drawing in its window, for a complete, current section calculation.
    virtual void openDrawing() = 0;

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
