/*
 * Serves the attempts table from the store in pages. loadFirstPage resets the model with the count
 * and the first kPageRows rows in the current sort; fetchMore appends the next page at the current
 * offset as the view scrolls; sort changes the column and order and then starts again from the
 * first page. total_ is the row count the view may fetch up to, and a closed or absent store gives
 * zero rows.
 */
#include "attempts_model.h"

#include "store.h"

namespace history {

AttemptsModel::AttemptsModel(QObject* parent) : QAbstractTableModel(parent) {}

// The store pointer is kept and its readiness is checked on every load, so a null store is allowed
// and shows nothing.
void AttemptsModel::reload(const Store* store) {
    store_ = store;
    loadFirstPage();
}

bool AttemptsModel::readable() const {
    return store_ && store_->isOpen();
}

void AttemptsModel::loadFirstPage() {
    beginResetModel();
    rows_.clear();
    // The count is read first, and the page query is skipped when it is zero.
    total_ = readable() ? attemptCount(store_->db()) : 0;
    if (total_ > 0) rows_ = attemptPage(store_->db(), sortBy_, order_, 0, kPageRows);
    endResetModel();
}

qint64 AttemptsModel::attemptAt(int row) const {
    // A row outside the loaded rows gives 0, which callers take as no attempt.
    return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[row].id : 0;
}

int AttemptsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int AttemptsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant AttemptsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    const auto column = static_cast<Column>(index.column());
    if (role == Qt::DisplayRole) return cellText(rows_[index.row()], column);
    // The comparable column is centred; every other column except date and level is right-aligned.
    if (role == Qt::TextAlignmentRole && column == Column::Comparable) return int(Qt::AlignCenter);
    if (role == Qt::TextAlignmentRole && column != Column::Date && column != Column::Level)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant AttemptsModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Vertical headers number rows from 1.
    if (o == Qt::Vertical) return section + 1;
    return columnTitle(static_cast<Column>(section));
}

bool AttemptsModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && static_cast<int>(rows_.size()) < total_;
}

void AttemptsModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent) || !readable()) return;
    const int first = static_cast<int>(rows_.size());
    std::vector<AttemptRow> more = attemptPage(store_->db(), sortBy_, order_, first, kPageRows);
    if (more.empty()) {
        total_ = first; // the file holds fewer rows than counted: stop asking
        return;
    }
    // The inserted range tells the view exactly which rows arrived: with 100 loaded and 37 more,
    // rows 100 to 136 are inserted.
    beginInsertRows({}, first, first + static_cast<int>(more.size()) - 1);
    rows_.insert(rows_.end(), more.begin(), more.end());
    endInsertRows();
}

void AttemptsModel::sort(int column, Qt::SortOrder order) {
    // An out-of-range column is ignored, and the current sort stays.
    if (column < 0 || column >= kColumnCount) return;
    sortBy_ = static_cast<Column>(column);
    order_ = order;
    loadFirstPage();
}

} // namespace history
