// The main of the Qt-layer tests: an application object on the offscreen platform (unless another
// platform is asked for) set up as the program sets it up.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "platform/qt/desktop.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::qt::prepareSession();
    QApplication app(argc, argv);
    QString error;
    if (!platform::qt::setUpDesktop(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return RUN_ALL_TESTS();
}
