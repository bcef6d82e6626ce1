// Print Text Area and Print Screen through the program's real printer (Qt's CUPS support) to a
// real spooler: a private cupsd whose default queue writes each job's PDF to a file. The page
// that arrives must be one page showing the window that was printed.
//
// Its own executable: the CUPS library reads CUPS_SERVER once, so it must point at the private
// scheduler before anything in the process asks for a printer.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "printed_page.h"
#include "printing_fixture.h"
#include "private_cups.h"
#include "report/packet_output.h"
#include "ui/real_platform.h"

namespace {

class PrintQueue : public Printing {
  protected:
    static void SetUpTestSuite() {
        cups = std::make_unique<PrivateCups>();
        if (!cups->running()) return;
        qputenv("CUPS_SERVER", QFile::encodeName(cups->server()));
        // A destination named by the environment would win over the scheduler's default.
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
    }
    static void TearDownTestSuite() { cups.reset(); }

    void SetUp() override {
        if (!cups->running())
            GTEST_SKIP() << "no private CUPS scheduler: " << cups->whyNot().toStdString();
        const QString missing = printed::missingTools();
        if (!missing.isEmpty()) GTEST_SKIP() << missing.toStdString();
        Printing::SetUp();
        printer.next = &real;
        jobsBefore = cups->completedJobs();
    }

    // The job the test sent: one page showing the window printed.
    void expectJobShowsWindow() {
        ASSERT_TRUE(cups->waitForCompletedJobs(jobsBefore + 1, 30000))
            << "no job arrived\n"
            << cups->logTail().toStdString();
        QString error;
        EXPECT_EQ(printed::pageCount(cups->output(), error), 1) << error.toStdString();
        const QImage page = printed::firstPage(cups->output(), error);
        ASSERT_FALSE(page.isNull()) << error.toStdString();
        printed::expectPageShowsWindow(page, printer.image);
    }

    static inline std::unique_ptr<PrivateCups> cups;
    int jobsBefore = 0;
    ui::QtPrinter real; // the machine's default printer, as the program has it
};

TEST_F(PrintQueue, ThePrivateQueueIsTheProgramsDefaultPrinter) {
    EXPECT_EQ(QPrinterInfo::defaultPrinter().printerName(), QLatin1String(PrivateCups::kQueue));
}

TEST_F(PrintQueue, PrintTextAreaSendsThePrintScreenWithTheText) {
    // The page opens with its help shown: a text that fills the print screen's box.
    EXPECT_TRUE(printTextArea().startsWith(QStringLiteral("PRESS 'CLEAR HELP'")));
    EXPECT_TRUE(fake.dialogs.shown.empty()) << "a page that reached the printer needs no message";
    expectJobShowsWindow();
    EXPECT_EQ(answerPageShown, 1);
}

// A queue that refuses jobs: the candidate is told the page was not printed, and nothing arrives.
TEST_F(PrintQueue, ARefusedPageIsToldNotPassedOff) {
    ASSERT_TRUE(cups->setAccepting(false)) << cups->logTail().toStdString();
    fake.dialogs.expect(QStringLiteral("could not be printed"), ui::kOk);
    form3.Command5_Click();
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].icon, ui::Icon::Warning);
    EXPECT_TRUE(fake.dialogs.shown[0].text.contains(QLatin1String(PrivateCups::kQueue)));
    EXPECT_TRUE(cups->setAccepting(true));
    EXPECT_EQ(cups->completedJobs(), jobsBefore);
}

// The misses packet as a candidate prints it: the preview's Print, then the print dialog's OK,
// each pressed once its window is up. Whatever is still open after a while is closed, so a
// dialog that never comes cannot hold the test.
report::PrintOutcome printPacketThroughDialogs() {
    QTextDocument packet;
    packet.setPlainText(QStringLiteral("Misses packet\nQuestion 5: your answer C, right answer B"));
    QTimer press;
    press.setInterval(50);
    QObject::connect(&press, &QTimer::timeout, [] {
        QWidget* top = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QPrintDialog*>(top)) {
            dialog->accept();
        } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(top)) {
            for (QAction* a : preview->findChildren<QAction*>())
                if (a->text().remove(u'&') == QLatin1String("Print")) {
                    // Its print dialog runs inside this trigger; the timer presses it meanwhile.
                    QTimer::singleShot(0, a, &QAction::trigger);
                    return;
                }
        }
    });
    press.start();
    QTimer::singleShot(20000, [] {
        if (QWidget* top = QApplication::activeModalWidget()) static_cast<QDialog*>(top)->reject();
    });
    report::SystemPacketOutput output;
    return output.print(packet, nullptr);
}

TEST_F(PrintQueue, TheMissesPacketReachesTheQueue) {
    EXPECT_EQ(printPacketThroughDialogs(), report::PrintOutcome::Printed);
    EXPECT_TRUE(cups->waitForCompletedJobs(jobsBefore + 1, 30000)) << cups->logTail().toStdString();
}

TEST_F(PrintQueue, AMissesPacketTheQueueRefusesIsToldNotPassedOff) {
    ASSERT_TRUE(cups->setAccepting(false)) << cups->logTail().toStdString();
    EXPECT_EQ(printPacketThroughDialogs(), report::PrintOutcome::Failed);
    EXPECT_TRUE(cups->setAccepting(true));
    EXPECT_EQ(cups->completedJobs(), jobsBefore);
}

TEST_F(PrintQueue, PrintScreenSendsTheAnswerPage) {
    form3.Command5_Click();
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed[0], &form3);
    EXPECT_TRUE(fake.dialogs.shown.empty()) << "a page that reached the printer needs no message";
    expectJobShowsWindow();
}

} // namespace
