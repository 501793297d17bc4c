#pragma once

#include <memory>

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
    explicit Application(platform::Ui& ui);
    ~Application() override;

    // The form of this class, created (and loaded) on first use.
    template <class F>
    F& form() {
        if (F* f = loaded<F>()) return *f;
        return static_cast<F&>(adopt(typeid(F), std::make_unique<F>(*this)));
    }
    MDIForm1& mdi();

    bool stabilityCheckDone() const { return stability.slidingSafety != 0; }

    AppState state;
    conditions::DesignConditions design;
    stability::WallGeometry geometry;
    stability::StabilityResults stability;
    section::SectionDesign section;
};

}  // namespace app
