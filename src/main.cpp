#include <QApplication>
#include <QMessageBox>

#include "app/application.h"
#include "platform/qt/desktop.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_ui.h"
#include "platform/ui.h"

int main(int argc, char** argv) {
    platform::qt::prepareSession();
    QApplication qapp(argc, argv);
    QString error;
    if (!platform::qt::setUpDesktop(&error)) {
        QMessageBox::critical(nullptr, QString::fromUtf8(platform::kApplicationTitle), error);
        return 1;
    }

    platform::qt::QtHost host;  // outlives the application, which unloads its forms when it goes
    platform::qt::QtUi ui{host};
    platform::qt::QtPrinter printer;
    app::Application app(ui, printer);
    app.setHost(&host);
    app.mdi();  // its load shows the main window
    return QApplication::exec();
}
