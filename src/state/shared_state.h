#pragma once
// The one shared record of a run. Every window reads and writes these fields directly; there is
// no accessor layer. `main` creates the single instance; tests create their own fresh ones.

#include "cell.h"

namespace state {

using Int = Cell<int>;
using Real = Cell<double>;
using Text = Cell<QString>;

constexpr int kLastPosition = 60; // per-position arrays: 0..60
constexpr int kLastId = 200;      // arrays by bank id: 0..200
constexpr int kLastPassage = 100; // passages: 0..100

struct Module1 {
    Int offermore;
    Int msgresult;
    Int testnumber;
    Int freequant;
    Int testsaved;
    CellArray<QString, kLastPosition> ansletter;
    CellArray<QString, kLastPosition> rightletter;
    Text printtext;
    Text crlf;
    Int screenwidth;
    Int reasoningright;
    Int readingright;
    Int grammarright;
    Int testtype;
    CellArray<QString, kLastId> qtext;
    CellArray<QString, kLastId> choicea;
    CellArray<QString, kLastId> choiceb;
    CellArray<QString, kLastId> choicec;
    CellArray<QString, kLastId> choiced;
    CellArray<QString, kLastId> choicee;
    CellArray<int, kLastId> qanswer;
    CellArray<QString, kLastId> qexplain;
    Text sectionlabel;
    Int printenabled;
    Int numquestions;
    Int helpshown;
    CellArray<int, kLastPosition> qseconds;
    CellArray<int, kLastPosition> qminutes;
    CellArray<int, kLastPosition> qsecpart;
    CellArray<int, kLastPosition> qclock;
    CellArray<double, kLastPosition> pacefactor;
    CellArray<QString, kLastPassage> passage;
    CellArray<int, 100> percentiletable;
    Int timehidden;
    Int sectionscore;
    Text newline;
    Real pausestart;
    Real starttime;
    Real elapsed;
    Int midnightoffset;
    Int timeleft;
    CellArray<int, kLastId> qdisplayed;
    Int timelimit;
    Int pacetenths;
    Int pacequestion;
    CellArray<int, 41> paceschedule;
    CellArray<double, 42> catweight;
    CellArray<int, kLastId> useranswer;
    Int blockoffset;
    Int minutesleft;
    Int secondsleft;
    Int running;
    Int nextpresses;
    Real ability;
    Int questnum;
};

// The line-break strings the program composes texts with.
inline const QString kCrLf = QStringLiteral("\r\n");
inline const QString kCr = QStringLiteral("\r");

} // namespace state
