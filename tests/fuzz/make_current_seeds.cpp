// Writes the current section's fuzzer seeds: saved tests as the program writes them, by level,
// by how the section ended and with the review's edits and bookmarks. Run from the build with the
// folder to write into (tests/fuzz/current_corpus); the files are committed.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "adaptive/shipped_pool.h"
#include "saved/current_file.h"
#include "section/confirmation.h"
#include "section/current_run.h"

namespace {

struct Seed {
    const char* name;
    state::SkillLevel level;
    std::uint64_t seed;
    int answered;   // positions confirmed
    int edits;      // changes made in the review (all answered only)
    state::CurrentEnding ending;
};

QByteArray savedSection(const Seed& s) {
    state::Module1 m;
    section::CurrentRun run(m, s.level, s.seed, {}, adaptive::shippedPool(),
                            adaptive::shippedPoolQuestions());
    for (int p = 1; p <= s.answered; ++p) {
        const int key = m.qanswer[p];
        m.useranswer.set(p, (p * 7 + int(s.seed)) % 3 == 0 ? key % 5 + 1 : key);
        m.elapsed = m.elapsed + 40 + (p * 37 + int(s.seed)) % 200 + 0.25 * (p % 4);
        section::recordConfirmation(m);
        run.confirm(m.useranswer[p]);
        if (p % 4 == 1) run.setBookmark(p, true);
    }
    for (int e = 0; e < s.edits; ++e) run.edit(2 + 5 * e, m.qanswer[2 + 5 * e] % 5 + 1);
    run.finish(s.ending);
    return saved::formatCurrentTest(m, run.record());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_current_seeds <folder>\n");
        return 2;
    }
    using L = state::SkillLevel;
    constexpr auto kDone = state::CurrentEnding::Completed;
    constexpr auto kTime = state::CurrentEnding::TimeRanOut;
    constexpr auto kEarly = state::CurrentEnding::EndedEarly;
    const Seed seeds[] = {
        {"current_complete_medium", L::Medium, 1, 23, 0, kDone},
        {"current_complete_high_three_edits", L::High, 2, 23, 3, kDone},
        {"current_complete_low_one_edit", L::Low, 3, 23, 1, kDone},
        {"current_time_out_in_review", L::Medium, 4, 23, 2, kTime},
        {"current_time_out_at_10", L::Medium, 5, 9, 0, kTime},
        {"current_time_out_at_23", L::Low, 6, 22, 0, kTime},
        {"current_time_out_at_once", L::High, 7, 0, 0, kTime},
        {"current_ended_early_at_5", L::Medium, 8, 4, 0, kEarly},
    };
    for (const Seed& s : seeds) {
        QFile f(QDir(QString::fromLocal8Bit(argv[1])).filePath(QLatin1String(s.name) + ".dat"));
        if (!f.open(QIODevice::WriteOnly) || f.write(savedSection(s)) < 0) return 1;
    }
    return 0;
}
