#include "csv_file.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#include "csv.h"

namespace history {

CsvFile::CsvFile(const QString& path) : path_(path), file_(path) {
    if (!file_.open(QIODevice::WriteOnly)) return;
    out_.setDevice(&file_);
    out_.setEncoding(QStringConverter::Utf8);
    out_.setGenerateByteOrderMark(true); // spreadsheets take the file as UTF-8 by it
}

void CsvFile::line(const QStringList& cells) {
    out_ << csvLine(cells);
}

bool CsvFile::whole() {
    out_.flush();
    return isOpen() && out_.status() == QTextStream::Ok && file_.flush() &&
           file_.error() == QFileDevice::NoError;
}

namespace {

// A target as it was before it was replaced: a copy beside it, which can take its place again.
class KeptTarget {
  public:
    explicit KeptTarget(const QString& path) : path_(path), existed_(QFileInfo::exists(path)) {
        if (!existed_) return;
        QFile original(path);
        copy_.setFileTemplate(path + QStringLiteral(".XXXXXX"));
        kept_ = original.open(QIODevice::ReadOnly) && copy_.open() && copyAll(original);
        if (kept_) copy_.setPermissions(original.permissions());
        copy_.close();
    }
    // Whether the target can be put back if need be.
    bool ready() const { return !existed_ || kept_; }
    bool putBack() {
        if (!existed_) return QFile::remove(path_);
        std::error_code failed;
        // Replaces the new target in one step, as the save did.
        std::filesystem::rename(QFile::encodeName(copy_.fileName()).toStdString(),
                                QFile::encodeName(path_).toStdString(), failed);
        if (!failed) copy_.setAutoRemove(false); // it is the target again
        return !failed;
    }

  private:
    bool copyAll(QFile& from) {
        while (!from.atEnd()) {
            const QByteArray chunk = from.read(1 << 16);
            if (chunk.isEmpty() || copy_.write(chunk) != chunk.size()) return false;
        }
        return copy_.flush();
    }

    QString path_;
    bool existed_;
    bool kept_ = false;
    QTemporaryFile copy_;
};

} // namespace

Landing landTogether(CsvFile& first, CsvFile& second) {
    KeptTarget before(first.path());
    if (!before.ready())
        return {false, first.path(), QStringLiteral("the file it replaces could not be kept")};
    if (!first.commit()) return {false, first.path(), first.error()};
    if (second.commit()) return {true, {}, {}};
    const QString why = second.error();
    if (!before.putBack())
        return {false, second.path(),
                why + QStringLiteral("; %1 was written all the same").arg(first.path())};
    return {false, second.path(), why};
}

} // namespace history
