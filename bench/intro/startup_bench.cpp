// Start-up time and peak memory, measured on fresh processes on the offscreen platform: the
// program up to its splash window, up to its introduction screen (after a key on the splash),
// and the floor of any Qt Widgets program showing one empty window; each both up to the window's
// Show event and up to its first painted frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Launch {
    double secondsToReport = 0; // from spawning to the child's line on its standard output
    double peakMiB = 0;         // the child's peak resident memory
    bool ok = false;
};

// Runs `program [arg]` with the offscreen platform and waits for its one line of output.
Launch launch(const char* program, const char* arg) {
    Launch out;
    int fds[2];
    if (pipe(fds) != 0) return out;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // The platform plugin's notes would only clutter the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<char*> argv = {const_cast<char*>(program)};
    if (arg) argv.push_back(const_cast<char*>(arg));
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return out;
    }
    char buf[64];
    const ssize_t n = read(fds[0], buf, sizeof buf);
    const auto reported = std::chrono::steady_clock::now();
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    out.secondsToReport = std::chrono::duration<double>(reported - start).count();
    out.peakMiB = usage.ru_maxrss / 1024.0; // KiB on Linux
    out.ok = n > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return out;
}

// A floor, measured first in the same run (over all its repetitions), that the program's figures
// are compared with.
struct Floor {
    double totalSeconds = 0;
    std::int64_t runs = 0;
    double peakMiB = 0;
};
Floor shownFloor;   // an empty window's Show event
Floor paintedFloor; // an empty window's first painted frame

// Measures `program [arg]`; adds to `floor` when it is one, else compares with `vs`.
void measure(benchmark::State& state, const char* program, const char* arg, Floor* floor,
             const Floor* vs) {
    double seconds = 0, peak = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        const Launch l = launch(program, arg);
        if (!l.ok) {
            state.SkipWithError("the probe did not report");
            return;
        }
        state.SetIterationTime(l.secondsToReport);
        seconds += l.secondsToReport;
        peak = std::max(peak, l.peakMiB);
        ++runs;
    }
    if (runs == 0) return;
    state.counters["peak_rss_MiB"] = peak;
    if (floor) {
        floor->totalSeconds += seconds;
        floor->runs += runs;
        floor->peakMiB = std::max(floor->peakMiB, peak);
    } else if (vs && vs->runs > 0) {
        state.counters["time_vs_floor"] = (seconds / runs) / (vs->totalSeconds / vs->runs);
        state.counters["rss_vs_floor"] = peak / vs->peakMiB;
    }
}

// Up to the Show event: the window exists and is about to be drawn.
void BM_StartupMinimalQt(benchmark::State& state) {
    measure(state, MINIMAL_QT_PROBE, nullptr, &shownFloor, nullptr);
}
void BM_StartupToSplash(benchmark::State& state) {
    measure(state, INTRO_STARTUP_PROBE, "splash", nullptr, &shownFloor);
}
void BM_StartupToIntro(benchmark::State& state) {
    measure(state, INTRO_STARTUP_PROBE, "intro", nullptr, &shownFloor);
}

// Up to the first painted frame: what a person sees. A window with any text also pays for the
// machine's font set-up, which the empty window never needs; MinimalQtText shows that part.
void BM_StartupMinimalQtPainted(benchmark::State& state) {
    measure(state, MINIMAL_QT_PROBE, "painted", &paintedFloor, nullptr);
}
void BM_StartupMinimalQtText(benchmark::State& state) {
    measure(state, MINIMAL_QT_PROBE, "text", nullptr, &paintedFloor);
}
void BM_StartupToSplashPainted(benchmark::State& state) {
    measure(state, INTRO_STARTUP_PROBE, "splash-painted", nullptr, &paintedFloor);
}
void BM_StartupToIntroPainted(benchmark::State& state) {
    measure(state, INTRO_STARTUP_PROBE, "intro-painted", nullptr, &paintedFloor);
}

// Registered in this order: each floor first, so the others can be compared with it.
#define STARTUP_BENCHMARK(name)                                                                    \
    BENCHMARK(name)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0)
STARTUP_BENCHMARK(BM_StartupMinimalQt);
STARTUP_BENCHMARK(BM_StartupToSplash);
STARTUP_BENCHMARK(BM_StartupToIntro);
STARTUP_BENCHMARK(BM_StartupMinimalQtPainted);
STARTUP_BENCHMARK(BM_StartupMinimalQtText);
STARTUP_BENCHMARK(BM_StartupToSplashPainted);
STARTUP_BENCHMARK(BM_StartupToIntroPainted);

} // namespace

BENCHMARK_MAIN();
