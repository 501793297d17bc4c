#include "app/application.h"

#include "app/mdi_form1.h"

namespace app {

Application::Application(platform::Ui& ui) : platform::Runtime(ui), printer_(ownPrinter_) {}

Application::Application(platform::Ui& ui, platform::Printer& printer)
    : platform::Runtime(ui), printer_(printer) {}

Application::~Application() = default;

MDIForm1& Application::mdi() { return form<MDIForm1>(); }

}  // namespace app
