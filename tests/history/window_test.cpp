// The history window and the attempt window, on real files: the table (sorted by the database,
// fetched as it scrolls), the charts, the error log's totals, an attempt's tags, the report
// button, and Export CSV.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScatterSeries>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "charts/chart_drawing.h"
#include "history/answers_model.h"
#include "history/attempt_view.h"
#include "history/attempt_writer.h"
#include "history/attempts_model.h"
#include "history/error_log.h"
#include "history/history_window.h"
#include "history/practice_history.h"
#include "history/store.h"
#include "history_fixture.h"
#include "same_section.h"
#include "ui/fake_platform.h"

namespace {

using namespace history;

class Window : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override {
        EXPECT_TRUE(dialogs.unexpected.isEmpty()) << dialogs.unexpected.join(" / ").toStdString();
    }
    QString file() const { return dir.filePath(QStringLiteral("history.sqlite")); }
    // Attempts on consecutive days with the given scores; the second is not comparable.
    void addAttempts(std::initializer_list<int> scores) {
        ASSERT_TRUE(history.ensureOpen(Action::Open));
        int day = 1;
        for (int score : scores) {
            auto s = fixture::finishedSection(fixture::kCompletedPattern,
                                              QDateTime(QDate(2026, 11, day), QTime(9, 0)));
            s.score = score;
            if (day == 2) s.log = fixture::eventfulLog();
            sections.push_back(s);
            ASSERT_GT(history.record(s), 0);
            ++day;
        }
    }
    HistoryWindow& shown() {
        history.showWindow();
        return *history.window();
    }
    QStringList column(const HistoryWindow& w, Column c) const {
        QStringList out;
        for (int r = 0; r < w.model()->rowCount(); ++r)
            out << w.model()->index(r, int(c)).data().toString();
        return out;
    }

    QTemporaryDir dir;
    ui::FakeDialogs dialogs;
    PracticeHistory history{file(), dialogs};
    std::vector<report::FinishedSection> sections;
    int damagedPage = 0;
    int pageSize = 0;
};

TEST_F(Window, TableShowsTheLatestFirstAndSortsByAnyColumn) {
    addAttempts({31, 40, 25});
    HistoryWindow& w = shown();
    EXPECT_EQ(column(w, Column::Date),
              (QStringList{"3 Nov 2026 09:00", "2 Nov 2026 09:00", "1 Nov 2026 09:00"}));
    EXPECT_EQ(column(w, Column::Comparable), (QStringList{"Yes", "No", "Yes"}));
    // Levels read from the schedule Medium and Low share.
    EXPECT_EQ(column(w, Column::Level),
              (QStringList{"Medium or Low", "Medium or Low", "Medium or Low"}));
    const int right =
        sections[0].reasoningRight + sections[0].readingRight + sections[0].grammarRight;
    EXPECT_EQ(column(w, Column::Correct).first(), QStringLiteral("%1 of 41").arg(right));

    w.table->horizontalHeader()->setSortIndicator(int(Column::Score), Qt::AscendingOrder);
    EXPECT_EQ(column(w, Column::Score), (QStringList{"25", "31", "40"}));
    w.table->horizontalHeader()->setSortIndicator(int(Column::Score), Qt::DescendingOrder);
    EXPECT_EQ(column(w, Column::Score), (QStringList{"40", "31", "25"}));
    EXPECT_EQ(w.status->text(), QStringLiteral("3 attempts."));
}

// Only the rows the view reaches are read: a page at first, the next one when scrolled to.
TEST_F(Window, LongHistoriesAreFetchedAPageAtATime) {
    ASSERT_TRUE(history.ensureOpen(Action::Open));
    fixture::fillHistory(history.store(), 250);
    HistoryWindow& w = shown();
    EXPECT_EQ(w.model()->totalAttempts(), 250);
    EXPECT_EQ(w.model()->rowCount(), AttemptsModel::kPageRows);
    w.table->scrollToBottom();
    QCoreApplication::processEvents();
    while (w.model()->canFetchMore({}))
        w.model()->fetchMore({});
    EXPECT_EQ(w.model()->rowCount(), 250);
    QSet<qint64> ids;
    for (int r = 0; r < 250; ++r)
        ids.insert(w.model()->attemptAt(r));
    EXPECT_EQ(ids.size(), 250) << "no row twice, none left out";
}

