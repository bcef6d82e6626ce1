/*
 * Serves one attempt's positions as a Qt table model whose last columns hold the error log: one
 * checkbox column per tag, then a note column. Rows pair positions_ with entries_ by index,
 * matched once in the constructor. data answers the display, check-state, accessible-text and
 * colour roles. flags offers tag and note editing only on missed questions and only while
 * editable. setData builds a changed copy of the entry, and store passes it to the save callback
 * before keeping it, so a failed save leaves the row unchanged and setData returns false.
 */
#include "answers_model.h"

#include <QColor>

#include "labels.h"
#include "state/section_log.h"

namespace history {

AnswersModel::AnswersModel(std::vector<report::PositionResult> positions,
                           std::vector<ErrorEntry> entries, Save save, QObject* parent)
    : QAbstractTableModel(parent), positions_(std::move(positions)), save_(std::move(save)) {
    // Entries are matched by position, so a missing one is an empty log, never a shifted one.
    for (const report::PositionResult& r : positions_) {
        // The default entry for a position has no tags and an empty note.
        ErrorEntry e{r.position, 0, {}};
        // If the stored entries hold the same position twice, the later one wins.
        for (const ErrorEntry& stored : entries)
            if (stored.position == r.position) e = stored;
        entries_.push_back(e);
    }
}

int AnswersModel::rowCount(const QModelIndex& parent) const {
    // A flat table: child indexes have no rows or columns.
    return parent.isValid() ? 0 : static_cast<int>(positions_.size());
}

int AnswersModel::columnCount(const QModelIndex& parent) const {
    // Eight fixed columns, one per tag, and the note column last.
    return parent.isValid() ? 0 : kNoteColumn + 1;
}

QVariant AnswersModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
    static const char* const titles[] = {
        "#", "Kind", "Question", "Your answer", "Right answer", "Result", "Time", "Allotted"};
    // Sections below FirstTag index the eight titles, which follow the ColumnId order.
    if (section < FirstTag) return QLatin1String(titles[section]);
    if (section < kNoteColumn) {
        const QString name = tagName(kTags[section - FirstTag]);
        // Only the tag name's first letter is capitalised.
        return name.left(1).toUpper() + name.mid(1);
    }
    return QStringLiteral("Note");
}

QVariant AnswersModel::display(int row, int column) const {
    const report::PositionResult& r = positions_[row];
    switch (column) {
    case Position:
        return r.position;
    case Kind:
        return kindName(static_cast<int>(r.category));
    case Question:
        // A position never reached (id 0 or below) shows an empty Question cell instead of its id.
        return r.id > 0 ? QVariant(r.id) : QVariant(QString());
    case Answer:
        return answerLetter(r.answer);
    case Key:
        return answerLetter(r.key);
    case Result:
        if (r.id <= 0) return QStringLiteral("not reached");
        return r.right ? QStringLiteral("right") : QStringLiteral("wrong");
    case Time:
        // Time is shown only for a confirmed answer, while the allotment always shows.
        return r.confirmed ? state::minutesSeconds(r.seconds) : QString();
    case Allotted:
        return state::minutesSeconds(r.allotment);
    default:
        // Tag columns land here with no text; their state comes through CheckStateRole instead.
        return column == kNoteColumn ? entries_[row].note : QString();
    }
}

// What a screen reader says for a cell: its text, or for an empty one what its emptiness means.
QString AnswersModel::spoken(int row, int column) const {
    // Tag cells on a question that was not missed are spoken as such rather than as unticked.
    const bool miss = isMiss(positions_[row]);
    if (column >= FirstTag && column < kNoteColumn) {
        if (!miss) return QStringLiteral("not a miss");
        return entries_[row].tags & kTags[column - FirstTag] ? QStringLiteral("tagged")
                                                             : QStringLiteral("not tagged");
    }
    // Other cells are read from their displayed text, and an empty one is described by the switch
    // below.
    const QString shown = display(row, column).toString();
    if (!shown.isEmpty()) return shown;
    switch (column) {
    case Answer:
        return QStringLiteral("no answer");
    case Time:
        return QStringLiteral("no time");
    case kNoteColumn:
        return miss ? QStringLiteral("no note") : QStringLiteral("not a miss");
    default:
        return QStringLiteral("none");
    }
}

QVariant AnswersModel::data(const QModelIndex& index, int role) const {
    // rowCount() with the default parent gives the number of positions.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const int row = index.row();
    const int column = index.column();
    const bool tagColumn = column >= FirstTag && column < kNoteColumn;
    // Check state is given only for misses, so rows that were not missed show no checkbox.
    if (tagColumn && role == Qt::CheckStateRole && isMiss(positions_[row]))
        return entries_[row].tags & kTags[column - FirstTag] ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::AccessibleTextRole) return spoken(row, column);
    // The note's edit value is its shown text, so the editor opens holding the current note.
    if (role == Qt::DisplayRole || (role == Qt::EditRole && column == kNoteColumn))
        return display(row, column);
    if (role == Qt::ForegroundRole && column == Result && isMiss(positions_[row]))
        return QColor(0xB0, 0x00, 0x00); // wrong reads at a glance, as on the answer page
    return {};
}

Qt::ItemFlags AnswersModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Invalid indexes, a table no longer editable and rows that were not missed keep only the base
    // flags.
    if (!index.isValid() || !editable_ || !isMiss(positions_[index.row()])) return f;
    if (index.column() >= FirstTag && index.column() < kNoteColumn)
        return f | Qt::ItemIsUserCheckable;
    if (index.column() == kNoteColumn) return f | Qt::ItemIsEditable;
    return f;
}

bool AnswersModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The flags gate refuses anything the view would not allow, including every edit after
    // setEditable(false).
    if (!(flags(index) & (Qt::ItemIsUserCheckable | Qt::ItemIsEditable))) return false;
    // The edit works on a copy, so entries_ stays as it was until store succeeds.
    ErrorEntry changed = entries_[index.row()];
    if (role == Qt::CheckStateRole) {
        const Tag tag = kTags[index.column() - FirstTag];
        const bool on = value.toInt() == Qt::Checked;
        // Only this tag's bit is set or cleared; every other tag is kept.
        changed.tags = on ? changed.tags | tag : changed.tags & ~tag;
    } else if (role == Qt::EditRole && index.column() == kNoteColumn) {
        // Runs of whitespace collapse to single spaces, the ends are trimmed, and the note is cut
        // to kNoteLimit characters.
        changed.note = value.toString().simplified().left(kNoteLimit);
    } else {
        return false;
    }
    if (!store(index.row(), changed)) return false;
    // DisplayRole is signalled along with the changed role so that views refresh this cell's text
    // too.
    emit dataChanged(index, index, {role, Qt::DisplayRole});
    return true;
}

// Kept on screen only once it is in the file: what the table shows is what is stored.
bool AnswersModel::store(int row, const ErrorEntry& changed) {
    // With no save callback nothing can be stored, so every edit is refused.
    if (!save_ || !save_(changed)) return false;
    entries_[row] = changed;
    return true;
}

} // namespace history
