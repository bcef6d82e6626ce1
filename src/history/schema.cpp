#include "schema.h"

namespace history {

namespace {
// " careless = careless <change>, misread = misread <change>, ..." where the change reads a tag's
// bit through %1.
QString tagCounts(const QString& change) {
    const std::pair<const char*, int> tags[] = {
        {"careless", 1}, {"misread", 2}, {"timing", 4}, {"concept", 8}, {"guessed", 16}};
    QStringList parts;
    for (const auto& [name, bit] : tags)
        parts << QStringLiteral(" %1 = %1 ").arg(QLatin1String(name)) + change.arg(bit);
    return parts.join(u',');
}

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
        // Also every column the charts read, so they scan this instead of the attempts' rows.
        QStringLiteral("CREATE INDEX attempts_by_comparable ON attempts(comparable, id,"
                       " finished_ms, shown_score, reading_right, grammar_right,"
                       " reasoning_right)"),
        QStringLiteral("CREATE INDEX attempts_by_fingerprint ON attempts(fingerprint)"),
        // Seen-before: the last earlier sighting of a question, answered from the index alone.
        QStringLiteral("CREATE INDEX positions_by_question"
                       " ON positions(question_id, attempt_id, answer, is_right)"),
        // The error log's totals, kept up to date by the database itself as misses are added
        // and retagged, so showing them reads three rows however long the history.
        QStringLiteral("CREATE TABLE miss_totals ("
                       " category INTEGER PRIMARY KEY,"
                       " misses INTEGER NOT NULL DEFAULT 0,"
                       " careless INTEGER NOT NULL DEFAULT 0,"
                       " misread INTEGER NOT NULL DEFAULT 0,"
                       " timing INTEGER NOT NULL DEFAULT 0,"
                       " concept INTEGER NOT NULL DEFAULT 0,"
                       " guessed INTEGER NOT NULL DEFAULT 0)"),
        QStringLiteral("INSERT INTO miss_totals (category) VALUES (0), (1), (2)"),
        QStringLiteral("CREATE TRIGGER miss_added AFTER INSERT ON positions"
                       " WHEN NEW.is_right = 0 AND NEW.question_id > 0 BEGIN"
                       " UPDATE miss_totals SET misses = misses + 1,%1"
                       " WHERE category = NEW.category; END")
            .arg(tagCounts(QStringLiteral("+ (NEW.tags & %1 != 0)"))),
        QStringLiteral("CREATE TRIGGER miss_retagged AFTER UPDATE OF tags ON positions"
                       " WHEN NEW.is_right = 0 AND NEW.question_id > 0 BEGIN"
                       " UPDATE miss_totals SET%1"
                       " WHERE category = NEW.category; END")
            .arg(tagCounts(QStringLiteral("- (OLD.tags & %1 != 0) + (NEW.tags & %1 != 0)"))),
        QStringLiteral("CREATE TRIGGER miss_removed AFTER DELETE ON positions"
                       " WHEN OLD.is_right = 0 AND OLD.question_id > 0 BEGIN"
                       " UPDATE miss_totals SET misses = misses - 1,%1"
                       " WHERE category = OLD.category; END")
            .arg(tagCounts(QStringLiteral("- (OLD.tags & %1 != 0)"))),
    };
}

// Version 2: whether the level was the one chosen (a live section) or only one whose schedule the
// section ran on (a level read from a schedule that Medium and Low share, as every attempt of
// version 1 has it), and whether the section had four difficulty blocks.
QStringList secondVersion() {
    return {
        QStringLiteral("ALTER TABLE attempts ADD COLUMN level_chosen INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE attempts ADD COLUMN four_bands INTEGER NOT NULL DEFAULT 0"),
    };
}
} // namespace

const std::vector<Migration>& migrations() {
    static const std::vector<Migration> all = {{0, firstVersion()}, {1, secondVersion()}};
    return all;
}

} // namespace history
