// Thousands of random events through the real windows, in the real start-up order: choices, Next
// and Enter, Pause, Help, Hide Time, End Section, Quit, explanations, the page's help, Save, the
// print paths, reviews and closed windows, with a clock that jumps forward by seconds or hours
// and across midnight, and message boxes answered at random. After every event the record, the
// windows and the saved file are checked.
//
// SOAK_SEED and SOAK_EVENTS run it longer by hand: SOAK_SEED=7 SOAK_EVENTS=200000 soak_test
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

#include "answers/form3.h"
#include "answers/section_fixture.h"
#include "bank/bank.h"
#include "intro/frm_splash.h"
#include "intro/program.h"
#include "print/form4.h"
#include "saved/saved_file_format.h"
#include "section_invariants.h"
#include "state/catalogue.h"
#include "section/form2.h"
#include "ui/fake_platform.h"

namespace {

using ui::Buttons;
using ui::Form;

// By default seed 4 and 5000 events; the coverage expectations at the end of the test apply from
// 4000 events.
struct Settings {
    quint64 seed = 4;
    long events = 5000;
};

Settings fromEnvironment() {
    Settings s;
    bool ok = false;
    // A variable that is unset or not a number leaves the default; SOAK_EVENTS of zero or less is
    // ignored as well.
    const quint64 seed = qEnvironmentVariable("SOAK_SEED").toULongLong(&ok);
    if (ok) s.seed = seed;
    const long events = qEnvironmentVariable("SOAK_EVENTS").toLong(&ok);
    if (ok && events > 0) s.events = events;
    return s;
}

// Every random draw of the soak comes from this one generator, seeded once, so a seed replays the
// same run while the draws happen in the same order.
class Random {
public:
    explicit Random(quint64 seed) : gen_(seed) {}
    double uniform(double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(gen_);
    }
    bool chance(double p) { return uniform(0, 1) < p; }
    int between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen_); }
    // An index drawn by the weights given.
    int weighted(std::initializer_list<double> weights) {
        // The chance of an index is its weight over the sum: with {85, 13, 1.8, 0.6}, index 0 is
        // drawn 85 times in 100.4.
        return std::discrete_distribution<int>(weights)(gen_);
    }

private:
    std::mt19937_64 gen_;
};

// The window the soak believes is current; windowProblems compares what is really visible against
// it.
enum class Screen { Intro, Section, Answers, Print, Ended };

struct Totals {
    long events = 0;
    int runs = 0, sections = 0, completed = 0, expired = 0, endedEarly = 0, midnights = 0;
    int reviews = 0, reviewsRefused = 0, saves = 0, prints = 0, quits = 0, boxes = 0;
    int confirmed = 0, sectionEvents = 0;
};

// Starts program runs one after another and picks each event by the screen it expects. After every
// event it compares the real record, windows and saved file against expectations kept from the
// events themselves. It stops at the first broken invariant.
class Soak {
public:
    Soak(Settings settings, QString savedFile)
        : settings_(settings), rng_(settings.seed), savedFile_(std::move(savedFile)) {}

    void run() {
        // The loop stops at the event budget or the first failure; a run still open when it stops
        // is torn down after it.
        while (totals.events < settings_.events && failure.isEmpty()) {
            if (!program_) startRun();
            step();
            if (screen_ == Screen::Ended) endRun();
        }
        if (program_) endRun();
    }

    Totals totals;
    QString failure; // the first broken invariant, with how to reproduce it

private:
    // ---- one program run ----

