/*
 * Makes one QGuiApplication for the benchmarks and registers the program's fonts on it.
 */
#include "bench_application.h"

#include <QGuiApplication>

#include "platform/qt/fonts.h"

namespace bench {

void ensureApplication() {
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps referring to argc and argv after it is constructed.
    static int argc = 1;
    static char name[] = "kuretamu_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    platform::qt::registerFonts(nullptr);
}

}  // namespace bench
