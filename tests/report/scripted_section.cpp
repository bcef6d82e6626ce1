/*
 * Drives the program on the fake platform the way a candidate would. Each step fires the newest
 * fake timer and moves the fake clock by the seconds the step takes. The program gets the fake
 * packet output and clock watch before it starts. answer() notes, for each position, the block
 * shown, the ability afterwards and the stored seconds, so tests can compare the report against
 * them.
 */
#include "scripted_section.h"

#include <QTest>

#include "answers/form3.h"
#include "bank/bank.h"
#include "intro/frm_splash.h"
#include "section/form2.h"

namespace fixture {

ScriptedSection::ScriptedSection(const QString& savedFile) {
    // With a saved file given, the fake file paths point at it for both saving and review.
    if (!savedFile.isEmpty()) fake.paths.file = savedFile;
    program = std::make_unique<intro::Program>(m, platform, &bank::builtInBank);
    program->setPacketOutput(&output);
    program->setClockWatch(&clocks);
}

ScriptedSection::~ScriptedSection() = default;

void ScriptedSection::ticks(int n) {
    // Only the most recently created timer is fired.
    for (int i = 0; i < n; ++i)
        fake.timers.back()->fire();
}

void ScriptedSection::toIntroScreen() {
    program->start();
    QTest::keyClick(program->introScreen().splash(), Qt::Key_Space);
}

void ScriptedSection::start(state::SkillLevel level) {
    toIntroScreen();
    intro::Form1& intro = program->introScreen();
    if (level == state::SkillLevel::High) intro.high->click();
    if (level == state::SkillLevel::Low) intro.low->click();
    // Command4 is Press to Start, followed by one tick.
    intro.Command4->click();
    ticks(1);
}

int ScriptedSection::choiceFor(bool right) const {
    // The key of the question on screen sits at blockoffset + questnum.
    const int key = m.qanswer[m.blockoffset + m.questnum];
    // A wrong choice is key % 5 + 1, never the key itself for keys 1-5: key 5 gives 1, key 2 gives
    // 3.
    return right ? key : key % 5 + 1;
}

void ScriptedSection::select(bool right) {
    ticks(1);
    program->testScreen()->options[choiceFor(right) - 1]->click();
}

void ScriptedSection::answer(bool right, double secs) {
    const int p = m.questnum;
    ticks(1);
    // The block is read before confirming, so it is the block this position was shown from.
    shownBlock[p] = m.blockoffset / m.numquestions;
    fake.clock.advance(secs);
    // A tick follows the clock move, so the worked seconds are counted before the choice is made.
    ticks(1);
    section::Form2* screen = program->testScreen();
    screen->options[choiceFor(right) - 1]->click();
    // The last confirmation brings the finished message, which is answered with OK.
    if (p == m.numquestions) fake.dialogs.expect(QStringLiteral("You have finished all"), ui::kOk);
    // Pressed as a candidate presses it, so every press reaches the screen as a mouse event.
    QTest::mouseClick(screen->Nextquestion, Qt::LeftButton);
    QTest::mouseClick(screen->Nextquestion, Qt::LeftButton);
    abilityAfter[p] = m.ability;
    seconds[p] = m.qseconds[p];
}

void ScriptedSection::answers(const QString& pattern, double secs) {
    for (QChar c : pattern)
        answer(c == u'1', secs);
}

void ScriptedSection::pause(double secs) {
    fake.dialogs.expect(QStringLiteral("Test is now paused"), ui::kOk);
    // The clock moves while the pause message is open; the hook is then removed so later boxes do
    // not move it.
    fake.dialogs.whileOpen = [this, secs] { fake.clock.advance(secs); };
    program->testScreen()->pause->click();
    fake.dialogs.whileOpen = nullptr;
}

void ScriptedSection::help(double secs) {
    section::Form2* screen = program->testScreen();
    screen->helpbutt->click();
    fake.clock.advance(secs);
    ticks(1);
    screen->helpbutt->click();
}

void ScriptedSection::toggleClock() {
    program->testScreen()->Command2->click();
}

void ScriptedSection::endSection() {
    fake.dialogs.expect(QStringLiteral("Are you sure you want to end the test section?"), ui::kYes);
    program->testScreen()->Command1->click();
}

void ScriptedSection::runOutOfTime() {
    fake.dialogs.expect(QStringLiteral("Time has expired!"), ui::kOk);
    // The clock moves 30 seconds and ticks once at a time until the section stops running.
    while (m.running == 1) {
        fake.clock.advance(30);
        ticks(1);
    }
}

answers::Form3& ScriptedSection::answerPage() const {
    return *static_cast<answers::Form3*>(program->answerPage());
}

void ScriptedSection::saveTest() {
    answerPage().Command3->click();
}

void ScriptedSection::review() {
    toIntroScreen();
    // Command1 is Review Prior Test; the question about a saved test is answered Yes.
    fake.dialogs.expect(QStringLiteral("Have you saved a test?"), ui::kYes);
    program->introScreen().Command1->click();
}

report::StudyReport& ScriptedSection::openReport() {
    answerPage().studyReport->click();
    return *program->studyReport();
}

} // namespace fixture