    void startRun() {
        ++totals.runs;
        // Each run gets a fresh record and platform, while savedFile_ stays the same, so a review
        // can open a file saved in an earlier run.
        m_ = std::make_unique<state::Module1>();
        fake_ = std::make_unique<ui::FakePlatform>();
        fake_->paths.file = savedFile_;
        // Boxes the test does not script are answered at random by answer().
        fake_->dialogs.fallback = [this](const QString& text, Buttons b) {
            return answer(text, b);
        };
        fake_->dialogs.whileOpen = [this] { whileBoxOpen(); };
        // Half the runs start in the last half hour before midnight, so sections cross it.
        fake_->clock.set(rng_.chance(0.5) ? rng_.uniform(84600, 86400) : rng_.uniform(0, 86400));
        platform_ = std::make_unique<ui::Platform>(fake_->platform());
        program_ = std::make_unique<intro::Program>(*m_, *platform_, &bank::builtInBank);
        tick_ = nullptr;
        screen_ = Screen::Intro;
        sectionStarted_ = reviewed_ = ended_ = false;
        helpText_ = helpPaused_ = timeHidden_ = savedThisRun_ = false;
        wall_ = lastElapsed_ = 0;

        // Either way the splash is dismissed, with a key or by its timer, and the introduction
        // screen must then be up.
        program_->start();
        intro::frmSplash* splash = program_->introScreen().splash();
        if (rng_.chance(0.5))
            QTest::keyClick(splash, Qt::Key_Space);
        else
            fake_->timers.front()->fire(); // the splash window's 5.5 s
        check(QStringLiteral("start-up"));
    }

    void endRun() {
        // A positive midnight offset marks a run whose section crossed midnight.
        if (m_->midnightoffset > 0) ++totals.midnights;
        if (sectionStarted_) totals.confirmed += m_->questnum - 1;
        // Torn down in reverse order of creation, so nothing is destroyed before what was built on
        // it.
        program_.reset();
        platform_.reset();
        fake_.reset();
        m_.reset();
    }

    void step() {
        ++totals.events;
        // Marks where this event's boxes begin; boxShown and totals.boxes look only past it.
        boxesBefore_ = fake_->dialogs.shown.size();
        QString event;
        switch (screen_) {
        case Screen::Intro:
            event = introEvent();
            break;
        case Screen::Section:
            ++totals.sectionEvents;
            event = sectionEvent();
            break;
        case Screen::Answers:
            event = answersEvent();
            break;
        case Screen::Print:
            event = printEvent();
            break;
        case Screen::Ended:
            return;
        }
        totals.boxes += static_cast<int>(fake_->dialogs.shown.size() - boxesBefore_);
        check(event);
    }

    // ---- the clock ----

    // Mostly seconds; now and then minutes, or hours with the machine asleep or left alone.
    double randomDelay() {
        // About 85% of delays are under 2 s, 13% up to 40 s, 1.8% a few minutes and 0.6% between
        // one and eight hours.
        switch (rng_.weighted({85, 13, 1.8, 0.6})) {
        case 0:
            return rng_.uniform(0, 2);
        case 1:
            return rng_.uniform(2, 40);
        case 2:
            return rng_.uniform(60, 300);
        default:
            return rng_.uniform(3600, 8 * 3600);
        }
    }
    void advance(double seconds) {
        fake_->clock.advance(seconds);
        // wall_ counts only the time after the section started, the bound sectionProblems holds
        // the section clock to.
        if (sectionStarted_) wall_ += seconds;
    }
    void ticks(int n) {
        // Without a section timer nothing fires.
        for (int i = 0; i < n && tick_; ++i)
            tick_->fire();
    }
    QString letTimePass() {
        const double s = randomDelay();
        advance(s);
        ticks(rng_.between(1, 3));
        return QStringLiteral("time +%1 s").arg(s, 0, 'f', 1);
    }
    // A nested event loop keeps delivering timer events while a box is open.
    void whileBoxOpen() {
        // Time passes in 40% of the boxes opened.
        if (!rng_.chance(0.4)) return;
        advance(randomDelay());
        ticks(rng_.between(1, 2));
    }

