#pragma once
// One run's windows, wired together in start-up order: the introduction screen is created and
// loaded first (its load brings up the splash window); the test screen and the answer page are
// made when they are first shown.

#include <QString>
#include <functional>
#include <memory>

#include "bank/bank.h"
#include "form1.h"
#include "state/catalogue.h"
#include "state/section_log.h"
#include "state/shared_state.h"
#include "ui/platform.h"

namespace section {
class Form2;
}
namespace answers {
class Form3;
}
namespace print {
class Form4;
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

    // The practice history: a live section is added once its answer page has scored it.
    history::PracticeHistory& history() { return *history_; }
    // "Seen on ..." for a question id, from the attempts before the section on the answer page.
    std::function<QString(int)> seenBeforeThisSection();

private:
    void showTestScreen();
    void showAnswerPage();
    void showPrintScreen();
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
    std::unique_ptr<history::PracticeHistory> history_;
    qint64 seenBefore_; // attempts recorded before this one count as seen before
};

} // namespace intro
