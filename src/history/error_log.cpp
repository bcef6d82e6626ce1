/*
 * Reads and writes the tags and notes kept on positions rows, and turns the miss_totals rows into
 * totals per category and one line of text for each. Tags are bit flags combined by OR; tagNames
 * and totalsLine both walk kTags, so names and counts keep its order. saveErrorEntry runs its
 * update inside a store transaction and fails unless exactly one row changed.
 */
#include "error_log.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "sql_run.h"
#include "store.h"

namespace history {

QString tagName(Tag tag) {
    switch (tag) {
    case Careless:
        return QStringLiteral("careless");
    case Misread:
        return QStringLiteral("misread");
    case Timing:
        return QStringLiteral("timing");
    case Concept:
        return QStringLiteral("concept");
    case Guessed:
        return QStringLiteral("guessed");
    }
    return {};
}

// Tags 5 (Careless | Timing) give careless, timing; bits outside kTags are ignored.
QStringList tagNames(int tags) {
    QStringList out;
    for (Tag t : kTags)
        if (tags & t) out << tagName(t);
    return out;
}

// A failed query gives an empty list, the same as an attempt with no positions.
std::vector<ErrorEntry> errorEntries(const QSqlDatabase& db, qint64 attempt) {
    std::vector<ErrorEntry> out;
    QSqlQuery q(db);
    if (!run(q,
             QStringLiteral("SELECT position, tags, note FROM positions WHERE attempt_id = ?"
                            " ORDER BY position"),
             {attempt}))
        return out;
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString()});
    return out;
}

Outcome saveErrorEntry(Store& store, qint64 attempt, const ErrorEntry& entry) {
    return store.inTransaction([&] {
        QSqlQuery q(store.db());
        // A null text would be bound as SQL NULL; no note is an empty one.
        const QString note = entry.note.isNull() ? QStringLiteral("") : entry.note.left(kNoteLimit);
        // Tags are masked to the five known bits, so 33 is stored as 1; a note longer than
        // kNoteLimit characters was cut to that length above.
        if (!run(q,
                 QStringLiteral("UPDATE positions SET tags = ?, note = ?"
                                " WHERE attempt_id = ? AND position = ?"),
                 {entry.tags & (Careless | Misread | Timing | Concept | Guessed), note, attempt,
                  entry.position}))
            return failure(q.lastError());
        // Exactly the row meant, or nothing: an attempt this file does not hold is no success.
        if (q.numRowsAffected() != 1)
            return Outcome{
                Problem::Failed,
                QStringLiteral("it holds no question %1 of that attempt").arg(entry.position),
                {}};
        return Outcome{};
    });
}

std::vector<CategoryTotals> categoryTotals(const QSqlDatabase& db) {
    std::vector<CategoryTotals> out;
    // Every category is seeded with zeros first, so a category absent from miss_totals, or a
    // failed query, still yields three entries in reading, grammar, reasoning order.
    for (answers::Category c :
         {answers::Category::Reading, answers::Category::Grammar, answers::Category::Reasoning})
        out.push_back({c, 0, {}});
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT category, misses, careless, misread, timing, concept,"
                               " guessed FROM miss_totals")))
        return out;
    while (q.next()) {
        const auto c = static_cast<answers::Category>(q.value(0).toInt());
        auto it = std::find_if(out.begin(), out.end(),
                               [c](const CategoryTotals& t) { return t.category == c; });
        // A category number outside the three is skipped.
        if (it == out.end()) continue;
        it->misses = q.value(1).toInt();
        // The tag counts come from columns 2 to 6, in the same order as kTags.
        for (std::size_t i = 0; i < kTags.size(); ++i)
            it->tagged[i] = q.value(static_cast<int>(i) + 2).toInt();
    }
    return out;
}

QString categoryName(answers::Category c) {
    switch (c) {
    case answers::Category::Reading:
        return QStringLiteral("Reading");
    case answers::Category::Grammar:
        return QStringLiteral("Grammar");
    case answers::Category::Reasoning:
        return QStringLiteral("Reasoning");
    }
    return {};
}

QString totalsLine(const CategoryTotals& t) {
    const QString name = categoryName(t.category);
    // Zero misses gives a fixed text and no reasons; one miss takes the singular.
    if (t.misses == 0) return name + QStringLiteral(": no misses");
    QString line = QStringLiteral("%1: %2 %3")
                       .arg(name)
                       .arg(t.misses)
                       .arg(t.misses == 1 ? QStringLiteral("miss") : QStringLiteral("misses"));
    // The most frequent reason first, as the candidate reads it.
    std::array<std::size_t, kTags.size()> order{};
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // stable_sort keeps kTags order among equal counts: tagged {0, 0, 5, 2, 0} orders timing, then
    // concept, giving "Reading: 9 misses, 5 of them timing, 2 concept" when there are 9 misses.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return t.tagged[a] > t.tagged[b]; });
    bool first = true;
    for (std::size_t i : order) {
        // Reasons with no misses are left out, and only the first reason named carries "of them".
        if (t.tagged[i] == 0) continue;
        const QString pattern =
            first ? QStringLiteral(", %1 of them %2") : QStringLiteral(", %1 %2");
        line += pattern.arg(t.tagged[i]).arg(tagName(kTags[i]));
        first = false;
    }
    return line;
}

} // namespace history
