#include <QApplication>
#include <QMessageBox>

#include "app/application.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_ui.h"
#include "platform/ui.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QString error;
    if (!platform::qt::registerFonts(&error)) {
        QMessageBox::critical(nullptr, QString::fromUtf8(platform::kApplicationTitle), error);
        return 1;
    }
    QApplication::setFont(platform::qt::mapFont("ＭＳ ゴシック", 9));

    platform::qt::QtUi ui;
    platform::qt::QtHost host;  // outlives the application, which unloads its forms when it goes
    app::Application app(ui);
    app.setHost(&host);
    app.mdi();  // its load shows the main window
    return QApplication::exec();
}
