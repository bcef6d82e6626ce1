#pragma once
// One run's windows, wired together in start-up order: the introduction screen is created and
// loaded first (its load brings up the splash window); the test screen and the answer page are
// made when they are first shown. The bank is checked once the first window is on screen.

#include <QString>
#include <functional>
#include <memory>

#include "after_first_frame.h"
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
    ui::Form* answerPage() const;                            // null until first shown
    ui::Form* printScreen() const;                           // null until first shown
    const state::SectionLog& sectionLog() const { return log_; }

private:
    bool bankSound();
    void showTestScreen();
    void showAnswerPage();
    void showPrintScreen();
    QString readSavedTest();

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
};

} // namespace intro
