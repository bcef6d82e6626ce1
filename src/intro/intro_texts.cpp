/*
 * Builds the reading texts of the introduction screen: GMAT and GRE instructions, the two "About
 * the Test Cadencer" texts, the purchase text and the current-section text. Each text is a list of
 * state::TextItem values, a leading number paired with a paragraph, which state::joinItems turns
 * into one string using the caller's newline text. Nothing is cached, so every call builds its
 * text anew. Shared paragraphs live in constants, and three wording structs let near-identical
 * variants share one builder each. The selectors at the end pick the GMAT variant for test types
 * below 2 and the GRE variant otherwise; Form1 puts the result in its read-only text box.
 */
#include "intro_texts.h"

#include "state/text_items.h"

#include <utility>
#include <vector>

namespace intro {

namespace {

using Item = state::TextItem;
// Every text leaves through this wrapper, so the caller's nl is the only separator put between
// paragraphs. None of the literals in this file holds a line break of its own.
QString join(const std::vector<Item>& items, const QString& nl) {
    return state::joinItems(items, nl);
}

// The captions are ASCII literals, so Latin-1 decoding gives the same characters. Any non-ASCII
// byte added here would be read as Latin-1, not as UTF-8.
QString s(const char* latin1) {
    return QString::fromLatin1(latin1);
}

// ---- shared paragraphs ----

const char* const kAnswerFirst =
    "Fill in a circle by clicking on it. To change your answer, click a different circle. "
    "When you are sure, double-click the NEXT QUESTION button to make your answer final. You "
    "cannot go back to an earlier question, and you cannot skip a question without answering "
    "it (this is how the GMAT works).";

// Used only by textA; textB passes its own, differently worded timing paragraph.
const char* const kGmatTimingFirst =
    "You have 75 minutes for the Quantitative (Math) section and 75 minutes for the Verbal "
    "section. Note: on test day the clock shows no seconds until the final five minutes.";

// Shared by both GRE instruction variants, textC and textD, which differ only in the fields of
// GreWording.
const char* const kGreTiming =
    "You have 45 minutes for the Quantitative (Math) section, 30 minutes for the Verbal section "
    "and 60 minutes for the Analytical section. Note: on test day the clock shows no seconds "
    "until the final five minutes.";

// Ends with a colon because the five choices from dataSufficiencyChoices follow it as separate
// items.
const char* const kDataSufficiency =
    "A Data Sufficiency question is made of a question and two statements, labelled (1) and "
    "(2). Decide whether the data in the statements are sufficient to answer the question. "
    "Every Data Sufficiency question has the same five answer choices:";

// Returns a fresh vector on each call, so gmatInstructions can move the strings out without
// touching a shared copy. Each choice carries leading number 1, like the body paragraphs.
std::vector<Item> dataSufficiencyChoices() {
    return {
        {1, s("A) Statement (1) ALONE is sufficient, but statement (2) alone is not sufficient.")},
        {1, s("B) Statement (2) ALONE is sufficient, but statement (1) alone is not sufficient.")},
        {1, s("C) BOTH statements TOGETHER are sufficient, but NEITHER statement ALONE is "
              "sufficient.")},
        {1, s("D) EACH statement ALONE is sufficient.")},
        {1, s("E) Statements (1) and (2) TOGETHER are NOT sufficient.")},
    };
}

// Shared by both GMAT variants; it always follows that variant's own grammar heading.
const char* const kGrammar =
    "Correct the grammatical error found between the \"<...>\" symbols. Answer (A) always "
    "repeats the given selection, which means that the selection contains no error.";

// The GMAT texts differ in a few wordings only.
struct GmatWording {
    // The answering paragraph; textA passes the shared kAnswerFirst, textB a shorter wording.
    const char* answer;
    const char* timing;
    // The leading number paired with the grammar heading: textA passes 3 and textB passes 1, the
    // only number that differs between the two.
    int grammarBreaks;
    const char* grammarHeading;
};

// The order is fixed: title, answering, timing, data-sufficiency paragraph, its five choices, then
// the grammar heading and the grammar paragraph.
QString gmatInstructions(const GmatWording& w, const QString& nl) {
    std::vector<Item> items = {
        {0, s("GMAT Instructions")},
        {1, s("HOW TO ANSWER QUESTIONS")},
        {1, s(w.answer)},
        {2, s("TIMING")},
        {1, s(w.timing)},
        {2, s("(QUANTITATIVE) MATH HELP")},
        {1, s(kDataSufficiency)},
    };
    // The temporary vector lives until the loop ends, so each item's text can be moved out of it.
    for (Item& choice : dataSufficiencyChoices())
        items.push_back(std::move(choice));
    // Pushed after the choices so that the grammar section closes the text.
    items.push_back({w.grammarBreaks, s(w.grammarHeading)});
    items.push_back({1, s(kGrammar)});
    return join(items, nl);
}

// The GRE texts likewise.
struct GreWording {
    // textC reuses the GMAT kAnswerFirst here; textD passes its own wording.
    const char* answer;
    // textC passes "." and textD passes ". ", the only difference in that sentence.
    const char* comparisonEnd; // closes the first sentence of the comparison paragraph
    const char* antonyms;
    const char* completion;
};

// Unlike the GMAT builder, it has no list-valued part, so the whole text is written inline. The
// comparison rule item carries leading number 0, unlike the other body items, which carry 1.
QString greInstructions(const GreWording& w, const QString& nl) {
    return join(
        {
            {0, s("GRE Instructions")},
            {1, s("HOW TO ANSWER QUESTIONS")},
            {1, s(w.answer)},
            {2, s("TIMING")},
            {1, s(kGreTiming)},
            {2, s("(Quantitative) MATH HELP")},
            {1, s("A Quantitative Comparison question gives a question and two answers, one in "
                  "column (A) and one in column (B)") +
                    s(w.comparisonEnd)},
            {0, s("Choose one of four answers by how (A) and (B) relate: (1) if the quantity in "
                  "column A is greater, (2) if the quantity in column B is greater, (3) if the "
                  "two quantities are equal, (4) if the relationship cannot be determined from "
                  "the information given.")},
            {2, s("(GRE-Verbal) VERBAL HELP")},
            {1, s(w.antonyms)},
            {1, s("ANALOGIES: two words separated by a colon have a relationship. Find the "
                  "answer choice whose two words have the same relationship, as CLOCK : TIME "
                  "is to SPEEDOMETER : SPEED.")},
            {1, s(w.completion)},
        },
        nl);
}

// ---- About the Test Cadencer ----

struct CadencerWording {
    const char* heading;
    // Spliced into the opening sentence between "The " and the fixed remainder.
    const char* name; // how the paragraphs call the pacing aid
    // The number quoted in the pacing example, which the text says corresponds to about question
    // 12: "12.2" for GMAT, "12.0" for GRE.
    const char* example;
    // Chooses whether the two adaptivity sentences form one item or two.
    bool adaptsOnOneLine;
    // Headings for the slow, normal and quick thirds of the test; each is followed by a fixed
    // advice paragraph in cadencerText.
    const char* groups[3];
    const char* quits;
    const char* usingHeading;
    const char* watch;
    const char* hint1;
    // Hint 3 is not a field because both variants share it.
    const char* hint2;
};

// Assembles the text in three stages: the fixed opening, the adaptivity paragraph or paragraphs,
// then the fixed remainder.
QString cadencerText(const CadencerWording& w, const QString& nl) {
    const QString adapts = s("The test adapts to you: the better you do, the harder the "
                             "questions get, and the worse you do, the easier they get. It "
                             "cannot be set to be hard or easy.");
    const QString hard = s("Extremely difficult questions are a sign that you are doing well.");
    std::vector<Item> items = {
        {0, s(w.heading)},
        {1, s("The ") + s(w.name) +
                s(" is a training system made for the awkward pacing of the computer-adaptive "
                  "test.")},
        {1, s("It sets a pace from the skill level you enter (High: 85th percentile and above, "
              "Medium: 50th to 84th, Low: below the 50th) and displays a number such as \"") +
                s(w.example) +
                s("\" on top, with the time remaining below it: you should then be at about "
                  "question 12.") +
                s(" The pacing pages of our web site, www.example.com, tell more about pacing.")},
    };
    // textF passes false and gets two items; textG passes true, so the two sentences become one
    // item joined by a single space.
    if (w.adaptsOnOneLine) {
        items.push_back({1, adapts + QLatin1Char(' ') + hard});
    } else {
        items.push_back({1, adapts});
        items.push_back({1, hard});
    }
    // Kept as a separate list so that the adaptivity items above, whether one or two, come before
    // it.
    const std::vector<Item> rest = {
        {2, s("FINISHING THE TEST ON TIME")},
        {1, s("Keeping to the pace lets you finish every question before time expires "
              "(unfinished questions are penalised), and it keeps you from finishing far ahead "
              "and then waiting 10 to 20 minutes on the last question. Remember that you cannot "
              "go back to earlier questions.")},
        {2, s("ACCELERATING PROPERLY")},
        {1, s("The first questions count much more than the later ones: go slowly at the "
              "beginning and quicker at the end.")},
        {1, s(w.groups[0])},
        {1, s("The pace is slow because these questions are valuable. Use it as a brake, "
              "especially on the first 5 questions, and double-check before you answer.")},
        {1, s(w.groups[1])},
        {1, s("The pace speeds up to a \"normal\" pace. Be careful, but less cautious than "
              "before. If you are far ahead by question 13, you probably took too little care "
              "on the earlier questions.")},
        {1, s(w.groups[2])},
        {1, s("The pace is quick because these questions have little value. Move rapidly, and "
              "guess more often when you are behind.")},
        {2, s("KNOWING WHEN TO CALL IT QUITS")},
        {1, s(w.quits)},
        {2, s(w.usingHeading)},
        {1, s(w.watch)},
        {2, s("HINTS FOR USE:")},
        {1, s(w.hint1)},
        {1, s(w.hint2)},
        {1, s("3. Try to stay within 1-3 questions of the Cadencer.")},
    };
    // Appends by copy, since rest is const and its items cannot be moved.
    items.insert(items.end(), rest.begin(), rest.end());
    return join(items, nl);
}

} // namespace

// The first GMAT text, which Form1 shows at load when the test type is below 2.
QString textA(const QString& nl) {
    return gmatInstructions(
        {kAnswerFirst, kGmatTimingFirst, 3, "GRAMMAR QUESTIONS: (on the verbal section)"}, nl);
}

// The GMAT text behind the Instructions button: the same structure as textA, with shorter wordings
// and leading number 1 for the grammar heading.
QString textB(const QString& nl) {
    return gmatInstructions(
        {"Click to fill in circles. To change an answer, click another circle. Double-click the "
         "NEXT QUESTION button to make your answer final. You cannot return to an earlier "
         "question or skip a question without answering it (that is how the GMAT CAT works).",
         "You have 75 minutes for the Quantitative (Math) section and 75 minutes for the Verbal "
         "section. On test day the clock does not show seconds until the last five minutes.",
         1, "GRAMMAR QUESTIONS (Verbal section):"},
        nl);
}

// The first GRE text, which Form1 shows at load for test types 2 and above.
QString textC(const QString& nl) {
    return greInstructions(
        {kAnswerFirst, ".",
         "ANTONYMS: a single word is followed by a colon and five choices. Pick the choice most "
         "nearly opposite in meaning: for \"HOT:\" the answer would be COLD.",
         "SENTENCE COMPLETION: a sentence has one or more underlined or bracketed spaces. Pick "
         "the most appropriate word or words to fill them."},
        nl);
}

// The GRE text behind the Instructions button.
QString textD(const QString& nl) {
    return greInstructions(
        {"Click to fill in circles. To change an answer, click another circle. Double-click the "
         "NEXT QUESTION button to make your answer final. You cannot return to an earlier "
         "question or skip a question without answering it (this is how the GMAT works).",
         ". ",
         "ANTONYMS: a single word is followed by a colon and 5 answer choices. Pick the choice "
         "most nearly opposite in meaning: for 'HOT:' the answer would be COLD.",
         "SENTENCE COMPLETION: a sentence has one or more underlined spaces. Pick the most "
         "appropriate word or words to fill them."},
        nl);
}

// The short GRE text that Form1's load shows in place of the first text when the test type is 3 or
// 4. An extra nl follows the joined items, so this text ends with one more separator than the
// others. Its TIMING heading carries leading number 1, not 2.
QString textE(const QString& nl) {
    return join(
               {
                   {0, s("GRE Instructions")},
                   {1, s("HOW TO ANSWER QUESTIONS")},
                   {1, s("Fill in a circle by clicking on it, and click a different circle to "
                         "change your answer. Double-click the continue button to make your "
                         "answer final. You cannot go back, and you cannot skip a question.")},
                   {1, s("TIMING")},
                   {1, s("You have 45 minutes for Quantitative, 30 for Verbal and 60 for the "
                         "Analytical.")},
               },
               nl) +
           nl;
}

// The GMAT pacing text: example "12.2", two separate adaptivity items, and groups by question
// numbers 1-11, 12-24, and 25 to the end.
QString textF(const QString& nl) {
    return cadencerText(
        {"HOW THE GMAT CADENCER WORKS",
         "GMAT Cadencer",
         "12.2",
         false,
         {"Questions # 1-11", "Question #12-24", "Question #25-end"},
         "If the Cadencer shows \"10.0\" while you work on a question and a few minutes later "
         "shows \"11.5\", you have spent 1.5 times the time assigned to that question. This "
         "tells you at once whether to stay with the question or move on.",
         "USING THE GMAT CADENCER",
         "A watch with the Test Cadencer built in can be bought or rented through our web site, "
         "www.example.com, so that you can keep the same pace on test day.",
         "1. The Cadencer is a training wheel: with practice, look at it only about once every "
         "10 minutes, or when you are bogged down on a question.",
         "2. When you are stuck, remember that some questions give way to more time and some "
         "never will."},
        nl);
}

// The GRE pacing text: example "12.0", one adaptivity item, and groups tied to GRE Math questions
// 1-9, 10-18 and 19-28.
QString textG(const QString& nl) {
    return cadencerText(
        {"HOW THE TEST CADENCER WORKS",
         "Test Cadencer",
         "12.0",
         true,
         {"Questions 1 through 9 on the GRE Math: (first 1/3 of questions)",
          "Questions 10 through 18 on the GRE Math: (second 1/3 of questions)",
          "Questions 19 through 28 on the GRE Math: (third 1/3 of questions)"},
         "Suppose the Cadencer shows 10 as you begin a question and later shows 11.5: you have "
         "then spent 1.5 times the suggested time on it. This tells you at once whether to stay "
         "with the question or move on.",
         "USING THE TEST CADENCER",
         "A watch with the Test Cadencer built in is available through our web site, "
         "www.example.com, so that you can keep the same pace on test day.",
         "1. The Test Cadencer watch is a training wheel: with practice, look at it only about "
         "once every 10 minutes, or when you are bogged down on a question.",
         "2. When you are stuck, remember that some questions respond to more time and others "
         "do not."},
        nl);
}

// Shown by the "How to buy" button, which Form1 hides when freequant is 0. It takes no test type,
// so it is the same for every build.
QString textH(const QString& nl) {
    return join(
        {
            {0, s("Thank you for trying this free GMAT Quantitative practice section.")},
            {1, s("Option 1: the full set of GMAT CAT practice sections (Quantitative and "
                  "Verbal) for $49.")},
            {1, s("Option 2: the full set of practice sections together with a Test Cadencer "
                  "pacing watch for $89.")},
            {1, s("To buy the practice sections, visit www.example.com/buy-tests")},
            {1, s("To buy or rent the pacing watch, visit www.example.com/cadencer-watch")},
        },
        nl);
}

// Shown by "About the Current Section"; it takes no test type, so every build shows the same text.
QString currentSectionText(const QString& nl) {
    return join(
        {
            {0, s("THE CURRENT SECTION")},
            {1, s("The exam's Verbal section today has 23 questions in 45 minutes, reading "
                  "comprehension and critical reasoning only (no sentence correction). Like the "
                  "41-question section of Press to Start it is adaptive, question by question, "
                  "and you answer each question before the next one comes.")},
            {1, s("You may bookmark any question (the Bookmark button, or Alt+M). Once you have "
                  "answered the 23rd question, and while time remains, a review screen lists "
                  "the questions: you may open any of them again and change up to three "
                  "answers in all. If time runs out first, the questions left unanswered count "
                  "as wrong.")},
            {1, s("The section is scored from 60 to 90, with the range your score likely lies "
                  "in and a percentile. The score is an estimate made by this program, not an "
                  "official score.")},
            {1, s("The skill level you set on this screen sets the Test Cadencer of the current "
                  "section too. Press Start Current Section to begin.")},
        },
        nl);
}

// The test type is only compared with 2: 0 and 1 give textA, and 2, 3 and above give textC. For
// example, test type 3 gives textC here, which Form1 then replaces with textE.
QString firstInstructions(int testtype, const QString& nl) {
    return testtype < 2 ? textA(nl) : textC(nl);
}
// The same split as firstInstructions: textB below 2, textD otherwise.
QString instructions(int testtype, const QString& nl) {
    return testtype < 2 ? textB(nl) : textD(nl);
}
// The same split again: the GMAT Cadencer text below 2, the GRE one otherwise.
QString aboutCadencer(int testtype, const QString& nl) {
    return testtype < 2 ? textF(nl) : textG(nl);
}

} // namespace intro
