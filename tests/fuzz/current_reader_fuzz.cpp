// libFuzzer entry: any bytes as a current section's saved-test file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "current_reader_property.h"

// Passes the bytes on as they are; any problem reported is printed and turned into an abort, which
// libFuzzer keeps as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString problem = fuzz::checkCurrentReader(bytes);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "current section's reader: %s\n", problem.toLocal8Bit().constData());
        std::abort();
    }
    return 0;
}
