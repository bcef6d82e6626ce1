/*
 * Window for one stored attempt: its headline, the answer table with its editable error log, a
 * status line, and buttons to open the report and to close. The constructor builds the table and
 * buttons before deciding whether editing is allowed, and a read-only store stops editing at once.
 * Each tag or note change goes from AnswersModel to save, which writes through PracticeHistory. On
 * a failed save, or when fileMovedAside reports the file moved, stopEditing makes the table
 * read-only and the status line says why.
 */
#include "attempt_view.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include "answers_model.h"
#include "attempt_list.h"
#include "error_log.h"
#include "labels.h"
#include "practice_history.h"
#include "ui/form.h"

namespace history {

AttemptView::AttemptView(PracticeHistory& history, qint64 attempt, report::FinishedSection section,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), attempt_(attempt),
      section_(std::move(section)) {
    ui::giveWindowAids(this);
    // The window deletes itself when closed, so nothing may use it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Attempt of %1").arg(dateTimeText(section_.finishedAt)));
    headline = new QLabel(attemptHeadline(section_), this);
    headline->setWordWrap(true);
    headline->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    status = new QLabel(this);
    status->setWordWrap(true);
    buildTable();
    buildButtons();
    // A read-only store is reported as a newer-schema problem when the attempt is opened.
    if (history_.store().readOnly())
        stopEditing(history_.problemText({Problem::NewerSchema, {}, {}}, Action::Open));
    else
        status->setText(QStringLiteral("Tick why a question was missed and add a note: it is kept "
                                       "with the attempt."));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reportButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headline);
    layout->addWidget(table, 1);
    layout->addWidget(status);
    layout->addLayout(buttons);
    resize(980, 640);
}

void AttemptView::buildTable() {
    // The model gets its own copy of the positions, and it is a child of this window, so its save
    // callback cannot outlive the this it captures.
    model_ = new AnswersModel(
        section_.positions, errorEntries(history_.store().db(), attempt_),
        [this](const ErrorEntry& e) { return save(e); }, this);
    table = new QTableView(this);
    table->setObjectName(QStringLiteral("answers"));
    table->setAccessibleName(QStringLiteral("Answers and error log"));
    table->setModel(model_);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setStretchLastSection(true);
    table->resizeColumnsToContents();
    table->setTabKeyNavigation(false); // Tab leaves the table for the buttons
}

void AttemptView::buildButtons() {
    reportButton = new QPushButton(QStringLiteral("Open report"), this);
    reportButton->setObjectName(QStringLiteral("openReport"));
    // Hidden until setShowReport supplies a callback.
    reportButton->setVisible(false);
    connect(reportButton, &QPushButton::clicked, this, [this] {
        // An empty callback makes the click do nothing.
        if (showReport_) showReport_(section_);
    });
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("close"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // The Cancel key sequence, usually Escape, closes the window like the button.
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
}

void AttemptView::setShowReport(std::function<void(const report::FinishedSection&)> show) {
    showReport_ = std::move(show);
    // The button shows only while the callback is non-empty.
    reportButton->setVisible(static_cast<bool>(showReport_));
}

bool AttemptView::save(const ErrorEntry& entry) {
    // Returning false makes the model keep the entry it had; the message comes from history's
    // lastProblem.
    if (history_.saveErrorEntry(attempt_, entry, this)) return true;
    stopEditing(history_.problemText(history_.lastProblem(), Action::SaveErrorLog));
    return false;
}

void AttemptView::fileMovedAside(const QString& movedTo) {
    // The moved path is shown with the platform's native separators.
    stopEditing(QStringLiteral("This attempt is in the history file moved aside as %1: it is "
                               "shown as it was, and its error log can no longer be changed.")
                    .arg(QDir::toNativeSeparators(movedTo)));
}

// After a failed save the log is shown but no longer offered for editing, so nothing typed
// afterwards is silently lost.
void AttemptView::stopEditing(const QString& why) {
    model_->setEditable(false);
    status->setText(why);
}

} // namespace history
