/*
 * Tests the bank layer against the in-memory fixture bank. The tests cover which kind of question
 * each of the 41 positions takes and how loadBank spreads records into the shared record's cells,
 * joining parts with the record's line breaks. They also cover how parseBank refuses unreadable
 * data and how checkStructure names ill-formed records. The last test builds a small pool in
 * memory and spoils one field per case, and each named fault must appear in checkPool's report.
 */
#include <gtest/gtest.h>

#include <functional>

#include "bank/bank.h"
#include "bank/pool.h"
#include "support/fixture_bank.h"

using namespace bank;

TEST(BankKinds, PositionsOfThisBuild) {
    const int grammar[] = {8, 9, 10, 18, 19, 20, 28, 29, 30, 38, 39, 40};
    const int reading[] = {2, 3, 4, 12, 13, 14, 15, 22, 23, 24, 25, 32, 33, 34};
    // Indexed by the kind's integer value, so the three kinds must take the values 0 to 2; the
    // three counts add up to 41.
    int counts[3] = {};
    for (int p = 1; p <= 41; ++p)
        counts[int(kindAt(p, 1))]++;
    EXPECT_EQ(counts[int(Kind::Reasoning)], 15);
    EXPECT_EQ(counts[int(Kind::Reading)], 14);
    EXPECT_EQ(counts[int(Kind::Grammar)], 12);
    // The grammar list is checked under 0 and the reading list under 2, so those positions keep
    // their kind under either second argument.
    for (int p : grammar)
        EXPECT_EQ(kindAt(p, 0), Kind::Grammar) << p;
    for (int p : reading)
        EXPECT_EQ(kindAt(p, 2), Kind::Reading) << p;
    // Position 11 is the exception: its kind differs between 1 and 2, so not every position keeps
    // one kind.
    EXPECT_EQ(kindAt(11, 1), Kind::Reasoning);
    EXPECT_EQ(kindAt(11, 2), Kind::Grammar);
}

TEST(BankLoad, JoinsPartsWithTheLineBreaksInForce) {
    Bank b = fixture::bankOf41();
    state::Module1 m;
    // Two different line breaks are set so that the expectations show which one joins each text:
    // crlf joins the stem's parts, newline joins explanations and passage paragraphs.
    m.newline = QStringLiteral("\r\n");
    m.crlf = QStringLiteral("\r");
    loadBank(m, b);
    EXPECT_EQ(m.qtext[42].text(), QStringLiteral("Argument 42.\rQuestion 42?"));
    EXPECT_EQ(m.qexplain[42].text(), QStringLiteral("Why 42.\r\nMore."));
    EXPECT_EQ(m.passage[12].text(),
              QStringLiteral("Passage 12 first paragraph.\r\nPassage 12 second paragraph."));
    EXPECT_EQ(m.qanswer[42].num(), fixture::keyOf(42));
    EXPECT_EQ(m.choicee[123].text(), QStringLiteral("123E"));
    // Cell 0 is left unset by loading.
    EXPECT_FALSE(m.qtext[0].isSet()); // a position never reached reads id 0: empty
    // Loading the same bank again into a copy must leave the texts as they were.
    state::Module1 again = m;
    loadBank(again, b);
    EXPECT_TRUE(again.qtext.sameAs(m.qtext));
}

namespace {
// Wraps one record, or several separated by commas, into a whole bank document with 41 questions a
// block and the given passages.
QByteArray bankJson(const QString& record, const QString& passages = QStringLiteral("{}")) {
    return QStringLiteral(R"({"questions_per_block": 41, "passages": %1, "questions": [%2]})")
        .arg(passages, record)
        .toUtf8();
}
// The id is 49, which is position (49 - 1) % 41 + 1 = 8, a grammar position, so only the stem,
// choice A and key can make these cases fail.
QString grammar42(const QString& stem, const QString& a, const QString& key = QStringLiteral("B")) {
    return QStringLiteral(R"({"id": 49, "kind": "grammar", "stem": ["%1"],
        "choices": ["%2", "x", "y", "z", "w"], "answer": "%3", "explanation": ["e"]})")
        .arg(stem, a, key);
}
} // namespace

