// The section clock under the machine's clock faults, through injected wall-clock and boot-time
// sources: a changed computer clock, a summer-time change, midnight under a box, the help or a
// pause, and a machine that was suspended (the boot-time clock counts the sleep; no tick runs
// until the machine wakes).
#include "form2_fixture.h"
#include "ui/real_platform.h"

using ui::kOk;

class ClockFaults : public Form2Test {
  protected:
    ui::Clock& clockService() override { return clock; }
    void wait(double seconds) {
        boot += seconds;
        tick();
    }
    double wall = 86100; // 23:55
    double boot = 1000;
    ui::RealClock clock{[this] { return wall; }, [this] { return boot; }};
};

TEST_F(ClockFaults, ChangingTheComputersClockDoesNotMoveTheSection) {
    tick();
    wait(100);
    for (double jump : {3600.0, -3600.0, -7200.0}) { // set forward, back, summer time ends
        wall += jump;
        wait(10);
    }
    EXPECT_NEAR(m.elapsed.num(), 130, 0.01);
    EXPECT_NEAR(m.timeleft.num(), 4499 - 130, 1);
}

TEST_F(ClockFaults, HelpAndBoxesAcrossMidnightAreNotCounted) {
    tick();
    wait(250); // 23:59:10
    form->helpbutt->click();
    wait(600); // the help stays open across midnight
    form->helpbutt->click();
    tick();
    EXPECT_NEAR(m.elapsed.num(), 250, 0.01);

    mark(2);
    fake.dialogs.expect(QStringLiteral("Are you sure you want to end the test section?"), ui::kNo);
    fake.dialogs.whileOpen = [this] { wait(30); }; // the question stays open for half a minute
    form->Command1->click();
    fake.dialogs.whileOpen = nullptr;
    wait(0.5);
    EXPECT_NEAR(m.elapsed.num(), 280.5, 0.01); // End Section's question leaves the clock running
    next();
    next();
    EXPECT_EQ(m.qseconds[1].num(), 280);
}

TEST_F(ClockFaults, TheSleepOfASuspendedMachineCountsAndTheSectionStillExpires) {
    tick();
    wait(50);
    confirm(1);
    wait(600); // ten minutes asleep with the section open: the first tick after waking sees it
    confirm(2);
    EXPECT_EQ(m.qseconds[2].num(), 600);
    EXPECT_EQ(m.qminutes[2].num(), 10);
    EXPECT_GE(m.pacefactor[2].num(), 0);
    EXPECT_NEAR(m.timeleft.num(), 4499 - 650, 1);
    for (int p = 1; p <= 2; ++p)
        EXPECT_GE(m.qseconds[p].num(), 0);
    fake.dialogs.expect(QStringLiteral("Time has expired!"), kOk);
    wait(4000); // asleep past the end of the section
    EXPECT_EQ(answerPageShown, 1);
    EXPECT_EQ(m.running.num(), 0);
}
