#include "schema.h"

namespace history {

namespace {
// Version 1: attempts with their positions, the section log, and the error log kept on the
// positions themselves (tags as bits, a note).
QStringList firstVersion() {
    return {
        QStringLiteral("CREATE TABLE attempts ("
                       " id INTEGER PRIMARY KEY,"
                       " finished_ms INTEGER NOT NULL," // milliseconds since 1970, UTC
                       " testtype INTEGER NOT NULL,"
                       " testnumber INTEGER NOT NULL,"
                       " level INTEGER," // 0 High, 1 Medium, 2 Low; NULL when unknown
                       " numquestions INTEGER NOT NULL,"
                       " timelimit INTEGER NOT NULL,"
                       " start_ability REAL NOT NULL,"
                       " schedule TEXT NOT NULL," // cumulative seconds, comma-separated
                       " confirmed INTEGER NOT NULL,"
                       " score INTEGER NOT NULL,"
                       " shown_score INTEGER NOT NULL," // as the answer page shows it
                       " percentile INTEGER NOT NULL,"
                       " reasoning_right INTEGER NOT NULL,"
                       " reading_right INTEGER NOT NULL,"
                       " grammar_right INTEGER NOT NULL,"
                       " total_right INTEGER NOT NULL,"
                       " log_recorded INTEGER NOT NULL,"
                       " comparable INTEGER NOT NULL,"
                       " early_end_position INTEGER,"
                       " early_end_at REAL,"
                       " fingerprint TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE positions ("
                       " attempt_id INTEGER NOT NULL REFERENCES attempts(id) ON DELETE CASCADE,"
                       " position INTEGER NOT NULL,"
                       " question_id INTEGER NOT NULL,"
                       " answer INTEGER NOT NULL,"
                       " answer_key INTEGER NOT NULL,"
                       " confirmed INTEGER NOT NULL,"
                       " is_right INTEGER NOT NULL,"
                       " seconds INTEGER NOT NULL,"
                       " allotment INTEGER NOT NULL,"
                       " block INTEGER NOT NULL,"
                       " ability_after REAL NOT NULL,"
                       " category INTEGER NOT NULL,"
                       " tags INTEGER NOT NULL DEFAULT 0,"
                       " note TEXT NOT NULL DEFAULT '',"
                       " PRIMARY KEY (attempt_id, position)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE log_spans ("
                       " attempt_id INTEGER NOT NULL REFERENCES attempts(id) ON DELETE CASCADE,"
                       " seq INTEGER NOT NULL,"
                       " kind INTEGER NOT NULL,"
                       " position INTEGER NOT NULL,"
                       " at REAL NOT NULL,"
                       " seconds REAL NOT NULL,"
                       " PRIMARY KEY (attempt_id, seq)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE clock_irregularities ("
                       " attempt_id INTEGER NOT NULL REFERENCES attempts(id) ON DELETE CASCADE,"
                       " seq INTEGER NOT NULL,"
                       " kind INTEGER NOT NULL,"
                       " position INTEGER NOT NULL,"
                       " seconds REAL NOT NULL,"
                       " PRIMARY KEY (attempt_id, seq)) WITHOUT ROWID"),
        // The table of attempts sorts on these without sorting rows itself.
        QStringLiteral("CREATE INDEX attempts_by_time ON attempts(finished_ms, id)"),
        QStringLiteral("CREATE INDEX attempts_by_score ON attempts(shown_score, id)"),
        QStringLiteral("CREATE INDEX attempts_by_percentile ON attempts(percentile, id)"),
        QStringLiteral("CREATE INDEX attempts_by_right ON attempts(total_right, id)"),
        QStringLiteral("CREATE INDEX attempts_by_level ON attempts(level, id)"),
        QStringLiteral("CREATE INDEX attempts_by_comparable ON attempts(comparable, id)"),
        QStringLiteral("CREATE INDEX attempts_by_fingerprint ON attempts(fingerprint)"),
        // Seen-before: the last earlier sighting of a question, answered from the index alone.
        QStringLiteral("CREATE INDEX positions_by_question"
                       " ON positions(question_id, attempt_id, answer, is_right)"),
        // The error log's totals read only the misses.
        QStringLiteral("CREATE INDEX misses ON positions(category, tags)"
                       " WHERE is_right = 0 AND question_id > 0"),
    };
}
} // namespace

const std::vector<Migration>& migrations() {
    static const std::vector<Migration> all = {{0, firstVersion()}};
    return all;
}

} // namespace history
