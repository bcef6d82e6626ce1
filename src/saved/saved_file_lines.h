#pragma once
// The saved-test file's lines and fields, read in one pass over its bytes without copying them:
// a damaged or hostile file costs time in proportion to its size, never more.

#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

namespace saved {

// The first lines of a file as the reader counts them: split at LF, one CR before the LF
// dropped, empty lines at the end not counted.
struct FileLines {
    static constexpr int kKept = 43; // one more than a saved test holds, to tell "too many"
    std::array<QByteArrayView, kKept> first;
    qsizetype count = 0;
};
FileLines splitLines(QByteArrayView bytes);

// Reads the fields of one line; every problem is a sentence fragment naming line and field.
class LineReader {
  public:
    LineReader(QByteArrayView line, int lineNumber);
    bool hasFields(int count, QString& problem) const;
    bool whole(int i, const char* what, std::optional<int>& out, QString& problem) const;
    bool fraction(int i, const char* what, std::optional<double>& out, QString& problem) const;
    // Digits only, up to the largest 64-bit unsigned value (a seed).
    bool unsigned64(int i, const char* what, std::optional<quint64>& out, QString& problem) const;

  private:
    static constexpr int kMostFields = 10; // the longest line of either saved-test file
    // The field, named and shown, with what is wrong with it.
    QString describe(int i, const char* what, const char* verdict) const;

    std::array<QByteArrayView, kMostFields> fields_;
    qsizetype count_ = 0;
    int number_;
};

} // namespace saved
