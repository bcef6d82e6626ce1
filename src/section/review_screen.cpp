/*
 * Builds the review window and passes its choices on as signals. showRows refills the list from
 * ReviewRow data and stores each row's position on its first cell; open_Click reads it back to
 * emit openRequested. endReview_Click asks through the injected ui::Dialogs and emits endRequested
 * only on Yes. It counts the open question in boxesOpen_, so boxOpen() reports it and both
 * handlers ignore presses meanwhile. Closing the window takes the same path, and resizing scales
 * fonts and page width.
 */
#include "review_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

namespace section {

namespace {
// Column indexes; kColumns is their count, used for the column count and the per-cell loops.
enum Column { kNumber, kKind, kBookmark, kAnswer, kColumns };
} // namespace

ReviewScreen::ReviewScreen(ui::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("ReviewScreen"));
    setWindowTitle(QStringLiteral("Question Review & Edit"));
    title = new QLabel(windowTitle(), this);
    title->setObjectName(QStringLiteral("title"));
    heading = new QLabel(
        QStringLiteral("You have answered every question. While time remains you may open any "
                       "question, change its answer and confirm it as before: the review allows "
                       "three changes in all. End Review when you are done."),
        this);
    heading->setWordWrap(true);
    // Shows zero until the first showRows call supplies the real count.
    editsLeft = new QLabel(editsLeftText(0), this);
    editsLeft->setObjectName(QStringLiteral("editsLeft"));
    timeLeft = new QLabel(this);
    timeLeft->setObjectName(QStringLiteral("timeLeft"));
    // Must run before the list is added to the column layout and given its tab order below.
    buildList();
    openButton = new QPushButton(QStringLiteral("&Open Question"), this);
    openButton->setAccessibleName(QStringLiteral("Open Question"));
    endButton = new QPushButton(QStringLiteral("&End Review"), this);
    endButton->setAccessibleName(QStringLiteral("End Review"));
    connect(openButton, &QPushButton::clicked, this, &ReviewScreen::open_Click);
    connect(endButton, &QPushButton::clicked, this, &ReviewScreen::endReview_Click);

    auto* counts = new QHBoxLayout;
    counts->addWidget(editsLeft);
    counts->addStretch();
    counts->addWidget(timeLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openButton);
    buttons->addStretch();
    buttons->addWidget(endButton);
    // The list keeps a readable width on a wide screen.
    auto* column = new QVBoxLayout;
    column->addWidget(title);
    column->addWidget(heading);
    column->addLayout(counts);
    column->addWidget(list, 1);
    column->addLayout(buttons);
    page_ = new QWidget(this);
    page_->setLayout(column);
    auto* outer = new QHBoxLayout(this);
    outer->addWidget(page_);
    setTabOrder(list, openButton);
    setTabOrder(openButton, endButton);
}

void ReviewScreen::buildList() {
    list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("reviewList"));
    list->setAccessibleName(QStringLiteral("Questions"));
    list->setColumnCount(kColumns);
    list->setHeaderLabels({QStringLiteral("Question"), QStringLiteral("Kind"),
                           QStringLiteral("Bookmark"), QStringLiteral("Answer")});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setStretchLastSection(true);
    // Return (and a double click) opens the row's question.
    connect(list, &QTreeWidget::itemActivated, this, [this] { open_Click(); });
}

void ReviewScreen::showRows(const std::vector<ReviewRow>& rows, int left, int current) {
    list->clear();
    for (const ReviewRow& row : rows) {
        auto* item = new QTreeWidgetItem(list, {row.number, row.kind, row.bookmark, row.answer});
        // The position is stored rather than the row index, and open_Click emits it as it stands.
        item->setData(kNumber, Qt::UserRole, row.position);
        // Whichever cell a listener stands on, the row is read as one sentence.
        for (int c = 0; c < kColumns; ++c)
            item->setData(c, Qt::AccessibleTextRole, row.sentence);
        if (row.position == current) list->setCurrentItem(item);
    }
    // When no row matches `current`, the first row is chosen, so a non-empty list always has a row
    // for Open Question.
    if (!list->currentItem() && list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
    editsLeft->setText(editsLeftText(left));
    fitColumns();
    list->setFocus(Qt::OtherFocusReason);
}

// Each column as wide as its widest text and a little room, so that no two texts meet.
void ReviewScreen::fitColumns() {
    // Three average character widths of padding per column, measured in the list's current font so
    // it grows with resizeEvent's scaling.
    const int room = 3 * list->fontMetrics().averageCharWidth();
    // The last column is skipped because the header stretches it over the remaining width.
    for (int c = 0; c + 1 < kColumns; ++c) {
        list->resizeColumnToContents(c);
        list->setColumnWidth(c, list->columnWidth(c) + room);
    }
}

void ReviewScreen::showTimeLeft(int minutes, int seconds) {
    // Whole minutes until the last five: the text changes once a minute, not every tick.
    if (minutes >= 5) seconds = 0;
    // The cached values start at -1, so the first call always sets the text; a repeat of the shown
    // pair does nothing.
    if (minutes == shownMinutes_ && seconds == shownSeconds_) return;
    shownMinutes_ = minutes;
    shownSeconds_ = seconds;
    timeLeft->setText(reviewTimeText(minutes, seconds));
}

void ReviewScreen::open_Click() {
    // No question opens while the End Review question is up.
    if (boxOpen()) return;
    const QTreeWidgetItem* item = list->currentItem();
    if (item) emit openRequested(item->data(kNumber, Qt::UserRole).toInt());
}

void ReviewScreen::endReview_Click() {
    if (boxOpen()) return;
    // Raised before the modal question and lowered after it, so boxOpen() is true exactly while it
    // is shown.
    ++boxesOpen_;
    const int answer = dialogs_.message(
        this,
        QStringLiteral("Are you sure you want to end the review? Your answers will be final."),
        QStringLiteral("End Review"), ui::Icon::Question, ui::Buttons::YesNo,
        ui::DefaultButton::No);
    --boxesOpen_;
    // Any answer but Yes leaves the review running.
    if (answer == ui::kYes) emit endRequested();
}

// The text grows with the window, as the test screen's does, and the list keeps a readable
// width on a wide screen.
void ReviewScreen::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Scale by height against 600, kept between 1 and 2: a height of 900 gives 1.5, so fonts grow
    // by half and the page may be 1140 wide; below 600 nothing shrinks.
    const double k = std::clamp(height() / 600.0, 1.0, 2.0);
    QFont f = QApplication::font();
    f.setPointSizeF(f.pointSizeF() * k);
    // Fonts are set only when they differ, so repeated resizes at the same scale do not reapply
    // them.
    if (font() != f) setFont(f);
    QFont bold = f;
    bold.setBold(true);
    // The title is bold at 1.3 times the scaled size.
    bold.setPointSizeF(f.pointSizeF() * 1.3);
    if (title->font() != bold) title->setFont(bold);
    page_->setMaximumWidth(qRound(760 * k));
    fitColumns();
}

// Closing the window is End Review, with its question.
void ReviewScreen::closeEvent(QCloseEvent* e) {
    // A hidden window closes without the question.
    if (isHidden()) {
        e->accept();
        return;
    }
    // The window stays open here; what follows a Yes is up to the receiver of endRequested.
    e->ignore();
    endReview_Click();
}

} // namespace section
