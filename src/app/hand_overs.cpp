// The steps forward that leave one screen for the next, or for the drawing: the screens take them
// through their workspace, so that no screen reaches into a later one.
#include "app/application.h"
#include "app/page_windows.h"
#include "conditions/form3.h"
#include "section/form7.h"
#include "stability/form4.h"

namespace app {

void Application::handOverToDimensions() {
    auto& form4 = form<stability::Form4>();
    const auto& form3 = form<conditions::Form3>();
    form4.takeOverFromConditions(form3.opt1.value(), form3.opt2.value());
}

void Application::handOverToSection() { form<section::Form7>().takeOverFromDimensions(); }

void Application::openDrawing() { app::openDrawing(*this); }

}  // namespace app
