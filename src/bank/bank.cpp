/*
 * Reads the question bank and the pool from JSON, checks the bank's layout, and copies records
 * into the shared record's arrays. parseBank and parsePool share the JSON reading in readContent.
 * readResource runs a parser and a checker over a compiled-in file, and builtIn keeps that result
 * for the program's life. loadBank writes every record at its own id, while loadSlot writes one
 * record into a chosen slot.
 */
#include "bank.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace bank {

namespace {

// *ok is cleared when the value is not an array or an item is not a string, and it is never set
// back, so one flag gathers the failures of every field; a non-string item still adds toString's
// empty text.
QStringList strings(const QJsonValue& v, bool* ok) {
    QStringList out;
    if (!v.isArray()) {
        *ok = false;
        return out;
    }
    for (const QJsonValue& s : v.toArray()) {
        if (!s.isString()) *ok = false;
        out << s.toString();
    }
    return out;
}

// Unknown or missing names give nullopt, which readContent counts as malformed.
std::optional<Kind> kindFromName(const QString& name) {
    if (name == QLatin1String("reasoning")) return Kind::Reasoning;
    if (name == QLatin1String("reading")) return Kind::Reading;
    if (name == QLatin1String("grammar")) return Kind::Grammar;
    return std::nullopt;
}

QString kindName(Kind k) {
    return k == Kind::Reasoning ? QStringLiteral("reasoning")
           : k == Kind::Reading ? QStringLiteral("reading")
                                : QStringLiteral("grammar");
}

// An optional number: absent is fine, present but not a number is not.
std::optional<double> optionalNumber(const QJsonObject& q, const char* key, bool* ok) {
    const QJsonValue v = q.value(QLatin1String(key));
    if (v.isUndefined()) return std::nullopt;
    if (!v.isDouble()) *ok = false;
    return v.toDouble();
}

} // namespace

namespace {

// On failure the reason goes into *error and nullopt is returned; a valid document whose top level
// is an array is refused too.
std::optional<QJsonObject> jsonObject(const QByteArray& json, QString* error) {
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError) {
        *error = QStringLiteral("not JSON: %1").arg(err.errorString());
        return std::nullopt;
    }
    if (!doc.isObject()) {
        *error = QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    return doc.object();
}

// The passages and questions of a bank or a pool file; an error text when they are malformed.
QString readContent(const QJsonObject& root, Bank& b) {
    // A missing or non-object "passages" reads as an empty object, so a file without passages is
    // not an error here.
    const QJsonObject passages = root.value(QLatin1String("passages")).toObject();
    for (auto it = passages.begin(); it != passages.end(); ++it) {
        bool numeric = false;
        // Keys must be whole numbers such as "12"; a key like "a" fails toInt and stops the read.
        const int index = it.key().toInt(&numeric);
        bool ok = true;
        const QStringList paragraphs = strings(it.value(), &ok);
        if (!numeric || !ok) return QStringLiteral("bad passage %1").arg(it.key());
        b.passages.insert(index, paragraphs);
    }

    // A missing "questions" reads as an empty array, so a file with no records passes here and is
    // left to the checkers.
    for (const QJsonValue& v : root.value(QLatin1String("questions")).toArray()) {
        const QJsonObject q = v.toObject();
        Record r;
        // A missing id reads as -1, which both checkers put outside their id ranges.
        r.id = q.value(QLatin1String("id")).toInt(-1);
        const auto kind = kindFromName(q.value(QLatin1String("kind")).toString());
        // ok starts from whether the kind is known, and each later call can only clear it, so the
        // record is refused once all its fields are read if any one of them failed.
        bool ok = kind.has_value();
        r.kind = kind.value_or(Kind::Reasoning);
        r.stem = strings(q.value(QLatin1String("stem")), &ok);
        r.choices = strings(q.value(QLatin1String("choices")), &ok);
        r.explanation = strings(q.value(QLatin1String("explanation")), &ok);
        const QString key = q.value(QLatin1String("answer")).toString();
        // The letter's index plus one: "C" gives 2 + 1 = 3; a letter outside A-E gives -1 + 1 = 0,
        // as does a key of any other length, and the checkers flag 0.
        r.answer = key.size() == 1 ? QStringLiteral("ABCDE").indexOf(key) + 1 : 0;
        r.passage = q.value(QLatin1String("passage")).toInt(0);
        r.family = q.value(QLatin1String("family")).toString();
        r.a = optionalNumber(q, "a", &ok);
        r.b = optionalNumber(q, "b", &ok);
        r.c = optionalNumber(q, "c", &ok);
        // The first malformed record ends the read and discards everything read so far.
        if (!ok) return QStringLiteral("record %1 is malformed").arg(r.id);
        b.records.push_back(std::move(r));
    }
    return {};
}

} // namespace

