/*
 * Checks the current section's saved-test reader on any bytes. A refused file must carry the
 * reader's damaged-file message with a reason, hold only printable characters, and leave the
 * records as the earlier review held them. An accepted file must come without a message and name
 * its format. Saving it again must read back to the same records and save to the same bytes.
 * Records pairs the shared record with the current section's record, and difference compares the
 * two field by field; every reading is made against the shipped pool.
 */
#include "current_reader_property.h"

#include "adaptive/shipped_pool.h"
#include "saved/current_file.h"
#include "state/current_record.h"
#include "state/shared_state.h"

namespace fuzz {

namespace {

// A message that is only this prefix counts as one without its reason.
const QString kDamaged =
    QStringLiteral("The saved test cannot be shown because its file is damaged: ");

struct Records {
    state::Module1 m;
    state::CurrentRecord r;
};

bool samePosition(const state::CurrentPosition& a, const state::CurrentPosition& b) {
    return a.poolId == b.poolId && a.kind == b.kind && a.family == b.family &&
           a.passageKey == b.passageKey && a.key == b.key && a.bookmarked == b.bookmarked &&
           a.firstAnswer == b.firstAnswer && a.finalAnswer == b.finalAnswer &&
           a.changes == b.changes && a.thetaAfter == b.thetaAfter && a.seAfter == b.seAfter;
}

// The first part of the records the reader writes that differs, or empty; whole arrays, so that
// a reader writing past the 23 positions would show.
QString difference(const Records& a, const Records& b) {
    const state::Module1& x = a.m;
    const state::Module1& y = b.m;
    // Whole arrays are compared, and the first name that differs, in this order, is reported.
    const std::pair<const char*, bool> fields[] = {
        {"numquestions", x.numquestions.sameAs(y.numquestions)},
        {"questnum", x.questnum.sameAs(y.questnum)},
        {"timelimit", x.timelimit.sameAs(y.timelimit)},
        {"blockoffset", x.blockoffset.sameAs(y.blockoffset)},
        {"sectionlabel", x.sectionlabel.sameAs(y.sectionlabel)},
        {"paceschedule", x.paceschedule.sameAs(y.paceschedule)},
        {"qdisplayed", x.qdisplayed.sameAs(y.qdisplayed)},
        {"useranswer", x.useranswer.sameAs(y.useranswer)},
        {"qminutes", x.qminutes.sameAs(y.qminutes)},
        {"qsecpart", x.qsecpart.sameAs(y.qsecpart)},
        {"pacefactor", x.pacefactor.sameAs(y.pacefactor)},
        {"qtext", x.qtext.sameAs(y.qtext)},
        {"choicee", x.choicee.sameAs(y.choicee)},
        {"qanswer", x.qanswer.sameAs(y.qanswer)},
        {"qexplain", x.qexplain.sameAs(y.qexplain)},
        {"passage", x.passage.sameAs(y.passage)},
    };
    for (const auto& [name, same] : fields)
        if (!same) return QLatin1String(name);
    const state::CurrentRecord& r = a.r;
    const state::CurrentRecord& s = b.r;
    // The section's own fields are reported together, without naming which one differs.
    if (r.level != s.level || r.seed != s.seed || r.editsUsed != s.editsUsed ||
        r.unanswered != s.unanswered || r.ending != s.ending || r.theta != s.theta ||
        r.se != s.se || r.score != s.score)
        return QStringLiteral("the section's record");
    // Includes position 0, so a reader writing there would show too.
    for (int p = 0; p <= state::kCurrentQuestions; ++p)
        if (!samePosition(r.positions[p], s.positions[p]))
            return QStringLiteral("the record of position %1").arg(p);
    return {};
}

// Records that already hold a review, so that a refusal that wrote half a file would show.
const Records& earlierReview() {
    // Built once; the values are unlike anything a reader restores, such as answer 9, negative
    // minutes and ids from 500, so a partial write differs from them.
    static const Records earlier = [] {
        Records e;
        e.m.numquestions = 99;
        e.m.questnum = 7;
        e.m.timelimit = 1;
        // Positions 0 to 41 cover more than the current section's 23, so writes past them would
        // show.
        for (int p = 0; p <= 41; ++p) {
            e.m.qdisplayed.set(p, 500 + p);
            e.m.useranswer.set(p, 9);
            e.m.qminutes.set(p, -p);
            e.m.qsecpart.set(p, 77);
            e.m.pacefactor.set(p, 0.25 * p);
            e.m.paceschedule.set(p, 3 * p);
            e.m.qtext.set(p, QStringLiteral("earlier"));
            e.m.passage.set(p, QStringLiteral("earlier passage"));
        }
        e.r.seed = 5;
        e.r.editsUsed = 2;
        e.r.theta = 1.5;
        for (state::CurrentPosition& p : e.r.positions) {
            p.poolId = 777;
            p.firstAnswer = 4;
            p.thetaAfter = -2;
        }
        return e;
    }();
    return earlier;
}

// isPrint is false for control characters, line breaks among them.
bool isClear(const QString& message) {
    for (QChar c : message)
        if (!c.isPrint()) return false;
    return true;
}

saved::ReadResult parse(const QByteArray& bytes, Records& into) {
    return saved::parseCurrentTest(bytes, into.m, into.r, adaptive::shippedPool(),
                                   adaptive::shippedPoolQuestions());
}

} // namespace

QString checkCurrentReader(const QByteArray& bytes) {
    // Made once: the records are large, and most inputs are refused.
    static Records read, again;
    // The records are static, so each input starts again from the earlier review and not from the
    // last input's result.
    read = earlierReview();
    const saved::ReadResult r = parse(bytes, read);
    if (!r.ok) {
        if (!r.error.startsWith(kDamaged) || r.error.size() == kDamaged.size())
            return QStringLiteral("refused without the reader's message: ") + r.error;
        if (!isClear(r.error)) return QStringLiteral("the message holds unprintable characters");
        // A refused file must leave every field exactly as the earlier review held it.
        const QString changed = difference(earlierReview(), read);
        if (!changed.isEmpty()) return QStringLiteral("a refused file changed ") + changed;
        return {};
    }
    if (!r.error.isEmpty()) return QStringLiteral("restored records came with a message");
    if (!saved::isCurrentSectionFile(bytes))
        return QStringLiteral("restored a file that does not name its format");

    // Saved again, the restored records must read back to themselves and save the same bytes.
    const QByteArray saved = saved::formatCurrentTest(read.m, read.r);
    // Also reset to the earlier review, so fields the reader never writes compare equal and only
    // restored values can differ.
    again = earlierReview();
    const saved::ReadResult r2 = parse(saved, again);
    if (!r2.ok) return QStringLiteral("the saved-again file was refused: ") + r2.error;
    const QString changed = difference(read, again);
    if (!changed.isEmpty()) return QStringLiteral("saved again, ") + changed + " changed";
    // A third save, from the records read back, must match the second byte for byte.
    if (saved::formatCurrentTest(again.m, again.r) != saved)
        return QStringLiteral("a second save wrote other bytes");
    return {};
}

} // namespace fuzz
