/*
 * Binds values to placeholders by position and executes; run prepares first, runAgain reuses the
 * held statement.
 */
#include "sql_run.h"

namespace history {

bool run(QSqlQuery& q, const QString& sql, const QVariantList& values) {
    return q.prepare(sql) && runAgain(q, values);
}

bool runAgain(QSqlQuery& q, const QVariantList& values) {
    for (const QVariant& v : values)
        q.addBindValue(v);
    return q.exec();
}

} // namespace history
