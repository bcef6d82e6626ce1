#pragma once
// A CSV file written beside its target and put in place only when whole (UTF-8 with the byte
// order mark spreadsheets take it by); and two of them put in place together.

#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

namespace history {

class CsvFile {
  public:
    explicit CsvFile(const QString& path);
    bool isOpen() const { return file_.isOpen(); }
    const QString& path() const { return path_; }
    void line(const QStringList& cells);
    // Everything written has reached the file beside the target, without an error.
    bool whole();
    bool commit() { return file_.commit(); }
    QString error() const { return file_.errorString(); }

  private:
    QString path_;
    QSaveFile file_;
    QTextStream out_;
};

// Puts `first` and then `second` in place. If `second` cannot be, `first`'s target is put back as
// it was (or removed, if there was none), so the two change together or not at all. Empty when
// both landed; else the file that did not, and why.
struct Landing {
    bool ok = false;
    QString file;
    QString why;
};
Landing landTogether(CsvFile& first, CsvFile& second);

} // namespace history
