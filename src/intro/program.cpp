#include "program.h"

#include "frm_splash.h"

#include "section/clock_watcher.h"
#include "section/current_run.h"
#include "section/form2.h"

#include "adaptive/shipped_pool.h"

#include "answers/form3.h"
#include "history/practice_history.h"
#include "history/seen_before.h"
#include "print/form4.h"
#include "report/finished_section.h"
#include "report/packet_output.h"
#include "report/study_report.h"
#include "saved/current_file.h"
#include "saved/saved_file_format.h"

#include <QRandomGenerator>
#include <QTimer>

namespace intro {

Program::Program(state::Module1& m, ui::Platform& platform, BankSource bank, BankCheck check,
                 state::BuildConfig config)
    : m_(m), platform_(platform), bank_(std::move(bank)), check_(std::move(check)),
      form1_(m, platform, config), systemOutput_(std::make_unique<report::SystemPacketOutput>()),
      packetOutput_(systemOutput_.get()), history_(std::make_unique<history::PracticeHistory>(
                                              platform.paths.historyFile(), platform.dialogs)),
      seenBefore_(history::kAfterEveryAttempt) {
    form1_.setBeforeLeaving([this] { return bankSound(); });
    form1_.setShowTestScreen([this] { showTestScreen(); });
    form1_.setReadSavedTest([this] { return readSavedTest(); });
    form1_.setShowAnswerPage([this] {
        showAnswerPage();
        // After the page's load has scored the reviewed test, outside this handler.
        QTimer::singleShot(0, form3_.get(), [this] { findReviewedAttempt(); });
    });
    form1_.setShowHistory([this] { showHistory(); });
    form1_.setShowCurrentSection([this](state::SkillLevel level) { showCurrentSection(level); });
    history_->setShowReport([this](const report::FinishedSection& s) { showAttemptReport(s); });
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

namespace {
// The level marked on the introduction screen, whose handler applied it to the record.
std::optional<state::SkillLevel> markedLevel(const Form1& f) {
    if (f.high && f.high->isChecked()) return state::SkillLevel::High;
    if (f.medium && f.medium->isChecked()) return state::SkillLevel::Medium;
    if (f.low && f.low->isChecked()) return state::SkillLevel::Low;
    return std::nullopt;
}
} // namespace

void Program::showTestScreen() {
    closeEarlierAttempts();
    chosenLevel_ = markedLevel(form1_);
    if (!form2_) makeTestScreen();
    form2_->showMaximizedForm();
}

// The engine avoids the questions of earlier attempts, of either section, where it can.
void Program::showCurrentSection(state::SkillLevel level) {
    closeEarlierAttempts();
    chosenLevel_ = level;
    if (!form2_) {
        const std::uint64_t seed = currentSeed_.value_or(QRandomGenerator::global()->generate64());
        currentRun_ = std::make_unique<section::CurrentRun>(
            m_, level, seed, history_->questionsMetBefore(), adaptive::shippedPool(),
            adaptive::shippedPoolQuestions());
        makeTestScreen();
        form2_->setCurrentRun(currentRun_.get());
    }
    form2_->showMaximizedForm();
}

void Program::makeTestScreen() {
    form2_ = std::make_unique<section::Form2>(m_, platform_, bank_());
    form2_->setShowAnswerPage([this] {
        history_->sectionOver();
        showAnswerPage();
        // Once the page's load has scored the section, and outside the test screen's tick.
        QTimer::singleShot(0, form3_.get(), [this] { recordLiveSection(); });
    });
    form2_->setSectionLog(&log_);
    clockWatcher_ = std::make_unique<section::ClockWatcher>(
        *clocks_, log_, [this] { return std::min(m_.questnum.num(), m_.numquestions.num()); });
    clockWatcher_->watch(form2_.get());
}

const state::CurrentRecord* Program::currentRecord() const {
    if (currentRun_) return &currentRun_->record();
    return reviewedCurrent_.get();
}

ui::Form* Program::answerPage() const {
    return form3_.get();
}
ui::Form* Program::printScreen() const {
    return form4_.get();
}

void Program::showAnswerPage() {
    if (!form3_) {
        if (clockWatcher_) {
            clockWatcher_->sample(); // the last stretch of the section, up to its end
            clockWatcher_.reset();
        }
        if (log_.recorded()) finishedAt_ = QDateTime::currentDateTime();
        form3_ = std::make_unique<answers::Form3>(m_, platform_, bank_());
        form3_->setShowPrintScreen([this] { showPrintScreen(); });
        form3_->setCurrentSection(currentRecord());
        // The study report reads the 41-question section's record; the current section's report
        // comes with the history's second version.
        if (!currentRecord()) form3_->setShowStudyReport([this] { showStudyReport(); });
        form3_->setExplanationNote(seenBeforeThisSection());
    }
    form3_->showMaximizedForm();
}

// The exam shows nothing of earlier attempts: whatever of them is open closes, and nothing of them
// opens again until the section is over.
void Program::closeEarlierAttempts() {
    history_->closeForSection();
    attemptReport_.reset();
    report_.reset(); // a reviewed test's
}

void Program::showHistory() {
    if (!history_->sectionRunning()) history_->showWindow();
}

// The section the answer page shows, once it has scored it. A live section knows the level chosen;
// a reviewed test that is in the history has it from there.
report::FinishedSection Program::sectionOnThePage() {
    const bool live = log_.recorded();
    report::FinishedSection s =
        report::finishedSectionFrom(m_, log_, finishedAt_, live ? chosenLevel_ : std::nullopt);
    if (!live) history_->takeLevelFromHistory(s);
    return s;
}

// Built once the answer page has scored the section; the record does not change after that.
void Program::showStudyReport() {
    if (!report_) {
        report_ = makeReport(sectionOnThePage());
        report_->setSeenBefore(seenBeforeThisSection());
    }
    raise(*report_);
}

// An attempt opened from the history window; its questions were seen before only in the attempts
// before it.
void Program::showAttemptReport(const report::FinishedSection& s) {
    if (history_->sectionRunning()) return;
    attemptReport_ = makeReport(s);
    attemptReport_->setSeenBefore(history_->seenBeforeFor(s));
    raise(*attemptReport_);
}

std::unique_ptr<report::StudyReport> Program::makeReport(const report::FinishedSection& s) {
    auto r = std::make_unique<report::StudyReport>(s, bank_(), platform_.dialogs, *packetOutput_);
    r->setShowHistory([this] { showHistory(); });
    return r;
}

void Program::raise(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void Program::setClockWatch(ui::ClockWatch* clocks) {
    clocks_ = clocks ? clocks : &systemClocks_;
}

void Program::setPacketOutput(report::PacketOutput* output) {
    packetOutput_ = output ? output : systemOutput_.get();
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
    const QString path = platform_.paths.savedTestFile();
    saved::ReadResult r;
    if (saved::holdsCurrentSection(path)) {
        auto record = std::make_unique<state::CurrentRecord>();
        r = saved::reviewCurrentTest(m_, *record, path, adaptive::shippedPool(),
                                     adaptive::shippedPoolQuestions());
        if (r.ok) reviewedCurrent_ = std::move(record);
    } else {
        r = saved::reviewPriorTest(m_, path, bank_());
    }
    if (r.ok) return {};
    return QStringLiteral("The saved test could not be opened.\n%1").arg(r.error);
}

// The practice history keeps the 41-question section's attempts; the current section's go into
// its second version, which has a column for the format.
void Program::recordLiveSection() {
    if (currentRecord()) return;
    const qint64 id = history_->record(sectionOnThePage(), form3_.get());
    if (id > 0) seenBefore_ = id;
}

// A reviewed test that is in the history was seen before only in the attempts before it.
void Program::findReviewedAttempt() {
    if (currentRecord()) return;
    const qint64 id = history_->attemptOf(
        report::finishedSectionFrom(m_, state::SectionLog{}, QDateTime::currentDateTime()));
    if (id > 0) seenBefore_ = id;
}

std::function<QString(int)> Program::seenBeforeThisSection() {
    return [this](int id) { return history_->seenBefore(id, seenBefore_); };
}

} // namespace intro
