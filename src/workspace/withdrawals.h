#pragma once

namespace app {

// What a change on one screen leaves stale on the screens that show results, withdrawn by one call
// each, so that every screen withdraws the same things in the same order. The dimensions and section
// screens are created on first use, as their own withdrawals would create them.
class Withdrawals {
public:
    virtual ~Withdrawals() = default;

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
    // The main window offers the commands the results allow now, not only when the step ends.
    virtual void followResults() = 0;
};

}  // namespace app
