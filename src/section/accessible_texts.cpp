/*
 * Builds the spoken texts for the test screen's choices, pace and time left; every count goes
 * through one helper that gives the unit an s for any number but 1.
 */
#include "accessible_texts.h"

namespace section {

namespace {
QString count(int n, const char* unit) {
    return QStringLiteral("%1 %2%3").arg(n).arg(QLatin1String(unit)).arg(n == 1 ? "" : "s");
}
} // namespace

QString choiceName(int choice, const QString& text) {
    // Choice 1 gives A and 5 gives E; a text that is empty or all blanks leaves nothing after
    // simplified(), so the name is "Choice B".
    const QChar letter(u'A' + choice - 1);
    const QString line = text.simplified();
    if (line.isEmpty()) return QStringLiteral("Choice ") + letter;
    return letter + QStringLiteral(": ") + line;
}

QString paceDescription(int question) {
    return QStringLiteral("Pace: you should be on question %1").arg(question);
}

QString timeLeftDescription(int minutes, int seconds) {
    // A tick held back past the limit reads below zero for a moment.
    if (minutes < 0) minutes = seconds = 0;
    QString left = QStringLiteral("Time left: ") + count(minutes, "minute");
    if (minutes < 5) left += u' ' + count(seconds, "second");
    return left;
}

} // namespace section
