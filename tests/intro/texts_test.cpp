// The introduction screen's texts: headings and short lines exact, breaks where they belong.
#include <gtest/gtest.h>

#include <QStringList>
#include <utility>
#include <vector>

#include "intro/intro_texts.h"
#include "intro/startup_rules.h"

namespace {

using namespace intro;

// A text built with "|" as its line break, cut into (breaks before, line) pairs.
struct Line {
    // The number of "|" before this line; 0 for the first part.
    int breaks;
    QString text;
};
// Trace "a||b|c": the parts are a, empty, b and c, giving (0, a), (2, b) and (1, c). A trailing
// "|" leaves an empty last part that is counted but never pushed, so it is dropped.
std::vector<Line> lines(const QString& text) {
    std::vector<Line> out;
    int breaks = 0;
    const QStringList parts = text.split(QLatin1Char('|'));
    for (int i = 0; i < parts.size(); ++i) {
        // An empty first part is kept as a line of its own with no breaks; later empty parts only
        // add a break.
        if (parts[i].isEmpty() && i > 0) {
            ++breaks;
            continue;
        }
        // breaks + 1 counts the bar that ends the previous line as well as each empty part.
        out.push_back({i == 0 ? 0 : breaks + 1, parts[i]});
        breaks = 0;
    }
    return out;
}

// The texts are built with this as their line break so that lines() can cut them;
// JoinWithTheLineBreakInForce uses another break string.
const QString kBar = QStringLiteral("|");

// Where a heading stands: its line and the breaks before it.
int find(const std::vector<Line>& ls, const QString& text) {
    for (std::size_t i = 0; i < ls.size(); ++i)
        if (ls[i].text == text) return static_cast<int>(i);
    return -1;
}

// A heading's text and the number of "|" expected before it.
struct Heading {
    QString text;
    int breaks;
};

struct TextCase {
    const char* name;
    // Builds the text from the given line-break string.
    QString (*build)(const QString&);
    std::vector<Heading> headings; // in order
};

class Headings : public ::testing::TestWithParam<TextCase> {};

// Each heading must exist, stand after the previous one and carry exactly its breaks; last starts
// at -1 so the first heading may sit at index 0.
TEST_P(Headings, StandExactlyWithTheirBreaksInOrder) {
    const auto ls = lines(GetParam().build(kBar));
    int last = -1;
    for (const Heading& h : GetParam().headings) {
        const int at = find(ls, h.text);
        ASSERT_GE(at, 0) << h.text.toStdString();
        EXPECT_GT(at, last) << h.text.toStdString();
        EXPECT_EQ(ls[at].breaks, h.breaks) << h.text.toStdString();
        last = at;
    }
}

// Shared by both GMAT texts, A and B, and each of them adds its own grammar heading.
const std::vector<Heading> kGmatCommon = {{"GMAT Instructions", 0},
                                          {"HOW TO ANSWER QUESTIONS", 1},
                                          {"TIMING", 2},
                                          {"(QUANTITATIVE) MATH HELP", 2}};
// base is taken by value, so the shared lists stay unchanged.
std::vector<Heading> with(std::vector<Heading> base, const std::vector<Heading>& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}
const std::vector<Heading> kGreCommon = {{"GRE Instructions", 0},
                                         {"HOW TO ANSWER QUESTIONS", 1},
                                         {"TIMING", 2},
                                         {"(Quantitative) MATH HELP", 2},
                                         {"(GRE-Verbal) VERBAL HELP", 2}};
// The outline the two cadencer texts share. groups needs at least three entries because indexes 0
// to 2 are read.
std::vector<Heading> cadencer(const char* first, const char* using_, QStringList groups) {
    return {{first, 0},
            {"FINISHING THE TEST ON TIME", 2},
            {"ACCELERATING PROPERLY", 2},
            {groups[0], 1},
            {groups[1], 1},
            {groups[2], 1},
            {"KNOWING WHEN TO CALL IT QUITS", 2},
            {using_, 2},
            {"HINTS FOR USE:", 2},
            {"3. Try to stay within 1-3 questions of the Cadencer.", 1}};
}

// Each case is named after its letter, so a failure reads as
// Texts/Headings.StandExactlyWithTheirBreaksInOrder/A and so on.
INSTANTIATE_TEST_SUITE_P(
    Texts, Headings,
    ::testing::Values(
        TextCase{"A", textA,
                 with(kGmatCommon, {{"GRAMMAR QUESTIONS: (on the verbal section)", 3}})},
        TextCase{"B", textB, with(kGmatCommon, {{"GRAMMAR QUESTIONS (Verbal section):", 1}})},
        TextCase{"C", textC, kGreCommon},
        TextCase{"D", textD, kGreCommon},
        TextCase{"E", textE,
                 {{"GRE Instructions", 0}, {"HOW TO ANSWER QUESTIONS", 1}, {"TIMING", 1}}},
        TextCase{"F", textF,
                 cadencer("HOW THE GMAT CADENCER WORKS", "USING THE GMAT CADENCER",
                          {"Questions # 1-11", "Question #12-24", "Question #25-end"})},
        TextCase{"G", textG,
                 cadencer("HOW THE TEST CADENCER WORKS", "USING THE TEST CADENCER",
                          {"Questions 1 through 9 on the GRE Math: (first 1/3 of questions)",
                           "Questions 10 through 18 on the GRE Math: (second 1/3 of questions)",
                           "Questions 19 through 28 on the GRE Math: (third 1/3 of questions)"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Texts, GmatInstructionsDifferOnlyInTheirWording) {
    // Index 2 is the paragraph under HOW TO ANSWER QUESTIONS, since the first two lines are
    // headings.
    const auto a = lines(textA(kBar));
    const auto b = lines(textB(kBar));
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(a[2].text.endsWith("(this is how the GMAT works)."));
    EXPECT_TRUE(b[2].text.startsWith("Click to fill in circles."));
    EXPECT_TRUE(b[2].text.endsWith("(that is how the GMAT CAT works)."));
    EXPECT_TRUE(a[4].text.contains("Note:"));
    EXPECT_FALSE(b[4].text.contains("Note:"));
    EXPECT_TRUE(b[4].text.endsWith("until the last five minutes."));
    // The five data-sufficiency answers, one line each, right after the paragraph.
    const int at = find(a, "(QUANTITATIVE) MATH HELP") + 2;
    for (int k = 0; k < 5; ++k) {
        // 'A' + k gives A to E, so the lines begin "A) " through "E) ".
        EXPECT_TRUE(a[at + k].text.startsWith(QString(QChar('A' + k)) + ") ")) << k;
        EXPECT_EQ(a[at + k].breaks, 1);
    }
}

TEST(Texts, GreInstructionsDifferOnlyInTheirWording) {
    const QString c = textC(kBar), d = textD(kBar);
    // The first instructions keep the GMAT wording of how to answer.
    EXPECT_EQ(lines(c)[2].text, lines(textA(kBar))[2].text);
    EXPECT_TRUE(lines(d)[2].text.startsWith("Click to fill in circles."));
    EXPECT_TRUE(lines(d)[2].text.endsWith("(this is how the GMAT works)."));
    // The comparison rule follows its first sentence directly; only D puts a blank between.
    EXPECT_TRUE(c.contains("column (B).Choose one of four"));
    EXPECT_TRUE(d.contains("column (B). Choose one of four"));
    EXPECT_TRUE(c.contains("(4) if the relationship cannot be determined"));
    EXPECT_TRUE(c.contains("\"HOT:\"") && c.contains("COLD"));
    EXPECT_TRUE(d.contains("'HOT:'") && d.contains("5 answer choices"));
    EXPECT_TRUE(c.contains("CLOCK : TIME") && c.contains("SPEEDOMETER : SPEED"));
    EXPECT_TRUE(c.contains("underlined or bracketed spaces"));
    EXPECT_FALSE(d.contains("bracketed"));
    for (const QString& t : {c, d}) {
        const auto ls = lines(t);
        // In both texts the line after the verbal heading opens with ANTONYMS, and the one after
        // that opens with ANALOGIES.
        EXPECT_TRUE(ls[find(ls, "(GRE-Verbal) VERBAL HELP") + 1].text.startsWith("ANTONYMS"));
        EXPECT_TRUE(ls[find(ls, "(GRE-Verbal) VERBAL HELP") + 2].text.startsWith("ANALOGIES"));
        EXPECT_TRUE(ls.back().text.startsWith("SENTENCE COMPLETION"));
    }
}

TEST(Texts, ShortGreInstructionsEndWithOneBreak) {
    const QString e = textE(kBar);
    // lines() drops the trailing "|", so five lines remain while the text still ends with exactly
    // one bar.
    EXPECT_TRUE(e.endsWith("Analytical.|"));
    EXPECT_FALSE(e.endsWith("||"));
    EXPECT_EQ(lines(e).size(), 5u);
}

TEST(Texts, CadencerTextsKeepTheirOutline) {
    const auto f = lines(textF(kBar));
    const auto g = lines(textG(kBar));
    // G has the adaptivity and difficulty sentences on one line.
    EXPECT_EQ(f.size(), g.size() + 1);
    EXPECT_TRUE(f[2].text.contains("\"12.2\""));
    EXPECT_TRUE(g[2].text.contains("\"12.0\""));
    EXPECT_TRUE(f[2].text.contains("web site"));
    EXPECT_TRUE(f[find(f, "KNOWING WHEN TO CALL IT QUITS") + 1].text.contains("\"11.5\""));
    EXPECT_TRUE(f[find(f, "HINTS FOR USE:") + 1].text.startsWith("1. "));
    EXPECT_TRUE(f[find(f, "HINTS FOR USE:") + 2].text.startsWith("2. "));
    EXPECT_TRUE(g[find(g, "HINTS FOR USE:") + 2].text.contains("others do not"));
    EXPECT_TRUE(g[find(g, "HINTS FOR USE:") + 1].text.contains("watch"));
    EXPECT_TRUE(f[find(f, "Question #12-24") + 1].text.contains("\"normal\""));
}

// Five lines, none of them empty, and two dollar signs in the whole text.
TEST(Texts, HowToBuyIsFiveLines) {
    const auto h = lines(textH(kBar));
    ASSERT_EQ(h.size(), 5u);
    for (const Line& l : h) EXPECT_FALSE(l.text.isEmpty());
    EXPECT_EQ(textH(kBar).count('$'), 2);
}

TEST(Texts, OccasionsPickTheTextOfTheFamily) {
    // Types 0 and 1 take the GMAT family of texts and types 2 to 4 the GRE family, each occasion
    // matching one of the texts tested above.
    for (int type : {0, 1}) {
        EXPECT_EQ(firstInstructions(type, kBar), textA(kBar));
        EXPECT_EQ(instructions(type, kBar), textB(kBar));
        EXPECT_EQ(aboutCadencer(type, kBar), textF(kBar));
    }
    for (int type : {2, 3, 4}) {
        EXPECT_EQ(firstInstructions(type, kBar), textC(kBar));
        EXPECT_EQ(instructions(type, kBar), textD(kBar));
        EXPECT_EQ(aboutCadencer(type, kBar), textG(kBar));
    }
}

TEST(Texts, JoinWithTheLineBreakInForce) {
    // Each "|" becomes this string, so the one break before HOW TO ANSWER QUESTIONS gives two CR
    // LF pairs and the two breaks before TIMING give four.
    const QString nl = QStringLiteral("\r\n\r\n");
    const QString a = textA(nl);
    EXPECT_TRUE(a.startsWith("GMAT Instructions\r\n\r\nHOW TO ANSWER QUESTIONS\r\n\r\n"));
    EXPECT_TRUE(a.contains("\r\n\r\n\r\n\r\nTIMING\r\n\r\n"));
    EXPECT_FALSE(a.contains("|"));
}

TEST(StartupRules, TitlesKeepTheirBlanks) {
    // For example, type 0 with number 1 has two blanks before the 1, while type 2 with number 0
    // has one. The GRE-Verbal and GRE-Analytical titles put no blank before the colon.
    const std::vector<std::tuple<int, int, const char*>> cases = {
        {0, 1, "Math Section Test  1 : V. 8.0 10/01"},
        {1, 2, "Verbal Section Test  2 : V. 8.0 10/01"},
        {2, 0, "GRE-Math Section Test 0 : V. 8.0 10/01"},
        {3, 2, "GRE-Verbal Section Test  2: V. 8.0 10/01"},
        {4, 1, "GRE-Analytical Section Test  1: V. 8.0 10/01"},
    };
    // Compared as Latin-1 text, exact down to each blank.
    for (const auto& [type, number, title] : cases)
        EXPECT_EQ(introTitle(type, number), QString::fromLatin1(title)) << type;
}

} // namespace
