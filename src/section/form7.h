#pragma once

#include "platform/form.h"

namespace app {
class Application;
}

namespace section {

// The section screen.
class Form7 : public platform::Form {
public:
    explicit Form7(app::Application& app);
    void Form_Load() override;

private:
    app::Application& app_;
};

}  // namespace section
