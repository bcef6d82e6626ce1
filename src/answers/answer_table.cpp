/*
 * Lays out the answer table's rows in twips and decides which rows show and are filled for a
 * section type. It also writes the answer letters from the candidate's answers and the keys. It
 * formats the time box, the pacing figure and a spoken sentence per row. Positions below 28 use
 * the left block's columns and later ones the right block's, each block starting at the same top.
 */
#include "answer_table.h"

#include <QLocale>
#include <QStringList>

#include "state/catalogue.h"

namespace answers {

namespace {
// Vertical step between rows and the first row's top, in twips.
constexpr int kPitch = 240;
constexpr int kFirstTop = 360;
constexpr int kRightBlockFirst = 28;
constexpr int kNumberWidth = 240;
} // namespace

// Position 5 has top 360 + 240 × 4 = 1320. Position 28 restarts at 360 in the right block, and
// position 41 sits at 360 + 240 × 13 = 3480.
RowPlace rowPlace(int p) {
    RowPlace r;
    if (p < kRightBlockFirst) {
        r.top = kFirstTop + kPitch * (p - 1);
        // One-digit numbers end at 255; two-digit numbers start at 120.
        r.numberRightAligned = p <= 9;
        // A one-digit number box runs from 15 to 255, right-aligned. A two-digit box starts at 120
        // and is left-aligned.
        r.numberLeft = p <= 9 ? 255 - kNumberWidth : 120;
        r.yrLeft = 360;
        r.riLeft = 720;
        r.timeLeft = 960;
        r.exLeft = 1800;
    } else {
        r.top = kFirstTop + kPitch * (p - kRightBlockFirst);
        r.numberRightAligned = true;
        // 2535 − 240 − 120 = 2175, and with the 360-wide box the number still ends at 2535.
        r.numberLeft = 2535 - kNumberWidth - 120; // room for "41."
        r.yrLeft = 2520;
        r.riLeft = 2880;
        r.timeLeft = 3120;
        r.exLeft = 3960;
    }
    r.numberWidth = p < kRightBlockFirst ? kNumberWidth : kNumberWidth + 120;
    return r;
}

int sectionLength(int testtype) { return state::sectionType(testtype).numquestions; }

// Positions within the section show every control. Past the end, only the time box from position
// 38 on stays visible. For type 4, so does the Ri box at positions 36 and 37.
RowVisibility rowVisibility(int p, int testtype) {
    if (p <= sectionLength(testtype)) return {};
    RowVisibility v{false, false, false, false, false};
    v.time = p >= 38;
    v.ri = testtype == 4 && (p == 36 || p == 37);
    return v;
}

bool isFilled(int p, int testtype) { return (p >= 1 && p <= 37) || (p <= 41 && testtype == 1); }

// The key is looked up through qdisplayed, the question id shown at position i, not through i
// itself.
void fillAnswerLetters(state::Module1& m) {
    static const QString letters[5] = {QStringLiteral("A"), QStringLiteral("B"),
                                       QStringLiteral("C"), QStringLiteral("D"),
                                       QStringLiteral("E")};
    for (int i = 1; i <= m.numquestions; ++i) {
        const int answer = m.useranswer[i];
        if (answer >= 1 && answer <= 5) m.ansletter.set(i, letters[answer - 1]);
        const int key = m.qanswer[m.qdisplayed[i]];
        if (key >= 1 && key <= 5) m.rightletter.set(i, letters[key - 1]);
    }
}

// Format 'g' with 15 digits switches to an exponent for very small or large values, such as 1e-05.
// Those values are redone in fixed notation with the shortest exact digits, giving 0.00001.
QString figureText(const state::Real& figure) {
    if (!figure.isSet()) return {};
    const QLocale c = QLocale::c();
    QString s = c.toString(figure.num(), 'g', 15);
    if (s.contains(QLatin1Char('e')))
        s = c.toString(figure.num(), 'f', QLocale::FloatingPointShortest);
    return s;
}

namespace {
// Minutes, ":", and seconds with a "0" in front below 10.
QString minutesAndSeconds(const state::Module1& m, int p) {
    // One minute five seconds reads "1:05". Ten seconds or more get no padding.
    const QString zero = m.qsecpart[p].num() < 10 ? QStringLiteral("0") : QString();
    return m.qminutes[p].text() + QStringLiteral(":") + zero + m.qsecpart[p].text();
}
} // namespace

QString timeBoxText(const state::Module1& m, int p) {
    return minutesAndSeconds(m, p) + QStringLiteral("   ") + figureText(m.pacefactor[p]);
}

// Strictly above 2, so exactly double the allotted time stays uncoloured.
bool isOverDoubleTime(const state::Module1& m, int p) { return m.pacefactor[p].num() > 2; }

// "wrong" takes precedence. "right" is said only when an answer exists and equals the key letter.
// Neither is said when the position is unanswered and not marked wrong.
QString rowSentence(const state::Module1& m, int p, bool wrong) {
    const QString yours = m.ansletter[p].text();
    const QString right = m.rightletter[p].text();
    QStringList parts;
    parts << (yours.isEmpty() ? QStringLiteral("no answer")
                              : QStringLiteral("your answer ") + yours);
    if (!right.isEmpty()) parts << QStringLiteral("right answer ") + right;
    if (wrong)
        parts << QStringLiteral("wrong");
    else if (!yours.isEmpty() && yours == right)
        parts << QStringLiteral("right");
    if (m.qminutes[p].isSet()) {
        parts << minutesAndSeconds(m, p);
        if (m.pacefactor[p].isSet())
            parts << figureText(m.pacefactor[p]) + QStringLiteral(" times the time allowed");
    } else {
        parts << QStringLiteral("no time recorded");
    }
    return QStringLiteral("Question %1: ").arg(p) + parts.join(QStringLiteral(", "));
}

} // namespace answers
