// Start-up of each program against a floor: the same visible frame built the
// plainest way in Qt (menus, toolbar with its faces and tips, help line,
// "Messages" dock), in the same binary, under the offscreen platform. Each
// sample is one child process (a fresh start, as a user gets it): it times
// itself from the making of the application object, through the main window
// built and shown and the first idle pass of the event loop, to quitting, and
// reports that time and its peak memory. The summary says whether each
// program starts within 1.10 times the floor's median and 2 MiB of its peak.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "frame/frame.h"
#include "tarvik/tarvik_profile.h"
#include "tarvik/tarvik_win.h"
#include "velmo/velmo_profile.h"
#include "velmo/velmo_win.h"
#include "vpi/qt/images.h"
#include "vpi/qt/qt_backend.h"
#include "vpi/qt/qt_text.h"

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

// The floor: tarvik's frame as a plain Qt program would write it, with the
// same images and texts, and nothing of the window library.
void run_floor(int argc, char** argv) {
    QApplication app(argc, argv);
    vpiqt::register_images();
    const common::program_profile& p = tarvik::profile;
    QMainWindow window;
    window.setWindowTitle(vpiqt::to_qt(p.main_window_title));
    window.setWindowIcon(vpiqt::main_icon());
    auto* area = new QMdiArea;
    window.setCentralWidget(area);

    for (const vpi::menu_item& item : common::main_menu(p).items) window.menuBar()->addAction(vpiqt::to_qt(item.text));
    QMenu* windows = window.menuBar()->addMenu(QStringLiteral("&Window"));
    windows->addAction(QStringLiteral("&Tile"), area, &QMdiArea::tileSubWindows);
    windows->addAction(QStringLiteral("&Cascade"), area, &QMdiArea::cascadeSubWindows);
    windows->addAction(QStringLiteral("&Arrange Icons"));

    QPalette grey;
    grey.setColor(QPalette::Window, QColor::fromRgb(static_cast<QRgb>(common::bar_colour)));
    grey.setColor(QPalette::Button, QColor::fromRgb(static_cast<QRgb>(common::bar_colour)));

    QToolBar* bar = window.addToolBar(QStringLiteral("toolbar"));
    bar->setMovable(false);
    bar->setPalette(grey);
    bar->setAutoFillBackground(true);
    bar->setIconSize(vpiqt::face_size);
    for (const vpi::toolbar_entry& entry : common::project_toolbar_entries()) {
        const auto* b = std::get_if<vpi::tb_button>(&entry);
        if (!b) {
            bar->addSeparator();
            continue;
        }
        // "tip;help-line text"
        const QStringList texts = vpiqt::to_qt(b->text).split(QLatin1Char(';'));
        QAction* action = bar->addAction(QIcon(vpiqt::bitmap(b->released)), texts.value(0));
        action->setToolTip(texts.value(0));
        action->setStatusTip(texts.value(1));
    }

    QStatusBar* help_line = window.statusBar();
    help_line->setFont(QFont(QStringLiteral("Arial"), common::help_line_points));
    help_line->setSizeGripEnabled(false);
    help_line->setPalette(grey);
    help_line->setAutoFillBackground(true);

    auto* messages = new QDockWidget(QStringLiteral("Messages"));
    auto* pane = new QPlainTextEdit;
    pane->setReadOnly(true);
    messages->setFeatures(QDockWidget::NoDockWidgetFeatures);
    messages->setWidget(pane);
    window.addDockWidget(Qt::BottomDockWidgetArea, messages);
    window.resizeDocks({messages}, {pane->fontMetrics().height() * 8}, Qt::Vertical);

    const QRect screen = window.screen()->availableGeometry();
    window.resize(screen.width() * 3 / 4, screen.height() * 3 / 4);
    window.show();
    close_main_window_when_idle();
    app.exec();
}

int run_child(const std::string& mode, int argc, char** argv) {
    const auto start = clock_type::now();
    if (mode == "floor") {
        run_floor(argc, argv);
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
    std::vector<char*> args = {self_path.data(), child_flag.data(), const_cast<char*>(mode.c_str()),
                               platform.data(),  offscreen.data(),  nullptr};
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

    // Repetitions interleaved unless the command line says otherwise.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args{argv[0], interleave.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    // One start a repetition, the repetitions of the three interleaved, so
    // that a busy spell of the machine falls on all of them alike.
    for (const auto& [name, mode] : {std::pair{"startup/plain_qt_frame", "floor"},
                                     std::pair{"startup/tarvik", "tarvik"}, std::pair{"startup/velmo", "velmo"}})
        benchmark::RegisterBenchmark(name, startup, mode)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(60)
            ->ReportAggregatesOnly()
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Start-up within this many times the floor's median, peak memory within
    // this much of the floor's peak.
    constexpr double time_bound = 1.10;
    constexpr long peak_bound_kib = 2048;
    const double floor = median_seconds(samples["floor"]);
    const long floor_peak = peak_kib(samples["floor"]);
    if (floor == 0) return 0;
    std::printf("\nfloor (plain Qt frame): median %.1f ms, peak %ld KiB\n", floor * 1e3, floor_peak);
    bool all_within = true;
    for (const char* program : {"tarvik", "velmo"}) {
        if (samples[program].empty()) continue;
        const double median = median_seconds(samples[program]);
        const long extra = peak_kib(samples[program]) - floor_peak;
        const bool within = median <= time_bound * floor && extra <= peak_bound_kib;
        all_within = all_within && within;
        std::printf("%-6s: median %.1f ms, %.2fx the floor (bound %.2fx), peak %+ld KiB (bound +%ld KiB): %s\n",
                    program, median * 1e3, median / floor, time_bound, extra, peak_bound_kib,
                    within ? "within bounds" : "OUT OF BOUNDS");
    }
    std::printf("%s\n", all_within ? "all programs within bounds" : "some program is out of bounds");
    return 0;
}