    int answer(const QString& text, Buttons buttons) {
        // OK-only boxes are always accepted. Otherwise Yes comes with chance 5% for quitting
        // during a section, 30% for quitting elsewhere, 12% for ending, 85% for the review
        // question and 50% for any other box.
        if (buttons == Buttons::Ok) return ui::kOk;
        double yes = 0.5;
        if (text == QLatin1String("Are you sure you want to quit?"))
            yes = screen_ == Screen::Section ? 0.05 : 0.3;
        else if (text.startsWith(QLatin1String("Are you sure you want to end")))
            yes = 0.12;
        else if (text.startsWith(QLatin1String("Have you saved a test?")))
            yes = 0.85;
        return rng_.chance(yes) ? ui::kYes : ui::kNo;
    }
    // Whether a box containing `text` was shown during this event and answered `result` (any
    // result when 0).
    bool boxShown(const char* text, int result = 0) const {
        const auto& shown = fake_->dialogs.shown;
        for (std::size_t i = boxesBefore_; i < shown.size(); ++i)
            if (shown[i].text.contains(QLatin1String(text)) &&
                (!result || shown[i].answer == result))
                return true;
        return false;
    }
    bool quitAnsweredYes() const { return boxShown("Are you sure you want to quit?", ui::kYes); }

    // A click the candidate can make: only on a control that is on screen.
    bool press(QAbstractButton* b) {
        // A hidden or disabled control is never clicked, so the soak does only what a candidate
        // could; the result lets callers update expectations only on a real click.
        if (!b || !b->isVisible() || !b->isEnabled()) return false;
        QTest::mouseClick(b, Qt::LeftButton);
        return true;
    }

    // ---- the introduction screen ----

    QString introEvent() {
        intro::Form1& f = program_->introScreen();
        // Weights: skill level 3, introduction text 2, Start 4, review 2, closing the window 0.2.
        switch (rng_.weighted({3, 2, 4, 2, 0.2})) {
        case 0: {
            QRadioButton* levels[] = {f.high, f.medium, f.low};
            press(levels[rng_.between(0, 2)]);
            return QStringLiteral("skill level");
        }
        case 1:
            press(rng_.chance(0.5) ? f.helpbutt : f.cadencerbutt);
            return QStringLiteral("introduction text");
        case 2:
            press(f.Command4);
            // The ability is taken right after Start, before any confirmation, as the starting
            // point the invariant replay needs.
            startAbility_ = m_->ability;
            sectionStarted_ = true;
            ++totals.sections;
            screen_ = Screen::Section;
            // The last timer created is taken as the section's tick.
            tick_ = fake_->timers.back();
            return QStringLiteral("Press to Start");
        case 3:
            return review();
        default:
            f.close();
            screen_ = Screen::Ended;
            return QStringLiteral("introduction screen closed");
        }
    }

    QString review() {
        press(program_->introScreen().Command1);
        // A review counts only when the question was answered Yes.
        if (!boxShown("Have you saved a test?", ui::kYes)) return QStringLiteral("review: No");
        ++totals.reviews;
        if (boxShown("could not be opened")) {
            ++totals.reviewsRefused;
            // A file this soak saved must always open again.
            if (haveSaved_) fail(QStringLiteral("a review refused the file saved before"));
            return QStringLiteral("review refused");
        }
        reviewed_ = true;
        openAnswerPage();
        // A reviewed page must match the snapshot taken at the last save.
        if (haveSaved_ && fixture::pageSnapshot(*page()) != savedPage_)
            fail(QStringLiteral("the reviewed page differs from the page that was saved"));
        return QStringLiteral("review");
    }

    // ---- the test screen ----

    section::Form2* screen2() const { return program_->testScreen(); }

