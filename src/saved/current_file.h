#pragma once
// The saved-test file of a current section: a format of its own, read by a strict reader. Save
// Test writes it to the same place as the other saved test (there is one saved test, the last
// saved), and Review Prior Test tells the two apart by the first line. The other reader refuses
// this file as damaged: its first line has two fields, not three.
//
// Lines end in CR LF; fields are separated by commas; numbers are written as the other saved
// test writes them (whole numbers without a point, fractions as the shortest decimal that reads
// back to the same double, a period as the separator); an empty field is a value never set.
//
//   line 1       VERBALCAT CURRENT SECTION,1            the format and its version
//   line 2       level,seed,questions,end,ending,theta,se
//                level: 0 High, 1 Medium, 2 Low (the pacing schedule); seed: the engine's, a
//                whole number from 0 to 2^64 - 1; questions: 23; end: the position the section
//                ended at, 24 when every question was answered; ending: 1 completed, 2 time ran
//                out, 3 ended early; theta, se: the final estimate from the final answers
//   lines 3-25   one per position, 1 to 23:
//                id,first,final,changes,bookmark,minutes,seconds,figure,theta,se
//                id: the question's id in the pool; first: the answer confirmed on the way
//                (1-5 for A-E, 0 for none); final: the answer after the review; changes: edits
//                spent on it; bookmark: 0 or 1; minutes, seconds, figure: the time taken and the
//                pacing figure, empty where no answer was confirmed; theta, se: the engine's
//                estimate after this position's answer (an unanswered one counted wrong)
//
// The reader takes nothing the program would not write: exactly 25 lines; every id in the pool
// and none twice; answers confirmed exactly at the positions before the end, a final answer
// only with a first one; a change only after the last answer, a final answer other than the
// first only with a change, at most three changes in all; no bookmark past the end; times only
// with answers, seconds 0-59; estimates within the engine's range (theta from -6 to 6, se above
// 0 and at most 6).

#include <QByteArray>
#include <QString>

#include "adaptive/pool.h"
#include "bank/bank.h"
#include "saved_file_format.h"
#include "state/current_record.h"
#include "state/shared_state.h"

namespace saved {

// Whether saved bytes are a current section's file (by its first line).
bool isCurrentSectionFile(QByteArrayView bytes);
// The same for the file at `path`; false when it cannot be read (the other reader then says why).
bool holdsCurrentSection(const QString& path);

QByteArray formatCurrentTest(const state::Module1& m, const state::CurrentRecord& r);

SaveResult saveCurrentTest(const state::Module1& m, const state::CurrentRecord& r,
                           const QString& path, const WriteBytes& write = writeWhole);

// Parses a current section's file into the record and the current section's record: all or
// nothing. The pool's questions are put into their positions' slots, and the level's schedule
// and the section's size into the record.
ReadResult parseCurrentTest(const QByteArray& bytes, state::Module1& m, state::CurrentRecord& r,
                            const adaptive::Pool& pool, const bank::Bank& questions);

// Review Prior Test of a current section's file: reads it and parses it; on failure nothing
// changes.
ReadResult reviewCurrentTest(state::Module1& m, state::CurrentRecord& r, const QString& path,
                             const adaptive::Pool& pool, const bank::Bank& questions);

} // namespace saved
