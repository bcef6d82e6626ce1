#pragma once
// A test screen on the offscreen platform with fake services, set up as start-up leaves it for
// this build, on a bank with a record at every id.

#include <gtest/gtest.h>

#include "section/form2.h"
#include "state/catalogue.h"
#include "support/fixture_bank.h"
#include "ui/fake_platform.h"

class Form2Test : public testing::Test {
  protected:
    void SetUp() override { build(19200); }
    void TearDown() override {
        EXPECT_TRUE(fake.dialogs.unexpected.isEmpty())
            << "unexpected box: " << fake.dialogs.unexpected.join(" | ").toStdString();
        EXPECT_TRUE(fake.dialogs.pendingExpectations().isEmpty())
            << "box never shown: " << fake.dialogs.pendingExpectations().join(" | ").toStdString();
    }

    void build(int screenTwips, state::BuildConfig config = state::kThisBuild) {
        form.reset();
        m = state::Module1{};
        state::writeBuildConfiguration(m, config);
        m.newline = QStringLiteral("\r\n\r\n");
        state::writeWeights(m);
        m.screenwidth = screenTwips;
        state::applySkillLevel(m, state::SkillLevel::Medium);
        fake.timers.clear();
        const ui::Platform f = fake.platform();
        platform.reset(new ui::Platform{clockService(), f.dialogs, f.screen, f.end, f.launcher,
                                        f.printer, f.paths, f.makeTimer});
        form = std::make_unique<section::Form2>(m, *platform, bank);
        beforeShow();
        form->setShowAnswerPage([this] { ++answerPageShown; });
        form->resize(1280, 960);
        m.running = 1;
        form->show();
    }
    ui::FakeTimer& timer() { return *fake.timers.back(); }
    void tick() { timer().fire(); }
    // Lets the clock run `seconds` and ticks once.
    void run(double seconds) {
        fake.clock.advance(seconds);
        tick();
    }
    void mark(int k) { form->options[k - 1]->click(); }
    void next() { form->Nextquestion->click(); }
    void confirm(int k) {
        mark(k);
        next();
        next();
        tick();
    }
    QString text(QWidget* w) { return ui::Form::textOf(w); }

    // The clock the screen reads; a fixture may put another in.
    virtual ui::Clock& clockService() { return fake.clock; }
    // What a fixture adds to the screen before it is first shown.
    virtual void beforeShow() {}

    ui::FakePlatform fake;
    std::unique_ptr<ui::Platform> platform;
    bank::Bank bank = fixture::bankOf41();
    state::Module1 m;
    std::unique_ptr<section::Form2> form;
    int answerPageShown = 0;
};
