#pragma once
// Seen before: whether a question was met in an earlier attempt, and how the candidate answered
// it then. Shown after the answer page's explanation and in the study report, never on the test
// screen.

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <limits>
#include <optional>
#include <set>

namespace history {

struct Sighting {
    QDateTime when;
    int answer = 0; // 1-5 for A-E; 0 for none
    bool right = false;
};

// "Earlier" is by the order attempts were recorded in, which a wrong computer clock cannot upset.
inline constexpr qint64 kAfterEveryAttempt = std::numeric_limits<qint64>::max();

// The last sighting of question `id` in an attempt recorded before attempt `before`.
std::optional<Sighting> lastSighting(const QSqlDatabase& db, int id, qint64 before);

// The same lookup prepared once, for the many questions of a page or a report.
class Sightings {
  public:
    explicit Sightings(const QSqlDatabase& db);
    std::optional<Sighting> last(int id, qint64 before);

  private:
    QSqlQuery query_;
    bool prepared_ = false;
};

// "Seen on 3 December 2026: you answered B (wrong)"
QString seenBeforeLine(const Sighting& s);

// The ids of every question met in the attempts recorded, of either section (a question is a
// question); empty when the file cannot be read.
std::set<int> questionsMet(const QSqlDatabase& db);

} // namespace history
