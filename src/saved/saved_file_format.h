#pragma once
// The saved-test file: the part of the shared record the answer page is rebuilt from, written by
// Save Test and read back by Review Prior Test.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

#include "bank/bank.h"
#include "state/shared_state.h"

namespace saved {

// The file's bytes for the record as it stands: 42 lines, CR LF, comma-separated numbers.
QByteArray formatSavedTest(const state::Module1& m);

struct SaveResult {
    bool ok = false;
    QString error; // why the test was not saved, for the candidate
};
// A number as the file writes it: whole numbers without a point, fractions as the shortest
// decimal that reads back to the same double, a period as the separator; empty when never set.
QString fieldText(const state::Int& v);
QString fieldText(const state::Real& v);

// Puts the file's bytes into the open file; false when not all of them went in.
using WriteBytes = std::function<bool(QIODevice& file, const QByteArray& bytes)>;
bool writeWhole(QIODevice& file, const QByteArray& bytes);

// Writes the file atomically (the previous file survives any failure), creating its folder.
// `write` is how the bytes reach the file; tests put in one that fails part-way.
SaveResult saveTest(const state::Module1& m, const QString& path,
                    const WriteBytes& write = writeWhole);

struct ReadResult {
    bool ok = false;
    QString error; // names the problem, for the candidate; the record is untouched when !ok
};
// Parses saved bytes into the record: all or nothing. The file is taken as a test of the
// record's own section type.
ReadResult parseSavedTest(const QByteArray& bytes, state::Module1& m);
// The same, also rejecting question ids the bank does not hold.
ReadResult parseSavedTest(const QByteArray& bytes, state::Module1& m, const bank::Bank& bank);

// Review Prior Test after its question was answered Yes: sets newline and crlf, reads the file,
// loads the bank. On failure nothing in the record changes.
ReadResult reviewPriorTest(state::Module1& m, const QString& path, const bank::Bank& bank);

// The file's bytes into `bytes`: refused, with the candidate's message, when there is no file,
// it is not a file or far larger than a saved test, or it cannot be read.
ReadResult readSavedBytes(const QString& path, QByteArray& bytes);
// Writes bytes atomically, as saveTest does.
SaveResult saveBytes(const QByteArray& bytes, const QString& path,
                     const WriteBytes& write = writeWhole);

} // namespace saved
