#include "program.h"

#include "section/form2.h"

#include "answers/form3.h"
#include "print/form4.h"
#include "saved/saved_file_format.h"

namespace intro {

Program::Program(state::Module1& m, ui::Platform& platform, BankSource bank,
                 state::BuildConfig config)
    : m_(m), platform_(platform), bank_(std::move(bank)), form1_(m, platform, config) {
    form1_.setShowTestScreen([this] { showTestScreen(); });
    form1_.setReadSavedTest([this] { return readSavedTest(); });
    form1_.setShowAnswerPage([this] { showAnswerPage(); });
}

Program::~Program() = default;

void Program::start() { form1_.ensureLoaded(); }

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
