/*
 * Tests the saved-test file: saved::formatSavedTest writes a record as 42 CR LF lines, one line of
 * ability, question count and end position followed by 41 five-field position lines, and
 * parseSavedTest and reviewPriorTest read such files back. Number fields must match the C locale's
 * texts in both directions, whatever the default locale is. saveTest must create missing folders,
 * replace the file without leaving a second file beside it, and keep the old file when a write
 * fails. Damaged files are rejected with a message naming the problem, and the record's dump must
 * stay exactly as it was.
 */
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>

#include "bank/bank.h"
#include "record_dump.h"
#include "saved/saved_file_format.h"
#include "state/catalogue.h"

namespace {

// The record as the introduction screen leaves it before a review.
state::Module1 introduced() {
    state::Module1 m;
    state::writeBuildConfiguration(m);
    state::writeWeights(m);
    m.screenwidth = 19200;
    state::applySkillLevel(m, state::SkillLevel::Medium);
    return m;
}

// 42 lines from line 1 and the position lines given; the rest are four commas.
QByteArray file(const QByteArray& first, const QMap<int, QByteArray>& positions = {}) {
    QByteArray out = first + "\r\n";
    for (int p = 1; p <= 41; ++p)
        out += positions.value(p, ",,,,") + "\r\n";
    return out;
}

// Returns a marker text rather than an empty array when the file cannot be opened, so a missing
// file never compares equal to an expected empty file.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// mkpath runs first so a test can plant a file in a folder that does not exist yet; a failing
// ASSERT_TRUE inside this void helper returns only from the helper, not from the calling test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Unset fields are written as empty text: position 3 holds only its pace figure, position 20 holds
// an id and a choice but no time, and positions never touched stay four commas; 1.2000000000000002
// is the double that 12 * 0.1 gives, written with every digit needed to read back the same value.
TEST(SavedFormat, LinesFieldsAndNeverSetValues) {
    state::Module1 m;
    m.ability = 30.6;
    m.numquestions = 41;
    m.questnum = 21;
    m.qdisplayed.set(1, 42);
    m.useranswer.set(1, 2);
    m.qminutes.set(1, 1);
    m.qsecpart.set(1, 5);
    m.pacefactor.set(1, 12 * 0.1);
    m.qdisplayed.set(2, 43);
    m.useranswer.set(2, 1);
    m.qminutes.set(2, 0);
    m.qsecpart.set(2, 0);
    m.pacefactor.set(2, 0);
    m.qdisplayed.set(20, 61); // open when time expired, choice 3 selected
    m.useranswer.set(20, 3);
    m.pacefactor.set(3, 0.8);
    const QByteArray expected = file(
        "30.6,41,21",
        {{1, "42,2,1,5,1.2000000000000002"}, {2, "43,1,0,0,0"}, {3, ",,,,0.8"}, {20, "61,3,,,"}});
    EXPECT_EQ(saved::formatSavedTest(m), expected);
    EXPECT_EQ(expected.count("\r\n"), 42);
}

TEST(SavedFormat, NumbersReadBackExactlyWhateverTheLocale) {
    // The German locale uses a comma as its decimal separator, so a writer that followed the
    // default locale would fail here; the default is set back to C at the end so later tests are
    // unaffected.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        double value;
        const char* text;
    } cases[] = {{30.6, "30.6"},
                 {32.79999999999999, "32.79999999999999"},
                 {30, "30"},
                 {-2.5, "-2.5"},
                 {0.8, "0.8"},
                 {1e-7, "0.0000001"},
                 {1234567.25, "1234567.25"}};
    for (const Case& c : cases) {
        state::Real r;
        r = c.value;
        const QString written = saved::fieldText(r);
        EXPECT_EQ(written, QString::fromLatin1(c.text));
        // Each text must read back in the C locale to the same double; 1e-7, for example, is
        // written in fixed notation as "0.0000001", with no exponent.
        EXPECT_EQ(QLocale::c().toDouble(written), c.value) << c.text;
    }
    state::Int whole;
    whole = 1234567;
    EXPECT_EQ(saved::fieldText(whole), QStringLiteral("1234567"));
    // A default-constructed Real is unset and writes as empty text, which is how unset fields
    // become empty between commas.
    EXPECT_EQ(saved::fieldText(state::Real()), QString());
    QLocale::setDefault(QLocale::c());
}

