#include "app/application.h"

#include "app/mdi_form1.h"

namespace app {

Application::Application(platform::Ui& ui) : Application(ui, ownPrinter_) {}

Application::Application(platform::Ui& ui, platform::Printer& printer)
    : platform::Runtime(ui), printer_(printer) {
    // A failing check beeps on paper as it does in the preview.
    printer_.setBeepSink([this] { this->ui().beep(); });
}

Application::~Application() = default;

MDIForm1& Application::mdi() { return form<MDIForm1>(); }

}  // namespace app
