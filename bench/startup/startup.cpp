// Start-up of programs compared with a reference: how long each takes from its start until its
// first top-level window is mapped on the X display (and how much processor time its main thread
// used by then), and its peak memory once it is up. Each program is started many times, all in
// turns so that a change in the machine's load falls on each alike; the medians and their ratios
// to the reference's are printed.
//   kuretamu_startup [-n RUNS] REFERENCE PROGRAM...   (on an X display, e.g. under xvfb-run)
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double mappedMs = 0;
    double cpuMs = 0;  // processor time of the main thread until then: what a busy machine distorts least
    long peakKb = 0;
};

double cpuMs(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = 0;
    schedstat >> ns;
    return ns / 1e6;
}

long peakMemoryKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

// Starts the program and waits for the map of a window that is no override-redirect window (no
// menu or tool tip); then lets it paint and settle before its peak memory is read.
bool measure(Display* display, const char* program, Run& out) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // What the programs print is not measured.
        if (FILE* devnull = std::fopen("/dev/null", "w")) {
            dup2(fileno(devnull), STDOUT_FILENO);
            dup2(fileno(devnull), STDERR_FILENO);
        }
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    bool mapped = false;
    while (!mapped) {
        if (Clock::now() - start > std::chrono::seconds(20)) break;
        if (XPending(display) == 0) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) return false;  // it ended before showing
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            continue;
        }
        XEvent e;
        XNextEvent(display, &e);
        if (e.type == MapNotify && !e.xmap.override_redirect) mapped = true;
    }
    out.mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    out.cpuMs = cpuMs(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    out.peakKb = peakMemoryKb(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XSelectInput(display, root, NoEventMask);
    return mapped;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 30;
    int arg = 1;
    if (argc > 2 && std::string(argv[1]) == "-n") {
        runs = std::atoi(argv[2]);
        arg = 3;
    }
    if (argc - arg < 2 || runs < 1) {
        std::fprintf(stderr, "usage: kuretamu_startup [-n RUNS] REFERENCE PROGRAM...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "kuretamu_startup: no X display (start it under xvfb-run)\n");
        return 1;
    }
    const std::vector<const char*> programs(argv + arg, argv + argc);
    const std::size_t count = programs.size();
    std::vector<std::vector<double>> ms(count), cpu(count), kb(count);
    for (int i = 0; i < runs; ++i) {
        for (std::size_t p = 0; p < count; ++p) {
            Run r;
            if (!measure(display, programs[p], r)) {
                std::fprintf(stderr, "kuretamu_startup: %s showed no window\n", programs[p]);
                return 1;
            }
            ms[p].push_back(r.mappedMs);
            cpu[p].push_back(r.cpuMs);
            kb[p].push_back(static_cast<double>(r.peakKb));
        }
    }
    XCloseDisplay(display);
    std::printf("%d starts each (medians)\n", runs);
    for (std::size_t p = 0; p < count; ++p)
        std::printf("  %-40s mapped after %6.1f ms (%6.1f ms of processor time), peak memory %7.0f kB\n",
                    programs[p], median(ms[p]), median(cpu[p]), median(kb[p]));
    for (std::size_t p = 1; p < count; ++p)
        std::printf("  ratio of %s: mapped %.2f (processor time %.2f), peak memory %.2f\n", programs[p],
                    median(ms[p]) / median(ms[0]), median(cpu[p]) / median(cpu[0]),
                    median(kb[p]) / median(kb[0]));
    return 0;
}
