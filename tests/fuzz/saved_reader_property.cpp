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

// Whether two arrays of cells hold the same values, compared in this file's own loop: the cells'
// own comparison is also compiled into the instrumented reader, the linker may take that copy,
// and its coverage callbacks on the thousand cells of every reading made up a third of the
// fuzzer's time.
template <class Array> bool sameCells(const Array& a, const Array& b) {
    for (int i = 0; i <= Array::last; ++i)
        if (a[i].isSet() != b[i].isSet() || a[i].num() != b[i].num()) return false;
    return true;
}

// Whether two records hold the same values in the fields the file holds, over whole arrays:
// a reader that wrote outside the positions 1 to 41 would show too.
bool sameSavedPart(const state::Module1& a, const state::Module1& b) {
    return a.ability.sameAs(b.ability) && a.numquestions.sameAs(b.numquestions) &&
           a.questnum.sameAs(b.questnum) && sameCells(a.qdisplayed, b.qdisplayed) &&
           sameCells(a.useranswer, b.useranswer) && sameCells(a.qminutes, b.qminutes) &&
           sameCells(a.qsecpart, b.qsecpart) && sameCells(a.pacefactor, b.pacefactor);
}

// The first field of a position that differs, or null.
const char* positionDifference(const state::Module1& a, const state::Module1& b, int p) {
    if (!a.qdisplayed[p].sameAs(b.qdisplayed[p])) return "qdisplayed";
    if (!a.useranswer[p].sameAs(b.useranswer[p])) return "useranswer";
    if (!a.qminutes[p].sameAs(b.qminutes[p])) return "qminutes";
    if (!a.qsecpart[p].sameAs(b.qsecpart[p])) return "qsecpart";
    if (!a.pacefactor[p].sameAs(b.pacefactor[p])) return "pacefactor";
    return nullptr;
}

// The first field the file holds that differs between two records, or empty.
QString difference(const state::Module1& a, const state::Module1& b) {
    if (sameSavedPart(a, b)) return {};
    if (!a.ability.sameAs(b.ability)) return QStringLiteral("ability");
    if (!a.numquestions.sameAs(b.numquestions)) return QStringLiteral("numquestions");
    if (!a.questnum.sameAs(b.questnum)) return QStringLiteral("questnum");
    for (int p = 1; p <= kPositions; ++p)
        if (const char* field = positionDifference(a, b, p))
            return QStringLiteral("%1 of position %2").arg(QLatin1String(field)).arg(p);
    return QStringLiteral("a position outside 1 to %1").arg(kPositions);
}

// Copies the fields the file holds, array by array.
void copySavedPart(const state::Module1& from, state::Module1& to) {
    to.ability = from.ability;
    to.numquestions = from.numquestions;
    to.questnum = from.questnum;
    to.qdisplayed = from.qdisplayed;
    to.useranswer = from.useranswer;
    to.qminutes = from.qminutes;
    to.qsecpart = from.qsecpart;
    to.pacefactor = from.pacefactor;
}

// A record that already holds a review, so a refusal that wrote half a file would show.
const state::Module1& earlierReview() {
    static const state::Module1 earlier = [] {
        state::Module1 m;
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
        return m;
    }();
    return earlier;
}

// A record of the section type, its file's fields as `from` holds them. A few records serve
// every reading of every input: building the whole shared record (the bank's texts among it)
// for each of the dozen readings of an input took most of the fuzzer's time, and the reader
// touches only the section type and the fields the file holds, all of which are copied here.
enum Slot { kPlain, kChecked, kReadAgain, kSlots };
state::Module1& record(Slot slot) {
    static std::array<state::Module1, kSlots> records;
    return records[slot];
}
state::Module1& recordFor(Slot slot, int testtype, const state::Module1& from) {
    state::Module1& m = record(slot);
    m.testtype = testtype;
    copySavedPart(from, m);
    return m;
}

bool isClear(const QString& message) {
    for (QChar c : message)
        if (!c.isPrint()) return false;
    return true;
}

// One reading of the bytes as a test of `testtype`, with or without the bank's ids, into the
// record of `slot`; `restored` tells whether the reader took the file.
QString checkAs(const QByteArray& bytes, int testtype, const bank::Bank* bank, Slot slot,
                bool& restored) {
    // Named only in a report: a reading that behaves composes no text.
    const auto as = [&] {
        return QStringLiteral(" (section type %1%2)")
            .arg(testtype)
            .arg(bank ? QStringLiteral(", bank checked") : QString());
    };
    state::Module1& m = recordFor(slot, testtype, earlierReview());
    const saved::ReadResult r =
        bank ? saved::parseSavedTest(bytes, m, *bank) : saved::parseSavedTest(bytes, m);
    restored = r.ok;
    if (!r.ok) {
        if (!r.error.startsWith(kDamaged) || r.error.size() == kDamaged.size())
            return QStringLiteral("refused without the reader's message: ") + r.error + as();
        if (!isClear(r.error))
            return QStringLiteral("the message holds unprintable characters") + as();
        const QString changed = difference(earlierReview(), m);
        if (!changed.isEmpty()) return QStringLiteral("a refused file changed ") + changed + as();
        return {};
    }
    if (!r.error.isEmpty()) return QStringLiteral("a restored record came with a message") + as();

    // Saved again, the restored record must read back to itself, and save to the same bytes.
    const QByteArray again = saved::formatSavedTest(m);
    static const state::Module1 blank;
    state::Module1& back = recordFor(kReadAgain, testtype, blank);
    const saved::ReadResult r2 =
        bank ? saved::parseSavedTest(again, back, *bank) : saved::parseSavedTest(again, back);
    if (!r2.ok) return QStringLiteral("the saved-again file was refused: ") + r2.error + as();
    const QString changed = difference(m, back);
    if (!changed.isEmpty()) return QStringLiteral("saved again, ") + changed + " changed" + as();
    if (saved::formatSavedTest(back) != again)
        return QStringLiteral("a second save wrote other bytes") + as();
    return {};
}

} // namespace

QString checkSavedReader(const QByteArray& bytes) {
    // The file is read as a test of the program's own section type; every type is tried, so
    // files of every section length are restored somewhere.
    bool restored = false;
    for (int testtype : {0, 2, 3, 4}) {
        const QString problem = checkAs(bytes, testtype, nullptr, kPlain, restored);
        if (!problem.isEmpty()) return problem;
    }
    // This build's section, plain and against its own bank: the bank only narrows what is
    // accepted, and never changes what is restored.
    static const bank::Bank& bank = bank::builtInBank();
    bool plainOk = false, checkedOk = false;
    QString problem = checkAs(bytes, 1, nullptr, kPlain, plainOk);
    if (problem.isEmpty()) problem = checkAs(bytes, 1, &bank, kChecked, checkedOk);
    if (!problem.isEmpty()) return problem;
    if (checkedOk && !plainOk) return QStringLiteral("the bank widened what is accepted");
    if (checkedOk && !difference(record(kPlain), record(kChecked)).isEmpty())
        return QStringLiteral("the bank changed what was restored");
    return {};
}

} // namespace fuzz
