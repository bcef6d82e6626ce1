/*
 * The practice history window: a paged attempts table with a status line on the left, and tabs on
 * the right for the score chart, the category chart and the error log totals, with buttons to open
 * an attempt, open its report, export CSV or close. The constructor only builds widgets; refresh
 * reloads the model from the history's store, then sizes the table and fills the charts, totals
 * and status, and it skips every query while the store is closed. The selected row gives an
 * attempt id through the model; openSelected hands that id to the history, and showSelectedReport
 * reads it back as a finished section for the report callback.
 */
#include "history_window.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "attempt_reader.h"
#include "attempts_model.h"
#include "charts/chart_drawing.h"
#include "csv_export.h"
#include "error_log.h"
#include "practice_history.h"
#include "trends.h"
#include "ui/form.h"

namespace history {

namespace {
// Proposes practice-history.csv in the user's documents folder.
QString defaultExportFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("practice-history.csv"));
}

// The trends' points as the charts' own: the charts need no history header.
std::vector<charts::ScoreMark> scoreMarks(const std::vector<ScorePoint>& points) {
    std::vector<charts::ScoreMark> marks;
    for (const ScorePoint& p : points)
        marks.push_back({p.when, p.score, p.comparable});
    return marks;
}

std::vector<charts::CategoryMark> categoryMarks(const std::vector<CategoryPoint>& points) {
    std::vector<charts::CategoryMark> marks;
    for (const CategoryPoint& p : points)
        marks.push_back({p.when, p.reading, p.grammar, p.reasoning});
    return marks;
}

QWidget* chartView(const QString& name, QWidget* parent) {
    const charts::Drawing* d = charts::drawing();
    // Without a drawing the view is a placeholder, which still gets the name and the focus.
    QWidget* view = d ? d->historyView(parent) : charts::missingChart(parent);
    charts::nameChart(view, name);
    view->setFocusPolicy(Qt::StrongFocus); // a screen reader reaches its summary by Tab
    return view;
}
} // namespace

HistoryWindow::HistoryWindow(PracticeHistory& history, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history) {
    ui::giveWindowAids(this);
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(QStringLiteral("Practice history"));
    // The save dialog is held as a callable that exportCsv asks for the file; an empty answer
    // cancels the export.
    chooseFile_ = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Export CSV"), defaultExportFile(),
                                            QStringLiteral("CSV files (*.csv)"));
    };
    buildTable();
    buildCharts();
    buildButtons();
    layOut();
    resize(1000, 640);
}

void HistoryWindow::buildTable() {
    model_ = new AttemptsModel(this);
    table = new QTableView(this);
    table->setObjectName(QStringLiteral("attempts"));
    table->setAccessibleName(QStringLiteral("Attempts"));
    table->setModel(model_);
    table->setSortingEnabled(true);
    // The indicator starts at date, descending, matching the model's default sort, so the header
    // shows the order the rows arrive in.
    table->horizontalHeader()->setSortIndicator(static_cast<int>(Column::Date),
                                                Qt::DescendingOrder);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    // Rows are fixed at one line of text plus 6 pixels.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    // Activating a row opens it, the same as the Open button.
    connect(table, &QTableView::activated, this, [this] { openSelected(); });
    status = new QLabel(this);
    status->setWordWrap(true);
}

void HistoryWindow::buildCharts() {
    tabs = new QTabWidget(this);
    tabs->setAccessibleName(QStringLiteral("Charts and error log"));
    scoreChart = chartView(QStringLiteral("Score over time"), tabs);
    categoryChart = chartView(QStringLiteral("Right answers per category over time"), tabs);
    totals = new QLabel(tabs);
    totals->setObjectName(QStringLiteral("totals"));
    totals->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    totals->setMargin(12);
    totals->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The totals label takes focus so keyboard and screen reader users can reach and select its
    // text.
    totals->setFocusPolicy(Qt::StrongFocus);
    tabs->addTab(scoreChart, QStringLiteral("&Score"));
    tabs->addTab(categoryChart, QStringLiteral("&Categories"));
    tabs->addTab(totals, QStringLiteral("&Error log"));
}

void HistoryWindow::buildButtons() {
    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    openButton = button("openAttempt", QStringLiteral("&Open attempt"));
    reportButton = button("openReport", QStringLiteral("Open &report"));
    exportButton = button("exportCsv", QStringLiteral("E&xport CSV\u2026"));
    closeButton = button("close", QStringLiteral("Close"));
    // The report button stays hidden until setShowReport gives it a callback.
    reportButton->setVisible(false);
    connect(openButton, &QPushButton::clicked, this, [this] { openSelected(); });
    connect(reportButton, &QPushButton::clicked, this, &HistoryWindow::showSelectedReport);
    connect(exportButton, &QPushButton::clicked, this, &HistoryWindow::exportCsv);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // The cancel key sequence closes the window too.
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
}

void HistoryWindow::layOut() {
    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(table, 1);
    leftLayout->addWidget(status);
    split_ = new QSplitter(Qt::Horizontal, this);
    split_->addWidget(left);
    split_->addWidget(tabs);
    // On resize, extra width goes to the charts, and the table keeps its own width.
    split_->setStretchFactor(0, 0);
    split_->setStretchFactor(1, 1);
    split_->setChildrenCollapsible(false);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {openButton, reportButton, exportButton})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split_, 1);
    layout->addLayout(buttons);
    setTabOrder(table, tabs);
}

