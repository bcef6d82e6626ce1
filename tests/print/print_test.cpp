/*
 * Exercises the print screen and Print Screen through the Printing fixture, whose WatchingPrinter
 * records each window handed to it, the print screen's text at that moment and which of its parts
 * were visible. Most tests answer with a preset PrintResult and the fixture's fake dialogs; the
 * last two put a real ui::QtPrinter behind it whose first callable returns false, so the page is
 * written as a PDF under a temporary folder. A dialog's text is registered with
 * fake.dialogs.expect before the click that raises it, and the fixture's TearDown fails on any
 * dialog that was not registered.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "printed_page.h"
#include "printing_fixture.h"
#include "ui/real_platform.h"

using ui::Form;

namespace {

TEST_F(Printing, PrintScreenLayout) {
    form3.Command4_Click();
    EXPECT_EQ(form4.windowTitle(), QStringLiteral("Print Question"));
    // (9600 - 1800) / 2: the buttons stand one above the other, right of the centre.
    EXPECT_EQ(form4.twips(form4.Command1), QRect(3900, 2400, 2535, 735));
    // Command2 stands 960 twips below Command1: its 735-twip height plus a 225-twip gap.
    EXPECT_EQ(form4.twips(form4.Command2), QRect(3900, 3360, 2535, 735));
    EXPECT_EQ(Form::textOf(form4.Command1), QStringLiteral("Is printer ready?"));
    EXPECT_EQ(Form::textOf(form4.Command2), QStringLiteral("Cancel printing"));
    EXPECT_EQ(form4.backColor(form4.Command1), 0x0080FF80u);
    EXPECT_EQ(form4.backColor(form4.Command2), 0x008080FFu);
    EXPECT_EQ(form4.fontPoints(form4.Command1), 12);
    EXPECT_TRUE(form4.fontBold(form4.Command2));
    // Text1 stays hidden while the screen waits; TextAreaSources shows that it is visible, and
    // both buttons hidden, only at the moment of printing.
    EXPECT_TRUE(form4.Text1->isHidden());
    EXPECT_EQ(form4.twips(form4.Text1), QRect(120, 0, 9195, 8535));
    EXPECT_TRUE(form3.isVisible()) << "the answer page stays open beneath";
}

TEST_F(Printing, TextAreaSources) {
    // textOf's text may carry CRLF pairs where the printed text has LF, so the comparison for
    // question 23 holds only after this conversion.
    const auto lf = [](QString s) {
        return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    // The page opens with the help shown: the help is printed, not the text area beneath.
    form3.exp_Click(19);
    EXPECT_TRUE(printTextArea().startsWith(QStringLiteral("PRESS 'CLEAR HELP'")));
    // The printed text is also kept in m.printtext, and while the help is shown it equals Text2's
    // text.
    EXPECT_EQ(m.printtext.text(), Form::textOf(form3.Text2));

    form3.Command2_Click(); // clear the help: the explanation of 19 lies beneath
    EXPECT_TRUE(printTextArea().startsWith(QStringLiteral("Question # 19, your answer = ")));

    form3.expq->setPlainText(QStringLiteral("My own notes\nsecond line"));
    EXPECT_EQ(printTextArea(), QStringLiteral("My own notes\nsecond line"));

    form3.exp_Click(23);
    EXPECT_EQ(printTextArea(), lf(Form::textOf(form3.expq)));

    // Each of the four printTextArea calls printed form4 once and then returned to the answer
    // page, so there are four prints here and answerPageShown is 4 below.
    ASSERT_EQ(printer.printed.size(), 4u);
    for (QWidget* w : printer.printed)
        EXPECT_EQ(w, &form4);
    // These flags hold what the last print saw, and each print overwrites them.
    EXPECT_TRUE(printer.textShownAtPrint);
    EXPECT_FALSE(printer.buttonsShownAtPrint);
    // Back on the answer page, the print screen ready for the next use.
    EXPECT_FALSE(form4.isVisible());
    EXPECT_TRUE(form4.Text1->isHidden());
    EXPECT_FALSE(form4.Command1->isHidden());
    EXPECT_FALSE(form4.Command2->isHidden());
    EXPECT_EQ(answerPageShown, 4);
}

TEST_F(Printing, StartTextOnceTheHelpIsCleared) {
    // With the help cleared and no question explained, the text area holds its start text.
    form3.Command2_Click();
    EXPECT_EQ(printTextArea(),
              QStringLiteral("Press \"How to use this page\" for column explanations.\n"));
}

TEST_F(Printing, CancelAndClosePrintNothing) {
    // Cancel printing returns to the answer page without printing; answerPageShown counts each
    // return, so 1 here and 2 after the close.
    form3.Command4_Click();
    form4.Command2_Click();
    EXPECT_FALSE(form4.isVisible());
    EXPECT_EQ(answerPageShown, 1);
    form3.Command2_Click();
    form3.Command4_Click(); // the next Print Text Area replaces printtext
    EXPECT_TRUE(m.printtext.text().startsWith(QStringLiteral("Press \"How to use")));
    form4.close(); // the title bar's close is Cancel printing
    EXPECT_FALSE(form4.isVisible());
    EXPECT_EQ(answerPageShown, 2);
    EXPECT_TRUE(printer.printed.empty());
}

TEST_F(Printing, PrintScreenPrintsTheAnswerPageAndReportsTheOutcome) {
    form3.Command5_Click();
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed[0], &form3);
    EXPECT_TRUE(fake.dialogs.shown.empty()) << "a plain print needs no message";

    // A successful result that carries text is shown as an Information message; the first click
    // showed that an empty text raises no dialog at all.
    printer.result = {true,
                      QStringLiteral("No printer is available. The page was saved as /x.pdf")};
    fake.dialogs.expect(QStringLiteral("saved as /x.pdf"), ui::kOk);
    form3.Command5_Click();
    EXPECT_EQ(fake.dialogs.shown.back().icon, ui::Icon::Information);

    // A failure with no text of its own gets the default wording, and as a Warning.
    printer.result = {false, {}};
    fake.dialogs.expect(QStringLiteral("The page could not be printed."), ui::kOk);
    form3.Command5_Click();
    EXPECT_EQ(fake.dialogs.shown.back().icon, ui::Icon::Warning);
    EXPECT_FALSE(form3.Text2->isHidden()) << "the page does not change";
}

TEST_F(Printing, WithoutAPrinterThePageBecomesAPdfInTheDocumentsFolder) {
    const QString missing = printed::missingTools();
    if (!missing.isEmpty()) GTEST_SKIP() << missing.toStdString();
    QTemporaryDir documents;
    // With the first callable answering false, the expected no-printer message follows and the PDF
    // goes under the folder the second callable names.
    ui::QtPrinter real([] { return false; },
                       [&] { return documents.filePath(QStringLiteral("Documents")); });
    printer.next = &real;

    fake.dialogs.expect(QStringLiteral("No printer is available. The page was saved as "), ui::kOk);
    printTextArea();
    const QStringList pdfs = QDir(documents.filePath(QStringLiteral("Documents")))
                                 .entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // Exactly one PDF proves that this single print wrote one file and nothing else.
    ASSERT_EQ(pdfs.size(), 1);
    const QString pdf = documents.filePath(QStringLiteral("Documents/") + pdfs[0]);
    // The message ends with the file's full path in the platform's separators, so the candidate
    // can find it.
    EXPECT_TRUE(fake.dialogs.shown.back().text.endsWith(QDir::toNativeSeparators(pdf)));

    QString error;
    EXPECT_EQ(printed::pageCount(pdf, error), 1) << error.toStdString();
    const QImage page = printed::firstPage(pdf, error);
    ASSERT_FALSE(page.isNull()) << error.toStdString();
    printed::expectPageShowsWindow(page, printer.image);

    // A second print in the same second gets a file of its own.
    fake.dialogs.expect(QStringLiteral("No printer is available."), ui::kOk);
    form3.Command5_Click();
    EXPECT_EQ(QDir(documents.filePath(QStringLiteral("Documents")))
                  .entryList({QStringLiteral("*.pdf")}, QDir::Files)
                  .size(),
              2);
}

TEST_F(Printing, APdfThatCannotBeWrittenIsReportedAsAFailure) {
    QTemporaryDir documents;
    // A plain file takes the place of the documents folder, so no PDF can be created inside the
    // path the second callable returns.
    QFile blocker(documents.filePath(QStringLiteral("Documents")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ui::QtPrinter real([] { return false; }, [&] { return blocker.fileName(); });
    printer.next = &real;
    fake.dialogs.expect(QStringLiteral("could not be saved as a PDF"), ui::kOk);
    form3.Command5_Click();
    // A PDF that cannot be written is reported as a Warning, not as the Information used for a PDF
    // that was saved.
    EXPECT_EQ(fake.dialogs.shown.back().icon, ui::Icon::Warning);
}

} // namespace
