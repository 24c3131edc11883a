// Start-up of each program against a bare Qt main window with a document area
// built in the same binary, under the offscreen platform. Each sample is one
// child process (a fresh start, as a user gets it): it times itself from the
// making of the application object, through the main window built and shown
// and the first idle pass of the event loop, to quitting, and reports that
// time and its peak memory.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "frame.h"
#include "qt_backend.h"
#include "tarvik_profile.h"
#include "tarvik_win.h"
#include "velmo_profile.h"
#include "velmo_win.h"

extern char** environ;

namespace {

using clock_type = std::chrono::steady_clock;

// Closes the main window once the event loop first runs idle.
void close_main_window_when_idle() {
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("main_window") || qobject_cast<QMainWindow*>(w)) w->close();
    });
}

int run_child(const std::string& mode, int argc, char** argv) {
    const auto start = clock_type::now();
    if (mode == "bare") {
        QApplication app(argc, argv);
        QMainWindow window;
        window.setCentralWidget(new QMdiArea);
        window.show();
        close_main_window_when_idle();
        app.exec();
    } else {
        vpiqt::qt_backend backend(argc, argv);
        vpi::set_backend(&backend);
        close_main_window_when_idle();
        if (mode == "tarvik")
            common::program_goal(tarvik::profile, tarvik::task_win_eh);
        else
            common::program_goal(velmo::profile, velmo::task_win_eh);
        vpi::set_backend(nullptr);
    }
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(clock_type::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld %ld\n", static_cast<long long>(ns), usage.ru_maxrss);
    return 0;
}

struct sample {
    double seconds;
    long peak_kib;
};

std::string self_path;
std::map<std::string, std::vector<sample>> samples;

sample spawn_child(const std::string& mode) {
    int out[2];
    if (pipe(out) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string child_flag = "--child", platform = "-platform", offscreen = "offscreen";
    std::vector<char*> args = {self_path.data(), child_flag.data(), const_cast<char*>(mode.c_str()), platform.data(),
                               offscreen.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self_path.c_str(), &actions, nullptr, args.data(), environ) != 0) std::abort();
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    long long ns = 0;
    long kib = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || std::sscanf(text.c_str(), "%lld %ld", &ns, &kib) != 2)
        std::abort();
    return {static_cast<double>(ns) * 1e-9, kib};
}

void startup(benchmark::State& state, const char* mode) {
    long peak = 0;
    for (auto _ : state) {
        const sample s = spawn_child(mode);
        state.SetIterationTime(s.seconds);
        peak = std::max(peak, s.peak_kib);
        samples[mode].push_back(s);
    }
    state.counters["peak_KiB"] = static_cast<double>(peak);
}

BENCHMARK_CAPTURE(startup, bare_qt_window, "bare")->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startup, tarvik, "tarvik")->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startup, velmo, "velmo")->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

double median_seconds(std::vector<sample> v) {
    std::sort(v.begin(), v.end(), [](const sample& a, const sample& b) { return a.seconds < b.seconds; });
    return v.empty() ? 0 : v[v.size() / 2].seconds;
}

long peak_kib(const std::vector<sample>& v) {
    long peak = 0;
    for (const sample& s : v) peak = std::max(peak, s.peak_kib);
    return peak;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--child") return run_child(argv[2], argc, argv);
    self_path = "/proc/self/exe";
    char resolved[4096];
    const ssize_t n = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
    if (n > 0) self_path.assign(resolved, static_cast<std::size_t>(n));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double bare = median_seconds(samples["bare"]);
    const long bare_peak = peak_kib(samples["bare"]);
    for (const char* program : {"tarvik", "velmo"}) {
        if (samples[program].empty() || bare == 0) continue;
        std::printf("%s: start-up %.2f times the bare window (median %.1f ms vs %.1f ms), peak memory %+ld KiB\n",
                    program, median_seconds(samples[program]) / bare, median_seconds(samples[program]) * 1e3,
                    bare * 1e3, peak_kib(samples[program]) - bare_peak);
    }
    return 0;
}
