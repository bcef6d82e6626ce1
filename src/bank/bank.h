#pragma once
// The question bank: questions, choices, keys, explanations and reading passages by id, kept as
// JSON data compiled into the program, parsed once, and assigned into the shared record.

#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <optional>
#include <vector>

#include "state/shared_state.h"

namespace bank {

enum class Kind { Reasoning, Reading, Grammar };

struct Record {
    int id = 0;
    Kind kind = Kind::Reasoning;
    QStringList stem;        // parts joined with crlf
    QStringList choices;     // A..E
    int answer = 0;          // 1..5
    QStringList explanation; // paragraphs joined with newline
    // Read where the file gives them, for the current section's pool; the specified section
    // ignores them.
    int passage = 0;               // a pool's reading question: the key of its passage
    QString family;                // the question's family ("assumption", "inference", ...)
    std::optional<double> a, b, c; // item-response parameters
};

struct Bank {
    int questionsPerBlock = 0;       // 0 for a pool, which has no blocks
    QMap<int, QStringList> passages; // by the position of the group's first question
    std::vector<Record> records;
};

struct Parsed {
    std::optional<Bank> bank;
    QString error; // why the data could not be read, when bank is empty
};

Parsed parseBank(const QByteArray& json);
// A pool file: passages and questions as in a bank, without blocks.
Parsed parsePool(const QByteArray& json);

// The kind a position of this build's section has (block 2 also has grammar at position 11).
Kind kindAt(int position, int block);
// The passage group a position belongs to (2, 12, 22 or 32), or 0.
int passageGroupOf(int position);

// Structure rules every bank of this build must keep; empty when the bank is sound.
QStringList checkStructure(const Bank& bank);

// A file compiled into the program, parsed and checked: its content, and what is wrong with it
// (empty when it is sound).
struct Checked {
    Bank bank;
    QString error;
};
Checked readResource(const QString& path, Parsed (*parse)(const QByteArray&),
                     QStringList (*check)(const Bank&));

// The bank compiled into the program, parsed on first use. Never null after a successful check
// at start-up; a broken built-in bank gives an error text instead.
const Bank& builtInBank();
QString builtInBankError();

// Assigns every record and passage into the bank arrays, composing texts with the record's
// newline and crlf as they stand now. Repeating it gives the same result.
void loadBank(state::Module1& m, const Bank& bank);

// The record with this id, or null.
const Record* findRecord(const Bank& bank, int id);
// Puts one record into slot `slot` of the bank arrays (question, choices, key, explanation) and
// its passage, if it has one, into passage slot `slot`; the parts joined with CR LF, as the test
// screen and the answer page join them. A current section shows the question of position p from
// slot p.
void loadSlot(state::Module1& m, int slot, const Record& r, const QStringList& passage);

} // namespace bank