// The file's numbers have always been Qt's texts for them: the writer and the reader must keep
// every one of them, whatever way they are made now.
TEST(SavedFormat, FractionsAreWrittenAsQtWritesThem) {
    // Edge values: both signed zeros, the smallest subnormals, the largest finite double, and
    // powers of ten around the point where a shortest text could switch between fixed and exponent
    // forms.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.1,
                                  0.7000000000000001,
                                  1e-7,
                                  1e14,
                                  1e15,
                                  1e16,
                                  1e21,
                                  1e23,
                                  5e-324,
                                  -5e-324,
                                  2.5e-308,
                                  1.7976931348623157e308,
                                  999999999999999.9,
                                  -32.75};
    // The fixed seed gives the same values on every run; each draw adds its raw bits read as a
    // double, kept only if finite, and a one-decimal value from -4000 up to just under 4192, since
    // bits >> 11 scaled by 2^-40 stays below 8192.
    std::mt19937_64 random(20241101);
    for (int i = 0; i < 40000; ++i) {
        const std::uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) values.push_back(v);
        values.push_back(std::round(std::ldexp(double(bits >> 11), -40) * 10) / 10 - 4000);
    }
    for (const double v : values) {
        state::Real r;
        r = v;
        // Fixed notation with the fewest digits that read back to the same double is the
        // reference; on failure hexfloat prints the exact bits of the value.
        ASSERT_EQ(saved::fieldText(r),
                  QLocale::c().toString(v, 'f', QLocale::FloatingPointShortest))
            << std::hexfloat << v;
    }
}

TEST(SavedFormat, FractionsAreReadAsQtReadsThem) {
    std::mt19937 random(20241101);
    const char alphabet[] = "0123456789.";
    for (int i = 0; i < 10000; ++i) {
        // One text in four starts with a minus sign; it has 1 to 40 characters, where only the
        // first may be a point and the rest are digits, and half the texts get one more point
        // inserted before a random character, so a text can hold zero, one or two points.
        QByteArray text = random() % 4 ? "" : "-";
        const int digits = 1 + random() % 40;
        for (int d = 0; d < digits; ++d)
            text += alphabet[random() % (d == 0 ? 11 : 10)];
        if (random() % 2) text.insert(random() % text.size(), '.');
        state::Module1 m = introduced();
        // The random text becomes the ability field of an otherwise valid file, so only that field
        // decides whether the read succeeds.
        const bool read = saved::parseSavedTest(file(text + ",41,3"), m).ok;
        bool ok = false;
        const double qt = QLocale::c().toDouble(QString::fromLatin1(text), &ok);
        // The reader must accept exactly the texts that the C locale reads as finite numbers,
        // except texts that end in a point or hold two points, which it must reject whatever Qt
        // makes of them.
        const bool qtReads = ok && std::isfinite(qt) && !text.endsWith('.') && text.count('.') < 2;
        ASSERT_EQ(read, qtReads) << text.constData();
        if (read) {
            // On success the value read must equal Qt's value exactly, not just approximately.
            ASSERT_EQ(m.ability.num(), qt) << text.constData();
        }
    }
}

TEST(SavedFile, HandWrittenFileReadsBack) {
    // Fractions with and without their leading 0, lines of four commas, an open position.
    state::Module1 m = introduced();
    // ".5" and ".8" have no leading 0, and position 3 holds an id with its other four fields
    // empty.
    const QByteArray golden =
        file(".5,41,3", {{1, "42,2,1,5,1.3"}, {2, "43,5,0,59,.8"}, {3, "44,,,,"}});
    const saved::ReadResult r = saved::parseSavedTest(golden, m);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(m.ability.num(), 0.5);
    EXPECT_EQ(m.numquestions.num(), 41);
    EXPECT_EQ(m.questnum.num(), 3);
    EXPECT_EQ(m.qdisplayed[1].num(), 42);
    EXPECT_EQ(m.useranswer[1].num(), 2);
    EXPECT_EQ(m.qminutes[1].num(), 1);
    EXPECT_EQ(m.qsecpart[1].num(), 5);
    EXPECT_EQ(m.pacefactor[1].num(), 1.3);
    EXPECT_EQ(m.pacefactor[2].num(), 0.8);
    EXPECT_EQ(m.qsecpart[2].num(), 59);
    EXPECT_EQ(m.qdisplayed[3].num(), 44);
    EXPECT_FALSE(m.useranswer[3].isSet());
    EXPECT_FALSE(m.qminutes[3].isSet());
    EXPECT_FALSE(m.qsecpart[3].isSet());
    EXPECT_FALSE(m.pacefactor[3].isSet());
    // An id alone on a line sets only that field; a line of four commas sets nothing at all.
    EXPECT_FALSE(m.qdisplayed[4].isSet()) << "four commas leave a position never set";
    EXPECT_FALSE(m.useranswer[41].isSet());
    // Writing the record back gives each fraction its leading 0 ("0.5", "0.8") and leaves every
    // other field as it was read.
    EXPECT_EQ(saved::formatSavedTest(m),
              file("0.5,41,3", {{1, "42,2,1,5,1.3"}, {2, "43,5,0,59,0.8"}, {3, "44,,,,"}}));
}

