#pragma once
// One attempt's answer table, as the attempt window shows it: a row per position with the
// question, both answers, the time against its allotment, and the error log's tags and note,
// which the candidate may set on a missed question.

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "error_log.h"
#include "report/finished_section.h"

namespace history {

class AnswersModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // Saves one position's tags and note; false when it could not be saved.
    using Save = std::function<bool(const ErrorEntry&)>;
    enum ColumnId { Position, Kind, Question, Answer, Key, Result, Time, Allotted, FirstTag };
    static constexpr int kNoteColumn = FirstTag + static_cast<int>(kTags.size());

    AnswersModel(std::vector<report::PositionResult> positions, std::vector<ErrorEntry> entries,
                 Save save, QObject* parent = nullptr);
    void setEditable(bool editable) { editable_ = editable; }
    bool editable() const { return editable_; }
    // A question the error log may be kept for: shown, and not answered right.
    static bool isMiss(const report::PositionResult& r) { return r.id > 0 && !r.right; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  private:
    QVariant display(int row, int column) const;
    QString spoken(int row, int column) const;
    bool store(int row, const ErrorEntry& changed);

    std::vector<report::PositionResult> positions_;
    std::vector<ErrorEntry> entries_; // same order as positions_
    Save save_;
    bool editable_ = true;
};

} // namespace history
