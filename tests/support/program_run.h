#pragma once
// One run of the whole program on fake platform services, in the real start-up order, with its
// saved test and practice history in the fake's own folder or in chosen files: sections are
// taken through the real test screen.

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "bank/bank.h"
#include "intro/frm_splash.h"
#include "intro/program.h"
#include "section/form2.h"
#include "ui/fake_platform.h"

namespace fixture {

struct ProgramRun {
    explicit ProgramRun(const QString& savedFile = {}, const QString& historyFile = {},
                        intro::Program::BankCheck check = {}) {
        if (!savedFile.isEmpty()) fake.paths.file = savedFile;
        if (!historyFile.isEmpty()) fake.paths.history = historyFile;
        program =
            std::make_unique<intro::Program>(m, platform, &bank::builtInBank, std::move(check));
    }
    // The tick timer of the test screen: the last timer made.
    ui::FakeTimer* tick() const { return fake.timers.back(); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            tick()->fire();
    }
    // Start-up until the introduction screen is up.
    void startToIntro() {
        program->start();
        ASSERT_NE(program->introScreen().splash(), nullptr);
        QTest::keyClick(program->introScreen().splash(), Qt::Key_Space);
        ASSERT_TRUE(program->introScreen().isVisible());
    }
    // Start-up through the splash to the introduction screen, then Press to Start.
    void startSection() {
        startToIntro();
        QTest::mouseClick(program->introScreen().Command4, Qt::LeftButton);
        ticks(1);
    }
    // Chooses `choice` on the open question and confirms it `seconds` later.
    void answer(int choice, double seconds) {
        section::Form2* f = program->testScreen();
        ticks(1);
        fake.clock.advance(seconds);
        ticks(1);
        f->options[choice - 1]->setChecked(true);
        QTest::mouseClick(f->Nextquestion, Qt::LeftButton);
        QTest::mouseClick(f->Nextquestion, Qt::LeftButton);
        ticks(1);
    }
    void endSection() {
        fake.dialogs.expect("Are you sure you want to end the test section?", ui::kYes);
        QTest::mouseClick(program->testScreen()->Command1, Qt::LeftButton);
        settle();
    }
    // Lets the work the program put off until its handlers returned run (the history's write).
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    QPushButton* pageButton(const char* name) const {
        return program->answerPage()->findChild<QPushButton*>(QLatin1String(name));
    }

    state::Module1 m;
    ui::FakePlatform fake;
    ui::Platform platform = fake.platform();
    std::unique_ptr<intro::Program> program;
};

} // namespace fixture
