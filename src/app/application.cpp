#include "app/application.h"

#include "app/mdi_form1.h"

namespace app {

namespace {

// A failing check beeps on paper as it does in the preview.
void beepOnPaper(Application& app) {
    app.printer().setBeepSink([&app] { app.ui().beep(); });
}

}  // namespace

// Not delegating: the own printer must exist before the reference to it is bound.
Application::Application(platform::Ui& ui) : platform::Runtime(ui), printer_(ownPrinter_) {
    beepOnPaper(*this);
}

Application::Application(platform::Ui& ui, platform::Printer& printer)
    : platform::Runtime(ui), printer_(printer) {
    beepOnPaper(*this);
}

Application::~Application() = default;

MDIForm1& Application::mdi() { return form<MDIForm1>(); }

void Application::followResults() { mdi().followResults(); }

void Application::stepEnded() {
    if (auto* main = loaded<MDIForm1>()) main->followResults();
}

}  // namespace app
