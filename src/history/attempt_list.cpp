/*
 * Lists stored attempts page by page for the history table and gives the texts of its cells, plus
 * the headline above one attempt. A private table maps each Column to the SQL column it sorts by
 * and to its header title. rowFrom reads one result row in the order of attemptPage's SELECT list.
 * attemptCount gives the total for paging, columnTitle and cellText turn columns and rows into
 * text, and attemptHeadline sums up a finished section.
 */
#include "attempt_list.h"

#include <QLocale>
#include <QSqlQuery>
#include <QVariant>

#include "answers/scoring.h"
#include "labels.h"
#include "report/finished_section.h"
#include "sql_run.h"

namespace history {

namespace {
struct ColumnDesign {
    const char* sql; // only these fixed names ever reach an ORDER BY clause
    const char* title;
};
const ColumnDesign& design(Column c) {
    static const ColumnDesign designs[kColumnCount] = {
        {"finished_ms", "Date"},      {"level", "Level"},         {"shown_score", "Score"},
        {"percentile", "Percentile"}, {"total_right", "Correct"}, {"comparable", "Comparable"}};
    const int i = static_cast<int>(c);
    // An out-of-range column falls back to the Date design, so it sorts by finish time instead of
    // reading past the table.
    return designs[i >= 0 && i < kColumnCount ? i : 0];
}

// Values are read by index and must follow the SELECT list in attemptPage.
AttemptRow rowFrom(const QSqlQuery& q) {
    AttemptRow r;
    r.id = q.value(0).toLongLong();
    r.when = QDateTime::fromMSecsSinceEpoch(q.value(1).toLongLong());
    // A NULL level leaves the optional empty.
    if (!q.value(2).isNull()) r.level = static_cast<state::SkillLevel>(q.value(2).toInt());
    r.shownScore = q.value(3).toInt();
    r.percentile = q.value(4).toInt();
    r.totalRight = q.value(5).toInt();
    r.numquestions = q.value(6).toInt();
    r.comparable = q.value(7).toBool();
    r.testtype = q.value(8).toInt();
    r.levelChosen = q.value(9).toBool();
    return r;
}
} // namespace

int attemptCount(const QSqlDatabase& db) {
    QSqlQuery q(db);
    // A failed query or a missing row reads as zero attempts.
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM attempts")) && q.next() ? q.value(0).toInt()
                                                                               : 0;
}

std::vector<AttemptRow> attemptPage(const QSqlDatabase& db, Column sortBy, Qt::SortOrder order,
                                    int offset, int limit) {
    const QString direction =
        order == Qt::AscendingOrder ? QStringLiteral("ASC") : QStringLiteral("DESC");
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString sql =
        QStringLiteral("SELECT id, finished_ms, level, shown_score, percentile,"
                       " total_right, numquestions, comparable, testtype, level_chosen"
                       " FROM attempts"
                       " ORDER BY %1 %2, id %2 LIMIT ? OFFSET ?")
            .arg(QLatin1String(design(sortBy).sql), direction);
    std::vector<AttemptRow> out;
    // A failed query yields an empty page.
    if (!run(q, sql, {limit, offset})) return out;
    while (q.next())
        out.push_back(rowFrom(q));
    return out;
}

QString columnTitle(Column c) {
    return QLatin1String(design(c).title);
}

QString cellText(const AttemptRow& row, Column c) {
    switch (c) {
    case Column::Date:
        return dateTimeText(row.when);
    case Column::Level:
        return levelName(row.testtype, row.level, row.levelChosen);
    case Column::Score:
        return QString::number(row.shownScore);
    case Column::Percentile:
        return QString::number(row.percentile);
    case Column::Correct:
        // For example "29 of 41".
        return QStringLiteral("%1 of %2").arg(row.totalRight).arg(row.numquestions);
    case Column::Comparable:
        return row.comparable ? QStringLiteral("Yes") : QStringLiteral("No");
    }
    // Reached only for a value outside the enum.
    return {};
}

QString attemptHeadline(const report::FinishedSection& s) {
    // The right answers are the sum of the three categories.
    const int right = s.reasoningRight + s.readingRight + s.grammarRight;
    const QString when =
        QLocale(QLocale::English).toString(s.finishedAt, QStringLiteral("d MMMM yyyy hh:mm"));
    return QStringLiteral("%1 \u00b7 %2, %3 \u00b7 score %4, percentile %5 \u00b7 %6 of %7 "
                          "correct \u00b7 %8")
        .arg(when, sectionName(s.testtype), levelName(s.testtype, s.level, s.levelChosen))
        .arg(answers::shownScore(s.score, s.testtype))
        .arg(s.percentile)
        .arg(right)
        .arg(s.numquestions)
        .arg(state::judgeValidity(s.log).headline);
}

} // namespace history
