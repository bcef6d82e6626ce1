#pragma once
// The rows of the attempts table, fetched a page at a time as the view scrolls to them, and sorted
// by the database when a column header is clicked.

#include <QAbstractTableModel>
#include <vector>

#include "attempt_list.h"

namespace history {

class Store;

class AttemptsModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    static constexpr int kPageRows = 100;
    explicit AttemptsModel(QObject* parent = nullptr);

    // Starts again from the first page of the store (a closed one shows no rows). The store is
    // asked for its connection each time, so a file moved aside and started anew is followed.
    void reload(const Store* store);
    qint64 attemptAt(int row) const;
    int totalAttempts() const { return total_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    void sort(int column, Qt::SortOrder order) override;

  private:
    void loadFirstPage();
    bool readable() const;

    const Store* store_ = nullptr;
    std::vector<AttemptRow> rows_;
    int total_ = 0;
    Column sortBy_ = Column::Date;
    Qt::SortOrder order_ = Qt::DescendingOrder; // the latest attempt first
};

} // namespace history