TEST_F(Window, ChartsMarkComparableAttemptsApartAndTotalsCountMisses) {
    addAttempts({31, 40, 25});
    HistoryWindow& w = shown();
    auto* scoreView = qobject_cast<QChartView*>(w.scoreChart);
    auto* categoryView = qobject_cast<QChartView*>(w.categoryChart);
    ASSERT_TRUE(scoreView && categoryView) << charts::problem().toStdString();
    QChart* chart = scoreView->chart();
    ASSERT_NE(chart, nullptr);
    QScatterSeries* comparable = nullptr;
    QScatterSeries* other = nullptr;
    for (QAbstractSeries* s : chart->series()) {
        if (s->name() == QLatin1String("Comparable to a timed section"))
            comparable = qobject_cast<QScatterSeries*>(s);
        if (s->name() == QLatin1String("Not comparable")) other = qobject_cast<QScatterSeries*>(s);
    }
    ASSERT_TRUE(comparable && other);
    EXPECT_EQ(comparable->count(), 2);
    ASSERT_EQ(other->count(), 1);
    EXPECT_DOUBLE_EQ(other->at(0).y(), 40);
    EXPECT_EQ(categoryView->chart()->series().size(), 3);
    EXPECT_TRUE(w.scoreChart->accessibleDescription().startsWith(QStringLiteral("3 attempts")));

    int readingMisses = 0;
    for (const auto& r : sections[0].positions)
        readingMisses += r.category == answers::Category::Reading && !r.right;
    EXPECT_TRUE(
        w.totals->text().contains(QStringLiteral("Reading: %1 misses").arg(3 * readingMisses)))
        << w.totals->text().toStdString();
}

// Tags set in the attempt window are in the file at once, and in the totals.
TEST_F(Window, AttemptWindowKeepsTagsAndNotesOfMisses) {
    addAttempts({31});
    HistoryWindow& w = shown();
    w.table->selectRow(0);
    AttemptView* view = w.openSelected();
    ASSERT_NE(view, nullptr);
    AnswersModel* model = view->model();
    int missRow = -1, rightRow = -1;
    for (int r = 0; r < 41; ++r)
        (sections[0].positions[r].right ? rightRow : missRow) = r;
    ASSERT_GE(missRow, 0);
    ASSERT_GE(rightRow, 0);
    const int timingColumn = AnswersModel::FirstTag + 2;
    EXPECT_FALSE(model->flags(model->index(rightRow, timingColumn)) & Qt::ItemIsUserCheckable)
        << "a right answer has no error log";

    // Space on the current cell ticks it, as the keyboard does.
    view->show();
    view->table->setFocus();
    view->table->setCurrentIndex(model->index(missRow, timingColumn));
    QTest::keyClick(view->table, Qt::Key_Space);
    ASSERT_TRUE(model->setData(model->index(missRow, AnswersModel::kNoteColumn),
                               QStringLiteral("ran out of time"), Qt::EditRole));
    const auto entries = errorEntries(history.store().db(), view->attempt());
    EXPECT_EQ(entries[missRow].tags, Timing);
    EXPECT_EQ(entries[missRow].note, QStringLiteral("ran out of time"));

    history.window()->refresh();
    EXPECT_TRUE(w.totals->text().contains(QStringLiteral("of them timing")));

    // Escape while typing a note abandons the typing, not the window; then it closes the window.
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    const QModelIndex note = model->index(missRow, AnswersModel::kNoteColumn);
    view->table->setCurrentIndex(note);
    view->table->edit(note);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && editor != view->table) << "the note's editor is open";
    QTest::keyClicks(editor, QStringLiteral(" and misread"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(note.data().toString(), QStringLiteral("ran out of time"));
    QPointer<AttemptView> closing = view;
    QTest::keyClick(view->table, Qt::Key_Escape);
    EXPECT_TRUE(closing.isNull() || !closing->isVisible());
}

TEST_F(Window, ReportButtonsAppearOnceAReportCanBeShownAndPassTheAttempt) {
    addAttempts({31, 40});
    HistoryWindow& w = shown();
    EXPECT_TRUE(w.reportButton->isHidden());
    std::vector<report::FinishedSection> opened;
    history.setShowReport([&](const report::FinishedSection& s) { opened.push_back(s); });
    EXPECT_FALSE(w.reportButton->isHidden());
    w.table->selectRow(1); // the first attempt: the latest is on top
    QTest::mouseClick(w.reportButton, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    fixture::expectSameSection(opened[0], sections[0]);
    // Its report's seen-before lines look only at attempts before it, though both attempts
    // answered alike.
    const int firstId = sections[0].positions[0].id;
    EXPECT_EQ(history.seenBeforeFor(opened[0])(firstId), QString());
    EXPECT_TRUE(history.seenBeforeFor(sections[1])(firstId).startsWith(
        QStringLiteral("Seen on 1 November 2026: you answered")));

    AttemptView* view = w.openSelected();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->reportButton->isHidden());
    QTest::mouseClick(view->reportButton, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].finishedAt, sections[0].finishedAt);
}

TEST_F(Window, ExportWritesBothFilesAndSaysWhere) {
    addAttempts({31});
    HistoryWindow& w = shown();
    const QString target = dir.filePath(QStringLiteral("mine.csv"));
    w.setChooseExportFile([&] { return target; });
    dialogs.expect(QStringLiteral("were written to"), ui::kOk);
    QTest::mouseClick(w.exportButton, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("mine-questions.csv"))));
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_TRUE(dialogs.shown.back().text.contains(QStringLiteral("mine-questions.csv")));

    // Cancelling the file choice writes nothing and says nothing.
    const std::size_t boxes = dialogs.shown.size();
    w.setChooseExportFile([] { return QString(); });
    QTest::mouseClick(w.exportButton, Qt::LeftButton);
    EXPECT_EQ(dialogs.shown.size(), boxes);
}