    QString sectionEvent() {
        section::Form2* f = screen2();
        QString event;
        // Weights in case order: choice 15, Next 22, Enter 6, time 12, Pause, Help and Hide Time
        // 1.5 each, End Section 0.5, Quit 0.4, closing 0.2.
        switch (rng_.weighted({15, 22, 6, 12, 1.5, 1.5, 1.5, 0.5, 0.4, 0.2})) {
        case 0: {
            const int k = rng_.between(1, 5);
            press(f->options[k - 1]);
            // k = 2 names choice B.
            event = QStringLiteral("choice %1").arg(QChar(u'A' + k - 1));
            break;
        }
        case 1:
            press(f->Nextquestion);
            event = QStringLiteral("Next Question");
            break;
        case 2: {
            // Return on another focused button presses that button, which the clicks above
            // already cover; this is the screen's own Return, which presses Next Question.
            if (qobject_cast<QPushButton*>(f->focusWidget()) && f->focusWidget() != f->Nextquestion)
                f->setFocus(Qt::OtherFocusReason);
            QWidget* focus = f->focusWidget();
            QTest::keyClick(focus ? focus : f, Qt::Key_Return);
            event = QStringLiteral("Enter");
            break;
        }
        case 3:
            event = letTimePass();
            break;
        case 4:
            press(f->pause);
            helpPaused_ = false; // OK on the pause message lets the section run again
            event = QStringLiteral("Pause");
            break;
        case 5: {
            // Help pauses only a running section; pressed while paused, the same button continues,
            // and both help expectations then turn off.
            const bool opening = m_->running == 1;
            press(f->helpbutt);
            helpText_ = helpPaused_ = opening;
            event = opening ? QStringLiteral("Help") : QStringLiteral("Continue?");
            break;
        }
        case 6:
            press(f->Command2);
            timeHidden_ = !timeHidden_;
            event = QStringLiteral("Hide Time");
            break;
        case 7:
            press(f->Command1);
            event = QStringLiteral("End Section");
            break;
        case 8:
            press(f->quit);
            event = QStringLiteral("Quit");
            break;
        default:
            f->close();
            event = QStringLiteral("test screen closed");
            break;
        }
        afterSectionEvent();
        // The 1 ms timer nearly always fires between two of the candidate's events; now and
        // then input is typed ahead of it.
        if (screen_ == Screen::Section && rng_.chance(0.9)) {
            advance(rng_.uniform(0, 1));
            ticks(1);
            afterSectionEvent();
        }
        return event;
    }

    void afterSectionEvent() {
        // A Yes to quitting ends the run, and nothing else is looked for.
        afterQuit();
        if (screen_ == Screen::Ended) return;
        // Each end of a section shows exactly one of these three boxes, so their sum above one
        // means two endings in a single event.
        const bool expired = boxShown("Time has expired!");
        const bool completed = boxShown("You have finished all questions");
        const bool endedEarly =
            boxShown("Are you sure you want to end the test section?", ui::kYes);
        if (!expired && !completed && !endedEarly) return;
        totals.expired += expired;
        totals.completed += completed;
        totals.endedEarly += endedEarly;
        if (expired + completed + endedEarly > 1) fail(QStringLiteral("the section ended twice"));
        ended_ = true;
        // Kept so later checks can prove the section clock stopped at the end.
        elapsedAtEnd_ = m_->elapsed;
        openAnswerPage();
    }

    // ---- the answer page ----

    answers::Form3* page() const { return qobject_cast<answers::Form3*>(program_->answerPage()); }

    void openAnswerPage() {
        screen_ = Screen::Answers;
        pageHelp_ = true; // the page opens with its help displayed
    }