TEST(SavedFile, LineFeedsAloneAndNoFinalLineEndAreRead) {
    state::Module1 m = introduced();
    // Every CR LF becomes LF alone, and chop removes the final LF, so the file has no line end
    // after its last line.
    QByteArray bytes = file("30,41,42").replace("\r\n", "\n");
    bytes.chop(1);
    EXPECT_TRUE(saved::parseSavedTest(bytes, m).ok);
    // Empty lines at the end are dropped before counting, while an empty line inside the file is
    // damage, as the "Blank line" case below shows.
    EXPECT_TRUE(saved::parseSavedTest(file("30,41,42") + "\r\n\n\r\n", m).ok)
        << "empty lines at the end are not lines of the file";
}

TEST(SavedFile, EveryFormOfANumberTheReaderAccepts) {
    state::Module1 m = introduced();
    // Forms accepted: leading zeros ("0042", "042", "007", "00"), "-0" in a whole-number field, a
    // negative fraction without its leading 0, and a whole number in the fraction field.
    const QByteArray bytes = file("-.25,41,0042", {{1, "042,-0,007,00,-0.5"}, {2, "43,1,0,0,12"}});
    const saved::ReadResult r = saved::parseSavedTest(bytes, m);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(m.ability.num(), -0.25);
    EXPECT_EQ(m.questnum.num(), 42);
    EXPECT_EQ(m.qdisplayed[1].num(), 42);
    // "-0" reads as a set 0, not as an unset field.
    EXPECT_TRUE(m.useranswer[1].isSet());
    EXPECT_EQ(m.useranswer[1].num(), 0);
    EXPECT_EQ(m.qminutes[1].num(), 7);
    EXPECT_EQ(m.pacefactor[1].num(), -0.5);
    EXPECT_EQ(m.pacefactor[2].num(), 12.0);
}

TEST(SavedFile, SaveCreatesTheMissingFolderAndReplacesTheFile) {
    QTemporaryDir tmp;
    // Both folders a and b are missing, so saveTest has to create them.
    const QString path = tmp.filePath(QStringLiteral("a/b/savetestkelvra.dat"));
    state::Module1 m = introduced();
    m.ability = 31.8;
    ASSERT_TRUE(saved::saveTest(m, path).ok);
    EXPECT_TRUE(readAll(path).startsWith("31.8,41,1\r\n"));
    m.ability = 28.2;
    ASSERT_TRUE(saved::saveTest(m, path).ok);
    // The second save replaces the whole file, compared byte for byte with the formatted record.
    EXPECT_EQ(readAll(path), saved::formatSavedTest(m));
    EXPECT_EQ(QDir(tmp.filePath(QStringLiteral("a/b"))).entryList(QDir::Files).size(), 1)
        << "no temporary file is left beside the saved test";
}