TEST(BankStructure, RejectsBrokenRecords) {
    struct Case {
        const char* what;
        QByteArray json;
        const char* error;
    };
    const Case cases[] = {
        {"grammar without a portion", bankJson(grammar42("No marks.", "No")), "<portion>"},
        {"two portions", bankJson(grammar42("<a> and <b>", "a")), "<portion>"},
        {"choice A differs", bankJson(grammar42("Go <there now>.", "there")), "choice A"},
        {"key outside A-E", bankJson(grammar42("Go <there>.", "there", "F")), "key"},
        {"wrong kind for its position",
         bankJson(
             R"({"id": 50, "kind": "reasoning", "stem": ["s", "q"], "choices": ["a","b","c","d","e"],
             "answer": "A", "explanation": ["e"]})"),
         "position 9 needs grammar"},
        {"four choices",
         bankJson(
             R"({"id": 42, "kind": "reasoning", "stem": ["s", "q"], "choices": ["a","b","c","d"],
             "answer": "A", "explanation": ["e"]})"),
         "five choices"},
        {"reading without its passage",
         bankJson(R"({"id": 43, "kind": "reading", "stem": ["q"], "choices": ["a","b","c","d","e"],
             "answer": "A", "explanation": ["e"]})"),
         "passage 2 is missing"},
        {"id outside the bank",
         bankJson(
             R"({"id": 201, "kind": "reasoning", "stem": ["s"], "choices": ["a","b","c","d","e"],
             "answer": "A", "explanation": ["e"]})"),
         "outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Parsed p = parseBank(c.json);
        // Every case must parse, so that its fault is found by checkStructure and not by the
        // parser.
        ASSERT_TRUE(p.bank.has_value()) << p.error.toStdString();
        const QString errors = checkStructure(*p.bank).join(QLatin1Char('\n'));
        // Matched as a substring of all the messages joined, so other messages for the same record
        // do not fail the case.
        EXPECT_TRUE(errors.contains(QLatin1String(c.error))) << errors.toStdString();
    }
}

TEST(BankStructure, UnreadableDataIsAnError) {
    EXPECT_FALSE(parseBank("not json").bank.has_value());
    // A document without questions_per_block and passages is unreadable, as is a record of an
    // unknown kind.
    EXPECT_FALSE(parseBank(R"({"questions": []})").bank.has_value());
    EXPECT_FALSE(parseBank(bankJson(R"({"id": 42, "kind": "poetry", "stem": ["s"],
        "choices": [], "answer": "A", "explanation": []})"))
                     .bank.has_value());
    // One marked portion that equals choice A, with a key of B, passes both stages.
    const Parsed sound = parseBank(bankJson(grammar42("Go <there>.", "there")));
    ASSERT_TRUE(sound.bank.has_value());
    EXPECT_TRUE(checkStructure(*sound.bank).isEmpty());
}

TEST(BankStructure, TheFixtureIsSound) {
    EXPECT_TRUE(checkStructure(fixture::bankOf41()).isEmpty());
}

// The pool's rules: every way a pool file can be unfit for the current section is named.
TEST(PoolRules, NameEveryFault) {
    const auto question = [](int id, Kind kind, int passage, const char* family) {
        Record r;
        r.id = id;
        r.kind = kind;
        r.passage = passage;
        r.family = QString::fromLatin1(family);
        r.stem = {QStringLiteral("Stem")};
        r.choices = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                     QStringLiteral("d"), QStringLiteral("e")};
        r.answer = 2;
        r.explanation = {QStringLiteral("Why.")};
        r.a = 1.0;
        r.b = 0.0;
        return r;
    };
    // Three reading questions on passage 1 and one reasoning question with passage 0; the erase
    // case below leaves passage 1 with two questions.
    const auto soundPool = [&] {
        Bank p;
        p.passages.insert(1, {QStringLiteral("Passage.")});
        for (int i = 0; i < 3; ++i)
            p.records.push_back(question(1001 + i, Kind::Reading, 1, "detail"));
        p.records.push_back(question(1101, Kind::Reasoning, 0, "flaw"));
        return p;
    };
    EXPECT_TRUE(checkPool(soundPool()).isEmpty())
        << checkPool(soundPool()).join(u'\n').toStdString();

    struct Case {
        const char* fault;
        std::function<void(Bank&)> spoil;
    };
    const Case cases[] = {
        {"outside the pool's ids", [](Bank& p) { p.records[3].id = 42; }},
        {"appears twice", [](Bank& p) { p.records[1].id = 1001; }},
        {"only reading and reasoning", [](Bank& p) { p.records[3].kind = Kind::Grammar; }},
        {"is not one of its kind's",
         [](Bank& p) { p.records[3].family = QStringLiteral("detail"); }},
        {"passage 7 is missing", [](Bank& p) { p.records[0].passage = 7; }},
        {"names a passage", [](Bank& p) { p.records[3].passage = 1; }},
        {"a is missing", [](Bank& p) { p.records[3].a.reset(); }},
        {"b is missing", [](Bank& p) { p.records[3].b = 9.0; }},
        {"c is outside", [](Bank& p) { p.records[3].c = 0.7; }},
        {"fewer than three questions", [](Bank& p) { p.records.erase(p.records.begin()); }},
        {"key is not A-E", [](Bank& p) { p.records[3].answer = 0; }},
    };
    for (const Case& c : cases) {
        // A fresh pool for each case, so exactly one fault is present when the report is searched.
        Bank p = soundPool();
        c.spoil(p);
        EXPECT_TRUE(checkPool(p).join(u'\n').contains(QLatin1String(c.fault)))
            << c.fault << ": " << checkPool(p).join(u'\n').toStdString();
    }
}
