#pragma once

// The design-conditions screen of a new project, driven as an engineer drives it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "conditions/form25.h"
#include "conditions/form3.h"
#include "platform/input.h"
#include "platform/recording_printer.h"
#include "platform/scripted_ui.h"
#include "section/form7.h"
#include "stability/form4.h"

namespace conditionstest {

// Fills in every input of the screen for a residential-land wall in the normal case, computing KA
// and μ with their buttons, so that "寸法の入力 >" hands over.
void fillResidentialNormal(conditions::Form3& f);

struct Screen {
    // printer: what the program prints on; without one, the recording printer below.
    explicit Screen(platform::Printer* printer = nullptr);

    conditions::Form25& dialog() { return app.form<conditions::Form25>(); }
    stability::Form4& form4() { return app.form<stability::Form4>(); }
    section::Form7& form7() { return app.form<section::Form7>(); }
    conditions::DesignConditions& design() { return app.design; }

    // Types a value over what a box holds (an empty one: selects all and deletes).
    static void retype(platform::TextBox& box, std::string_view text);

    // The case buttons "地震時" and "常時": each withdraws KA and the stability δ, which are entered
    // again afterwards.
    void seismicCase();
    void normalCase();

    // Opens the seismic dialog with its button; `inDialog` acts in it (choose, type, press OK or Cancel).
    void openSeismicDialog(const std::function<void(conditions::Form25&)>& inDialog);
    // Seismic dialog: a load method, Kh (or Kho), Kv and, for the road standard, a zone; then OK.
    void seismicCoefficients(platform::OptionButton conditions::Form25::*method, std::string_view kh,
                             std::string_view kv = "0",
                             platform::OptionButton conditions::Form25::*zone = nullptr);

    // The messages shown since the last call, as their texts.
    std::vector<std::string> takeMessages();

    // A residential-land wall in the normal case with every input of the screen filled in, KA and μ
    // computed with their buttons: "寸法の入力 >" hands over.
    void completeResidentialNormal();

    // Results of every screen on view, as after a stability check and a section calculation: the
    // verdicts shown, the toolbar's save, preview and print offered, a section design filled in.
    void resultsOnView();
    // What the resets withdraw, each judged on its own.
    bool stabilityWithdrawn() const;  // verdicts hidden and the check undone
    bool toolbarWithdrawn();          // save, preview and print disabled
    bool sectionCleared();            // the section design emptied and its calculation undone

    platform::ScriptedUi ui;
    platform::RecordingPrinter printer;
    app::Application app;
    conditions::Form3& form3;
};

}  // namespace conditionstest
