#pragma once

#include <memory>
#include <optional>

#include "platform/printer.h"
#include "platform/ui.h"
#include "workspace/workspace.h"

namespace app {

class MDIForm1;

// The program: the workspace of the screens with the main window over them. It owns the shared
// records and every form, and takes for the screens what reaches past one screen: the withdrawals,
// the hand-overs, and the choices the design conditions hold.
class Application : public Workspace {
public:
    // Without a printer of its own the application prints into memory, on A4 portrait sheets.
    explicit Application(platform::Ui& ui);
    Application(platform::Ui& ui, platform::Printer& printer);
    ~Application() override;

    // The form of this class, created (and loaded) on first use; the application's own windows are
    // made with the application, the screens with their workspace.
    template <class F>
    F& form() {
        if (F* f = loaded<F>()) return *f;
        return static_cast<F&>(adopt(typeid(F), std::make_unique<F>(*this)));
    }
    MDIForm1& mdi();

    std::optional<conditions::DesignStandard> designStandard() const override;
    std::optional<conditions::CalculationCase> calculationCase() const override;
    std::optional<conditions::SeismicLoadMethod> seismicLoadMethod() const override;
    std::optional<conditions::KaMode> kaMode() const override;
    stability::WallOptions wallOptions() const override;
    void followResults() override;

    void withdrawStabilityAndSection() override;
    void withdrawEveryResult() override;
    void withdrawStabilityVerdicts() override;
    void withdrawResultCommands() override;
    void withdrawSectionDesign() override;
    void withdrawSection() override;
    void withdrawSectionKeyRow() override;
    void withdrawSectionKaMode() override;
    void withdrawNormalCheckMethod() override;
    void withdrawSeismicCheckMethod() override;
    void hideDimensionsAndSection() override;

    void handOverToDimensions() override;
    void handOverToSection() override;
    void openDrawing() override;

protected:
    // Between two steps of the engineer's, the main window offers the commands the results allow.
    void stepEnded() override;
};

}  // namespace app
