#pragma once
// The practice history window: the table of attempts (sortable, fetched as it scrolls), the score
// over time with comparable attempts marked apart, the right answers per category over time, the
// error log's totals per category, and the commands to open an attempt, its report, or export
// everything as CSV.

#include <QWidget>
#include <functional>
#include <optional>

#include "report/finished_section.h"

class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableView;

namespace history {

class AttemptsModel;
class AttemptView;
class PracticeHistory;

class HistoryWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HistoryWindow(PracticeHistory& history, QWidget* parent = nullptr);

    // Reads the history again: the table's first page, the charts, the totals.
    void refresh();
    void setShowReport(std::function<void(const report::FinishedSection&)> show);
    // Asks where the attempts' CSV file goes; empty when the candidate cancels.
    void setChooseExportFile(std::function<QString()> choose) { chooseFile_ = std::move(choose); }

    // Commands, on the attempt selected in the table.
    AttemptView* openSelected();
    void showSelectedReport();
    void exportCsv();

    AttemptsModel* model() const { return model_; }
    QTableView* table = nullptr;
    QLabel* status = nullptr;
    QTabWidget* tabs = nullptr;
    QWidget* scoreChart = nullptr; // chart views, or why they cannot be drawn
    QWidget* categoryChart = nullptr;
    QLabel* totals = nullptr;
    QPushButton* openButton = nullptr;
    QPushButton* reportButton = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* closeButton = nullptr;

    // Points per chart series at most, however long the history.
    static constexpr int kChartPoints = 200;

  private:
    void buildTable();
    void buildCharts();
    void buildButtons();
    void layOut();
    void fitTableWidth();
    void refreshCharts();
    void refreshTotals();
    void refreshStatus();
    qint64 selectedAttempt() const;
    std::optional<report::FinishedSection> selectedSection() const;

    PracticeHistory& history_;
    AttemptsModel* model_ = nullptr;
    QSplitter* split_ = nullptr;
    bool fitted_ = false;
    std::function<void(const report::FinishedSection&)> showReport_;
    std::function<QString()> chooseFile_;
};

} // namespace history
