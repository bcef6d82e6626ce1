#pragma once
// Statements of the history run with their values bound, never with values written into the SQL.

#include <QSqlQuery>
#include <QVariantList>

namespace history {

// Prepares `sql` on `q` and runs it with `values` bound to its placeholders, in order.
bool run(QSqlQuery& q, const QString& sql, const QVariantList& values = {});
// Runs the statement `q` already holds again, with new values.
bool runAgain(QSqlQuery& q, const QVariantList& values);

} // namespace history
