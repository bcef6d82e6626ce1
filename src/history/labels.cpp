/*
 * Turns the integers the history stores into the words its windows and CSV files show. Any value
 * outside its known range gives an empty name rather than a wrong one.
 */
#include "labels.h"

#include <QLocale>

#include "answers/scoring.h"
#include "error_log.h"
#include "report/report_texts.h"

namespace history {

QString sectionName(int testtype) {
    static const char* const names[] = {"GMAT Quantitative", "GMAT Verbal", "GRE Math",
                                        "GRE Verbal", "GRE Analytical"};
    // Only 0 to 4 index the table, so a value the table does not cover cannot read past its end.
    return testtype >= 0 && testtype < 5 ? QLatin1String(names[testtype]) : QString();
}

QString answerLetter(int choice) {
    // Choice 1 gives "A" and 5 gives "E"; 0 and every other value give an empty string.
    return choice >= 1 && choice <= 5 ? QString(QChar(u'A' + choice - 1)) : QString();
}

QString kindName(int category) {
    return categoryName(static_cast<answers::Category>(category)).toLower();
}

QString levelName(int testtype, const std::optional<state::SkillLevel>& level, bool chosen) {
    return level ? report::levelText(testtype, level, chosen) : QStringLiteral("unknown");
}

QString dateTimeText(const QDateTime& when) {
    return QLocale(QLocale::English).toString(when, QStringLiteral("d MMM yyyy hh:mm"));
}

} // namespace history
