/*
 * Turns a Module1 into one text entry per field, labelled with the field's name, each cell written
 * as = and its text when set or - when never set, so a set 0 and an unset cell differ. Arrays are
 * written in full, from index 0 to their last index, separated by commas. Two dumps are equal only
 * if every cell matches in both value and set state.
 */
#pragma once
// Every field of a record as text, never-set values told apart from 0, to prove that a rejected
// file left the record exactly as it was.

#include <QStringList>

#include "state/shared_state.h"

namespace fixture {

template <class T> QString cellText(const state::Cell<T>& c) {
    return c.isSet() ? QStringLiteral("=") + c.text() : QStringLiteral("-");
}
template <class T, int Last> QString arrayText(const state::CellArray<T, Last>& a) {
    QStringList out;
    for (int i = 0; i <= Last; ++i) out << cellText(a[i]);
    return out.join(u',');
}

inline QStringList recordDump(const state::Module1& m) {
    QStringList out;
// The # operator turns each field's own name into its label, so a mismatch in a comparison names
// the field.
#define CELL(f) out << QStringLiteral(#f ":") + cellText(m.f)
#define ARRAY(f) out << QStringLiteral(#f ":") + arrayText(m.f)
    CELL(offermore); CELL(msgresult); CELL(testnumber); CELL(freequant); CELL(testsaved);
    ARRAY(ansletter); ARRAY(rightletter); CELL(printtext); CELL(crlf); CELL(screenwidth);
    CELL(reasoningright); CELL(readingright); CELL(grammarright); CELL(testtype);
    ARRAY(qtext); ARRAY(choicea); ARRAY(choiceb); ARRAY(choicec); ARRAY(choiced); ARRAY(choicee);
    ARRAY(qanswer); ARRAY(qexplain); CELL(sectionlabel); CELL(printenabled); CELL(numquestions);
    CELL(helpshown); ARRAY(qseconds); ARRAY(qminutes); ARRAY(qsecpart); ARRAY(qclock);
    ARRAY(pacefactor); ARRAY(passage); ARRAY(percentiletable); CELL(timehidden);
    CELL(sectionscore); CELL(newline); CELL(pausestart); CELL(starttime); CELL(elapsed);
    CELL(midnightoffset); CELL(timeleft); ARRAY(qdisplayed); CELL(timelimit); CELL(pacetenths);
    CELL(pacequestion); ARRAY(paceschedule); ARRAY(catweight); ARRAY(useranswer);
    CELL(blockoffset); CELL(minutesleft); CELL(secondsleft); CELL(running); CELL(nextpresses);
    CELL(ability); CELL(questnum);
#undef CELL
#undef ARRAY
    return out;
}

} // namespace fixture
