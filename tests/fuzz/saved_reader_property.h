#pragma once
// What the saved-test reader must do with any bytes at all: restore a record that saves back to
// a file reading back to the same record, or refuse with its message and leave the record as it
// was. Shared by the fuzzer and by the test that replays the seed files.

#include <QByteArray>
#include <QString>

namespace fuzz {

// Empty when the reader behaved; otherwise what went wrong, for a crash report.
QString checkSavedReader(const QByteArray& bytes);

} // namespace fuzz
