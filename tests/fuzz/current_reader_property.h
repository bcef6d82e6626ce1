#pragma once
// What the current section's saved-test reader must do with any bytes at all: restore records
// that save back to a file reading back to the same records, or refuse with its message and
// leave the records as they were. Shared by its fuzzer and by the test that replays its seeds.

#include <QByteArray>
#include <QString>

namespace fuzz {

// Empty when the reader behaved; otherwise what went wrong, for a crash report.
QString checkCurrentReader(const QByteArray& bytes);

} // namespace fuzz
