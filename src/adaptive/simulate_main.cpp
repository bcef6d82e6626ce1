// verbalcat-simulate: the current section's engine measured on simulated candidates, and the
// engine's estimate for any response pattern, so that anyone can check it against their own
// computation.
//
//   verbalcat-simulate --sections N --seed S [--theta X] [--k K] [--passage-k K] [--json]
//   verbalcat-simulate --estimate ID:0|1,ID:0|1,...
//   verbalcat-simulate --items
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "shipped_pool.h"
#include "simulation.h"

namespace {

using namespace adaptive;

// Prints the reason and the three command forms to stderr; main returns this 2 as the exit status
// for every refused input.
int usage(const char* why) {
    std::fprintf(
        stderr,
        "verbalcat-simulate: %s\n"
        "usage: verbalcat-simulate --sections N --seed S [--theta X] [--k K] [--passage-k K]\n"
        "                          [--json]\n"
        "       verbalcat-simulate --estimate ID:0|1,ID:0|1,...\n"
        "       verbalcat-simulate --items\n",
        why);
    return 2;
}

// Each JSON object goes out compact on a line of its own, so the output can be read one object per
// line.
void printLine(const QJsonObject& o) {
    std::printf("%s\n", QJsonDocument(o).toJson(QJsonDocument::Compact).constData());
}

// The accuracy fields shared by the overall summary and each decile row, under the same key names.
QJsonObject accuracyJson(const Accuracy& a) {
    return {{"sections", a.sections},
            {"bias", a.bias},
            {"rmse", a.rmse},
            {"mean_se", a.meanSe},
            {"coverage", a.coverage}};
}

// One JSON line holding the overall accuracy, the settings that produced it, the exposure figures,
// and a deciles array whose rows add their true-ability range.
void printJson(const SimulationReport& r, const SimulationSettings& s) {
    QJsonObject o = accuracyJson(r.overall);
    // The seed goes out as a decimal string, so that values up to 2^62 keep every digit in JSON
    // readers that hold numbers as doubles.
    o.insert("seed", QString::number(s.seed));
    // A null theta means the true abilities were drawn from the standard normal rather than fixed.
    o.insert("theta", s.theta ? QJsonValue(*s.theta) : QJsonValue(QJsonValue::Null));
    o.insert("randomesque", s.rules.randomesque);
    o.insert("passage_randomesque", s.rules.passageRandomesque);
    o.insert("max_exposure", r.maxExposure);
    o.insert("max_exposure_id", r.maxExposureId);
    o.insert("max_exposure_reasoning", r.maxExposureReasoning);
    o.insert("max_exposure_reading", r.maxExposureReading);
    o.insert("unused_share", r.unusedShare);
    o.insert("seconds", r.seconds);
    QJsonArray deciles;
    for (const DecileRow& d : r.deciles) {
        QJsonObject row = accuracyJson(d.accuracy);
        row.insert("theta_low", d.thetaLow);
        row.insert("theta_high", d.thetaHigh);
        deciles.append(row);
    }
    o.insert("deciles", deciles);
    printLine(o);
}

// The same report as aligned text; poolSize is passed in only for the heading.
void printTable(const SimulationReport& r, const SimulationSettings& s, int poolSize) {
    const Accuracy& a = r.overall;
    std::printf(
        "%d simulated sections, seed %llu, %s, randomesque k = %d (passages %d), pool of %d "
        "questions\n\n",
        a.sections, static_cast<unsigned long long>(s.seed),
        s.theta ? QStringLiteral("true ability %1").arg(*s.theta).toUtf8().constData()
                : "true abilities drawn from N(0, 1)",
        s.rules.randomesque, s.rules.passageRandomesque, poolSize);
    std::printf("bias          %+.3f\nRMSE          %.3f\nmean SE       %.3f\n"
                "coverage      %.3f  (true ability within estimate +/- 1 SE)\n"
                "max exposure  %.3f  (question %d, positions 2-23)\n"
                "  reasoning   %.3f\n"
                "  reading     %.3f\n"
                "unused        %.3f  of the pool\n"
                "time          %.2f s of processor\n\n",
                a.bias, a.rmse, a.meanSe, a.coverage, r.maxExposure, r.maxExposureId,
                r.maxExposureReasoning, r.maxExposureReading, r.unusedShare, r.seconds);
    // With no decile rows, no decile table is printed, only the summary.
    if (r.deciles.empty()) return;
    std::printf("true ability           n    bias   RMSE  mean SE  coverage\n");
    for (const DecileRow& d : r.deciles)
        std::printf("%+6.2f .. %+6.2f  %6d  %+6.3f  %5.3f  %7.3f  %8.3f\n", d.thetaLow, d.thetaHigh,
                    d.accuracy.sections, d.accuracy.bias, d.accuracy.rmse, d.accuracy.meanSe,
                    d.accuracy.coverage);
}

// Reads comma-separated id:answer pairs, skipping empty parts, and prints the pattern's estimate
// as one JSON line; an id listed twice counts as two answers, and an empty pattern gives the
// prior's estimate, theta 0 and se near 1.
int printEstimate(const Pool& pool, const QString& pattern) {
    std::vector<std::pair<Item, bool>> answers;
    for (const QString& part : pattern.split(u',', Qt::SkipEmptyParts)) {
        const QStringList idAndAnswer = part.split(u':');
        bool ok = false;
        const int id = idAndAnswer.value(0).toInt(&ok);
        const QString right = idAndAnswer.value(1);
        const Item* item = ok ? pool.find(id) : nullptr;
        // Any one bad part refuses the whole pattern: "12:1:0" splits into three fields, "x:1"
        // fails the number check and leaves item null, and "12:yes" fails the answer check.
        if (idAndAnswer.size() != 2 || !item || (right != u"0" && right != u"1"))
            return usage(
                ("not a question of the pool answered 0 or 1: " + part.toStdString()).c_str());
        answers.push_back({*item, right == u"1"});
    }
    const Estimate e = estimateFor(answers);
    printLine({{"theta", e.theta}, {"se", e.se}, {"answers", int(answers.size())}});
    return 0;
}

// Lists each pool item's parameters as one JSON line, in the pool's order.
void printItems(const Pool& pool) {
    for (const Item& i : pool.items())
        printLine({{"id", i.id},
                   {"kind", i.kind == ItemKind::Reading ? "reading" : "reasoning"},
                   {"passage", i.passage},
                   {"a", i.a},
                   {"b", i.b},
                   {"c", i.c}});
}

// "--name value" pairs and bare flags. An option the command does not know is refused, so that
// a misspelt one never runs the default in its place.
std::optional<std::map<std::string, std::string>> options(int argc, char** argv) {
    // Flags take no value and are stored with an empty one, so callers test them by count.
    static const std::set<std::string> flags = {"--json", "--items"};
    static const std::set<std::string> valued = {"--sections", "--seed",      "--theta",
                                                 "--k",        "--passage-k", "--estimate"};
    std::map<std::string, std::string> o;
    // A repeated option keeps its last value, and a valued name as the final argument has nothing
    // to take, so the whole line is refused.
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (flags.count(name)) {
            o[name] = "";
        } else if (valued.count(name) && i + 1 < argc) {
            o[name] = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    return o;
}

// Parses s as a whole number within low to high inclusive; text that is not a number, the empty
// string included, gives nullopt.
std::optional<long long> whole(const std::string& s, long long low, long long high) {
    bool ok = false;
    const long long v = QString::fromStdString(s).toLongLong(&ok);
    return ok && v >= low && v <= high ? std::optional(v) : std::nullopt;
}

} // namespace

// --items is checked before --estimate, and either one skips the simulation entirely, so settings
// given with them are accepted but not used.
int main(int argc, char** argv) {
    const auto o = options(argc, argv);
    if (!o) return usage("unreadable arguments");
    const Pool& pool = shippedPool();
    if (o->count("--items")) {
        printItems(pool);
        return 0;
    }
    if (o->count("--estimate"))
        return printEstimate(pool, QString::fromStdString(o->at("--estimate")));

    SimulationSettings s;
    // An absent option becomes an empty string, which whole rejects, so --sections and --seed are
    // both required.
    const auto sections = whole(o->count("--sections") ? o->at("--sections") : "", 1, 10000000);
    const auto seed = whole(o->count("--seed") ? o->at("--seed") : "", 0, 1LL << 62);
    if (!sections || !seed) return usage("--sections N (at least 1) and --seed S are needed");
    s.sections = int(*sections);
    s.seed = std::uint64_t(*seed);
    // --theta fixes every simulated candidate's true ability instead of drawing it.
    if (o->count("--theta")) {
        bool ok = false;
        s.theta = QString::fromStdString(o->at("--theta")).toDouble(&ok);
        if (!ok || *s.theta < -6 || *s.theta > 6) return usage("--theta takes -6 to 6");
    }
    if (o->count("--k")) {
        const auto k = whole(o->at("--k"), 1, 1000);
        if (!k) return usage("--k takes a whole number from 1");
        s.rules.randomesque = int(*k);
    }
    if (o->count("--passage-k")) {
        const auto k = whole(o->at("--passage-k"), 1, 1000);
        if (!k) return usage("--passage-k takes a whole number from 1");
        s.rules.passageRandomesque = int(*k);
    }
    // The simulation always runs on the current section's plan; only the settings and selection
    // rules vary.
    const SimulationReport r = simulate(pool, currentSectionPlan(), s);
    if (o->count("--json"))
        printJson(r, s);
    else
        printTable(r, s, pool.size());
    return 0;
}
