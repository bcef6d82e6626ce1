#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

#include "ui/real_platform.h"

using namespace ui;

TEST(RealClock, FollowsTheBootClockNotTheWallClock) {
    double wall = 3600; // 01:00
    double boot = 500;
    RealClock clock([&] { return wall; }, [&] { return boot; });
    EXPECT_FLOAT_EQ(clock.secondsSinceMidnight(), 3600);
    boot += 90;
    wall -= 3600; // the computer's clock is set back an hour
    EXPECT_FLOAT_EQ(clock.secondsSinceMidnight(), 3690);
    boot += 86400 - 3690 + 5; // past midnight
    EXPECT_FLOAT_EQ(clock.secondsSinceMidnight(), 5);
}

TEST(RealClock, TheTimeASuspendedMachineSleptIsCounted) {
    double boot = 0;
    RealClock clock([] { return 86000.0; }, [&] { return boot; });
    boot = 600; // ten minutes asleep: the boot-time clock went on, no tick ran meanwhile
    EXPECT_FLOAT_EQ(clock.secondsSinceMidnight(), 200);
    boot = -5; // a source going backwards never moves the reading before its start
    EXPECT_FLOAT_EQ(clock.secondsSinceMidnight(), 86000);
}

namespace {

double reading(clockid_t id) {
    timespec t{};
    clock_gettime(id, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

constexpr double kDay = 86400;
constexpr const char* kInNamespace = "VERBALCAT_BOOT_CLOCK_A_DAY_AHEAD";

// Runs this test again in a time namespace whose boot-time clock is a day ahead of its monotonic
// clock, as on a machine that slept a day: only there do the two clocks tell apart here.
void runADayAhead() {
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty()) GTEST_SKIP() << "unshare (util-linux) is not installed";
    QStringList args;
    if (geteuid() != 0) args << QStringLiteral("--user") << QStringLiteral("--map-root-user");
    args << QStringLiteral("--time") << QStringLiteral("--boottime") << QString::number(kDay)
         << QCoreApplication::applicationFilePath()
         << QStringLiteral("--gtest_filter=SecondsSinceBoot.*");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kInNamespace), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(unshare, args);
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    if (child.exitCode() != 0 && !out.contains(QStringLiteral("[ RUN")))
        GTEST_SKIP() << "no time namespace can be made here: " << out.trimmed().toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
}

} // namespace

// The section's real clock must be one that counts a suspended machine's sleep.
TEST(SecondsSinceBoot, IsTheClockThatCountsTheTimeAsleep) {
    const double before = reading(CLOCK_BOOTTIME);
    const double sinceBoot = secondsSinceBoot();
    const double after = reading(CLOCK_BOOTTIME);
    EXPECT_GE(sinceBoot, before);
    EXPECT_LE(sinceBoot, after);
    if (reading(CLOCK_BOOTTIME) - reading(CLOCK_MONOTONIC) >= kDay - 60) return;
    if (qEnvironmentVariableIsSet(kInNamespace))
        FAIL() << "the time namespace did not put the boot-time clock a day ahead";
    runADayAhead();
}
