#pragma once
// What the charts draw, as plain values of the charts' own. The report and the history fill them
// from their models, so the module needs none of their headers, and its interface with the
// program is this file and chart_drawing.h alone.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace charts {

// The study report's pace curve: the candidate's time in minutes against position.
struct PaceMark {
    int position = 0;
    int seconds = 0; // cumulative, when the answer at the position was confirmed
    bool right = false;
};
struct PacePlot {
    std::vector<int> schedule; // seconds by which each question should be finished, 0..n
    std::vector<double> even;  // the same length spread evenly over the section, 0..n
    std::vector<PaceMark> marks;
    QString scheduleName; // the schedule's legend
};

// The study report's adaptive path: the ability against position.
struct PathMark {
    int position = 0;
    double ability = 0; // once the answer at the position was confirmed
    int block = 0;      // the block the question came from, 0 easiest
};
struct PathPlot {
    double startAbility = 30;
    std::vector<double> thresholds; // abilities at which the next block begins, lowest first
    std::vector<PathMark> marks;
    QStringList blockNames; // the legend of each block's marks, in block order
};

// The history's charts: one mark per attempt, or per run of attempts on a long history.
struct ScoreMark {
    QDateTime when;
    double score = 0; // as the answer page shows it
    bool comparable = false;
};
struct CategoryMark {
    QDateTime when;
    double reading = 0, grammar = 0, reasoning = 0; // right answers
};

} // namespace charts
