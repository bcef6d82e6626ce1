/*
 * Writes saved tests to disk and reads them back for review. Saving formats the record, creates
 * the folder and writes through QSaveFile, so a failed write, flush or commit leaves an earlier
 * file in place. Every failure returns a message for the candidate that names the path with native
 * separators. Reading checks that the path exists, is a file and is small enough before opening
 * it. Review parses the bytes before anything in the record changes. The write step is passed in,
 * so tests can make it fail part-way.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "saved_file_format.h"

namespace saved {

namespace {
// A saved test is a few kilobytes; anything far larger is not one and is not read whole.
constexpr qint64 kLargestFile = 64 * 1024;

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}
} // namespace

bool writeWhole(QIODevice& file, const QByteArray& bytes) {
    // Succeeds only when the device takes every byte. A partial count, such as 3000 of 4096,
    // returns false, and saveBytes then cancels the write.
    return file.write(bytes) == bytes.size();
}

SaveResult saveTest(const state::Module1& m, const QString& path, const WriteBytes& write) {
    return saveBytes(formatSavedTest(m), path, write);
}

SaveResult saveBytes(const QByteArray& bytes, const QString& path, const WriteBytes& write) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return {false, QStringLiteral("The test was not saved: the folder %1 could not be created.")
                           .arg(native(folder))};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, QStringLiteral("The test was not saved: %1 could not be written (%2).")
                           .arg(native(path), file.errorString())};
    // A short write (a full disk) is seen only by an explicit flush: commit would otherwise put
    // the torn file in place of the old one.
    if (!write(file, bytes) || !file.flush() || file.error() != QFileDevice::NoError) {
        // The device's own error is preferred. When `write` returned false with no device error,
        // as an injected failing write can, the message says not all of it was written.
        const QString why = file.error() != QFileDevice::NoError
                                ? file.errorString()
                                : QStringLiteral("not all of it was written");
        // Discards the temporary file, so the file saved before stays where it was.
        file.cancelWriting();
        return {false, QStringLiteral("The test was not saved: writing %1 failed (%2). A test "
                                      "saved before is unchanged.")
                           .arg(native(path), why)};
    }
    if (!file.commit())
        return {false, QStringLiteral("The test was not saved: %1 could not be completed (%2). A "
                                      "test saved before is unchanged.")
                           .arg(native(path), file.errorString())};
    return {true, {}};
}

ReadResult reviewPriorTest(state::Module1& m, const QString& path, const bank::Bank& bank) {
    QByteArray bytes;
    // A read failure is returned with its own message, before the record is touched.
    if (const ReadResult r = readSavedBytes(path, bytes); !r.ok) return r;

    // Parsing checks everything before it writes anything into the record.
    const ReadResult r = parseSavedTest(bytes, m, bank);
    if (!r.ok) return r;
    // newline and crlf are set only after a successful parse, so a refused file leaves them as
    // they were.
    m.newline = state::kCrLf;
    m.crlf = state::kCrLf;
    bank::loadBank(m, bank);
    return r;
}

ReadResult readSavedBytes(const QString& path, QByteArray& bytes) {
    const QFileInfo info(path);
    if (!info.exists())
        return {false, QStringLiteral("No saved test was found (%1). Save a test on the answer "
                                      "page before reviewing it.")
                           .arg(native(path))};
    // The size is checked from the file's metadata, so an oversized file is refused without being
    // opened.
    if (!info.isFile() || info.size() > kLargestFile)
        return {false, QStringLiteral("The saved test cannot be shown: %1 is not a saved test.")
                           .arg(native(path))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("The saved test cannot be shown: %1 could not be read (%2).")
                           .arg(native(path), file.errorString())};
    // Reads at most kLargestFile + 1 bytes, even if the file has grown since the size check.
    bytes = file.read(kLargestFile + 1);
    if (file.error() != QFileDevice::NoError)
        return {false, QStringLiteral("The saved test cannot be shown: %1 could not be read (%2).")
                           .arg(native(path), file.errorString())};
    return {true, {}};
}

} // namespace saved
