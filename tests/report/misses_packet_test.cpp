// The misses packet of sections taken through the real test screen, printed through the seam that
// stands for the system's dialogs, and saved as a real PDF read back with poppler's tools.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "bank/bank.h"
#include "scripted_section.h"

namespace {

using fixture::ScriptedSection;

// A poppler tool's output for a file; the tool is part of the project's set-up.
QString popplerOutput(const char* tool, const QString& pdf) {
    // The tool is looked up on the PATH. When it is missing, the test fails but goes on, and
    // callers get an empty output, so pdfPages gives 0.
    const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (exe.isEmpty()) {
        ADD_FAILURE() << tool << " is missing: scripts/install-deps.sh installs poppler-utils";
        return {};
    }
    QProcess p;
    // pdftotext is given - as its output, so the text comes back on standard output; pdfinfo takes
    // the file alone.
    p.start(exe, exe.endsWith(QStringLiteral("pdftotext")) ? QStringList{pdf, QStringLiteral("-")}
                                                           : QStringList{pdf});
    // Waits up to 60 seconds; a non-zero exit is reported together with the tool's standard error.
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << tool << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& pdf) {
    // Reads the page count from pdfinfo's Pages line; no match counts as 0 pages.
    const auto m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(popplerOutput("pdfinfo", pdf));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Lines a PDF breaks differently from the document are compared as one run of words.
QString words(QString text) {
    // Every run of whitespace, line breaks included, becomes one space, so text broken over PDF
    // lines still matches.
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// Mostly wrong, with some right answers among the passages, run to its end.
const QString kMostlyWrong = QStringLiteral("00100010000010000100000001000000010000010");

// Each test starts from a Medium section answered by kMostlyWrong at 100 seconds a question, with
// its study report open. TearDown fails the test on any message box shown without an expectation,
// and on any expected box that never appeared.
class MissesPacket : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        run.start();
        run.answers(kMostlyWrong, 100);
        report = &run.openReport();
    }
    void TearDown() override {
        EXPECT_TRUE(run.fake.dialogs.unexpected.isEmpty())
            << run.fake.dialogs.unexpected.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(run.fake.dialogs.pendingExpectations().isEmpty());
    }
    QString pdf() const { return dir.filePath(QStringLiteral("misses.pdf")); }

    QTemporaryDir dir;
    ScriptedSection run;
    report::StudyReport* report = nullptr;
};

} // namespace

// The file dialog answers with a path in the temporary folder, and the saved message must be
// acknowledged with OK.
TEST_F(MissesPacket, EveryMissOnceWithItsPassageOnceAndNoRightAnswer) {
    run.output.pdfPath = pdf();
    run.fake.dialogs.expect(QStringLiteral("The misses were saved as"), ui::kOk);
    report->saveMissesPdf->click();
    ASSERT_TRUE(QFile::exists(pdf()));
    EXPECT_GT(pdfPages(pdf()), 5) << "many misses run onto many pages";

    const QString text = words(popplerOutput("pdftotext", pdf()));
    for (int p = 1; p <= 41; ++p) {
        // A 0 in the pattern is a miss, whose heading must appear exactly once; a right answer's
        // heading never appears.
        const bool missed = kMostlyWrong[p - 1] == u'0';
        EXPECT_EQ(text.count(QStringLiteral("Question %1: answered wrong").arg(p)), missed ? 1 : 0)
            << p;
    }
    // Each passage once, however many of its questions were missed.
    for (int group : {2, 12, 22, 32}) {
        // The first 80 characters of each passage, whitespace collapsed like the PDF text, must
        // appear once.
        const QString opening = words(bank::builtInBank().passages[group].first()).left(80);
        EXPECT_EQ(text.count(opening), 1) << group;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("The passage is printed with question 2.")));
    // The cover: score, percentile, the validity line and the category counts.
    EXPECT_TRUE(text.contains(QStringLiteral("Section score %1, percentile %2%")
                                  .arg(run.m.sectionscore.num())
                                  .arg(run.m.percentiletable[run.m.sectionscore].num())));
    EXPECT_TRUE(text.contains(QStringLiteral("Comparable to a timed section")));
    EXPECT_TRUE(text.contains(
        QStringLiteral("Reading comprehension %1 of 14 right").arg(run.m.readingright.num())));
    EXPECT_TRUE(
        text.contains(QStringLiteral("Grammar %1 of 12 right").arg(run.m.grammarright.num())));
    EXPECT_TRUE(
        text.contains(QStringLiteral("Reasoning %1 of 15 right").arg(run.m.reasoningright.num())));
    // 100 seconds a question against the 140 allotted on the Medium schedule.
    EXPECT_TRUE(text.contains(QStringLiteral("Your time 1:40 against 2:20 allotted.")));
    // The file dialog was asked once, for the single save.
    EXPECT_EQ(run.output.suggestions.size(), 1);
}

TEST_F(MissesPacket, WithoutAPrinterThePrintPathSaysSoAndOffersThePdf) {
    run.output.printerPresent = false;
    // Answering No to the offer of a PDF ends the press without any file dialog.
    run.fake.dialogs.expect(QStringLiteral("No printer is set up on this computer"), ui::kNo);
    report->printMisses->click();
    EXPECT_TRUE(run.output.suggestions.isEmpty()) << "No: nothing is asked or written";

    run.output.pdfPath = pdf();
    // Yes leads on to the file dialog and the save, and print is never called.
    run.fake.dialogs.expect(QStringLiteral("No printer is set up on this computer"), ui::kYes);
    run.fake.dialogs.expect(QStringLiteral("The misses were saved as"), ui::kOk);
    report->printMisses->click();
    EXPECT_GT(pdfPages(pdf()), 1);
    EXPECT_TRUE(run.output.printedText.isEmpty());
}

TEST_F(MissesPacket, WithAPrinterTheDocumentGoesToThePrintDialogAndAFailureIsTold) {
    report->printMisses->click();
    ASSERT_EQ(run.output.printedText.size(), 1);
    EXPECT_TRUE(run.output.printedText[0].contains(QStringLiteral("Question 1: answered wrong")));
    // Question 3 is right in the pattern, so the printed packet has no heading for it.
    EXPECT_FALSE(run.output.printedText[0].contains(QStringLiteral("Question 3: ")));

    run.output.outcome = report::PrintOutcome::Failed;
    run.fake.dialogs.expect(QStringLiteral("The misses could not be printed."), ui::kOk);
    // A failed print must show its message; if it were missing, TearDown would find the
    // expectation still pending.
    report->printMisses->click();
    run.output.outcome = report::PrintOutcome::Cancelled;
    report->printMisses->click(); // a cancelled print says nothing
    // Each of the three presses reached print, whatever its outcome.
    EXPECT_EQ(run.output.printedText.size(), 3);
}

TEST_F(MissesPacket, APdfThatCannotBeWrittenIsToldAndLeavesNoFile) {
    // A plain file takes the folder's name, so the PDF path beneath it cannot be created.
    QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    run.output.pdfPath = dir.filePath(QStringLiteral("not-a-folder/misses.pdf"));
    run.fake.dialogs.expect(QStringLiteral("The PDF could not be written to"), ui::kOk);
    report->saveMissesPdf->click();
    EXPECT_FALSE(QFile::exists(run.output.pdfPath));
    // The write failure is shown as a warning.
    EXPECT_EQ(run.fake.dialogs.shown.back().icon, ui::Icon::Warning);

    run.output.pdfPath.clear(); // the file dialog cancelled: nothing happens
    // Any message box here would be unexpected and fail TearDown.
    report->saveMissesPdf->click();
}
