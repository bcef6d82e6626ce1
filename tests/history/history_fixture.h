#pragma once
// Finished sections and histories for the history's tests and benchmarks: sections taken through
// the test screen's own confirmation and scoring rules, and long histories generated from them.

#include <QDateTime>
#include <QString>

#include "answers/section_fixture.h"
#include "report/finished_section.h"

namespace history {
class Store;
}

namespace fixture {

// A GMAT Verbal section answered by a pattern of '1' (right) and '0' (wrong), scored as the answer
// page scores it. A pattern shorter than the section leaves the next position open with choice 2
// and the section ended early with End Section.
report::FinishedSection finishedSection(const QString& pattern, const QDateTime& when);

// A section log with two pauses, help once, the clock hidden once and a clock that moved.
state::SectionLog eventfulLog();

// Attempt n of a long practice history: the base section with its answers and date varied.
report::FinishedSection generatedAttempt(const report::FinishedSection& base, int n);

// Adds `count` generated attempts to an open store, quickly (the bulk load does not wait for the
// disk after each one).
void fillHistory(history::Store& store, int count);

} // namespace fixture
