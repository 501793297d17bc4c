#include "support/conditions_screen.h"

#include "app/mdi_form1.h"

namespace conditionstest {
namespace {

conditions::Form3& newProject(app::Application& app) {
    app.mdi().FileNew();
    return app.form<conditions::Form3>();
}

}  // namespace

Screen::Screen() : form3(newProject(app)) {}

void Screen::retype(platform::TextBox& box, std::string_view text) {
    platform::input::retype(box, text);
    if (text.empty()) {
        box.selectAll();
        platform::input::deleteKey(box);
    }
}

void Screen::seismicCase() {
    platform::input::click(form3.opt4);
    form3.Label11.setVisible(true);
    form3.Label12.setVisible(true);
    form3.Text13.setVisible(true);
    form3.cmd4.setEnabled(true);
    form3.cmd7.setEnabled(true);
}

void Screen::normalCase() { platform::input::click(form3.opt3); }

void Screen::openSeismicDialog(const std::function<void(conditions::Form25&)>& inDialog) {
    ui.modalActions.push_back(
        [inDialog](platform::Form& f) { inDialog(static_cast<conditions::Form25&>(f)); });
    platform::input::click(form3.cmd4);
}

void Screen::seismicCoefficients(platform::OptionButton conditions::Form25::*method, std::string_view kh,
                                 std::string_view kv, platform::OptionButton conditions::Form25::*zone) {
    openSeismicDialog([=](conditions::Form25& d) {
        platform::input::click(d.*method);
        if (zone) platform::input::click(d.*zone);
        platform::input::retype(d.Text1, kh);
        platform::input::retype(d.Text2, kv);
        platform::input::click(d.cmd1);
    });
}

std::vector<std::string> Screen::takeMessages() {
    std::vector<std::string> out;
    for (const auto& m : ui.messages()) out.push_back(m.text);
    ui.clearLog();
    return out;
}

}  // namespace conditionstest
