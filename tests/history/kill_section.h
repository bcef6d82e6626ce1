#pragma once
// The one section the kill test's writer records again and again, so that every attempt found
// afterwards can be compared with it whole.

#include <QDateTime>

#include "history_fixture.h"

namespace fixture {

inline report::FinishedSection killSection() {
    report::FinishedSection s =
        finishedSection(QStringLiteral("1101101"), QDateTime(QDate(2026, 12, 3), QTime(14, 5)));
    s.log = eventfulLog();
    s.log.endEarly(8, 900);
    return s;
}

} // namespace fixture