    QString answersEvent() {
        answers::Form3* f = page();
        switch (rng_.weighted({30, 10, 6, 4, 3, 3, 8, 6, 1})) {
        case 0: {
            const int n = rng_.between(1, answers::kMaxPositions);
            // A click on the explanation of any row but 19 and 20 is expected to hide the page's
            // help.
            if (press(f->rows[n].exp) && n != 19 && n != 20) pageHelp_ = false;
            return QStringLiteral("explanation %1").arg(n);
        }
        case 1:
            if (press(f->Command2)) pageHelp_ = !pageHelp_;
            return QStringLiteral("How to use this page");
        case 2:
            return save();
        case 3:
            // The print screen is expected only when the button was really clicked.
            if (press(f->Command4)) screen_ = Screen::Print;
            return QStringLiteral("Print Text Area");
        case 4:
            setPrinterResult();
            press(f->Command5);
            return QStringLiteral("Print Screen");
        case 5:
            f->expq->setFocus();
            QTest::keyClicks(f->expq, QStringLiteral("note "));
            return QStringLiteral("typed into the text area");
        case 6:
            return letTimePass();
        case 7:
            press(f->Command1);
            afterQuit();
            return QStringLiteral("Quit");
        default:
            f->close();
            afterQuit();
            return QStringLiteral("answer page closed");
        }
    }

    void afterQuit() {
        // A quit counts only when the question was answered Yes.
        if (!quitAnsweredYes()) return;
        ++totals.quits;
        screen_ = Screen::Ended;
    }

    void setPrinterResult() {
        // Four prints in five succeed.
        fake_->printer.result =
            rng_.chance(0.8) ? ui::PrintResult{true, {}} : ui::PrintResult{false, {}};
        ++totals.prints;
    }

    QString save() {
        answers::Form3* f = page();
        press(f->Command3);
        // The folder is a fresh temporary directory, so a refused save is a failure, not a random
        // outcome.
        if (boxShown("not saved")) {
            fail(QStringLiteral("Save Test failed on a writable folder"));
            return QStringLiteral("Save Test");
        }
        ++totals.saves;
        savedThisRun_ = true;
        const QByteArray bytes = fileBytes();
        // The file must hold exactly the bytes the formatter makes from the current record.
        if (bytes != saved::formatSavedTest(*m_))
            fail(QStringLiteral("the saved file does not hold the page's record"));
        // Saving a reviewed page again must reproduce the bytes it was reviewed from.
        if (reviewed_ && haveSaved_ && bytes != savedBytes_)
            fail(QStringLiteral("saving a reviewed page wrote other bytes"));
        const QStringList live = fixture::pageSnapshot(*f);
        const QString again = reviewedPageProblem(live);
        if (!again.isEmpty()) fail(again);
        // The bytes and snapshot are kept across runs for the review and file checks.
        savedBytes_ = bytes;
        savedPage_ = live;
        haveSaved_ = true;
        return QStringLiteral("Save Test");
    }

    // The saved file reviewed in a fresh record and page must show the page that saved it.
    QString reviewedPageProblem(const QStringList& live) {
        // Prepared as a new program start would be: build configuration, weights, the same screen
        // width and the Medium level.
        state::Module1 later;
        state::writeBuildConfiguration(later);
        state::writeWeights(later);
        later.screenwidth = m_->screenwidth;
        state::applySkillLevel(later, state::SkillLevel::Medium);
        const saved::ReadResult r = saved::reviewPriorTest(later, savedFile_, bank::builtInBank());
        if (!r.ok) return QStringLiteral("the saved file does not read back: ") + r.error;
        answers::Form3 reviewed(later, *platform_, bank::builtInBank());
        reviewed.showMaximizedForm();
        if (fixture::pageSnapshot(reviewed) != live)
            return QStringLiteral("the saved file reads back to another page");
        return {};
    }

    // ---- the print screen ----

    QString printEvent() {
        auto* f = qobject_cast<print::Form4*>(program_->printScreen());
        // Weights: printer ready 4, cancel 3, closing 1, time passing 2.
        switch (rng_.weighted({4, 3, 1, 2})) {
        case 0:
            setPrinterResult();
            press(f->Command1);
            screen_ = Screen::Answers;
            return QStringLiteral("Is printer ready?");
        case 1:
            press(f->Command2);
            screen_ = Screen::Answers;
            return QStringLiteral("Cancel printing");
        case 2:
            f->close();
            screen_ = Screen::Answers;
            return QStringLiteral("print screen closed");
        default:
            return letTimePass();
        }
    }

