/*
 * Checks the current section's pool. Each record must name a family of its kind and carry
 * item-response parameters within range, and a reading record must name a passage that exists.
 * Each passage must have at least three reading questions. The compiled-in pool is read and
 * checked once through readResource.
 */
#include "pool.h"

#include <QSet>
#include <cmath>

namespace bank {

// Grammar gets the empty list, so no family can match for a grammar record.
const QStringList& families(Kind kind) {
    static const QStringList reading = {
        QStringLiteral("main idea"),           QStringLiteral("detail"),
        QStringLiteral("inference"),           QStringLiteral("function"),
        QStringLiteral("application"),         QStringLiteral("tone or structure"),
        QStringLiteral("strengthen or weaken")};
    static const QStringList reasoning = {QStringLiteral("assumption"),
                                          QStringLiteral("strengthen"),
                                          QStringLiteral("weaken"),
                                          QStringLiteral("evaluate"),
                                          QStringLiteral("inference"),
                                          QStringLiteral("explain a discrepancy"),
                                          QStringLiteral("flaw"),
                                          QStringLiteral("boldface"),
                                          QStringLiteral("complete the argument")};
    static const QStringList none;
    return kind == Kind::Reading ? reading : kind == Kind::Reasoning ? reasoning : none;
}

namespace {

bool within(const std::optional<double>& v, double low, double high) {
    // False when the value is absent, NaN or infinite, or outside the closed range.
    return v && std::isfinite(*v) && *v >= low && *v <= high;
}

QStringList recordProblems(const Bank& pool, const Record& r) {
    QStringList errors;
    // A grammar record also fails the family test below, since its kind's list is empty, so it
    // gets two errors.
    if (r.kind == Kind::Grammar) errors << QStringLiteral("only reading and reasoning belong");
    if (r.choices.size() != 5) errors << QStringLiteral("needs five choices");
    for (const QString& c : r.choices)
        if (c.trimmed().isEmpty()) errors << QStringLiteral("has an empty choice");
    if (r.answer < 1 || r.answer > 5) errors << QStringLiteral("key is not A-E");
    if (r.stem.join(QString()).trimmed().isEmpty()) errors << QStringLiteral("has no stem");
    if (r.explanation.join(QString()).trimmed().isEmpty())
        errors << QStringLiteral("has no explanation");
    if (!families(r.kind).contains(r.family))
        errors << QStringLiteral("family \"%1\" is not one of its kind's").arg(r.family);
    // A pool's reading question names its passage key directly, while the bank derives the key
    // from the position.
    if (r.kind == Kind::Reading && !pool.passages.contains(r.passage))
        errors << QStringLiteral("its passage %1 is missing").arg(r.passage);
    if (r.kind == Kind::Reasoning && r.passage != 0)
        errors << QStringLiteral("a reasoning question names a passage");
    // a and b are required; c may be absent, but when present it must lie within 0-0.5.
    if (!within(r.a, 0.2, 3.0)) errors << QStringLiteral("a is missing or outside 0.2-3");
    if (!within(r.b, -4.0, 4.0)) errors << QStringLiteral("b is missing or outside -4 to 4");
    if (r.c && !within(r.c, 0.0, 0.5)) errors << QStringLiteral("c is outside 0-0.5");
    return errors;
}

} // namespace

QStringList checkPool(const Bank& pool) {
    QStringList errors;
    QSet<int> seen;
    QMap<int, int> perPassage;
    for (const Record& r : pool.records) {
        const QString at = QStringLiteral("id %1: ").arg(r.id);
        // An out-of-range id gets only this error and is not counted toward any passage.
        if (r.id < kFirstPoolId || r.id > kLastPoolId) {
            errors << at + QStringLiteral("outside the pool's ids");
            continue;
        }
        if (seen.contains(r.id)) errors << at + QStringLiteral("appears twice");
        seen.insert(r.id);
        for (const QString& e : recordProblems(pool, r))
            errors << at + e;
        // Counted even for a duplicate id or a missing passage, so a duplicate can lift a passage
        // to three.
        if (r.kind == Kind::Reading) ++perPassage[r.passage];
    }
    // Only passages in the file are tested, so a passage that no question names counts 0 and is
    // reported.
    for (auto it = pool.passages.begin(); it != pool.passages.end(); ++it)
        if (perPassage.value(it.key()) < 3)
            errors << QStringLiteral("passage %1 has fewer than three questions").arg(it.key());
    return errors;
}

namespace {
const Checked& builtIn() {
    // Parsed and checked on the first call; the errors are kept beside the pool for
    // builtInPoolError.
    static const Checked b = readResource(QStringLiteral(":/bank/pool.json"), parsePool, checkPool);
    return b;
}
} // namespace

const Bank& builtInPool() {
    return builtIn().bank;
}
QString builtInPoolError() {
    return builtIn().error;
}

} // namespace bank
