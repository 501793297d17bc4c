#pragma once

// What a change on one screen leaves stale on the screens that show results, withdrawn by one call
// each, so that every screen withdraws the same things in the same order. The dimensions and section
// screens are created on first use, as their own withdrawals would create them.

namespace app {

class Application;

// An input of the stability check and of the section design changed: the stability verdicts and the
// finished check go, and the section design with them.
void withdrawStabilityAndSection(Application& app);

// As above, and the save, preview and print buttons with them: every result is stale.
void withdrawEveryResult(Application& app);

// Only the section design is stale: it goes, and the section screen leaves view.
void withdrawSection(Application& app);

// KA was withdrawn on the design conditions: the section screen's KA mode goes with it.
void withdrawSectionKaMode(Application& app);

// The dimensions and section screens leave view (created hidden when not there yet), so that the
// design conditions are the screen in front.
void hideDimensionsAndSection(Application& app);

}  // namespace app
