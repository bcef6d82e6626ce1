/*
 * Picks the confirmed positions that took at least twice their allotment and totals their time
 * over allotment. It then words one sentence that sets them against the rushed run at the end,
 * from rushedTail, and the positions never reached.
 */
#include "stuck_questions.h"

#include "report_texts.h"
#include "rushed_tail.h"

namespace report {

namespace {

// The first clause has no full stop of its own; each later branch begins with ". ". Whichever
// branch runs, the text ends in a full stop before any unreached sentence is added.
QString sentenceFor(const FinishedSection& s, const StuckList& list) {
    QString text =
        list.questions.empty()
            ? QStringLiteral("No question took twice its allotment or more")
            : QStringLiteral("%1 took twice the allotment or more, %2 beyond their share in all")
                  .arg(questions(static_cast<int>(list.questions.size())),
                       duration(list.beyondShare));
    const RushedTail tail = rushedTail(s);
    if (tail.count == 0) {
        text += QStringLiteral(". No question at the end got less than half its time.");
    } else {
        text += QStringLiteral(". At the end, %1 got less than half their time: %2 for %3 allotted")
                    .arg(questions(tail.count), duration(tail.seconds), duration(tail.allotted));
        // Confirmed answers are subtracted from the run's length, so the clause appears only when
        // some rushed position went unanswered.
        if (const int unanswered = tail.count - tail.answered)
            text += QStringLiteral(", %1 of them without an answer").arg(unanswered);
        text += u'.';
    }
    // Positions never reached got no time at all: they are named apart.
    if (QString unreached = notReached(unreachedPositions(s)); !unreached.isEmpty()) {
        // Capitalises the opening letter, "questions 22-41 were not reached" becoming "Questions
        // …", since it starts a sentence here.
        unreached[0] = unreached[0].toUpper();
        text += u' ' + unreached + u'.';
    }
    return text;
}

} // namespace

StuckList stuckQuestionsOf(const FinishedSection& s) {
    StuckList list;
    for (const PositionResult& r : s.positions) {
        // With 60 s allotted, 120 s counts as stuck and 119 s does not, and 60 s is added to
        // beyondShare. Unconfirmed positions and positions without an allotment are skipped.
        if (!r.confirmed || r.allotment <= 0 || r.seconds < 2 * r.allotment) continue;
        list.questions.push_back({r.position, r.id, r.seconds, r.allotment, r.right});
        list.beyondShare += r.seconds - r.allotment;
    }
    list.sentence = sentenceFor(s, list);
    return list;
}

} // namespace report