    // ---- the checks ----

    QByteArray fileBytes() const {
        QFile file(savedFile_);
        // A missing or unreadable file reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void check(const QString& event) {
        recent_.push_back(QStringLiteral("%1: %2").arg(totals.events).arg(event));
        // Only the last 30 events are kept, for the failure message.
        if (recent_.size() > 30) recent_.pop_front();
        QStringList problems = windowProblems();
        if (sectionStarted_) problems << sectionProblems();
        // Compared after every event, across runs too, so any write outside Save is caught.
        if (haveSaved_ && fileBytes() != savedBytes_)
            problems << QStringLiteral("the saved file changed without a save");
        if (!fake_->dialogs.unexpected.isEmpty()) problems << QStringLiteral("an unanswered box");
        if (endMessages() > 1) problems << QStringLiteral("more than one end-of-test message");
        if (!problems.isEmpty()) fail(problems.join(QStringLiteral("; ")));
    }

    // "Time has expired!" and "You have finished all questions" shown in this run: one at most.
    int endMessages() const {
        int n = 0;
        for (const ui::ShownBox& box : fake_->dialogs.shown)
            n += box.title == QLatin1String("End of Test");
        return n;
    }

    QStringList windowProblems() const {
        QStringList out;
        const auto expect = [&out](bool holds, const char* what) {
            if (!holds) out << QString::fromLatin1(what);
        };
        const intro::Form1& intro = program_->introScreen();
        const section::Form2* f2 = screen2();
        const answers::Form3* f3 = page();
        const auto* f4 = qobject_cast<const print::Form4*>(program_->printScreen());
        // The program must call end exactly once, and only when the run is expected to have ended.
        expect((fake_->end.calls == 1) == (screen_ == Screen::Ended), "the program ended or not");
        // After the end nothing else is compared.
        if (screen_ == Screen::Ended) return out;
        expect(intro.isVisible() == (screen_ == Screen::Intro), "introduction screen shown or not");
        expect((f2 && f2->isVisible()) == (screen_ == Screen::Section), "test screen shown or not");
        expect(!f2 || !f2->boxOpen(), "a box of the test screen left open");
        expect((f3 && f3->isVisible()) == (screen_ == Screen::Answers || screen_ == Screen::Print),
               "answer page shown or not");
        expect((f4 && f4->isVisible()) == (screen_ == Screen::Print), "print screen shown or not");
        if (screen_ == Screen::Section) {
            expect(f2->Text2->isVisible() == helpText_, "the help text shown or not");
            expect(f2->pauseflash->isVisible() == helpText_, "the pause label shown or not");
            expect(f2->TIMELEFT->isVisible() != timeHidden_, "the time shown or not");
            expect(f2->pace->isVisible() != timeHidden_, "the pace shown or not");
            // The section runs unless the help paused it.
            expect(m_->running == (helpPaused_ ? 0 : 1), "running");
        }
        if (f3 && f3->isVisible()) {
            expect(f3->Text2->isVisible() == pageHelp_, "the page's help shown or not");
            expect((m_->helpshown == 1) == pageHelp_, "helpshown");
            expect((Form::textOf(f3->Command3) == QLatin1String("Test Saved")) == savedThisRun_,
                   "the Save Test button");
            expect((m_->testsaved == 1) == savedThisRun_, "testsaved");
        }
        if (f4 && f4->isVisible())
            expect(f4->Text1->isHidden(), "the print screen's text box left shown");
        return out;
    }

