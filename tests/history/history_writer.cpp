// A helper process for the kill test: records the same finished section into the history file
// named on the command line, over and over, until it is killed. It says "ready" once the file is
// open, so the parent kills it while it writes rather than while it starts.
#include <QCoreApplication>
#include <cstdio>

#include "history/attempt_writer.h"
#include "history/store.h"
#include "history_fixture.h"
#include "kill_section.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    history::Store store(QString::fromLocal8Bit(argv[1]));
    if (!store.open().ok()) return 3;
    const report::FinishedSection s = fixture::killSection();
    std::puts("ready");
    std::fflush(stdout);
    for (;;)
        if (!history::recordAttempt(store, s).outcome.ok()) return 4;
}
