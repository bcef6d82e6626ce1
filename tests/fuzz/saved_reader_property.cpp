#include "saved_reader_property.h"

#include <array>

#include "bank/bank.h"
#include "saved/saved_file_format.h"
#include "state/shared_state.h"

namespace fuzz {

namespace {

constexpr int kPositions = 41;
const QString kDamaged =
    QStringLiteral("The saved test cannot be shown because its file is damaged: ");

// The fields of the record that the file holds.
struct SavedPart {
    state::Real ability;
    state::Int numquestions, questnum;
    std::array<state::Int, kPositions + 1> id, answer, minutes, seconds;
    std::array<state::Real, kPositions + 1> figure;
};

SavedPart savedPart(const state::Module1& m) {
    SavedPart s;
    s.ability = m.ability;
    s.numquestions = m.numquestions;
    s.questnum = m.questnum;
    for (int p = 1; p <= kPositions; ++p) {
        s.id[p] = m.qdisplayed[p];
        s.answer[p] = m.useranswer[p];
        s.minutes[p] = m.qminutes[p];
        s.seconds[p] = m.qsecpart[p];
        s.figure[p] = m.pacefactor[p];
    }
    return s;
}

// The first field that differs, or empty.
QString difference(const SavedPart& a, const SavedPart& b) {
    if (!a.ability.sameAs(b.ability)) return QStringLiteral("ability");
    if (!a.numquestions.sameAs(b.numquestions)) return QStringLiteral("numquestions");
    if (!a.questnum.sameAs(b.questnum)) return QStringLiteral("questnum");
    for (int p = 1; p <= kPositions; ++p) {
        const QString at = QStringLiteral(" of position %1").arg(p);
        if (!a.id[p].sameAs(b.id[p])) return QStringLiteral("qdisplayed") + at;
        if (!a.answer[p].sameAs(b.answer[p])) return QStringLiteral("useranswer") + at;
        if (!a.minutes[p].sameAs(b.minutes[p])) return QStringLiteral("qminutes") + at;
        if (!a.seconds[p].sameAs(b.seconds[p])) return QStringLiteral("qsecpart") + at;
        if (!a.figure[p].sameAs(b.figure[p])) return QStringLiteral("pacefactor") + at;
    }
    return {};
}

// A record that already holds a review, so a refusal that wrote half a file would show.
void holdEarlierReview(state::Module1& m) {
    m.ability = 31.8;
    m.numquestions = 99;
    m.questnum = 7;
    for (int p = 1; p <= kPositions; ++p) {
        m.qdisplayed.set(p, 500 + p);
        m.useranswer.set(p, 9);
        m.qminutes.set(p, -p);
        m.qsecpart.set(p, 77);
        m.pacefactor.set(p, 0.25 * p);
    }
}

bool isClear(const QString& message) {
    for (QChar c : message)
        if (!c.isPrint()) return false;
    return true;
}

// One reading of the bytes as a test of `testtype`, with or without the bank's ids.
QString checkAs(const QByteArray& bytes, int testtype, const bank::Bank* bank) {
    const QString as = QStringLiteral(" (section type %1%2)")
                           .arg(testtype)
                           .arg(bank ? QStringLiteral(", bank checked") : QString());
    state::Module1 m;
    m.testtype = testtype;
    holdEarlierReview(m);
    const SavedPart before = savedPart(m);
    const saved::ReadResult r =
        bank ? saved::parseSavedTest(bytes, m, *bank) : saved::parseSavedTest(bytes, m);
    if (!r.ok) {
        if (!r.error.startsWith(kDamaged) || r.error.size() == kDamaged.size())
            return QStringLiteral("refused without the reader's message: ") + r.error + as;
        if (!isClear(r.error))
            return QStringLiteral("the message holds unprintable characters") + as;
        const QString changed = difference(before, savedPart(m));
        if (!changed.isEmpty()) return QStringLiteral("a refused file changed ") + changed + as;
        return {};
    }
    if (!r.error.isEmpty()) return QStringLiteral("a restored record came with a message") + as;

    // Saved again, the restored record must read back to itself, and save to the same bytes.
    const QByteArray again = saved::formatSavedTest(m);
    state::Module1 back;
    back.testtype = testtype;
    const saved::ReadResult r2 =
        bank ? saved::parseSavedTest(again, back, *bank) : saved::parseSavedTest(again, back);
    if (!r2.ok) return QStringLiteral("the saved-again file was refused: ") + r2.error + as;
    const QString changed = difference(savedPart(m), savedPart(back));
    if (!changed.isEmpty()) return QStringLiteral("saved again, ") + changed + " changed" + as;
    if (saved::formatSavedTest(back) != again)
        return QStringLiteral("a second save wrote other bytes") + as;
    return {};
}

} // namespace

QString checkSavedReader(const QByteArray& bytes) {
    // The file is read as a test of the program's own section type; every type is tried, so
    // files of every section length are restored somewhere.
    for (int testtype = 0; testtype <= 4; ++testtype) {
        const QString problem = checkAs(bytes, testtype, nullptr);
        if (!problem.isEmpty()) return problem;
    }
    // This build's section against its own bank: the bank only narrows what is accepted.
    static const bank::Bank& bank = bank::builtInBank();
    state::Module1 plain, checked;
    plain.testtype = checked.testtype = 1;
    const bool plainOk = saved::parseSavedTest(bytes, plain).ok;
    const bool checkedOk = saved::parseSavedTest(bytes, checked, bank).ok;
    if (checkedOk && !plainOk) return QStringLiteral("the bank widened what is accepted");
    if (checkedOk && !difference(savedPart(plain), savedPart(checked)).isEmpty())
        return QStringLiteral("the bank changed what was restored");
    return checkAs(bytes, 1, &bank);
}

} // namespace fuzz
