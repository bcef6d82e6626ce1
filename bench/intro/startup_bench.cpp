// Start-up time and peak memory, measured on fresh processes on the offscreen platform: the
// program up to its splash window, up to its introduction screen (after a key on the splash),
// and the floor of any Qt Widgets program showing one empty window.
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
    for (std::string& s : env) envp.push_back(s.data());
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

// The floor, measured first in the same run (over all its repetitions), that the program's
// figures are compared with.
double floorTotalSeconds = 0;
std::int64_t floorRuns = 0;
double floorMiB = 0;

void measure(benchmark::State& state, const char* program, const char* arg, bool isFloor) {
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
    if (isFloor) {
        floorTotalSeconds += seconds;
        floorRuns += runs;
        floorMiB = std::max(floorMiB, peak);
    } else if (floorRuns > 0) {
        state.counters["time_vs_floor"] = (seconds / runs) / (floorTotalSeconds / floorRuns);
        state.counters["rss_vs_floor"] = peak / floorMiB;
    }
}

void BM_StartupMinimalQt(benchmark::State& state) {
    measure(state, MINIMAL_QT_PROBE, nullptr, true);
}
void BM_StartupToSplash(benchmark::State& state) {
    measure(state, INTRO_STARTUP_PROBE, "splash", false);
}
void BM_StartupToIntro(benchmark::State& state) {
    measure(state, INTRO_STARTUP_PROBE, "intro", false);
}

// Registered in this order: the floor first, so the others can be compared with it.
BENCHMARK(BM_StartupMinimalQt)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_StartupToSplash)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_StartupToIntro)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
