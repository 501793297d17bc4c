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
#include "platform/scripted_ui.h"

namespace conditionstest {

struct Screen {
    Screen();

    conditions::Form25& dialog() { return app.form<conditions::Form25>(); }
    conditions::DesignConditions& design() { return app.design; }

    // Types a value over what a box holds (an empty one: selects all and deletes).
    static void retype(platform::TextBox& box, std::string_view text);

    // The seismic case as the case button "地震時" leaves it: opt4 set, the short-term ft box shown and
    // the dialog's button enabled.
    void seismicCase();
    // The normal case: opt4 off, opt3 on.
    void normalCase();

    // Opens the seismic dialog with its button; `inDialog` acts in it (choose, type, press OK or Cancel).
    void openSeismicDialog(const std::function<void(conditions::Form25&)>& inDialog);
    // Seismic dialog: a load method, Kh (or Kho), Kv and, for the road standard, a zone; then OK.
    void seismicCoefficients(platform::OptionButton conditions::Form25::*method, std::string_view kh,
                             std::string_view kv = "0",
                             platform::OptionButton conditions::Form25::*zone = nullptr);

    // The messages shown since the last call, as their texts.
    std::vector<std::string> takeMessages();

    platform::ScriptedUi ui;
    app::Application app{ui};
    conditions::Form3& form3;
};

}  // namespace conditionstest
