// libFuzzer entry: any bytes as a saved-test file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "saved_reader_property.h"

// Passes the bytes on as they are; any problem is printed to standard error and ends in an abort,
// which libFuzzer records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString problem = fuzz::checkSavedReader(bytes);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "saved-test reader: %s\n", problem.toLocal8Bit().constData());
        std::abort();
    }
    return 0;
}
