#pragma once
// The test screen running a current section on the shipped pool, set up as Start Current Section
// leaves the record (its level applied over the one the introduction screen applied), with fake
// services; its review screen once the review begins.

#include <QApplication>
#include <QTest>

#include "adaptive/shipped_pool.h"
#include "form2_fixture.h"
#include "section/current_run.h"
#include "section/review_screen.h"

class CurrentScreen : public Form2Test {
  protected:
    void build(int screenTwips, std::uint64_t seed = 7) {
        seed_ = seed;
        Form2Test::build(screenTwips);
    }
    void beforeShow() override {
        current = std::make_unique<section::CurrentRun>(m, state::SkillLevel::Medium, seed_,
                                                        std::set<int>{}, adaptive::shippedPool(),
                                                        adaptive::shippedPoolQuestions());
        form->setCurrentRun(current.get());
    }
    // The choice right or wrong for the question on screen.
    int choiceFor(bool right) const {
        const int key = m.qanswer[m.questnum];
        return right ? key : key % 5 + 1;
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
    // Opens a row of the review list from the keyboard: the row, then Return.
    void openRow(int position) {
        QTreeWidget* list = review()->list;
        list->setCurrentItem(list->topLevelItem(position - 1));
        QTest::keyClick(list, Qt::Key_Return);
        tick();
    }

    std::uint64_t seed_ = 7;
    std::unique_ptr<section::CurrentRun> current;
};
