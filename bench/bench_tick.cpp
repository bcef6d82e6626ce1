// The test screen's tick: its cost on an unchanged position, against a tick that sets every text
// again and reloads the bank, and in the current section; the current section's confirmation up
// to its next question on screen, the engine included; and the processor time a running section
// takes with the real 1 ms timer, against an empty event loop with the same timer.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "adaptive/shipped_pool.h"
#include "bank/bank.h"
#include "section/current_run.h"
#include "section/form2.h"
#include "state/catalogue.h"
#include "ui/fake_platform.h"
#include "ui/real_platform.h"

namespace {

void configure(state::Module1& m, int screenTwips) {
    state::writeBuildConfiguration(m);
    state::writeWeights(m);
    m.screenwidth = screenTwips;
    state::applySkillLevel(m, state::SkillLevel::Medium);
    m.running = 1;
}

void runTicks(benchmark::State& state, bool literal) {
    ui::FakePlatform fake;
    ui::Platform platform = fake.platform();
    state::Module1 m;
    configure(m, 28800);
    section::Form2 form(m, platform, bank::builtInBank());
    form.setLiteralTick(literal);
    form.resize(1920, 1080);
    form.show();
    m.questnum = 3; // a reading position: the passage box is refreshed too
    for (int i = 0; i < 3; ++i) form.Timer1_Timer();
    for (auto _ : state) {
        fake.clock.advance(0.001);
        form.Timer1_Timer();
    }
}

void BM_TickSteady(benchmark::State& state) { runTicks(state, false); }
void BM_TickLiteral(benchmark::State& state) { runTicks(state, true); }
BENCHMARK(BM_TickSteady);
BENCHMARK(BM_TickLiteral);

// A current section on the test screen, as Start Current Section leaves it.
struct CurrentSection {
    ui::FakePlatform fake;
    ui::Platform platform = fake.platform();
    state::Module1 m;
    std::unique_ptr<section::CurrentRun> run;
    std::unique_ptr<section::Form2> form;
    explicit CurrentSection(std::uint64_t seed) {
        configure(m, 28800);
        run = std::make_unique<section::CurrentRun>(m, state::SkillLevel::Medium, seed,
                                                    std::set<int>{}, adaptive::shippedPool(),
                                                    adaptive::shippedPoolQuestions());
        form = std::make_unique<section::Form2>(m, platform, bank::builtInBank());
        form->setCurrentRun(run.get());
        form->resize(1920, 1080);
        form->show();
        form->Timer1_Timer();
    }
    // Marks a choice and presses Next Question twice, as the candidate confirms.
    void confirm() {
        form->options[m.questnum % 5]->click();
        form->Nextquestion_Click();
        form->Nextquestion_Click();
    }
};

// Beside BM_TickSteady, on the same kind of position: a reading question beside its passage.
void BM_TickSteadyCurrent(benchmark::State& state) {
    CurrentSection s(1);
    s.confirm(); // position 2 reads the first passage
    for (int i = 0; i < 3; ++i) s.form->Timer1_Timer();
    for (auto _ : state) {
        s.fake.clock.advance(0.001);
        s.form->Timer1_Timer();
    }
}
BENCHMARK(BM_TickSteadyCurrent);

// From the confirming press to the next question on screen: the engine's estimate and choice,
// the question put into its slot, and the tick that shows it. A new section every 22 answers.
void BM_ConfirmToNextQuestion(benchmark::State& state) {
    std::unique_ptr<CurrentSection> s;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        if (!s || s->run->answered() >= 22) {
            state.PauseTiming();
            s.reset();
            s = std::make_unique<CurrentSection>(++seed);
            state.ResumeTiming();
        }
        s->fake.clock.advance(30);
        s->confirm();
        s->form->Timer1_Timer();
    }
}
BENCHMARK(BM_ConfirmToNextQuestion)->Unit(benchmark::kMillisecond);

// ---- processor share over ten seconds, measured on child processes ----

int runSectionChild(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::RealPlatform real;
    ui::Platform platform = real.platform();
    static state::Module1 m;
    configure(m, 19200);
    section::Form2 form(m, platform, bank::builtInBank());
    form.resize(1280, 720);
    form.show();
    // exit(), not quit(): quitting asks the windows to close, and the test screen answers a
    // close with its Quit question.
    QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}

int runFloorChild(int argc, char** argv) {
    QApplication app(argc, argv);
    auto timer = ui::makeQtTimer();
    timer->setInterval(1);
    timer->onTimeout([] {});
    timer->start();
    QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}

// Processor time of one child run as a share of one core over its wall time, in percent.
double childShare(const char* self, const char* mode) {
    timespec start{}, end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
        execl(self, self, mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    clock_gettime(CLOCK_MONOTONIC, &end);
    const double wall = (end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9;
    const double cpu = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 +
                       usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
    return 100.0 * cpu / wall;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void measureProcessorShare(const char* self) {
    std::vector<double> section, floor;
    for (int i = 0; i < 5; ++i) {
        section.push_back(childShare(self, "--section-child"));
        floor.push_back(childShare(self, "--floor-child"));
    }
    const double s = median(section), f = median(floor);
    std::printf("processor share over 10 s, median of 5 (alternating runs):\n"
                "  running section with the 1 ms tick: %.2f %% of one core\n"
                "  empty event loop with a 1 ms timer: %.2f %% of one core\n"
                "  ratio: %.2f (goal <= 1.5)\n",
                s, f, s / f);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::string(argv[1]) == "--section-child") return runSectionChild(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "--floor-child") return runFloorChild(argc, argv);
    bool share = true;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--no-processor-share") share = false;
    {
        QApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    if (share) measureProcessorShare(argv[0]);
    return 0;
}
