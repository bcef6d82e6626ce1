#pragma once
// The answer page and the print screen of a finished section, wired together as the program
// wires them, printing through a printer that notes what was printed.

#include <QImage>
#include <gtest/gtest.h>
#include <vector>

#include "answers/form3.h"
#include "answers/section_fixture.h"
#include "bank/bank.h"
#include "print/form4.h"
#include "ui/fake_platform.h"

// A printer that notes what the print screen showed at the moment of printing, and can hand the
// page on to another printer.
class WatchingPrinter : public ui::Printer {
  public:
    ui::PrintResult printWindow(QWidget* window) override {
        printed.push_back(window);
        if (auto* f4 = qobject_cast<print::Form4*>(window)) {
            textAtPrint = ui::Form::textOf(f4->Text1);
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
