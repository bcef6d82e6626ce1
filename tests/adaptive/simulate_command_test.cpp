// verbalcat-simulate run as a program: what it prints parses and agrees with the engine and with
// the independent computation; bad arguments are refused with a non-zero exit.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "adaptive/shipped_pool.h"
#include "adaptive/simulation.h"
#include "independent_irt.h"

namespace {

// Holds the result of one run of the program; exitCode stays -1 when the run timed out or did not
// end normally, so a refusal can be told apart from a crash or a hang.
struct Finished {
    int exitCode = -1;
    QByteArray out, err;
};

// Runs the program at the path VERBALCAT_SIMULATE with the given arguments and gathers its whole
// stdout and stderr. A crash also gives exitCode -1.
Finished simulate(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral(VERBALCAT_SIMULATE), arguments);
    // If the run is still going after 60 seconds, or waitForFinished fails, the default Finished
    // comes back: exit code -1 and both streams empty.
    if (!p.waitForFinished(60000)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// A parse error or a non-object value records a non-fatal failure but still returns d.object().
// That object is empty unless the document is an object, so later key checks fail instead of the
// test stopping here.
QJsonObject objectOf(const QByteArray& line) {
    QJsonParseError error;
    const QJsonDocument d = QJsonDocument::fromJson(line, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    EXPECT_TRUE(d.isObject()) << line.toStdString();
    return d.object();
}

// Expects one JSON line per question, in the pool's own order. The parameters are compared
// exactly, so the printed numbers must read back to the same doubles.
TEST(SimulateCommand, ItemsListsEveryQuestionOfThePoolWithItsParameters) {
    const Finished run = simulate({"--items"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const adaptive::Pool& pool = adaptive::shippedPool();
    // trimmed drops the final newline, so split gives no empty last line that would throw the
    // count off.
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), pool.size());
    for (int i = 0; i < pool.size(); ++i) {
        const QJsonObject o = objectOf(lines[i]);
        const adaptive::Item& item = pool.items()[i];
        EXPECT_EQ(o["id"].toInt(), item.id);
        EXPECT_EQ(o["kind"].toString(),
                  item.kind == adaptive::ItemKind::Reading ? "reading" : "reasoning");
        EXPECT_EQ(o["a"].toDouble(), item.a);
        EXPECT_EQ(o["b"].toDouble(), item.b);
        EXPECT_EQ(o["c"].toDouble(), item.c);
    }
}

TEST(SimulateCommand, EstimatePrintsTheEapOfAPatternAsTheIndependentComputationGivesIt) {
    const adaptive::Pool& pool = adaptive::shippedPool();
    // The first few questions of the pool, answered in a few patterns.
    const std::vector<std::vector<bool>> patterns = {{true},
                                                     {false},
                                                     {true, true, true, true, true, true},
                                                     {false, false, false, false, false},
                                                     {true, false, true, false, true, true, false}};
    for (const auto& answers : patterns) {
        QStringList parts;
        std::vector<std::pair<independent::Params, bool>> pattern;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            // Steps through the pool seven questions at a time, wrapping with the modulo; a
            // seven-answer pattern uses indices 0, 7, 14 and so on to 42 when the pool is larger
            // than that.
            const adaptive::Item& item = pool.items()[i * 7 % pool.size()];
            // Each answer is passed as id:1 or id:0, and the answers are joined with commas into
            // the single --estimate argument.
            parts << QStringLiteral("%1:%2").arg(item.id).arg(answers[i] ? 1 : 0);
            pattern.push_back({{item.a, item.b, item.c}, answers[i]});
        }
        SCOPED_TRACE(parts.join(',').toStdString());
        const Finished run = simulate({"--estimate", parts.join(',')});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject o = objectOf(run.out.trimmed());
        const independent::Moments expected = independent::posteriorMoments(pattern);
        EXPECT_NEAR(o["theta"].toDouble(), expected.mean, 1e-4);
        EXPECT_NEAR(o["se"].toDouble(), expected.sd, 1e-4);
    }
}

// The program's figures must equal an in-process simulate run with the same section count and seed
// and default settings otherwise. EXPECT_DOUBLE_EQ allows only a few units in the last place, so
// the JSON must print full precision.
TEST(SimulateCommand, JsonReportHoldsTheKeysAndTheEnginesFigures) {
    const Finished run = simulate({"--sections", "400", "--seed", "12", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject o = objectOf(run.out.trimmed());
    for (const char* key :
         {"sections", "bias", "rmse", "mean_se", "coverage", "max_exposure", "unused_share"})
        EXPECT_TRUE(o.contains(key)) << key;

    adaptive::SimulationSettings settings;
    settings.sections = 400;
    settings.seed = 12;
    const adaptive::SimulationReport r =
        adaptive::simulate(adaptive::shippedPool(), adaptive::currentSectionPlan(), settings);
    EXPECT_EQ(o["sections"].toInt(), 400);
    EXPECT_DOUBLE_EQ(o["bias"].toDouble(), r.overall.bias);
    EXPECT_DOUBLE_EQ(o["rmse"].toDouble(), r.overall.rmse);
    EXPECT_DOUBLE_EQ(o["mean_se"].toDouble(), r.overall.meanSe);
    EXPECT_DOUBLE_EQ(o["coverage"].toDouble(), r.overall.coverage);
    EXPECT_DOUBLE_EQ(o["max_exposure"].toDouble(), r.maxExposure);
    EXPECT_DOUBLE_EQ(o["max_exposure_reasoning"].toDouble(), r.maxExposureReasoning);
    EXPECT_DOUBLE_EQ(o["max_exposure_reading"].toDouble(), r.maxExposureReading);
    EXPECT_DOUBLE_EQ(o["unused_share"].toDouble(), r.unusedShare);
    EXPECT_EQ(o["deciles"].toArray().size(), 10);
}

// With --theta every candidate has the same true ability, so each decile's lower and upper bounds
// both print as +1.50 and the row string appears exactly ten times.
TEST(SimulateCommand, TableNamesEveryFigureAndEveryDecile) {
    const Finished run = simulate({"--sections", "100", "--seed", "3", "--theta", "1.5"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (const char* figure : {"bias", "RMSE", "mean SE", "coverage", "max exposure", "reasoning",
                               "reading", "unused", "processor"})
        EXPECT_TRUE(run.out.contains(figure)) << figure;
    EXPECT_TRUE(run.out.contains("true ability 1.5"));
    EXPECT_EQ(run.out.count("+1.50 ..  +1.50"), 10)
        << "one row per decile, all at the same ability";
}

TEST(SimulateCommand, RefusesBadArguments) {
    // Covers a missing seed or count, a zero or non-numeric count, a negative seed, theta 7 or a
    // word, k 0, a misspelt or unknown option, an option without its value, and a stray word. It
    // also covers --estimate with an unknown id, an answer other than 0 or 1, no answer, and an
    // extra field.
    const std::vector<QStringList> bad = {
        {},
        {"--sections", "10"},
        {"--seed", "1"},
        {"--sections", "0", "--seed", "1"},
        {"--sections", "ten", "--seed", "1"},
        {"--sections", "10", "--seed", "-1"},
        {"--sections", "10", "--seed", "1", "--theta", "7"},
        {"--sections", "10", "--seed", "1", "--theta", "high"},
        {"--sections", "10", "--seed", "1", "--k", "0"},
        {"--sections", "10", "--seed", "1", "--sectons", "20"},
        {"--sections", "10", "--seed", "1", "--verbose"},
        {"--sections", "10", "--seed"},
        {"stray", "--sections", "10", "--seed", "1"},
        {"--estimate", "999999:1"},
        {"--estimate", "5:2"},
        {"--estimate", "5"},
        {"--estimate", "5:1:1"},
    };
    for (const QStringList& arguments : bad) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Finished run = simulate(arguments);
        // A refusal must end normally with a non-zero code, print usage on stderr and leave stdout
        // empty.
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.exitCode, -1) << "crashed or hung";
        EXPECT_TRUE(run.err.contains("usage:"));
        EXPECT_TRUE(run.out.isEmpty());
    }
}

} // namespace
