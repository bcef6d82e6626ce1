#pragma once
// One run's windows, wired together in start-up order: the introduction screen is created and
// loaded first (its load brings up the splash window); the test screen and the answer page are
// made when they are first shown.

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

#include "bank/bank.h"
#include "form1.h"
#include "state/catalogue.h"
#include "state/section_log.h"
#include "state/shared_state.h"
#include "ui/clock_watch.h"
#include "ui/platform.h"

namespace section {
class Form2;
class ClockWatcher;
}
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
}
namespace history {
class PracticeHistory;
}

namespace intro {

class Program {
public:
    // The bank is asked for when a window first needs it, not at start-up.
    using BankSource = std::function<const bank::Bank&()>;
    Program(state::Module1& m, ui::Platform& platform, BankSource bank,
            state::BuildConfig config = state::kThisBuild);
    ~Program();

    void start(); // loads the introduction screen, which loads the splash window

    Form1& introScreen() { return form1_; }
    section::Form2* testScreen() const { return form2_.get(); } // null until Press to Start
    ui::Form* answerPage() const;                            // null until first shown
    ui::Form* printScreen() const;                           // null until first shown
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

private:
    void showTestScreen();
    void showAnswerPage();
    void showPrintScreen();
    void showStudyReport();
    void showAttemptReport(const report::FinishedSection& s);
    std::unique_ptr<report::StudyReport> makeReport(const report::FinishedSection& s);
    static void raise(QWidget& window);
    QString readSavedTest();
    void recordLiveSection();
    void findReviewedAttempt();

    state::Module1& m_;
    state::SectionLog log_; // the live section's interruptions, beside the shared record
    ui::Platform& platform_;
    BankSource bank_;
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
    std::unique_ptr<report::StudyReport> report_;        // the section on the answer page
    std::unique_ptr<report::StudyReport> attemptReport_; // an attempt opened from the history
    std::unique_ptr<history::PracticeHistory> history_;
    qint64 seenBefore_; // attempts recorded before this one count as seen before
};

} // namespace intro
