// A box on its way to the screen under a real window manager: the time from the call that asks it
// until its window is mapped and first exposed, beside a game window it speaks for, on an X server
// of its own, with no window manager and under each one installed. A box must never wait on the
// manager: under every one it shows within a frame (16.7 ms) of the same box with none.
//
// Qt's X platform serves one display a process, so each manager is measured in a process of its
// own: run alone, this program runs itself once for each manager and prints the table's lines.
//
//   gp_bench_box_map [--table] [Google Benchmark flags]   every manager, side by side
//   gp_bench_box_map --wm=NAME [Google Benchmark flags]   one, in Google Benchmark's own report
#include "bench/report.h"

#include "platform/forms/boxes.h"
#include "platform/forms/registry.h"
#include "support/board_game.h"
#include "support/x_session.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr const char* kManagers[] = {gp::kNoWindowManager, "openbox", "icewm",  "metacity", "fluxbox",
                                     "jwm",                  "xfwm4",   "pekwm", "wmaker"};

xcb_connection_t* qtConnection() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }

// The moment the box that opens next is first exposed, where it is closed; one that never shows is
// closed after ten seconds.
class BoxShown : public QObject {
public:
    BoxShown() {
        qApp->installEventFilter(this);
        QTimer::singleShot(10000, this, [] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->done(0);
        });
    }
    ~BoxShown() override { qApp->removeEventFilter(this); }
    BoxShown(const BoxShown&) = delete;
    BoxShown& operator=(const BoxShown&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || shown) return false;
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || watched != box->windowHandle() || !box->windowHandle()->isExposed()) return false;
        shown = Clock::now();
        QTimer::singleShot(0, box, [box] { box->done(0); });
        return false;
    }

    std::optional<Clock::time_point> shown;
};

void boxToMapped(benchmark::State& state, gp::XView& view) {
    for (auto _ : state) {
        const BoxShown box;
        const Clock::time_point asked = Clock::now();
        platform::MsgBox("Nothing is selected.", platform::vbOKOnly, "Error");
        if (!box.shown) {
            state.SkipWithError("the box never showed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*box.shown - asked).count());
        // The manager done with the box before the next one, outside the time.
        if (!view.settle(qtConnection())) {
            state.SkipWithError("the window manager never settled");
            break;
        }
    }
}

// Prints only the median of the runs, or what went wrong, for the run of every manager to read.
class MedianReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) std::printf("error %s\n", run.error_message.c_str());
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !single) continue;
            std::printf("median %.9f\n", run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
        }
    }
};

// One manager: its session, a game shown and settled, then the boxes.
int measure(const std::string& manager, bool medianOnly, int argc, char* argv[]) {
    const gp::XSession session(manager, 1024, 768);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setQuitHook([] {});
    benchmark::Initialize(&argc, argv);
    gp::XView view(session.display());
    gp::BoardGame& game = platform::window<gp::BoardGame>();
    game.Show();
    while (!game.topLevel()->windowHandle() || !game.topLevel()->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    if (!view.settle(qtConnection())) throw std::runtime_error("the window manager never settled");
    const std::string name = "box request to mapped/" + manager;
    benchmark::RegisterBenchmark(name.c_str(), [&view](benchmark::State& state) { boxToMapped(state, view); })
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    if (medianOnly) {
        MedianReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    platform::unloadAll();
    return 0;
}

bool installed(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

// Runs the program again for one manager and reads what it prints.
std::string runFor(const std::string& self, const std::string& manager, const std::vector<std::string>& passOn) {
    std::vector<std::string> args{self, "--wm=" + manager, "--median"};
    args.insert(args.end(), passOn.begin(), passOn.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return "error no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string told;
    char chunk[256];
    for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;) told.append(chunk, std::size_t(n));
    close(out[0]);
    waitpid(pid, nullptr, 0);
    return told;
}

std::optional<double> medianIn(const std::string& told) {
    std::istringstream lines(told);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("median ", 0) == 0) return std::stod(line.substr(7));
    return std::nullopt;
}

std::string what(const std::string& manager) {
    return "box request to mapped: " + (manager == gp::kNoWindowManager ? std::string("no window manager") : manager);
}

int everyManager(const std::string& self, bool table, const std::vector<std::string>& passOn) {
    if (!table) bench::printHeader();
    std::optional<double> none;
    for (const std::string manager : kManagers) {
        if (manager != gp::kNoWindowManager && !installed(manager)) {
            bench::printRow({what(manager), "not installed", "", "", std::nullopt});
            continue;
        }
        const std::string told = runFor(self, manager, passOn);
        const std::optional<double> seconds = medianIn(told);
        if (!seconds) {
            bench::printRow({what(manager), "failed", told.substr(0, told.find('\n')), "", false});
            continue;
        }
        if (manager == gp::kNoWindowManager) {
            none = seconds;
            bench::printRow({what(manager), bench::duration(*seconds), "", "", std::nullopt});
            continue;
        }
        bench::printRow({what(manager), bench::duration(*seconds), "< none + " + bench::duration(kFrameSeconds),
                         none ? bench::fixed(*seconds / *none, 2) : "",
                         none && *seconds - *none < kFrameSeconds});
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string manager;
    bool medianOnly = false, table = false;
    std::vector<std::string> passOn;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--wm=", 5) == 0) {
            manager = argv[i] + 5;
        } else if (std::strcmp(argv[i], "--median") == 0) {
            medianOnly = true;
        } else if (std::strcmp(argv[i], "--table") == 0) {
            table = true;
        } else {
            passOn.emplace_back(argv[i]);
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    if (manager.empty()) return everyManager(std::filesystem::read_symlink("/proc/self/exe"), table, passOn);
    try {
        return measure(manager, medianOnly, argc, argv);
    } catch (const std::exception& failure) {
        std::printf("error %s\n", failure.what());
        return 1;
    }
}
