// Every question of the current section's pool, laid into the boxes that show it on the test
// screen, fits: a reasoning question at a reasoning position, a reading question beside its
// passage, on screens of 1024 x 768, 1366 x 768 and 1920 x 1080 and in the narrow layout.
#include "adaptive/pool_slots.h"
#include "box_fit.h"
#include "current_fixture.h"

class PoolFit : public CurrentScreen, public testing::WithParamInterface<QSize> {
  protected:
    void SetUp() override {
        build(GetParam().width() * 15);
        form->resize(GetParam());
        tick();
    }
    // Shows question `id` in the slot of the position on screen, as the run would have put it.
    void showQuestion(const bank::Record& r) {
        state::CurrentRecord scratch;
        ASSERT_TRUE(adaptive::placeQuestion(m, scratch, m.questnum, r.id, adaptive::shippedPool(),
                                            adaptive::shippedPoolQuestions()));
        tick();
    }
    void expectAllFits(int id) {
        EXPECT_TRUE(fits(form->Questiontext)) << "stem of id " << id;
        for (int k = 0; k < 5; ++k)
            EXPECT_TRUE(fits(form->answers[k]))
                << "choice "
                << "ABCDE"[k] << " of id " << id << " needs "
                << form->answers[k]->document()->size().height() << " px, has "
                << form->answers[k]->viewport()->height();
    }
};

TEST_P(PoolFit, EveryStemAndChoiceShowsWhole) {
    const std::vector<bank::Record>& records = adaptive::shippedPoolQuestions().records;
    ASSERT_FALSE(records.empty());
    // Position 1 asks a reasoning question; position 2 opens the first passage.
    for (const bank::Record& r : records)
        if (r.kind == bank::Kind::Reasoning) {
            showQuestion(r);
            ASSERT_FALSE(form->rcbox->isVisible());
            expectAllFits(r.id);
        }
    run(60);
    confirm(1);
    ASSERT_EQ(m.questnum.num(), 2);
    for (const bank::Record& r : records)
        if (r.kind == bank::Kind::Reading) {
            showQuestion(r);
            ASSERT_TRUE(form->rcbox->isVisible());
            expectAllFits(r.id);
        }
}

INSTANTIATE_TEST_SUITE_P(ScreenAndNarrow, PoolFit,
                         testing::Values(QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080),
                                         QSize(640, 480)));
