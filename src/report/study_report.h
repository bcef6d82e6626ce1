#pragma once
// The study report: a window that turns a finished section into five views a candidate can act
// on: the pace curve, the stuck questions, the adaptive path, the validity stamp and the misses
// packet. It is built from a finished section and the bank alone, so a stored attempt can be
// reopened with its report as well as a section just taken or a reviewed saved test.

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <memory>

#include "bank/bank.h"
#include "finished_section.h"
#include "misses_packet.h"
#include "packet_output.h"
#include "report_model.h"
#include "ui/platform.h"

class QHBoxLayout;
class QTextDocument;

namespace report {

class StudyReport : public QWidget {
    Q_OBJECT
  public:
    StudyReport(FinishedSection section, const bank::Bank& bank, ui::Dialogs& dialogs,
                PacketOutput& output, QWidget* parent = nullptr);
    ~StudyReport() override;

    // With it, a "History…" button that calls it; without it there is no such button.
    void setShowHistory(std::function<void()> show);
    // A line shown with a question in the stuck list and the misses packet when it is not empty.
    void setSeenBefore(SeenBefore seenBefore);

    const FinishedSection& section() const { return section_; }
    const ReportModel& model() const { return model_; }
    // The misses packet as the buttons print or save it.
    std::unique_ptr<QTextDocument> packet() const;

    // Handlers.
    void printMisses_Click();
    void saveMissesPdf_Click();

    // Controls.
    QLabel* headline = nullptr;
    QLabel* summary = nullptr;
    QTabWidget* tabs = nullptr;
    QWidget* paceChart = nullptr; // a chart view, or why it cannot be drawn
    QLabel* paceSentence = nullptr;
    QLabel* stuckSentence = nullptr;
    QTableWidget* stuckTable = nullptr;
    QWidget* pathChart = nullptr;
    QLabel* pathSentence = nullptr;
    QLabel* validityDetails = nullptr;
    QLabel* missesSummary = nullptr;
    QPushButton* printMisses = nullptr;
    QPushButton* saveMissesPdf = nullptr;
    QPushButton* history = nullptr; // null until setShowHistory
    QPushButton* closeButton = nullptr;

  private:
    QWidget* buildPaceTab();
    QWidget* buildStuckTab();
    QWidget* buildPathTab();
    QWidget* buildValidityTab();
    QWidget* buildMissesTab();
    QLayout* buildButtons();
    void fillStuckTable();
    void fitToScreen();

    FinishedSection section_;
    const bank::Bank& bank_;
    ui::Dialogs& dialogs_;
    PacketOutput& output_;
    ReportModel model_;
    SeenBefore seenBefore_;
    std::function<void()> showHistory_;
    QHBoxLayout* buttonRow_ = nullptr;
};

} // namespace report
