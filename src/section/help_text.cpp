/*
 * Builds the instruction texts for the two kinds of test, GMAT and GRE, as plain strings. Each
 * builder lists its paragraphs as state::TextItem values, each a level and a text, and hands them
 * to state::joinItems with the separator the caller passes in. Both builders rebuild their list on
 * every call and return a new string, so they share no state and can be called in any order. The
 * pacing and timing figures in the texts are literals and read nothing from the clock code.
 */
#include "help_text.h"

#include "state/text_items.h"
#include <vector>

namespace section {

namespace {

using Item = state::TextItem;
// Both builders end here, so a change to how items are joined affects both texts at once. The
// items keep their order, and nl reaches joinItems unchanged, so one item list can be joined with
// whatever line break the caller's target needs.
QString join(const std::vector<Item>& items, const QString& nl) { return state::joinItems(items, nl); }

} // namespace

// The output follows the order of the vector: the title first, then each heading followed by its
// paragraphs. Nothing checks that the "75 minutes" stated here matches the clock, so a change to
// the section's length needs a matching change to this string.
QString gmatHelpText(const QString& nl) {
    // Levels used: 0 only for the title, 2 for each main heading, and 1 for both paragraphs and
    // smaller labels such as "Questions # 1-11". Those labels therefore carry the same level as
    // body text, and giving them a look of their own means changing their level.
    const std::vector<Item> items = {
        {0, QStringLiteral("GMAT Instructions")},
        {1, QStringLiteral("HOW TO ANSWER QUESTIONS")},
        {1, QStringLiteral("Click a circle to fill it in. To change your answer, click a different "
                           "circle. Press the NEXT QUESTION button twice to make your answer final. "
                           "You cannot go back to an earlier question, and you cannot skip a "
                           "question without answering it (that is how the GMAT CAT works).")},
        {2, QStringLiteral("TIMING")},
        {1, QStringLiteral("You have 75 minutes for the Quantitative (Math) section and 75 minutes "
                           "for the Verbal section.")},
        {2, QStringLiteral("(QUANTITATIVE) MATH HELP")},
        {1, QStringLiteral("A Data Sufficiency question gives a question and two statements, "
                           "labelled (1) and (2). Decide whether the data in the statements are "
                           "sufficient to answer the question. Every such question has the same "
                           "five choices:")},
        {1, QStringLiteral("A) Statement (1) ALONE is sufficient, but statement (2) alone is not "
                           "sufficient.")},
        {1, QStringLiteral("B) Statement (2) ALONE is sufficient, but statement (1) alone is not "
                           "sufficient.")},
        {1, QStringLiteral("C) BOTH statements TOGETHER are sufficient, even though EITHER "
                           "statement BY ITSELF is NOT sufficient.")},
        {1, QStringLiteral("D) EACH statement ALONE is sufficient.")},
        {1, QStringLiteral("E) Statements (1) and (2) TOGETHER are NOT sufficient.")},
        {1, QStringLiteral("GRAMMAR QUESTIONS (on the Verbal Section)")},
        {1, QStringLiteral("Correct the grammatical error found between the \"<...>\" symbols. "
                           "Answer (A) always repeats the given selection and means that it "
                           "contains no error.")},
        {2, QStringLiteral("HOW THE GMAT CADENCER WORKS")},
        {1, QStringLiteral("The Cadencer sets a pace from the skill level you entered (High: 85th "
                           "percentile and above, Medium: 50th to 84th, Low: below the 50th) and "
                           "shows a number such as '12.0.', which means you should be about on "
                           "question 12 to finish the section on time.")},
        {2, QStringLiteral("ACCELERATING PROPERLY")},
        {1, QStringLiteral("Spend the most effort on the questions that count the most, and the "
                           "least on those that count the least.")},
        {1, QStringLiteral("Questions # 1-11")},
        {1, QStringLiteral("The pace is slow here because these questions are worth a great deal. "
                           "Use the pace as a brake, above all for the first 5 questions, and "
                           "check your work before you answer.")},
        {1, QStringLiteral("Question #12-24")},
        {1, QStringLiteral("The pace speeds up to a 'normal' pace. Stay careful, but be less "
                           "cautious than before. If you are far ahead of the pace by question "
                           "13, you probably took too little care on the early questions.")},
        {1, QStringLiteral("Question #25-end")},
        {1, QStringLiteral("The pace is quick because these questions are worth little. Move "
                           "rapidly, and guess more often when you fall behind.")},
        {2, QStringLiteral("KNOWING WHEN TO CALL IT QUITS")},
        {1, QStringLiteral("If the pace reads '10.0' while you work on a question and a few "
                           "minutes later it reads '11.5', you have spent 1.5 times the time "
                           "assigned to that question. The figure tells you at once whether to "
                           "stay with a question or move on.")},
        {2, QStringLiteral("USING THE GMAT CADENCER")},
        {1, QStringLiteral("A watch with the Cadencer built in, to wear while you take the real "
                           "test, can be bought or rented through our web page.")},
    };
    // An empty nl is passed on to joinItems as it is; this function adds no separator of its own.
    return join(items, nl);
}

// Follows the same layout and levels as gmatHelpText. The content differs in three places: the
// timings are per section (45, 30 and 60 minutes), the comparison questions number their choices
// (1) to (4) instead of using letters, and the pace thirds are given as fractions of the section
// rather than as question numbers.
QString greHelpText(const QString& nl) {
    // Word for word the same as the GMAT paragraph for questions 1 to 11. Naming it here does not
    // share it with gmatHelpText, so an edit to one text leaves the other unchanged.
    const QString early = QStringLiteral(
        "The pace is slow here because these questions are worth a great deal. Use the pace as a "
        "brake, above all for the first 5 questions, and check your work before you answer.");
    // Likewise the same as the GMAT paragraph for the last questions, and not shared with it.
    const QString late = QStringLiteral("The pace is quick because these questions are worth "
                                        "little. Move rapidly, and guess more often when you fall "
                                        "behind.");
    // early and late fill the paragraphs under the first and final thirds. The middle third's
    // paragraph is written out in place, so all three pace paragraphs still have to be kept
    // consistent with each other by hand.
    const std::vector<Item> items = {
        {0, QStringLiteral("GRE Instructions")},
        {1, QStringLiteral("HOW TO ANSWER QUESTIONS")},
        {1, QStringLiteral("Click a circle to fill it in. To change your answer, click a different "
                           "circle. Press the NEXT QUESTION button twice to make your answer final. "
                           "You cannot go back to an earlier question, and you cannot skip a "
                           "question without answering it (that is how the GRE CAT works).")},
        {2, QStringLiteral("TIMING")},
        {1, QStringLiteral("You have 45 minutes for the Quantitative (Math) section, 30 minutes for "
                           "the Verbal section and 60 minutes for the Analytical section. On test "
                           "day the clock shows no seconds until the final five minutes.")},
        {2, QStringLiteral("(Quantitative) MATH HELP")},
        {1, QStringLiteral("A Quantitative Comparison question gives a question and two answers, "
                           "in columns (A) and (B). Choose (1) if column A is greater, (2) if "
                           "column B is greater, (3) if the two are equal, and (4) if the "
                           "relationship cannot be determined from the information given.")},
        {2, QStringLiteral("(GRE-Verbal) VERBAL HELP")},
        {1, QStringLiteral("ANTONYMS: a single word is followed by a colon and five choices; pick "
                           "the word most nearly opposite in meaning (for HOT, the answer would be "
                           "COLD).")},
        {1, QStringLiteral("ANALOGIES: two words separated by a colon have a relationship; find the "
                           "choice whose two words have the same relationship (CLOCK : TIME and "
                           "SPEEDOMETER : SPEED).")},
        {1, QStringLiteral("SENTENCE COMPLETION: a sentence has underlined or bracketed spaces; "
                           "pick the word or words that fit them best.")},
        {2, QStringLiteral("HOW THE TEST CADENCER WORKS")},
        {1, QStringLiteral("The Test Cadencer is a training system made for the awkward pacing of "
                           "the computer-adaptive test.")},
        {1, QStringLiteral("It sets a pace from the skill level you entered (High: 85th percentile "
                           "and above, Medium: 50th to 84th, Low: below the 50th) and shows a "
                           "number such as \"12.0.\", which means you should be about on question "
                           "12. Our web page has more on pacing.")},
        {1, QStringLiteral("The test adapts: better answers bring harder questions and worse "
                           "answers easier ones. Extremely difficult questions are a sign that you "
                           "are doing well.")},
        {2, QStringLiteral("FINISHING THE TEST ON TIME")},
        {1, QStringLiteral("The pace lets you reach every question before time expires (unfinished "
                           "questions are penalised) and spares you from waiting 10 to 20 minutes "
                           "on the last question. Earlier questions cannot be revisited.")},
        {2, QStringLiteral("ACCELERATING PROPERLY")},
        {1, QStringLiteral("The first questions count much more than the later ones: go slowly at "
                           "the beginning and quicker at the end.")},
        {1, QStringLiteral("Questions (first 1/3)")},
        {1, early},
        {1, QStringLiteral("Questions (second 1/3)")},
        {1, QStringLiteral("The pace speeds up to a \"normal\" pace. Stay careful, but be less "
                           "cautious than before. If you are far ahead of the pace by question "
                           "13, you probably took too little care on the early questions.")},
        {1, QStringLiteral("Questions (final 1/3)")},
        {1, late},
        {2, QStringLiteral("KNOWING WHEN TO CALL IT QUITS")},
        {1, QStringLiteral("If the pace reads \"10.0\", while you work on a question and a few "
                           "minutes later it reads \"11.5\", you have spent 1.5 times the time "
                           "assigned to that question. The figure tells you at once whether to "
                           "stay with a question or move on.")},
        {2, QStringLiteral("USING THE TEST CADENCER")},
        {1, QStringLiteral("A watch with the Test Cadencer built in is described on the GRE page "
                           "of our web site.")},
    };
    // Returns the joined GRE text. The list, with its two named paragraphs, is rebuilt on the next
    // call, so the result does not depend on any earlier call or separator.
    return join(items, nl);
}

} // namespace section
