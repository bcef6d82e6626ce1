/*
 * A window showing a finished section's report: a headline, a summary, five tabs and a button row.
 * The ReportModel is computed once in the constructor, and every view reads from it. setSeenBefore
 * refills the stuck table in place. setShowHistory adds its button to the row that buildButtons
 * kept, which the constructor has already built. Each print or save click builds a new misses
 * packet with the current seenBefore_, so a later setSeenBefore reaches the next packet too.
 */
#include "study_report.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>

#include "chart_plots.h"
#include "charts/chart_drawing.h"
#include "misses_actions.h"
#include "report_texts.h"
#include "ui/form.h"

namespace report {

namespace {

// Plain-text format keeps the report's sentences from being read as rich text. Word wrap and mouse
// or keyboard selection let long sentences fit and be copied.
QLabel* sentenceLabel(const QString& text, const QString& name) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

// A chart made by `draw` from the charts' module, or the reason it cannot be drawn.
template <typename Draw>
QWidget* chartView(Draw draw, const QString& name, const QString& description) {
    // When charts::drawing() gives no module, a missingChart widget takes the chart's place.
    // Either way it gets the same name, minimum height and description.
    const charts::Drawing* d = charts::drawing();
    QWidget* view = d ? draw(*d) : charts::missingChart();
    view->setObjectName(name);
    view->setMinimumHeight(220);
    charts::nameChart(view, name);
    view->setAccessibleDescription(description);
    return view;
}

// The widget at index stretchOf takes the spare height; page({a, b}, 1) lets b grow. With the
// default -1 no widget stretches, and a trailing stretch keeps the widgets at the top.
QWidget* page(std::initializer_list<QWidget*> widgets, int stretchOf = -1) {
    auto* w = new QWidget;
    auto* layout = new QVBoxLayout(w);
    int i = 0;
    for (QWidget* child : widgets)
        layout->addWidget(child, i++ == stretchOf ? 1 : 0);
    if (stretchOf < 0) layout->addStretch(1);
    return w;
}

QPushButton* button(const QString& caption, const QString& name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    // The accessible name drops the mnemonic '&', so "&Print misses…" is read as "Print misses…".
    b->setAccessibleName(QString(caption).remove(u'&'));
    return b;
}

// The stuck list's columns, one description each.
struct StuckColumn {
    const char* title;
    QString (*text)(const StuckQuestion&);
};
// One entry per visible column, in table order. Adding an entry moves kSeenColumn, and with it the
// "Seen before" column, one place to the right.
const StuckColumn kStuckColumns[] = {
    {"Question", [](const StuckQuestion& q) { return QString::number(q.position); }},
    {"Time", [](const StuckQuestion& q) { return duration(q.seconds); }},
    {"Allotted", [](const StuckQuestion& q) { return duration(q.allotment); }},
    {"Beyond its share", [](const StuckQuestion& q) { return duration(q.beyondShare()); }},
    {"Result",
     [](const StuckQuestion& q) {
         return q.right ? QStringLiteral("Right") : QStringLiteral("Wrong");
     }},
};
// Equals the number of entries (5), so the seen column sits right after them at index 5.
constexpr int kSeenColumn = std::size(kStuckColumns);

} // namespace

// section_ is declared before model_, so reportModelOf reads the section after it has been moved
// into section_.
StudyReport::StudyReport(FinishedSection section, const bank::Bank& bank, ui::Dialogs& dialogs,
                         PacketOutput& output, QWidget* parent)
    : QWidget(parent, Qt::Window), section_(std::move(section)), bank_(bank), dialogs_(dialogs),
      output_(output), model_(reportModelOf(section_)) {
    ui::giveWindowAids(this);
    setObjectName(QStringLiteral("StudyReport"));
    setWindowTitle(QStringLiteral("Study Report"));
    setAccessibleName(QStringLiteral("Study Report"));

    headline = sentenceLabel(model_.validity.headline, QStringLiteral("headline"));
    QFont bold = headline->font();
    bold.setBold(true);
    // The headline is bold and 1.2 times the label's point size.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    headline->setFont(bold);
    summary = sentenceLabel(model_.summary, QStringLiteral("summary"));

    tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("views"));
    tabs->setAccessibleName(QStringLiteral("Views"));
    tabs->addTab(buildPaceTab(), QStringLiteral("Pac&e"));
    tabs->addTab(buildStuckTab(), QStringLiteral("&Stuck questions"));
    tabs->addTab(buildPathTab(), QStringLiteral("&Adaptive path"));
    tabs->addTab(buildValidityTab(), QStringLiteral("&Validity"));
    tabs->addTab(buildMissesTab(), QStringLiteral("&Misses"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headline);
    layout->addWidget(summary);
    layout->addWidget(tabs, 1);
    layout->addLayout(buildButtons());

    // Escape closes the window, as the Close button does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    fitToScreen();
}

StudyReport::~StudyReport() = default;

QWidget* StudyReport::buildPaceTab() {
    paceSentence = sentenceLabel(model_.pace.sentence, QStringLiteral("paceSentence"));
    const QString schedule =
        scheduleSeriesName(levelText(section_.testtype, section_.level, section_.levelChosen));
    // The lambda captures `schedule` by reference. That is sound only because chartView calls it
    // at once, while the local still exists.
    paceChart = chartView(
        [&](const charts::Drawing& d) { return d.paceView(pacePlotOf(model_.pace, schedule)); },
        QStringLiteral("Pace curve"), model_.pace.sentence);
    return page({paceSentence, paceChart}, 1);
}

QWidget* StudyReport::buildStuckTab() {
    stuckSentence = sentenceLabel(model_.stuck.sentence, QStringLiteral("stuckSentence"));
    // The extra column is the "Seen before" one, at index kSeenColumn.
    stuckTable = new QTableWidget(0, kSeenColumn + 1);
    stuckTable->setObjectName(QStringLiteral("stuckTable"));
    stuckTable->setAccessibleName(QStringLiteral("Stuck questions"));
    stuckTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stuckTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    stuckTable->verticalHeader()->hide();
    stuckTable->horizontalHeader()->setStretchLastSection(true);
    QStringList titles;
    for (const StuckColumn& c : kStuckColumns)
        titles << QString::fromLatin1(c.title);
    // "Seen before" is appended after the descriptor titles, so it lands at kSeenColumn.
    stuckTable->setHorizontalHeaderLabels(titles << QStringLiteral("Seen before"));
    fillStuckTable();
    return page({stuckSentence, stuckTable}, 1);
}

// Runs when the tab is built and again from setSeenBefore. setRowCount and setItem replace the
// previous rows' items. Without a seenBefore_ every cell is empty and the column stays hidden.
// Empty cells are still read aloud as "not seen before".
void StudyReport::fillStuckTable() {
    const auto& list = model_.stuck.questions;
    stuckTable->setRowCount(static_cast<int>(list.size()));
    bool anySeen = false; // the column shows only when it has something to say
    for (int row = 0; row < static_cast<int>(list.size()); ++row) {
        for (int col = 0; col < kSeenColumn; ++col)
            stuckTable->setItem(row, col, new QTableWidgetItem(kStuckColumns[col].text(list[row])));
        const QString seen = seenBefore_ ? seenBefore_(list[row].id) : QString();
        anySeen = anySeen || !seen.isEmpty();
        auto* item = new QTableWidgetItem(seen);
        item->setData(Qt::AccessibleTextRole,
                      seen.isEmpty() ? QStringLiteral("not seen before") : seen);
        stuckTable->setItem(row, kSeenColumn, item);
    }
    stuckTable->setColumnHidden(kSeenColumn, !anySeen);
    stuckTable->resizeColumnsToContents();
}

QWidget* StudyReport::buildPathTab() {
    pathSentence = sentenceLabel(model_.path.sentence, QStringLiteral("pathSentence"));
    QStringList blocks;
    // One legend name per block the path reports, worded for three or four bands.
    for (int b = 0; b < model_.path.blockCount; ++b)
        blocks << blockSeriesName(b, section_.fourBands);
    pathChart = chartView(
        [&](const charts::Drawing& d) { return d.pathView(pathPlotOf(model_.path, blocks)); },
        QStringLiteral("Adaptive path"), model_.path.sentence);
    return page({pathSentence, pathChart}, 1);
}

QWidget* StudyReport::buildValidityTab() {
    // The headline stands at the top of the window; here are the reasons behind it.
    validityDetails =
        sentenceLabel(QStringLiteral("• ") + model_.validityDetails.join(QStringLiteral("\n• ")),
                      QStringLiteral("validityDetails"));
    return page({validityDetails});
}

QWidget* StudyReport::buildMissesTab() {
    missesSummary = sentenceLabel(model_.missesSummary, QStringLiteral("missesSummary"));
    auto* about = sentenceLabel(
        QStringLiteral("The misses packet holds every question answered wrong or left "
                       "unanswered, with its passage, its choices with your answer and the right "
                       "one marked, your time against its allotment and its explanation, after "
                       "a cover page with your score."),
        QStringLiteral("missesAbout"));
    return page({missesSummary, about});
}

// The row is kept in buttonRow_ so setShowHistory can insert into it later.
QLayout* StudyReport::buildButtons() {
    printMisses = button(QStringLiteral("&Print misses…"), QStringLiteral("printMisses"));
    saveMissesPdf = button(QStringLiteral("Save misses as P&DF…"), QStringLiteral("saveMissesPdf"));
    closeButton = button(QStringLiteral("&Close"), QStringLiteral("close"));
    connect(printMisses, &QPushButton::clicked, this, &StudyReport::printMisses_Click);
    connect(saveMissesPdf, &QPushButton::clicked, this, &StudyReport::saveMissesPdf_Click);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    buttonRow_ = new QHBoxLayout;
    buttonRow_->addWidget(printMisses);
    buttonRow_->addWidget(saveMissesPdf);
    buttonRow_->addStretch(1);
    buttonRow_->addWidget(closeButton);
    return buttonRow_;
}

void StudyReport::setShowHistory(std::function<void()> show) {
    showHistory_ = std::move(show);
    // The button is made once. Later calls only swap the callback, and an emptied callback leaves
    // an existing button that does nothing when clicked.
    if (!showHistory_ || history) return;
    history = button(QStringLiteral("&History…"), QStringLiteral("history"));
    connect(history, &QPushButton::clicked, this, [this] {
        if (showHistory_) showHistory_();
    });
    // Index 2 places it after the two misses buttons and before the stretch that pushes Close to
    // the right.
    buttonRow_->insertWidget(2, history);
    history->show(); // a child added to a window already shown stays hidden otherwise
}

void StudyReport::setSeenBefore(SeenBefore seenBefore) {
    seenBefore_ = std::move(seenBefore);
    fillStuckTable();
}

std::unique_ptr<QTextDocument> StudyReport::packet() const {
    // Built fresh on each call from the section, the bank and the current seenBefore_, so print
    // and save always show the same packet.
    return missesPacket(section_, bank_, seenBefore_);
}

void StudyReport::printMisses_Click() {
    // The suggested PDF name is derived from the section's finish time.
    report::printMisses(*packet(), output_, dialogs_, this, suggestedPdfPath(section_.finishedAt));
}

void StudyReport::saveMissesPdf_Click() {
    report::saveMissesPdf(*packet(), output_, dialogs_, this,
                          suggestedPdfPath(section_.finishedAt));
}

// Large enough for both charts to read well, never larger than the screen it opens on.
void StudyReport::fitToScreen() {
    // screen() can be null before the window is shown, so the primary screen stands in; with no
    // screen at all, 1000×720 is assumed. For example, 1280×800 available gives 1152×720 room and
    // a 1000×720 window.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize room = s ? s->availableGeometry().size() * 0.9 : QSize(1000, 720);
    resize(std::min(1000, room.width()), std::min(760, room.height()));
}

} // namespace report
