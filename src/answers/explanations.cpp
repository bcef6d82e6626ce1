/*
 * Picks, for each position and section type, a layout variant for the explanation text from a
 * fixed table of rules. It then assembles the explanation from the shared module. Passage, header,
 * question, choices and explanation are joined with the module's newline, with the variant setting
 * passage placement, line breaks, label widths and whether a fifth choice shows. Positions and
 * types no rule names get the default variant. Separate helpers say which positions close the help
 * and how positions 2 and 9 arrange their shapes, picture and text box.
 */
#include "explanations.h"

#include <initializer_list>

#include "state/number_text.h"

namespace answers {

namespace {

// Section types as a set of bits.
constexpr unsigned types(std::initializer_list<int> list) {
    // Type t sets bit t, so types({1, 4}) is 2 + 16 = 18.
    unsigned bits = 0;
    for (int t : list)
        bits |= 1u << t;
    return bits;
}
constexpr unsigned kAllTypes = types({0, 1, 2, 3, 4});
constexpr unsigned kPassageTypes = types({1, 3, 4});

// Passage at the given index before the header, followed by the given number of breaks.
TextVariant passageFirst(int index, int breaks = 1) {
    TextVariant v;
    v.passageFirst = index;
    v.breaksAfterPassage = breaks;
    return v;
}
// Passage after the header, joined by the module's CR LF instead of its newline when asked.
TextVariant passageAfterHeader(int breaksAfterPassage, bool joinedByCrlf = false) {
    TextVariant v;
    v.passageAfterHeader = breaksAfterPassage;
    v.crlfBeforePassage = joinedByCrlf;
    return v;
}
TextVariant withoutAnswer(TextVariant v) {
    v.headerWithoutAnswer = true;
    return v;
}
TextVariant fourChoices() {
    TextVariant v;
    v.fourChoices = true;
    return v;
}
TextVariant wideFifth() {
    TextVariant v;
    v.wideFifthLabel = true;
    return v;
}
TextVariant readingTwelve() {
    TextVariant v = passageFirst(12);
    v.breaksAfterLetter = 2;
    v.wideFirstLabel = true;
    return v;
}

// One row of the per-position table: the section types a variant applies to. Types that no row
// of a position names get the standard text.
struct Rule {
    int position;
    unsigned sectionTypes;
    TextVariant variant;
};

const Rule kRules[] = {
    {1, kAllTypes, wideFifth()},
    {2, types({1, 4}), passageAfterHeader(1, true)},
    {3, types({1, 4}), passageAfterHeader(2)},
    {4, types({1}), passageAfterHeader(3)},
    {4, types({4}), passageAfterHeader(2)},
    {8, types({2}), fourChoices()},
    {8, types({3}), passageFirst(8)},
    {9, types({3}), passageFirst(8)},
    {10, types({3}), passageFirst(8)},
    {10, types({0, 1, 2, 4}), wideFifth()},
    {12, types({1}), readingTwelve()},
    {12, types({3, 4}), passageFirst(12)},
    {13, kPassageTypes, passageFirst(12)},
    {14, kPassageTypes, withoutAnswer(passageFirst(12))},
    {15, kPassageTypes, withoutAnswer(passageFirst(12))},
    {16, types({2}), fourChoices()},
    {22, kPassageTypes, passageFirst(22)},
    {23, kPassageTypes, passageFirst(22)},
    {24, kPassageTypes, withoutAnswer(passageFirst(22))},
    {24, types({2}), fourChoices()},
    {25, kPassageTypes, passageFirst(22)},
    {32, kPassageTypes, passageFirst(32)},
    {33, kPassageTypes, passageFirst(32)},
    {34, types({1, 4}), passageFirst(32)},
    {34, types({3}), passageFirst(32, 2)},
};

} // namespace

// A type outside 0 to 4 never matches and gets the default variant, and so does a position with no
// row.
TextVariant textVariant(int position, int testtype) {
    for (const Rule& r : kRules)
        if (r.position == position && testtype >= 0 && testtype <= 4 &&
            (r.sectionTypes & (1u << testtype)))
            return r.variant;
    return {};
}

QString explanationText(const state::Module1& m, int n) {
    return explanationText(m, n, textVariant(n, m.testtype));
}

QString explanationText(const state::Module1& m, int n, const TextVariant& v) {
    const QString nl = m.newline.text();
    const int id = m.qdisplayed[n];
    QString out;
    // A passageFirst of 0 means no passage before the header.
    if (v.passageFirst) out += m.passage[v.passageFirst].text() + nl.repeated(v.breaksAfterPassage);
    if (v.headerWithoutAnswer) {
        out += QStringLiteral("Question # ") + state::plainText(n);
    } else {
        out += QStringLiteral("Question # ") + state::plainText(n) +
               QStringLiteral(", your answer = ") + m.ansletter[n].text();
    }
    // Every after-header variant shows passage 2, whatever the position.
    if (v.passageAfterHeader) {
        out += (v.crlfBeforePassage ? m.crlf.text() : nl) + m.passage[2].text() +
               nl.repeated(v.passageAfterHeader);
    } else {
        out += nl.repeated(v.breaksAfterLetter);
    }
    out += m.qtext[id].text();
    const QString labels[5] = {v.wideFirstLabel ? QStringLiteral("A)  ") : QStringLiteral("A) "),
                               QStringLiteral("B) "), QStringLiteral("C) "), QStringLiteral("D) "),
                               v.wideFifthLabel ? QStringLiteral("E)  ") : QStringLiteral("E) ")};
    const QString choices[5] = {m.choicea[id].text(), m.choiceb[id].text(), m.choicec[id].text(),
                                m.choiced[id].text(), m.choicee[id].text()};
    // Four-choice variants drop the E choice entirely.
    const int shown = v.fourChoices ? 4 : 5;
    for (int k = 0; k < shown; ++k)
        out += nl + nl + labels[k] + choices[k];
    out += nl + nl + m.qexplain[id].text();
    return out;
}

// Only positions 19 and 20 leave the help open.
bool closesHelp(int position) {
    return position != 19 && position != 20;
}

// Position 2 hides the picture and shows both shapes. For tests 1 and 2 of types 0 and 2 it moves
// and enlarges the text, and the second shape stays only for test 1. Position 9 shows the picture
// and moves the text only for test 1 of those types. Any other position keeps the default plan.
FigurePlan figurePlan(int position, int testtype, int testnumber) {
    FigurePlan plan;
    const bool figureSection = testtype == 0 || testtype == 2;
    if (position == 2) {
        plan.shape1 = true;
        plan.shape2 = true;
        plan.picture = FigurePlan::Hide;
        if (figureSection && (testnumber == 1 || testnumber == 2)) {
            plan.textTop = 1740;
            plan.textHeight = 5115;
            plan.shape2 = testnumber == 1;
        }
    } else if (position == 9) {
        plan.picture = FigurePlan::Show;
        if (figureSection && testnumber == 1) {
            plan.textTop = 1740;
            plan.textHeight = 5115;
        }
    }
    return plan;
}

} // namespace answers