Parsed parseBank(const QByteArray& json) {
    QString error;
    const auto root = jsonObject(json, &error);
    if (!root) return {std::nullopt, error};
    Bank b;
    // checkStructure divides ids by this count, so a missing or non-positive value is refused
    // before any content is read.
    b.questionsPerBlock = root->value(QLatin1String("questions_per_block")).toInt(0);
    if (b.questionsPerBlock <= 0) return {std::nullopt, QStringLiteral("no questions_per_block")};
    error = readContent(*root, b);
    if (!error.isEmpty()) return {std::nullopt, error};
    return {std::move(b), {}};
}

Parsed parsePool(const QByteArray& json) {
    QString error;
    const auto root = jsonObject(json, &error);
    if (!root) return {std::nullopt, error};
    Bank b;
    error = readContent(*root, b);
    if (!error.isEmpty()) return {std::nullopt, error};
    return {std::move(b), {}};
}

// Returns the first position of the reading group the position falls in (2-4, 12-15, 22-25,
// 32-34); that position is also the key of the group's passage.
int passageGroupOf(int p) {
    if (p >= 2 && p <= 4) return 2;
    if (p >= 12 && p <= 15) return 12;
    if (p >= 22 && p <= 25) return 22;
    if (p >= 32 && p <= 34) return 32;
    return 0;
}

Kind kindAt(int p, int block) {
    // Passage groups are tested first, so position 12 is reading even though it also falls in the
    // 8-40 range.
    if (passageGroupOf(p)) return Kind::Reading;
    // p % 10 is the last digit: 28 gives 8 and 30 gives 0, so both are grammar; 11 gives 1 and is
    // reasoning except in block 2.
    const bool grammarRow =
        p >= 8 && p <= 40 && (p % 10 >= 8 || p % 10 == 0); // 8-10, 18-20, 28-30, 38-40
    if (grammarRow || (p == 11 && block == 2)) return Kind::Grammar;
    return Kind::Reasoning;
}

QStringList checkStructure(const Bank& b) {
    QStringList errors;
    const int n = b.questionsPerBlock;
    QSet<int> seen;
    // Captures the text between one pair of angle brackets with no bracket inside, so "<has been>"
    // yields "has been".
    static const QRegularExpression portion(QStringLiteral("<([^<>]*)>"));
    for (const Record& r : b.records) {
        const QString at = QStringLiteral("id %1: ").arg(r.id);
        // An id out of range gets only this error; its other checks are skipped.
        if (r.id < 1 || r.id > state::kLastId) {
            errors << at + QStringLiteral("outside the bank's ids");
            continue;
        }
        // A duplicate is reported and still checked like any other record.
        if (seen.contains(r.id)) errors << at + QStringLiteral("appears twice");
        seen.insert(r.id);
        // Ids run block after block: with n = 41, id 83 is position (82 % 41) + 1 = 1 of block 82
        // / 41 = 2.
        const int position = (r.id - 1) % n + 1;
        const int block = (r.id - 1) / n;
        if (r.kind != kindAt(position, block))
            errors << at + QStringLiteral("kind %1, position %2 needs %3")
                               .arg(kindName(r.kind))
                               .arg(position)
                               .arg(kindName(kindAt(position, block)));
        if (r.choices.size() != 5) errors << at + QStringLiteral("needs five choices");
        for (const QString& c : r.choices)
            if (c.trimmed().isEmpty()) errors << at + QStringLiteral("has an empty choice");
        if (r.answer < 1 || r.answer > 5) errors << at + QStringLiteral("key is not A-E");
        if (r.stem.isEmpty() || r.stem.join(QString()).trimmed().isEmpty())
            errors << at + QStringLiteral("has no stem");
        if (r.explanation.join(QString()).trimmed().isEmpty())
            errors << at + QStringLiteral("has no explanation");
        if (r.kind == Kind::Grammar) {
            const QString stem = r.stem.join(QString());
            const auto m = portion.match(stem);
            // Counting the brackets makes sure there is exactly one of each, which the pattern
            // alone would not, since it also matches inside "<a> <b>".
            if (stem.count(QLatin1Char('<')) != 1 || stem.count(QLatin1Char('>')) != 1 ||
                !m.hasMatch())
                errors << at + QStringLiteral("needs exactly one <portion>");
            else if (r.choices.value(0) != m.captured(1))
                errors << at + QStringLiteral("choice A does not repeat the portion");
        }
        // A reading question needs the passage keyed by its group's first position, so a question
        // at position 14 needs passage 12.
        if (r.kind == Kind::Reading && !b.passages.contains(passageGroupOf(position)))
            errors << at +
                          QStringLiteral("its passage %1 is missing").arg(passageGroupOf(position));
    }
    // Passage keys are checked against the shared record's passage range whether or not any
    // question uses them.
    for (auto it = b.passages.begin(); it != b.passages.end(); ++it)
        if (it.key() < 0 || it.key() > state::kLastPassage)
            errors << QStringLiteral("passage %1 is outside the passage indexes").arg(it.key());
    return errors;
}

