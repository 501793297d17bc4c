// The main of the tests that need a real X display: what the offscreen platform cannot show, such as
// the keyboard focus falling back to a window when another one goes. Each run starts its own X
// server (Xvfb) on a display it finds free, so the tests run anywhere the offscreen ones do, side by
// side with each other, and stops it at the end.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <string>

#include "platform/qt/desktop.h"

namespace {

class XServer {
public:
    ~XServer() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }

    // Starts Xvfb and waits until it names the display it listens on; empty when it cannot start.
    std::string start() {
        int fds[2];
        if (::pipe(fds) != 0) return {};
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            // The server goes with the tests however they end: left behind, it would keep their
            // output open and the run waiting for it.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent) ::_exit(1);
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1000x24", "-nolisten",
                     "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        char c;
        while (pid_ > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) return ":" + number;
        // It gave up before it named a display: reaped, so that another may be started.
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return {};
    }

private:
    pid_t pid_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    XServer server;
    if (!GTEST_FLAG_GET(list_tests)) {
        // Servers started side by side may both take the same free display, and the later one then
        // stops: it is started again, and takes the next.
        std::string display;
        for (int attempt = 0; attempt < 5 && display.empty(); ++attempt) display = server.start();
        if (display.empty()) {
            std::fprintf(stderr, "could not start Xvfb (scripts/setup installs it)\n");
            return 1;
        }
        qputenv("DISPLAY", QByteArray::fromStdString(display));
    }
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM", "xcb");
    platform::qt::prepareSession();
    QApplication app(argc, argv);
    QString error;
    if (!platform::qt::setUpDesktop(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return RUN_ALL_TESTS();
}
