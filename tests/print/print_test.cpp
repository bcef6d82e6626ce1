#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "answers/form3.h"
#include "answers/section_fixture.h"
#include "bank/bank.h"
#include "print/form4.h"
#include "print/print_paths.h"
#include "ui/fake_platform.h"
#include "ui/real_platform.h"

using ui::Form;

namespace {

// A printer that notes what the print screen showed at the moment of printing, and can hand the
// page on to another printer.
class WatchingPrinter : public ui::Printer {
public:
    ui::PrintResult printWindow(QWidget* window) override {
        printed.push_back(window);
        if (auto* f4 = qobject_cast<print::Form4*>(window)) {
            textAtPrint = Form::textOf(f4->Text1);
            textShownAtPrint = !f4->Text1->isHidden();
            buttonsShownAtPrint = !f4->Command1->isHidden() || !f4->Command2->isHidden();
        }
        image = window->grab().toImage();
        return next ? next->printWindow(window) : result;
    }
    std::vector<QWidget*> printed;
    QString textAtPrint;
    bool textShownAtPrint = false;
    bool buttonsShownAtPrint = true;
    QImage image;
    ui::PrintResult result{true, {}};
    ui::Printer* next = nullptr;
};

class Printing : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::completedSection(m);
        m.screenwidth = 9600;
        form3.setShowPrintScreen([this] { form4.showMaximizedForm(); });
        form4.setShowAnswerPage([this] {
            ++answerPageShown;
            form3.showMaximizedForm();
        });
        form3.showMaximizedForm();
    }
    void TearDown() override {
        EXPECT_TRUE(fake.dialogs.unexpected.isEmpty())
            << fake.dialogs.unexpected.join(QStringLiteral(" / ")).toStdString();
    }
    // Print Text Area, then "Is printer ready?"; returns what was printed.
    QString printTextArea() {
        form3.Command4_Click();
        EXPECT_TRUE(form4.isVisible());
        form4.Command1_Click();
        return printer.textAtPrint;
    }

    ui::FakePlatform fake;
    WatchingPrinter printer;
    ui::Platform platform{fake.clock,    fake.dialogs, fake.screen, fake.end,
                          fake.launcher, printer,      fake.paths,  fake.platform().makeTimer};
    state::Module1 m;
    answers::Form3 form3{m, platform, bank::builtInBank()};
    print::Form4 form4{m, platform};
    int answerPageShown = 0;
};

TEST_F(Printing, PrintScreenLayout) {
    form3.Command4_Click();
    EXPECT_EQ(form4.windowTitle(), QStringLiteral("Print Question"));
    // (9600 - 1800) / 2: the buttons stand one above the other, right of the centre.
    EXPECT_EQ(form4.twips(form4.Command1), QRect(3900, 2400, 2535, 735));
    EXPECT_EQ(form4.twips(form4.Command2), QRect(3900, 3360, 2535, 735));
    EXPECT_EQ(Form::textOf(form4.Command1), QStringLiteral("Is printer ready?"));
    EXPECT_EQ(Form::textOf(form4.Command2), QStringLiteral("Cancel printing"));
    EXPECT_EQ(form4.backColor(form4.Command1), 0x0080FF80u);
    EXPECT_EQ(form4.backColor(form4.Command2), 0x008080FFu);
    EXPECT_EQ(form4.fontPoints(form4.Command1), 12);
    EXPECT_TRUE(form4.fontBold(form4.Command2));
    EXPECT_TRUE(form4.Text1->isHidden());
    EXPECT_EQ(form4.twips(form4.Text1), QRect(120, 0, 9195, 8535));
    EXPECT_TRUE(form3.isVisible()) << "the answer page stays open beneath";
}

