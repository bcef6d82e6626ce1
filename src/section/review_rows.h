#pragma once
// What the review screen says: a row per position (number, kind, bookmark, answer, and the row as
// one sentence for a listener), the edits left, the time left, and why a change was refused.

#include <QString>
#include <vector>

#include "state/current_record.h"

namespace section {

struct ReviewRow {
    int position = 0;
    QString number;   // "5"
    QString kind;     // "Reasoning", "Reading Comp"
    QString bookmark; // "Bookmarked" or empty
    QString answer;   // "C", or "C (was B)" once changed
    QString sentence; // "Question 5, Reasoning, bookmarked, answer C, changed from B"
};
std::vector<ReviewRow> reviewRows(const state::CurrentRecord& r);

// "A" .. "E"; empty for 0 or anything else.
QString answerLetter(int answer);
// The name a kind has on the review screen and the answer page's category box.
QString kindName(state::QuestionKind kind);

// "Edits left: 3"
QString editsLeftText(int left);
// "Time left: 12 minutes"; in the last five minutes "Time left: 4:05".
QString reviewTimeText(int minutesLeft, int secondsLeft);
// The message that refuses a change once every edit is spent.
QString refusedEditText(int position, int answer);

} // namespace section