    QStringList sectionProblems() {
        QStringList out = soak::confirmedPositionProblems(*m_, startAbility_);
        const double elapsed = m_->elapsed;
        // A small tolerance allows for rounding.
        if (elapsed < lastElapsed_ - 1e-6)
            out << QStringLiteral("the section clock went back from %1 to %2")
                       .arg(lastElapsed_)
                       .arg(elapsed);
        // The section clock may not get more than a second ahead of the real time passed since the
        // start.
        if (elapsed < 0 || elapsed > wall_ + 1)
            out << QStringLiteral("section clock %1 s after %2 s of real time")
                       .arg(elapsed)
                       .arg(wall_);
        lastElapsed_ = elapsed;
        // Once ended, the section must stay stopped with its clock frozen; while open after a
        // start, under 2 s left means it should already have expired.
        if (ended_) {
            if (m_->running != 0) out << QStringLiteral("running after the section's end");
            if (elapsed != elapsedAtEnd_) out << QStringLiteral("the clock ran after the end");
        } else if (m_->starttime != 0 && m_->timeleft < 2) {
            out << QStringLiteral("time left %1 s and the section still open").arg(m_->timeleft);
        }
        return out;
    }

    void fail(const QString& what) {
        // Only the first failure is kept, with the seed, run and event number needed to replay it.
        if (!failure.isEmpty()) return;
        failure =
            QStringLiteral("%1\nSOAK_SEED=%2, run %3, event %4; the last events:\n  %5")
                .arg(what)
                .arg(settings_.seed)
                .arg(totals.runs)
                .arg(totals.events)
                .arg(QStringList(recent_.begin(), recent_.end()).join(QStringLiteral("\n  ")));
    }

    Settings settings_;
    Random rng_;
    QString savedFile_;

    std::unique_ptr<state::Module1> m_;
    std::unique_ptr<ui::FakePlatform> fake_;
    std::unique_ptr<ui::Platform> platform_;
    std::unique_ptr<intro::Program> program_;
    // Not owned: it points at a timer of the current fake platform and is cleared at each run
    // start.
    ui::FakeTimer* tick_ = nullptr;
    std::size_t boxesBefore_ = 0;

    // What the run should look like, kept from the events themselves.
    Screen screen_ = Screen::Intro;
    bool sectionStarted_ = false, reviewed_ = false, ended_ = false;
    bool helpText_ = false, helpPaused_ = false, timeHidden_ = false;
    bool pageHelp_ = false, savedThisRun_ = false;
    double startAbility_ = 0, wall_ = 0, lastElapsed_ = 0, elapsedAtEnd_ = 0;

    // The last test saved, across runs.
    bool haveSaved_ = false;
    QByteArray savedBytes_;
    QStringList savedPage_;

    std::deque<QString> recent_;
};

TEST(Soak, RandomInputKeepsEveryInvariant) {
    const Settings settings = fromEnvironment();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The saved file sits in a data folder under a fresh temporary directory, removed when the
    // test ends.
    Soak soak(settings, home.filePath(QStringLiteral("data/savetestkelvra.dat")));
    soak.run();
    const Totals& t = soak.totals;
    std::cout << "soak seed " << settings.seed << ": " << t.events << " events in " << t.runs
              << " runs; " << t.sections << " sections (" << t.completed << " completed, "
              << t.expired << " expired, " << t.endedEarly << " ended early, " << t.midnights
              << " across midnight); " << t.reviews << " reviews (" << t.reviewsRefused
              << " refused); " << t.saves << " saves; " << t.prints << " prints; " << t.quits
              << " quits; " << t.boxes << " message boxes; " << t.confirmed
              << " answers confirmed in " << t.sectionEvents << " events on the test screen\n";
    EXPECT_TRUE(soak.failure.isEmpty()) << soak.failure.toStdString();
    // The run must have reached every part of the program it is meant to exercise.
    if (settings.events >= 4000) {
        EXPECT_GT(t.completed, 0);
        EXPECT_GT(t.expired, 0);
        EXPECT_GT(t.endedEarly, 0);
        EXPECT_GT(t.saves, 0);
        // At least one review must have opened a file.
        EXPECT_GT(t.reviews, t.reviewsRefused);
        EXPECT_GT(t.midnights, 0);
    }
}

} // namespace
