// A whole 75-minute section on the real clock (the machine's wall and boot-time clocks) and the
// real 1 ms QTimer, sped up a hundredfold by libfaketime: the test runs itself again under
// `faketime`, starting at 23:20 so the section also crosses midnight. A scripted candidate
// confirms eight positions at set moments, then waits; the section must expire when 4497 seconds
// have run, and every recorded time must be the time that really passed.
//
// The candidate's moments are measured on the monotonic clock, which libfaketime speeds on its
// own: if it left the boot-time clock the section reads at normal speed, the section would not
// expire in time and the recorded times would not match.
#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <time.h>

#include "bank/bank.h"
#include "section/form2.h"
#include "state/catalogue.h"
#include "ui/fake_platform.h"
#include "ui/real_platform.h"

namespace {

constexpr const char* kSpedUp = "VERBALCAT_SECTION_SPED_UP";
constexpr int kAnswered = 8;
// When the candidate confirms positions 1 to 8, in seconds after the screen is shown.
constexpr std::array<double, kAnswered + 1> kConfirmAt = {0,   95,   250,  400, 610,
                                                          700, 1010, 1200, 1500};
// How late the program may notice a moment, in sped-up seconds: a tick that a loaded machine
// delays by 50 ms is 5 s late here.
constexpr double kSlack = 8;

double monotonicSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// The candidate and what the clock said at the moments that matter.
struct Run {
    double shownAt = 0;
    std::array<double, kAnswered + 1> confirmedAt{};
    double expiredAt = -1;
    double elapsedAtExpiry = -1;
    int answerPageShown = 0;
    double since(double start) const { return monotonicSeconds() - start; }
};

void configure(state::Module1& m) {
    state::writeBuildConfiguration(m);
    state::writeWeights(m);
    m.screenwidth = 19200;
    state::applySkillLevel(m, state::SkillLevel::Medium);
}

// Confirms position p with choice B at its moment, then schedules the next position.
void confirmFrom(section::Form2& form, Run& run, int p) {
    if (p > kAnswered) return;
    const double wait = kConfirmAt[p] - run.since(run.shownAt);
    QTimer::singleShot(std::max(0, int(wait * 1000)), &form, [&form, &run, p] {
        form.options[1]->click();
        form.Nextquestion->click();
        form.Nextquestion->click();
        run.confirmedAt[p] = run.since(run.shownAt);
        confirmFrom(form, run, p + 1);
    });
}

// The section itself, on the sped-up clock.
void runSection() {
    ui::RealClock clock;
    ui::FakePlatform fake;
    const ui::Platform f = fake.platform();
    ui::Platform platform{clock,      f.dialogs, f.screen, f.end,
                          f.launcher, f.printer, f.paths,  ui::makeQtTimer};
    state::Module1 m;
    configure(m);
    section::Form2 form(m, platform, bank::builtInBank());

    Run run;
    QEventLoop loop;
    fake.dialogs.expect(QStringLiteral("Time has expired!"), ui::kOk);
    fake.dialogs.whileOpen = [&] {
        run.expiredAt = run.since(run.shownAt);
        run.elapsedAtExpiry = m.elapsed.num();
    };
    form.setShowAnswerPage([&] {
        ++run.answerPageShown;
        loop.quit();
    });
    QTimer::singleShot(5000 * 1000, &loop, &QEventLoop::quit); // long after the section's end

    m.running = 1;
    run.shownAt = monotonicSeconds();
    form.resize(1280, 960);
    form.show();
    confirmFrom(form, run, 1);
    loop.exec();

    std::printf("expired %.2f s after the screen was shown, section clock %.2f s; position times",
                run.expiredAt, run.elapsedAtExpiry);
    for (int p = 1; p <= kAnswered; ++p)
        std::printf(" %d/%.2f", m.qseconds[p].num(), run.confirmedAt[p] - run.confirmedAt[p - 1]);
    std::printf("\n");
    ASSERT_EQ(run.answerPageShown, 1) << "the section did not end within 5000 s";
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_TRUE(fake.dialogs.unexpected.isEmpty())
        << fake.dialogs.unexpected.join('|').toStdString();
    EXPECT_EQ(m.running.num(), 0);

    // Expiry: the first tick past 4497 s of section time, which began at the first tick.
    EXPECT_GT(run.elapsedAtExpiry, 4497);
    EXPECT_LT(run.elapsedAtExpiry, 4497 + kSlack);
    EXPECT_GT(run.expiredAt, 4497);
    EXPECT_LT(run.expiredAt, 4497 + kSlack);
    EXPECT_NEAR(m.elapsed.num(), run.expiredAt, kSlack) << "the section's clock kept pace";

    // Every confirmed position holds the time that passed since the one before, in whole seconds.
    for (int p = 1; p <= kAnswered; ++p) {
        const double spent = run.confirmedAt[p] - run.confirmedAt[p - 1];
        EXPECT_NEAR(m.qseconds[p].num(), spent, kSlack) << "position " << p;
        EXPECT_NEAR(m.qclock[p].num(), run.confirmedAt[p], kSlack) << "position " << p;
        EXPECT_EQ(m.qminutes[p].num() * 60 + m.qsecpart[p].num(), m.qseconds[p].num());
    }
    EXPECT_EQ(m.questnum.num(), kAnswered + 1);
    EXPECT_FALSE(m.qseconds[kAnswered + 1].isSet()) << "the open position was never confirmed";
}

// Runs this test again under faketime; the section runs there.
void runSpedUp() {
    const QString faketime = QStandardPaths::findExecutable(QStringLiteral("faketime"));
    if (faketime.isEmpty()) GTEST_SKIP() << "faketime (Debian package faketime) is not installed";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kSpedUp), QStringLiteral("1"));
    // libfaketime is preloaded ahead of a sanitizer's runtime; the sanitizer may not insist on
    // coming first.
    env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) +
                                                   QStringLiteral(":verify_asan_link_order=0"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(faketime, {QStringLiteral("-f"), QStringLiteral("@2024-03-11 23:20:00 x100"),
                           QCoreApplication::applicationFilePath(),
                           QStringLiteral("--gtest_filter=WholeSection.*")});
    ASSERT_TRUE(child.waitForFinished(15 * 60 * 1000)) << "the sped-up section never ended";
    const QString out = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
}

} // namespace

TEST(WholeSection, ExpiresOnTimeAndRecordsTheTimesThatPassedOnTheRealClock) {
    if (qEnvironmentVariableIsSet(kSpedUp))
        runSection();
    else
        runSpedUp();
}