TEST(SavedFile, FailedSaveNamesTheProblemAndKeepsTheOldFile) {
    QTemporaryDir tmp;
    state::Module1 m = introduced();
    // The folder cannot be made: a file stands in its place.
    writeFile(tmp.filePath(QStringLiteral("blocked")), "x");
    const saved::SaveResult blocked =
        saved::saveTest(m, tmp.filePath(QStringLiteral("blocked/savetestkelvra.dat")));
    EXPECT_FALSE(blocked.ok);
    EXPECT_TRUE(blocked.error.startsWith(QStringLiteral("The test was not saved")));
    EXPECT_TRUE(blocked.error.contains(QStringLiteral("could not be created")));

    // The disk fills up while the new file is written.
    const QString path = tmp.filePath(QStringLiteral("savetestkelvra.dat"));
    ASSERT_TRUE(saved::saveTest(m, path).ok);
    const QByteArray before = readAll(path);
    m.ability = 44.4;
    // A full disk is simulated: the file-size limit drops to 64 bytes, below the size of any
    // 42-line file, and SIGXFSZ is ignored so the process is not killed and the write returns an
    // error instead; both are restored right after the save, before any check, so later writes are
    // not limited.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 64;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const saved::SaveResult full = saved::saveTest(m, path);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(full.ok);
    EXPECT_TRUE(full.error.contains(QStringLiteral("not saved")));
    EXPECT_EQ(readAll(path), before) << "the test saved before survives";
}

TEST(SavedFile, ReviewSetsLineBreaksAndLoadsTheBank) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("savetestkelvra.dat"));
    writeFile(path, file("37.4,41,42", {{1, "42,2,1,5,1.3"}}));
    state::Module1 m = introduced();
    // Beyond reading the file, the review sets newline and crlf to CR LF and loads the bank's
    // texts, here shown by the answer of id 42 and by passage 12 joining its paragraphs with CR
    // LF.
    const saved::ReadResult r = saved::reviewPriorTest(m, path, bank::builtInBank());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(m.newline.text(), state::kCrLf);
    EXPECT_EQ(m.crlf.text(), state::kCrLf);
    EXPECT_EQ(m.ability.num(), 37.4);
    EXPECT_TRUE(m.qanswer[42].isSet());
    EXPECT_TRUE(m.passage[12].text().contains(state::kCrLf)) << "paragraphs joined by CR LF";
}

// Damaged or impossible files: a message that names the problem, and a record left as it was.
struct Damage {
    // name becomes the test's name, bytes is the file written, and message is text the error has
    // to contain.
    const char* name;
    QByteArray bytes;
    const char* message;
};

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsRejectedWithoutTouchingTheRecord) {
    const Damage& d = GetParam();
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("savetestkelvra.dat"));
    writeFile(path, d.bytes);
    state::Module1 m = introduced();
    // Setting a value that differs from kCrLf means a failed review that still set the line breaks
    // would show in the dump comparison.
    m.newline = QStringLiteral("\r\n\r\n"); // as the introduction screen leaves it
    // The dump taken before the read is compared after it, so any field a failed read changed
    // would show.
    const QStringList before = fixture::recordDump(m);
    const saved::ReadResult r = saved::reviewPriorTest(m, path, bank::builtInBank());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QString::fromLatin1(d.message))) << r.error.toStdString();
    EXPECT_EQ(fixture::recordDump(m), before);
}

// A valid file: positions 1 and 2 are answered with ids 42 and 43 and every other position is four
// commas.
const QByteArray kGood = file("30,41,3", {{1, "42,2,1,5,1.3"}, {2, "43,1,0,40,0.8"}});
QByteArray withLine(int line, const QByteArray& text) {
    QList<QByteArray> lines = kGood.split('\n');
    lines[line - 1] = text + "\r";
    return lines.join('\n');
}

