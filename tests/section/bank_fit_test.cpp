// Every record of the shipped bank, laid into the boxes that show it on the test screen, fits:
// stem and choice boxes have no scroll bar, so a text taller than its box would be cut off.
#include "box_fit.h"
#include "form2_fixture.h"

class BankFit : public Form2Test, public testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        bank = bank::builtInBank();
        build(GetParam());
        form->resize(GetParam() / 15, GetParam() * 9 / 16 / 15);
        tick();
        tick();
    }
};

TEST_P(BankFit, EveryStemAndChoiceShowsWhole) {
    int checked = 0;
    for (const bank::Record& r : bank.records) {
        m.blockoffset = (r.id - 1) / 41 * 41;
        m.questnum = (r.id - 1) % 41 + 1;
        tick();
        EXPECT_TRUE(fits(form->Questiontext)) << "stem of id " << r.id;
        for (int k = 0; k < 5; ++k)
            EXPECT_TRUE(fits(form->answers[k])) << "choice "
                                                << "ABCDE"[k] << " of id " << r.id;
        ++checked;
    }
    EXPECT_EQ(checked, int(bank.records.size()));
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(WideAndNarrow, BankFit, testing::Values(28800, 9600));

TEST_P(BankFit, ATextTallerThanItsBoxIsCaught) {
    const int id = m.blockoffset + m.questnum;
    m.choicea.set(id, QStringLiteral("A choice far too long to be read whole. ").repeated(20));
    m.qtext.set(id, QStringLiteral("A stem far too long to be read whole. ").repeated(40));
    tick();
    EXPECT_FALSE(fits(form->answers[0]));
    EXPECT_FALSE(fits(form->Questiontext));
}
