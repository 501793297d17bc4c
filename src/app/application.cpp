/*
 * Answers the workspace's questions about the design choices from the conditions and dimensions
 * screens, and only when those screens are already loaded, so a query never creates one. A missing
 * screen gives no value, or default wall options. After each step, the File commands follow the
 * results only if the main window exists.
 */
#include "app/application.h"

#include "app/mdi_form1.h"
#include "conditions/form25.h"
#include "conditions/form3.h"
#include "stability/form4.h"

namespace app {

Application::Application(platform::Ui& ui) : Workspace(ui) {}

Application::Application(platform::Ui& ui, platform::Printer& printer) : Workspace(ui, printer) {}

Application::~Application() = default;

// Unlike stepEnded, this creates and loads the main window on its first call.
MDIForm1& Application::mdi() { return form<MDIForm1>(); }

void Application::stepEnded() {
    if (auto* main = loaded<MDIForm1>()) main->followResults();
}

void Application::followResults() { mdi().followResults(); }

std::optional<conditions::DesignStandard> Application::designStandard() const {
    const auto* form3 = loaded<conditions::Form3>();
    return form3 ? form3->designStandard() : std::nullopt;
}

std::optional<conditions::CalculationCase> Application::calculationCase() const {
    const auto* form3 = loaded<conditions::Form3>();
    return form3 ? form3->calculationCase() : std::nullopt;
}

std::optional<conditions::SeismicLoadMethod> Application::seismicLoadMethod() const {
    const auto* form25 = loaded<conditions::Form25>();
    return form25 ? form25->loadMethod() : std::nullopt;
}

std::optional<conditions::KaMode> Application::kaMode() const {
    const auto* form3 = loaded<conditions::Form3>();
    return form3 ? form3->kaMode() : std::nullopt;
}

stability::WallOptions Application::wallOptions() const {
    const auto* form4 = loaded<stability::Form4>();
    return form4 ? form4->wallOptions() : stability::WallOptions{};
}

}  // namespace app