// Cases cover line and field counts, texts that are not numbers (including forms Qt reads, such as
// nan, inf and exponents), range limits for ids, choices and seconds, the question count and end
// position, and a file of 70000 bytes; control characters and the CR appear in the message as '?',
// and a long field is quoted by its first 20 characters.
INSTANTIATE_TEST_SUITE_P(
    Review, DamagedFile,
    ::testing::Values(
        Damage{"Empty", "", "ends after line 0 of 42"},
        Damage{"Short", kGood.left(kGood.lastIndexOf(",,,,")), "ends after line 41 of 42"},
        Damage{"Long", kGood + "1,2,3\r\n", "more than 42 lines"},
        Damage{"Blank line", withLine(10, ""), "line 10 has 1 fields instead of 5"},
        Damage{"Too many fields", withLine(1, "30,41,3,4"), "line 1 has 4 fields instead of 3"},
        Damage{"Word", withLine(2, "42,x,1,5,1.3"), "field 2 (the answer) is \"x\""},
        Damage{"Nan", withLine(1, "nan,41,3"), "not a number"},
        Damage{"Inf", withLine(2, "42,2,1,5,inf"), "not a number"},
        Damage{"Exponent", withLine(1, "3e1,41,3"), "not a number"},
        Damage{"Blank field", withLine(2, "42, 2,1,5,1.3"), "not a whole number"},
        Damage{"Control characters", withLine(2, "42,\x01\x1b[2J\x85,1,5,1.3"),
               "field 2 (the answer) is \"??[2J?\""},
        Damage{"Plus sign", withLine(2, "+42,2,1,5,1.3"), "not a whole number"},
        Damage{"Fraction in a whole field", withLine(2, "42,2.0,1,5,1.3"), "not a whole number"},
        Damage{"Two points", withLine(2, "42,2,1,5,1.3.1"), "not a number"},
        Damage{"Lone point", withLine(1, ".,41,3"), "not a number"},
        Damage{"Point at the end", withLine(1, "5.,41,3"), "not a number"},
        Damage{"Lone minus", withLine(1, "-,41,3"), "not a number"},
        Damage{"Two minus signs", withLine(2, "42,2,--1,5,1.3"), "not a whole number"},
        Damage{"Minus after the digits", withLine(2, "42,2,1,5,1.3-"), "not a number"},
        Damage{"Carriage return inside a line", withLine(2, "42,2\r,1,5,1.3"),
               "field 2 (the answer) is \"2?\""},
        Damage{"Underflow", withLine(1, "0." + QByteArray(400, '0') + "1,41,3"), "not a number"},
        Damage{"Long field named by its start", withLine(1, QByteArray(60000, '9') + "x,41,3"),
               "field 1 (the ability score) is \"99999999999999999999\", which"},
        Damage{"Comma decimal", withLine(1, "30;6,41,3"), "not a number"},
        Damage{"Overflow", withLine(2, "99999999999,2,1,5,1.3"), "not a whole number"},
        Damage{"Huge fraction", withLine(1, QByteArray(400, '9') + ",41,3"), "not a number"},
        Damage{"Id above 200", withLine(2, "201,2,1,5,1.3"), "outside the ids 0 to 200"},
        Damage{"Negative id", withLine(2, "-41,2,1,5,1.3"), "outside the ids 0 to 200"},
        Damage{"Id not in the bank", withLine(3, "2,1,0,40,0.8"),
               "the question bank does not hold"},
        Damage{"Id of another position", withLine(2, "43,2,1,5,1.3"), "cannot stand there"},
        Damage{"Choice 6", withLine(2, "42,6,1,5,1.3"), "not a choice from 0 to 5"},
        Damage{"Choice -1", withLine(2, "42,-1,1,5,1.3"), "not a choice from 0 to 5"},
        Damage{"Seconds 60", withLine(2, "42,2,1,60,1.3"), "60 seconds"},
        Damage{"Negative seconds", withLine(2, "42,2,1,-1,1.3"), "-1 seconds"},
        Damage{"Another section's length", withLine(1, "30,28,3"), "but this section has 41"},
        Damage{"No length", withLine(1, "30,,3"), "gives no questions"},
        Damage{"End position 0", withLine(1, "30,41,0"), "not between 1 and 42"},
        Damage{"End position 43", withLine(1, "30,41,43"), "not between 1 and 42"},
        Damage{"Too large", QByteArray(70000, ','), "is not a saved test"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and '_', so every other character becomes '_',
        // as in "Id above 200" becoming "Id_above_200".
        std::string n = info.param.name;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

// A missing file and a folder at the file's path give different messages, and neither changes the
// record.
TEST(SavedFile, MissingOrUnreadableFileLeavesTheRecord) {
    QTemporaryDir tmp;
    state::Module1 m = introduced();
    const QStringList before = fixture::recordDump(m);
    const saved::ReadResult missing = saved::reviewPriorTest(
        m, tmp.filePath(QStringLiteral("none/savetestkelvra.dat")), bank::builtInBank());
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.startsWith(QStringLiteral("No saved test was found")));
    // A folder where the file should be cannot be read as one.
    QDir(tmp.path()).mkdir(QStringLiteral("savetestkelvra.dat"));
    const saved::ReadResult folder = saved::reviewPriorTest(
        m, tmp.filePath(QStringLiteral("savetestkelvra.dat")), bank::builtInBank());
    EXPECT_FALSE(folder.ok);
    EXPECT_TRUE(folder.error.contains(QStringLiteral("is not a saved test")));
    EXPECT_EQ(fixture::recordDump(m), before);
}

} // namespace
