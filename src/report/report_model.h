#pragma once
// Everything the study report shows, computed once from a finished section as plain values.

#include <QStringList>
#include <vector>

#include "adaptive_path.h"
#include "finished_section.h"
#include "pace_curve.h"
#include "state/section_log.h"
#include "stuck_questions.h"

namespace report {

struct ReportModel {
    PaceCurve pace;
    StuckList stuck;
    AdaptivePath path;
    state::Validity validity;
    QStringList validityDetails; // the reasons, the notes, and what the record cannot say
    QString summary;             // score, percentile, right answers, level, date
    std::vector<int> missed;
    std::vector<int> unreached;
    QString missesSummary;
};

ReportModel reportModelOf(const FinishedSection& s);

} // namespace report
