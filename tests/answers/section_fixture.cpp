/*
 * Builds section records for the tests without a screen. configure writes the configuration,
 * weights, skill level and line endings, then loads the bank. confirm, takePositions and leaveOpen
 * advance the record one position at a time through the confirmation rules. pageSnapshot flattens
 * an answer page into strings, so that two pages can be compared line by line.
 */
#include "section_fixture.h"

#include "answers/form3.h"
#include "bank/bank.h"
#include "state/catalogue.h"
#include "section/confirmation.h"

namespace fixture {

void configure(state::Module1& m, int testtype, int testnumber, int screenwidth) {
    state::writeBuildConfiguration(m, state::BuildConfig{testtype, testnumber});
    state::writeWeights(m);
    m.screenwidth = screenwidth;
    state::applySkillLevel(m, state::SkillLevel::Medium);
    m.newline = state::kCrLf;
    m.crlf = state::kCrLf;
    bank::loadBank(m, bank::builtInBank());
}

// The question id is blockoffset + questnum. chooseBlock runs after each confirmation, so the next
// position's id uses whatever offset it leaves.
void confirm(state::Module1& m, bool right, int seconds) {
    const int q = m.questnum;
    const int id = m.blockoffset + q;
    m.qdisplayed.set(q, id);
    const int key = m.qanswer[id];
    m.useranswer.set(q, right ? key : key % 5 + 1);
    m.elapsed = m.elapsed + seconds;
    section::recordConfirmation(m);
    section::chooseBlock(m);
}

// Positions with p % 7 == 3 (3, 10, 17) take 310 seconds. The others take 30 + 7 * (p % 9), e.g.
// position 1 takes 37 seconds and position 9 takes 30.
int secondsFor(int position) { return position % 7 == 3 ? 310 : 30 + 7 * (position % 9); }

void takePositions(state::Module1& m, const QString& pattern) {
    // The seconds are read from m.questnum before each confirmation, so they follow the position
    // being confirmed.
    for (QChar c : pattern) confirm(m, c == u'1', secondsFor(m.questnum));
}

void completedSection(state::Module1& m) {
    configure(m);
    takePositions(m, kCompletedPattern);
}

// The current position is shown but not confirmed. A choice of 0 leaves no answer, and neither
// questnum nor elapsed changes.
void leaveOpen(state::Module1& m, int choice) {
    const int q = m.questnum;
    m.qdisplayed.set(q, m.blockoffset + q);
    if (choice) m.useranswer.set(q, choice);
}

QStringList pageSnapshot(const answers::Form3& page) {
    using ui::Form;
    QStringList out;
    // Each widget becomes text|foreground colour as 8 hex digits|hidden or shown.
    const auto look = [&](const QWidget* w) {
        return QStringLiteral("%1|%2|%3")
            .arg(Form::textOf(w))
            .arg(page.foreColor(w), 8, 16)
            .arg(w->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"));
    };
    // Every row up to kMaxPositions is listed, including rows past the section's length.
    for (int p = 1; p <= answers::kMaxPositions; ++p) {
        const auto& row = page.rows[p];
        out << QStringLiteral("%1: %2 / %3 / %4 / %5 / %6")
                   .arg(p)
                   .arg(look(row.number), look(row.ans), look(row.rans), look(row.sec),
                        look(row.exp));
    }
    out << look(page.Text1) << look(page.scoretext);
    return out;
}

} // namespace fixture
