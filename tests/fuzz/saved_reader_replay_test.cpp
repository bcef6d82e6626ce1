// The fuzzer's seed files and every input it once failed on, through the same property the
// fuzzer checks: restored and saved back to the same record, or refused with the reader's
// message and nothing changed.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "adaptive/shipped_pool.h"
#include "current_reader_property.h"
#include "saved/current_file.h"
#include "saved/saved_file_format.h"
#include "saved_reader_property.h"
#include "state/shared_state.h"

namespace {

QFileInfoList inputs(const char* folder) {
    return QDir(QStringLiteral(FUZZ_INPUTS "/") + QLatin1String(folder))
        .entryInfoList(QDir::Files, QDir::Name);
}

QByteArray bytesOf(const QFileInfo& f) {
    QFile file(f.filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SavedReaderInputs, EverySeedIsASavedTestOfItsSection) {
    const QFileInfoList seeds = inputs("corpus");
    ASSERT_GE(seeds.size(), 10);
    for (const QFileInfo& f : seeds) {
        const QByteArray bytes = bytesOf(f);
        EXPECT_EQ(fuzz::checkSavedReader(bytes), QString()) << f.fileName().toStdString();
        int restored = 0;
        for (int type = 0; type <= 4; ++type) {
            state::Module1 m;
            m.testtype = type;
            restored += saved::parseSavedTest(bytes, m).ok;
        }
        EXPECT_EQ(restored, 1) << f.fileName().toStdString() << " reads as exactly one section";
    }
}

TEST(SavedReaderInputs, InputsThatOnceFailedNowPass) {
    for (const QFileInfo& f : inputs("regressions"))
        EXPECT_EQ(fuzz::checkSavedReader(bytesOf(f)), QString()) << f.fileName().toStdString();
    for (const QFileInfo& f : inputs("current_regressions"))
        EXPECT_EQ(fuzz::checkCurrentReader(bytesOf(f)), QString()) << f.fileName().toStdString();
}

// The current section's seeds: each is restored by its own reader and by no section type of the
// other, and each reader refuses the other's seeds as it refuses any damaged file.
TEST(SavedReaderInputs, EveryCurrentSeedIsACurrentSectionsFileOnly) {
    const QFileInfoList seeds = inputs("current_corpus");
    ASSERT_GE(seeds.size(), 8);
    for (const QFileInfo& f : seeds) {
        const QByteArray bytes = bytesOf(f);
        EXPECT_TRUE(saved::isCurrentSectionFile(bytes)) << f.fileName().toStdString();
        // Written from the shipped pool: a seed the reader refuses would start the fuzzer
        // outside the files it accepts (make_current_seeds writes them anew).
        state::Module1 restored;
        state::CurrentRecord record;
        EXPECT_TRUE(saved::parseCurrentTest(bytes, restored, record, adaptive::shippedPool(),
                                            adaptive::shippedPoolQuestions())
                        .ok)
            << f.fileName().toStdString();
        EXPECT_EQ(fuzz::checkCurrentReader(bytes), QString()) << f.fileName().toStdString();
        EXPECT_EQ(fuzz::checkSavedReader(bytes), QString()) << f.fileName().toStdString();
        for (int type = 0; type <= 4; ++type) {
            state::Module1 m;
            m.testtype = type;
            EXPECT_FALSE(saved::parseSavedTest(bytes, m).ok) << f.fileName().toStdString();
        }
    }
    for (const QFileInfo& f : inputs("corpus")) {
        EXPECT_FALSE(saved::isCurrentSectionFile(bytesOf(f))) << f.fileName().toStdString();
        EXPECT_EQ(fuzz::checkCurrentReader(bytesOf(f)), QString()) << f.fileName().toStdString();
    }
}

} // namespace
