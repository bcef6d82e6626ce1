#pragma once
// A small bank with a record at every id of three blocks of 41, so every adaptive path has a
// question: stems say their id, keys follow the id, passages name their group.

#include "bank/bank.h"

namespace fixture {

inline int keyOf(int id) { return id % 5 + 1; }

inline bank::Bank bankOf41() {
    bank::Bank b;
    b.questionsPerBlock = 41;
    for (int g : {2, 12, 22, 32})
        b.passages.insert(g, {QStringLiteral("Passage %1 first paragraph.").arg(g),
                              QStringLiteral("Passage %1 second paragraph.").arg(g)});
    for (int id = 1; id <= 123; ++id) {
        bank::Record r;
        r.id = id;
        const int position = (id - 1) % 41 + 1;
        r.kind = bank::kindAt(position, (id - 1) / 41);
        const QString tag = QString::number(id);
        if (r.kind == bank::Kind::Grammar)
            r.stem = {QStringLiteral("Sentence %1 with <a portion> in it.").arg(tag)};
        else
            r.stem = {QStringLiteral("Argument %1.").arg(tag), QStringLiteral("Question %1?").arg(tag)};
        r.choices = {r.kind == bank::Kind::Grammar ? QStringLiteral("a portion") : tag + "A",
                     tag + "B", tag + "C", tag + "D", tag + "E"};
        r.answer = keyOf(id);
        r.explanation = {QStringLiteral("Why %1.").arg(tag), QStringLiteral("More.")};
        b.records.push_back(r);
    }
    return b;
}

} // namespace fixture
