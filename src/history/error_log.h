#pragma once
// The error log: why a question was missed (careless, misread, timing, concept, guessed; any one
// or more) with a short note, kept on the attempt's position and changeable later; and the totals
// of misses and their reasons per category over every attempt.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "answers/scoring.h"
#include "problem.h"

namespace history {

class Store;

enum Tag : int { Careless = 1, Misread = 2, Timing = 4, Concept = 8, Guessed = 16 };
inline constexpr std::array<Tag, 5> kTags = {Careless, Misread, Timing, Concept, Guessed};
QString tagName(Tag tag); // "careless", ...
// The names of the tags set in `tags`, in the order above.
QStringList tagNames(int tags);

inline constexpr int kNoteLimit = 500; // characters: a short note, not an essay

struct ErrorEntry {
    int position = 0;
    int tags = 0;
    QString note;
};

// The tags and notes of an attempt's positions, by position.
std::vector<ErrorEntry> errorEntries(const QSqlDatabase& db, qint64 attempt);
Outcome saveErrorEntry(Store& store, qint64 attempt, const ErrorEntry& entry);

struct CategoryTotals {
    answers::Category category = answers::Category::Reading;
    int misses = 0;
    std::array<int, kTags.size()> tagged{}; // misses carrying each tag, in the order of kTags
};
// Reading, grammar, reasoning: every category, with zero counts where nothing was missed.
std::vector<CategoryTotals> categoryTotals(const QSqlDatabase& db);

QString categoryName(answers::Category c); // "Reading", "Grammar", "Reasoning"
// "Reading: 9 misses, 5 of them timing, 2 concept"
QString totalsLine(const CategoryTotals& t);

} // namespace history
