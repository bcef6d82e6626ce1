// Save Test on the answer page when the disk does not cooperate. The tests run as root in CI, so
// permission bits would not stop a write: every fault here is one no user can write through. Each
// must tell the candidate, keep the test saved before byte for byte, leave no stray file, and
// leave the button at "Save Test" with testsaved unchanged.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "answers/form3.h"
#include "answers/section_fixture.h"
#include "bank/bank.h"
#include "saved/saved_file_format.h"
#include "support/small_disk.h"
#include "ui/fake_platform.h"

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every file below a folder with its content, to show that nothing was added, removed or changed.
QMap<QString, QByteArray> contents(const QString& folder) {
    QMap<QString, QByteArray> out;
    QDir dir(folder);
    for (const QFileInfo& f : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!f.isDir()) {
            out[f.fileName()] = readAll(f.filePath());
            continue;
        }
        out[f.fileName() + u'/'] = {};
        for (auto [name, bytes] : contents(f.filePath()).asKeyValueRange())
            out[f.fileName() + u'/' + name] = bytes;
    }
    return out;
}

// A test saved earlier, other than the one on the page.
QByteArray earlierTest() {
    state::Module1 m;
    fixture::configure(m);
    fixture::takePositions(m, QStringLiteral("0110"));
    fixture::leaveOpen(m, 2);
    return saved::formatSavedTest(m);
}

class SaveFaults : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        fixture::completedSection(m);
    }
    void TearDown() override {
        EXPECT_TRUE(fake.dialogs.unexpected.isEmpty())
            << fake.dialogs.unexpected.join(QStringLiteral(" / ")).toStdString();
        EXPECT_TRUE(fake.dialogs.pendingExpectations().isEmpty());
    }
    QString at(const char* relative) const { return home.filePath(QLatin1String(relative)); }

    // Opens the page with the saved-test file at `path`, presses Save Test and checks what the
    // candidate sees of a failed save: the message naming `problem`, the button as it was.
    void pressSaveExpectingFailure(const QString& path, const char* problem,
                                   saved::WriteBytes writer = saved::writeWhole) {
        fake.paths.file = path;
        page = std::make_unique<answers::Form3>(m, platform, bank::builtInBank());
        page->setFileWriter(std::move(writer));
        page->showMaximizedForm();
        const std::uint32_t colour = page->backColor(page->Command3);
        fake.dialogs.expect(QStringLiteral("The test was not saved"), ui::kOk);
        QTest::mouseClick(page->Command3, Qt::LeftButton);
        ASSERT_FALSE(fake.dialogs.shown.empty());
        const ui::ShownBox& box = fake.dialogs.shown.back();
        EXPECT_EQ(box.title, QStringLiteral("Save Test"));
        EXPECT_EQ(box.icon, ui::Icon::Warning);
        EXPECT_TRUE(box.text.contains(QLatin1String(problem))) << box.text.toStdString();
        EXPECT_EQ(ui::Form::textOf(page->Command3), QStringLiteral("Save Test"));
        EXPECT_EQ(page->backColor(page->Command3), colour);
        EXPECT_FALSE(m.testsaved.isSet());
    }
    // Once the fault is gone, the same button saves the page.
    void pressSaveExpectingSuccess() {
        page->setFileWriter(saved::writeWhole);
        QTest::mouseClick(page->Command3, Qt::LeftButton);
        EXPECT_EQ(ui::Form::textOf(page->Command3), QStringLiteral("Test Saved"));
        EXPECT_EQ(m.testsaved.num(), 1);
        EXPECT_EQ(readAll(fake.paths.file), saved::formatSavedTest(m));
    }

    QTemporaryDir home;
    state::Module1 m;
    ui::FakePlatform fake;
    ui::Platform platform = fake.platform();
    std::unique_ptr<answers::Form3> page;
};

TEST_F(SaveFaults, DataFolderCannotBeCreated) {
    // A regular file stands where the data folder's parent should be.
    ASSERT_TRUE(writeFile(at("profile"), "not a folder"));
    const auto before = contents(home.path());
    pressSaveExpectingFailure(at("profile/data/savetestkelvra.dat"), "could not be created");
    EXPECT_EQ(contents(home.path()), before);
}

TEST_F(SaveFaults, TargetIsAFolder) {
    ASSERT_TRUE(QDir().mkpath(at("data/savetestkelvra.dat")));
    ASSERT_TRUE(writeFile(at("data/savetestkelvra.dat/kept"), earlierTest()));
    const auto before = contents(home.path());
    pressSaveExpectingFailure(at("data/savetestkelvra.dat"), "savetestkelvra.dat");
    EXPECT_EQ(contents(home.path()), before) << "the folder and its content stay; nothing beside";
}

TEST_F(SaveFaults, WriteFailsPartWay) {
    ASSERT_TRUE(QDir().mkpath(at("data")));
    ASSERT_TRUE(writeFile(at("data/savetestkelvra.dat"), earlierTest()));
    const auto before = contents(home.path());
    // Half the bytes reach the file, then the device gives up.
    const auto halfThenFail = [](QIODevice& file, const QByteArray& bytes) {
        file.write(bytes.left(bytes.size() / 2));
        return false;
    };
    pressSaveExpectingFailure(at("data/savetestkelvra.dat"), "writing", halfThenFail);
    EXPECT_EQ(contents(home.path()), before) << "the earlier test intact, no torn copy beside it";
    pressSaveExpectingSuccess();
}

TEST_F(SaveFaults, DiskFull) {
    SmallDisk disk(at("disk"));
    if (!disk.mounted())
        GTEST_SKIP() << "a small tmpfs cannot be mounted here (" << disk.error().toStdString()
                     << "); saved_file_format_test simulates a full disk with a file-size limit instead";
    const QString path = at("disk/data/savetestkelvra.dat");
    ASSERT_TRUE(QDir().mkpath(at("disk/data")));
    ASSERT_TRUE(writeFile(path, earlierTest()));
    disk.fill();
    const auto before = contents(at("disk/data"));
    pressSaveExpectingFailure(path, "No space left on device");
    EXPECT_EQ(contents(at("disk/data")), before) << "the earlier test intact, no torn copy";
    disk.free();
    pressSaveExpectingSuccess();
}

} // namespace
