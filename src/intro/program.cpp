#include "program.h"

#include "frm_splash.h"

#include "section/form2.h"

#include "answers/form3.h"
#include "print/form4.h"
#include "saved/saved_file_format.h"

namespace intro {

Program::Program(state::Module1& m, ui::Platform& platform, BankSource bank, BankCheck check,
                 state::BuildConfig config)
    : m_(m), platform_(platform), bank_(std::move(bank)), check_(std::move(check)),
      form1_(m, platform, config) {
    form1_.setBeforeLeaving([this] { return bankSound(); });
    form1_.setShowTestScreen([this] { showTestScreen(); });
    form1_.setReadSavedTest([this] { return readSavedTest(); });
    form1_.setShowAnswerPage([this] { showAnswerPage(); });
}

Program::~Program() = default;

void Program::start() {
    form1_.ensureLoaded();
    afterFirstFrame_.add([this] { bankSound(); });
    afterFirstFrame_.watch(form1_.splash());
    afterFirstFrame_.watch(&form1_);
}

// Parsing and checking the bank costs as much as drawing a window: it waits until the first
// window is on screen. A damaged bank still ends the program before a section or a review can
// start, and the candidate is told why.
bool Program::bankSound() {
    if (bankChecked_) return !bankDamaged_;
    bankChecked_ = true;
    const QString error = check_ ? check_() : QString();
    if (error.isEmpty()) return true;
    bankDamaged_ = true;
    platform_.dialogs.message(nullptr, QStringLiteral("The question bank is damaged:\n") + error,
                              QStringLiteral("Question bank"), ui::Icon::Warning, ui::Buttons::Ok);
    form1_.endRun();
    return false;
}

void Program::showTestScreen() {
    if (!form2_) {
        form2_ = std::make_unique<section::Form2>(m_, platform_, bank_());
        form2_->setShowAnswerPage([this] { showAnswerPage(); });
        form2_->setSectionLog(&log_);
    }
    form2_->showMaximizedForm();
}

ui::Form* Program::answerPage() const { return form3_.get(); }
ui::Form* Program::printScreen() const { return form4_.get(); }

void Program::showAnswerPage() {
    if (!form3_) {
        form3_ = std::make_unique<answers::Form3>(m_, platform_, bank_());
        form3_->setShowPrintScreen([this] { showPrintScreen(); });
    }
    form3_->showMaximizedForm();
}

// Print Text Area covers the answer page with the print screen, which gives way to it again.
void Program::showPrintScreen() {
    if (!form4_) {
        form4_ = std::make_unique<print::Form4>(m_, platform_);
        form4_->setShowAnswerPage([this] { showAnswerPage(); });
    }
    form4_->showMaximizedForm();
}

QString Program::readSavedTest() {
    const saved::ReadResult r =
        saved::reviewPriorTest(m_, platform_.paths.savedTestFile(), bank_());
    if (r.ok) return {};
    return QStringLiteral("The saved test could not be opened.\n%1").arg(r.error);
}

} // namespace intro