TEST_F(Window, EmptyHistorySaysSoAndOffersNothingToOpen) {
    HistoryWindow& w = shown();
    EXPECT_EQ(w.model()->rowCount(), 0);
    EXPECT_TRUE(w.status->text().startsWith(QStringLiteral("No attempts yet")));
    EXPECT_FALSE(w.openButton->isEnabled());
    EXPECT_FALSE(w.exportButton->isEnabled());
    EXPECT_EQ(w.openSelected(), nullptr);
}

// One window per attempt: opening it again raises the one open, so no second copy of its error
// log saves over what the first has saved.
TEST_F(Window, AnAttemptOpensInOneWindowAndKeepsEveryEdit) {
    addAttempts({31});
    HistoryWindow& w = shown();
    w.table->selectRow(0);
    AttemptView* first = w.openSelected();
    AttemptView* again = w.openSelected();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, first);
    EXPECT_EQ(history.attemptWindows().size(), 1u);

    // A tag ticked through one opening, a note typed through the other: both are kept.
    int missRow = 0;
    while (sections[0].positions[missRow].right)
        ++missRow;
    const int timingColumn = AnswersModel::FirstTag + 2;
    ASSERT_TRUE(first->model()->setData(first->model()->index(missRow, timingColumn), Qt::Checked,
                                        Qt::CheckStateRole));
    ASSERT_TRUE(again->model()->setData(again->model()->index(missRow, AnswersModel::kNoteColumn),
                                        QStringLiteral("read too fast"), Qt::EditRole));
    const ErrorEntry stored = errorEntries(history.store().db(), first->attempt())[missRow];
    EXPECT_EQ(stored.tags, Timing);
    EXPECT_EQ(stored.note, QStringLiteral("read too fast"));

    // Once closed, it opens in a window of its own again.
    first->close();
    AttemptView* reopened = w.openSelected();
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->isVisible());
    EXPECT_EQ(history.attemptWindows().size(), 1u);
}

// The file is found damaged while attempt windows are open. It is moved aside and a new one
// started; the windows of its attempts stay on screen, read-only, so no change is reported as
// saved and none lands on an attempt of the new file that has the same number.
TEST_F(Window, AttemptWindowsOfAFileMovedAsideCanNoLongerSave) {
    {
        Store store(file());
        ASSERT_TRUE(store.open().ok());
        for (int day : {1, 2})
            sections.push_back(fixture::finishedSection(
                fixture::kCompletedPattern, QDateTime(QDate(2026, 11, day), QTime(9, 0))));
        for (const auto& s : sections)
            ASSERT_GT(recordAttempt(store, s).id, 0);
        QSqlQuery q(store.db());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master"
                                          " WHERE name = 'positions_by_question'")) &&
                    q.next());
        damagedPage = q.value(0).toInt();
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA page_size")) && q.next());
        pageSize = q.value(0).toInt();
    }
    // An index that showing the attempts never reads: the damage shows at the first save's check.
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(qint64(damagedPage - 1) * pageSize));
    ASSERT_EQ(f.write(QByteArray(24, char(0xA5))), 24);
    f.close();

    HistoryWindow& w = shown();
    ASSERT_EQ(w.model()->rowCount(), 2);
    w.table->selectRow(0); // the latest first
    AttemptView* saving = w.openSelected();
    w.table->selectRow(1);
    AttemptView* other = w.openSelected();
    ASSERT_TRUE(saving && other && saving != other);
    const qint64 otherAttempt = other->attempt();

    int missRow = 0;
    while (sections[0].positions[missRow].right)
        ++missRow;
    const auto tick = [&](AttemptView* v) {
        return v->model()->setData(v->model()->index(missRow, AnswersModel::FirstTag), Qt::Checked,
                                   Qt::CheckStateRole);
    };
    dialogs.expect(QStringLiteral("The change to the error log was not saved"), ui::kOk);
    EXPECT_FALSE(tick(saving));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("history-damaged-*.sqlite")}).size(), 1);

    // The new file's first attempt has the number the other window's attempt had.
    const auto newer = fixture::finishedSection(QStringLiteral("0000"),
                                                QDateTime(QDate(2026, 11, 5), QTime(9, 0)));
    ASSERT_EQ(history.record(newer), otherAttempt);
    for (AttemptView* v : {saving, other}) {
        EXPECT_FALSE(v->model()->flags(v->model()->index(missRow, AnswersModel::FirstTag)) &
                     Qt::ItemIsUserCheckable);
        EXPECT_FALSE(tick(v));
    }
    EXPECT_TRUE(other->status->text().contains(QStringLiteral("moved aside as")))
        << other->status->text().toStdString();
    for (const ErrorEntry& e : errorEntries(history.store().db(), otherAttempt))
        EXPECT_EQ(e.tags, 0) << e.position;
}

} // namespace
