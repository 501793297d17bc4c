#include "section/form7.h"

#include "app/application.h"

namespace section {

Form7::Form7(app::Application& app) : platform::Form(app, "Form7", 10920, 6945), app_(app) {}

void Form7::Form_Load() { app_.state.currentScreen = app::kSectionScreen; }

}  // namespace section
