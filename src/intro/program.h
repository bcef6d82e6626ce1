#pragma once
// One run's windows, wired together in start-up order: the introduction screen is created and
// loaded first (its load brings up the splash window); the test screen and the answer page are
// made when they are first shown. The bank is checked once the first window is on screen.

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "after_first_frame.h"
#include "bank/bank.h"
#include "form1.h"
#include "state/catalogue.h"
#include "state/current_record.h"
#include "state/section_log.h"
#include "state/shared_state.h"
#include "ui/clock_watch.h"
#include "ui/platform.h"

namespace section {
class Form2;
class ClockWatcher;
class CurrentRun;
} // namespace section
namespace answers {
class Form3;
}
namespace print {
class Form4;
}
namespace report {
class StudyReport;
struct FinishedSection;
class PacketOutput;
} // namespace report
namespace history {
class PracticeHistory;
}

namespace intro {

class Program {
  public:
    // The bank is asked for when a window first needs it, not at start-up.
    using BankSource = std::function<const bank::Bank&()>;
    // What is wrong with the bank; empty when it is sound. None: the bank is known to be sound.
    using BankCheck = std::function<QString()>;
    Program(state::Module1& m, ui::Platform& platform, BankSource bank, BankCheck check = {},
            state::BuildConfig config = state::kThisBuild);
    ~Program();

    // Loads the introduction screen, which loads the splash window. The bank's check waits for
    // the first frame on screen, unless the candidate asks for a section or a review before.
    void start();

    // Start-up work the candidate need not wait for: it runs once the first window is on screen.
    void afterFirstFrame(std::function<void()> work) { afterFirstFrame_.add(std::move(work)); }

    // True once a damaged bank has been reported and the program asked to end.
    bool bankDamaged() const { return bankDamaged_; }

    Form1& introScreen() { return form1_; }
    section::Form2* testScreen() const { return form2_.get(); } // null until Press to Start
    ui::Form* answerPage() const;                               // null until first shown
    ui::Form* printScreen() const;                              // null until first shown
    const state::SectionLog& sectionLog() const { return log_; }
    report::StudyReport* studyReport() const { return report_.get(); } // null until first shown
    // Where the misses packet is printed; the system's printers unless a test puts in another.
    void setPacketOutput(report::PacketOutput* output);
    // The clocks read at the candidate's presses during the section; the machine's unless a test
    // puts in others. Set before Press to Start.
    void setClockWatch(ui::ClockWatch* clocks);

    // The practice history: a live section is added once its answer page has scored it.
    history::PracticeHistory& history() { return *history_; }
    // "Seen on ..." for a question id, from the attempts before the section on the answer page.
    std::function<QString(int)> seenBeforeThisSection();

    // The current section: the live run (null until Start Current Section) and the record the
    // answer page shows, live or reviewed (null for the 41-question section).
    section::CurrentRun* currentRun() const { return currentRun_.get(); }
    const state::CurrentRecord* currentRecord() const;
    // The engine's seed for the current section; a random one unless a test sets it.
    void setCurrentSeed(std::uint64_t seed) { currentSeed_ = seed; }

  private:
    bool bankSound();
    void showTestScreen();
    void showCurrentSection(state::SkillLevel level);
    void makeTestScreen();
    void showAnswerPage();
    void showPrintScreen();
    void showStudyReport();
    void showAttemptReport(const report::FinishedSection& s);
    void showHistory();
    std::unique_ptr<report::StudyReport> makeReport(const report::FinishedSection& s);
    report::FinishedSection sectionOnThePage();
    void closeEarlierAttempts();
    static void raise(QWidget& window);
    QString readSavedTest();
    void recordLiveSection();
    void findReviewedAttempt();

    state::Module1& m_;
    state::SectionLog log_; // the live section's interruptions, beside the shared record
    ui::Platform& platform_;
    BankSource bank_;
    BankCheck check_;
    bool bankChecked_ = false;
    bool bankDamaged_ = false;
    AfterFirstFrame afterFirstFrame_;
    Form1 form1_;
    std::unique_ptr<section::Form2> form2_;
    std::unique_ptr<answers::Form3> form3_;
    std::unique_ptr<print::Form4> form4_;
    ui::SystemClockWatch systemClocks_;
    ui::ClockWatch* clocks_ = &systemClocks_;
    std::unique_ptr<section::ClockWatcher> clockWatcher_; // while the section runs
    std::unique_ptr<report::PacketOutput> systemOutput_;
    report::PacketOutput* packetOutput_ = nullptr;
    QDateTime finishedAt_; // when a live section ended; unknown for a reviewed test
    std::optional<state::SkillLevel> chosenLevel_;       // marked when the live section started
    std::unique_ptr<report::StudyReport> report_;        // the section on the answer page
    std::unique_ptr<report::StudyReport> attemptReport_; // an attempt opened from the history
    std::unique_ptr<history::PracticeHistory> history_;
    qint64 seenBefore_; // attempts recorded before this one count as seen before
    std::optional<std::uint64_t> currentSeed_;
    std::unique_ptr<section::CurrentRun> currentRun_;       // a live current section
    std::unique_ptr<state::CurrentRecord> reviewedCurrent_; // a reviewed one
};

} // namespace intro
