#pragma once
// The whole program on fake services, driven like a candidate: the splash, a level, Press to
// Start, then answers, pauses, help, the hidden clock, End Section or the time running out, each
// on the test screen itself with the fake clock moved by the seconds they take. What the section
// did after every confirmation is noted, to compare with the report.

#include <QString>
#include <memory>
#include <vector>

#include "fake_packet_output.h"
#include "intro/program.h"
#include "report/study_report.h"
#include "state/catalogue.h"
#include "ui/fake_platform.h"

namespace answers {
class Form3;
}

namespace fixture {

// The machine's clocks as the test sets them; they stand still unless moved.
class FakeClockWatch : public ui::ClockWatch {
  public:
    ui::ClockReadings read() override { return now; }
    void sleep(double seconds) {
        now.wall += seconds;
        now.sinceBoot += seconds;
    }
    ui::ClockReadings now{1.7e9, 5000, 5000};
};

class ScriptedSection {
  public:
    explicit ScriptedSection(const QString& savedFile = {});
    ~ScriptedSection();

    // Splash, introduction screen (and the level, when not the default), Press to Start.
    void start(state::SkillLevel level = state::SkillLevel::Medium);
    // The candidate works `seconds` on the question on screen and confirms a right or wrong
    // choice.
    void answer(bool right, double seconds);
    // Answers by a pattern of '1' (right) and '0' (wrong), `seconds` each.
    void answers(const QString& pattern, double seconds);
    void pause(double seconds); // Pause, with its message open for `seconds`
    void help(double seconds);  // Help opened, read for `seconds`, closed
    void toggleClock();         // Hide Time / show time
    void endSection();          // End Section, answered Yes
    void runOutOfTime();        // the clock runs on until the section expires
    void select(bool right);    // marks a choice without confirming it

    // Review Prior Test of the saved file, from a fresh start.
    void review();
    answers::Form3& answerPage() const;
    void saveTest();
    // Presses the answer page's Study Report button.
    report::StudyReport& openReport();

    state::Module1 m;
    ui::FakePlatform fake;
    ui::Platform platform = fake.platform();
    FakePacketOutput output;
    FakeClockWatch clocks;
    std::unique_ptr<intro::Program> program;

    // What the section itself went through: the block each position was shown from, and the
    // ability once each answer was confirmed; index = position.
    std::vector<int> shownBlock = std::vector<int>(42, -1);
    std::vector<double> abilityAfter = std::vector<double>(42, 0);
    std::vector<int> seconds = std::vector<int>(42, 0);

  private:
    void ticks(int n);
    void toIntroScreen();
    int choiceFor(bool right) const;
};

} // namespace fixture