void HistoryWindow::refresh() {
    model_->reload(&history_.store());
    // The first row is selected so the buttons act on something at once; under the default sort
    // this is the latest attempt.
    if (model_->rowCount() > 0) table->selectRow(0);
    fitTableWidth();
    refreshCharts();
    refreshTotals();
    refreshStatus();
}

// The table gets the width its columns need, the charts the rest (until the candidate moves the
// divider).
void HistoryWindow::fitTableWidth() {
    const QAbstractItemView* view = table; // where the column's size hint is public
    // The width sums the frame on both sides, the vertical scroll bar and, for each column, the
    // larger of the header's and the cells' size hints.
    int width = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < model_->columnCount(); ++c)
        width +=
            std::max(table->horizontalHeader()->sectionSizeHint(c), view->sizeHintForColumn(c));
    table->setMinimumWidth(width);
    // The minimum width is updated on every refresh, but the splitter is set only the first time,
    // so a later refresh keeps the divider where the candidate moved it.
    if (fitted_) return;
    fitted_ = true;
    // The charts get what is left, but never less than the table's width: a table 600 wide in a
    // 1000-wide splitter gives 600 and 600.
    split_->setSizes({width, std::max(width, split_->width() - width)});
}

void HistoryWindow::refreshCharts() {
    const bool open = history_.store().isOpen();
    // A closed store gives empty point lists instead of queries.
    const auto scores =
        open ? scoreTrend(history_.store().db(), kChartPoints) : std::vector<ScorePoint>();
    const auto categories =
        open ? categoryTrend(history_.store().db(), kChartPoints) : std::vector<CategoryPoint>();
    // Without a drawing the placeholders stay, but the accessible summary is still set from the
    // scores.
    if (const charts::Drawing* d = charts::drawing()) {
        d->showScores(scoreChart, scoreMarks(scores));
        d->showCategories(categoryChart, categoryMarks(categories));
    }
    scoreChart->setAccessibleDescription(scoreSummary(scores));
}

void HistoryWindow::refreshTotals() {
    QStringList lines{QStringLiteral("Misses over every attempt, and why (open an attempt to tick "
                                     "the reasons for its misses):")};
    if (history_.store().isOpen())
        for (const CategoryTotals& t : categoryTotals(history_.store().db()))
            lines << totalsLine(t);
    totals->setText(lines.join(u'\n'));
    // The accessible name joins the lines with full stops, so a screen reader reads them as
    // sentences.
    totals->setAccessibleName(lines.join(QStringLiteral(". ")));
}

void HistoryWindow::refreshStatus() {
    const int n = model_->totalAttempts();
    QString text = n == 0
                       ? QStringLiteral("No attempts yet: every section you finish is kept here.")
                   : n == 1 ? QStringLiteral("1 attempt.")
                            : QStringLiteral("%1 attempts.").arg(n);
    // A closed store replaces the count with the reason it could not be opened; a read-only one
    // appends the newer-schema text after the count.
    if (!history_.store().isOpen())
        text = history_.problemText(history_.lastProblem(), Action::Open);
    else if (history_.store().readOnly())
        text += u' ' + history_.problemText({Problem::NewerSchema, {}, {}}, Action::Open);
    status->setText(text);
    // The three action buttons need at least one attempt; Close is left as it is.
    const bool any = n > 0;
    openButton->setEnabled(any);
    reportButton->setEnabled(any);
    exportButton->setEnabled(any);
}

void HistoryWindow::setShowReport(std::function<void(const report::FinishedSection&)> show) {
    showReport_ = std::move(show);
    reportButton->setVisible(static_cast<bool>(showReport_));
}

qint64 HistoryWindow::selectedAttempt() const {
    const QModelIndex current = table->currentIndex();
    // No current row gives 0, which openSelected and selectedSection take as nothing selected.
    return current.isValid() ? model_->attemptAt(current.row()) : 0;
}

std::optional<report::FinishedSection> HistoryWindow::selectedSection() const {
    const qint64 id = selectedAttempt();
    if (id == 0 || !history_.store().isOpen()) return std::nullopt;
    return readAttempt(history_.store().db(), id);
}

AttemptView* HistoryWindow::openSelected() {
    const qint64 id = selectedAttempt();
    // Only ids above 0 are opened, since 0 means no attempt.
    return id > 0 ? history_.openAttempt(id) : nullptr;
}

void HistoryWindow::showSelectedReport() {
    if (!showReport_) return;
    if (const auto section = selectedSection()) showReport_(*section);
}

void HistoryWindow::exportCsv() {
    if (!history_.store().isOpen()) return;
    // A missing chooser or a cancelled dialog gives an empty file name, and nothing is written.
    const QString file = chooseFile_ ? chooseFile_() : QString();
    if (file.isEmpty()) return;
    const ExportResult r = history::exportCsv(history_.store().db(), file);
    // The result's message is shown as information on success and as a warning on failure.
    history_.dialogs().message(this, r.message, QStringLiteral("Export CSV"),
                               r.ok ? ui::Icon::Information : ui::Icon::Warning, ui::Buttons::Ok);
}

} // namespace history