TEST_F(Printing, TextAreaSources) {
    const auto lf = [](QString s) {
        return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    // The page opens with the help shown: the help is printed, not the text area beneath.
    form3.exp_Click(19);
    EXPECT_TRUE(printTextArea().startsWith(QStringLiteral("PRESS 'CLEAR HELP'")));
    EXPECT_EQ(m.printtext.text(), Form::textOf(form3.Text2));

    form3.Command2_Click(); // clear the help: the explanation of 19 lies beneath
    EXPECT_TRUE(printTextArea().startsWith(QStringLiteral("Question # 19, your answer = ")));

    form3.expq->setPlainText(QStringLiteral("My own notes\nsecond line"));
    EXPECT_EQ(printTextArea(), QStringLiteral("My own notes\nsecond line"));

    form3.exp_Click(23);
    EXPECT_EQ(printTextArea(), lf(Form::textOf(form3.expq)));

    ASSERT_EQ(printer.printed.size(), 4u);
    for (QWidget* w : printer.printed) EXPECT_EQ(w, &form4);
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
    form3.Command2_Click();
    EXPECT_EQ(printTextArea(),
              QStringLiteral("Press \"How to use this page\" for column explanations.\n"));
}

TEST_F(Printing, CancelAndClosePrintNothing) {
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

    printer.result = {true,
                      QStringLiteral("No printer is available. The page was saved as /x.pdf")};
    fake.dialogs.expect(QStringLiteral("saved as /x.pdf"), ui::kOk);
    form3.Command5_Click();
    EXPECT_EQ(fake.dialogs.shown.back().icon, ui::Icon::Information);

    printer.result = {false, {}};
    fake.dialogs.expect(QStringLiteral("The page could not be printed."), ui::kOk);
    form3.Command5_Click();
    EXPECT_EQ(fake.dialogs.shown.back().icon, ui::Icon::Warning);
    EXPECT_FALSE(form3.Text2->isHidden()) << "the page does not change";
}

// The part of an image that is not white.
QImage inked(const QImage& image) {
    const QImage g = image.convertToFormat(QImage::Format_Grayscale8);
    int left = g.width(), top = g.height(), right = -1, bottom = -1;
    for (int y = 0; y < g.height(); ++y) {
        const uchar* line = g.constScanLine(y);
        for (int x = 0; x < g.width(); ++x)
            if (line[x] < 200) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QImage() : g.copy(left, top, right - left + 1, bottom - top + 1);
}

double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

TEST_F(Printing, WithoutAPrinterThePageBecomesAPdfInTheDocumentsFolder) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    QTemporaryDir documents;
    ui::QtPrinter real([] { return false; },
                       [&] { return documents.filePath(QStringLiteral("Documents")); });
    printer.next = &real;

    fake.dialogs.expect(QStringLiteral("No printer is available. The page was saved as "), ui::kOk);
    printTextArea();
    const QStringList pdfs = QDir(documents.filePath(QStringLiteral("Documents")))
                                 .entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    const QString pdf = documents.filePath(QStringLiteral("Documents/") + pdfs[0]);
    EXPECT_TRUE(fake.dialogs.shown.back().text.endsWith(QDir::toNativeSeparators(pdf)));

    QProcess raster;
    raster.start(pdftoppm,
                 {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, documents.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(raster.waitForFinished(30000));
    ASSERT_EQ(raster.exitCode(), 0) << raster.readAllStandardError().toStdString();
    const QImage page(documents.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());

    const QImage pageInk = inked(page);
    const QImage windowInk = inked(printer.image);
    ASSERT_FALSE(pageInk.isNull()) << "the printed page is blank";
    ASSERT_FALSE(windowInk.isNull());
    const double pageRatio = double(pageInk.width()) / pageInk.height();
    const double windowRatio = double(windowInk.width()) / windowInk.height();
    EXPECT_NEAR(pageRatio, windowRatio, 0.05 * windowRatio);
    const QImage scaled =
        windowInk.scaled(pageInk.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(meanDifference(pageInk, scaled), 30.0) << "the page is the window's image";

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
    QFile blocker(documents.filePath(QStringLiteral("Documents")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ui::QtPrinter real([] { return false; }, [&] { return blocker.fileName(); });
    printer.next = &real;
    fake.dialogs.expect(QStringLiteral("could not be saved as a PDF"), ui::kOk);
    form3.Command5_Click();
    EXPECT_EQ(fake.dialogs.shown.back().icon, ui::Icon::Warning);
}

} // namespace