Checked readResource(const QString& path, Parsed (*parse)(const QByteArray&),
                     QStringList (*check)(const Bank&)) {
    QFile f(path);
    // A missing file or a parse failure returns an empty bank with the reason; check errors keep
    // the parsed bank and are joined by newlines.
    if (!f.open(QIODevice::ReadOnly)) return {{}, QStringLiteral("%1 is missing").arg(path)};
    Parsed p = parse(f.readAll());
    if (!p.bank) return {{}, p.error};
    const QStringList errors = check(*p.bank);
    return {std::move(*p.bank), errors.join(QLatin1Char('\n'))};
}

namespace {
const Checked& builtIn() {
    // A static local, so the file is read, parsed and checked once, on the first call, and kept
    // for the rest of the run.
    static const Checked b =
        readResource(QStringLiteral(":/bank/bank.json"), parseBank, checkStructure);
    return b;
}
} // namespace

// An empty bank when the resource was missing or unreadable; builtInBankError gives the reason.
const Bank& builtInBank() {
    return builtIn().bank;
}
QString builtInBankError() {
    return builtIn().error;
}

void loadBank(state::Module1& m, const Bank& b) {
    // The separators are read from the shared record at each call, so changing them and calling
    // again recomposes every text.
    const QString newline = m.newline.text();
    const QString crlf = m.crlf.text();
    for (const Record& r : b.records) {
        // Each record's id is used directly as its index into the arrays; stems are joined with
        // crlf, while explanations and passages are joined with newline.
        m.qtext.set(r.id, r.stem.join(crlf));
        // value() gives an empty string for any choice the record lacks.
        m.choicea.set(r.id, r.choices.value(0));
        m.choiceb.set(r.id, r.choices.value(1));
        m.choicec.set(r.id, r.choices.value(2));
        m.choiced.set(r.id, r.choices.value(3));
        m.choicee.set(r.id, r.choices.value(4));
        m.qanswer.set(r.id, r.answer);
        m.qexplain.set(r.id, r.explanation.join(newline));
    }
    for (auto it = b.passages.begin(); it != b.passages.end(); ++it)
        m.passage.set(it.key(), it.value().join(newline));
}

const Record* findRecord(const Bank& b, int id) {
    const auto at = std::find_if(b.records.begin(), b.records.end(),
                                 [id](const Record& r) { return r.id == id; });
    // A linear search that returns the first record carrying the id.
    return at == b.records.end() ? nullptr : &*at;
}

void loadSlot(state::Module1& m, int slot, const Record& r, const QStringList& passage) {
    // Unlike loadBank, every part is joined with the fixed CR LF constant rather than the record's
    // current separators.
    m.qtext.set(slot, r.stem.join(state::kCrLf));
    m.choicea.set(slot, r.choices.value(0));
    m.choiceb.set(slot, r.choices.value(1));
    m.choicec.set(slot, r.choices.value(2));
    m.choiced.set(slot, r.choices.value(3));
    m.choicee.set(slot, r.choices.value(4));
    m.qanswer.set(slot, r.answer);
    m.qexplain.set(slot, r.explanation.join(state::kCrLf));
    // An empty passage clears the slot, so a passage left there by an earlier question does not
    // remain.
    if (passage.isEmpty())
        m.passage.clear(slot);
    else
        m.passage.set(slot, passage.join(state::kCrLf));
}

} // namespace bank
