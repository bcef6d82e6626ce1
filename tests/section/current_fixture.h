#pragma once
// A test screen running a current section on the shipped pool, set up as the introduction
// screen leaves the record, with fake services; its review screen once the review begins.

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "adaptive/shipped_pool.h"
#include "section/current_run.h"
#include "section/form2.h"
#include "section/review_screen.h"
#include "state/catalogue.h"
#include "ui/fake_platform.h"

class CurrentScreen : public testing::Test {
  protected:
    void SetUp() override { build(19200); }
    void TearDown() override {
        EXPECT_TRUE(fake.dialogs.unexpected.isEmpty())
            << "unexpected box: " << fake.dialogs.unexpected.join(" | ").toStdString();
        EXPECT_TRUE(fake.dialogs.pendingExpectations().isEmpty())
            << "box never shown: " << fake.dialogs.pendingExpectations().join(" | ").toStdString();
    }

    void build(int screenTwips, std::uint64_t seed = 7) {
        form.reset();
        current.reset();
        m = state::Module1{};
        state::writeBuildConfiguration(m);
        m.newline = QStringLiteral("\r\n\r\n");
        state::writeWeights(m);
        m.screenwidth = screenTwips;
        state::applySkillLevel(m, state::SkillLevel::Medium);
        fake.timers.clear();
        current = std::make_unique<section::CurrentRun>(m, state::SkillLevel::Medium, seed,
                                                        std::set<int>{}, adaptive::shippedPool(),
                                                        adaptive::shippedPoolQuestions());
        form = std::make_unique<section::Form2>(m, platform, bank::builtInBank());
        form->setCurrentRun(current.get());
        form->setShowAnswerPage([this] { ++answerPageShown; });
        form->resize(1280, 960);
        m.running = 1;
        form->show();
    }
    void tick() { fake.timers.back()->fire(); }
    void run(double seconds) {
        fake.clock.advance(seconds);
        tick();
    }
    // The choice right or wrong for the question on screen.
    int choiceFor(bool right) const {
        const int key = m.qanswer[m.questnum];
        return right ? key : key % 5 + 1;
    }
    void mark(int k) { form->options[k - 1]->click(); }
    void next() { form->Nextquestion->click(); }
    void confirm(int k) {
        mark(k);
        next();
        next();
        tick();
    }
    // Answers positions until `count` are answered, each after `seconds`, right unless the
    // position is a multiple of three.
    void answerUpTo(int count, double seconds = 60) {
        while (current->answered() < count) {
            run(seconds);
            confirm(choiceFor(m.questnum % 3 != 0));
        }
    }
    section::ReviewScreen* review() const { return form->reviewScreen(); }
    // Opens a row of the review list from the keyboard: the arrows to it, then Return.
    void openRow(int position) {
        QTreeWidget* list = review()->list;
        list->setCurrentItem(list->topLevelItem(position - 1));
        QTest::keyClick(list, Qt::Key_Return);
        tick();
    }
    QString text(QWidget* w) { return ui::Form::textOf(w); }

    ui::FakePlatform fake;
    ui::Platform platform = fake.platform();
    state::Module1 m;
    std::unique_ptr<section::CurrentRun> current;
    std::unique_ptr<section::Form2> form;
    int answerPageShown = 0;
};
