#pragma once
// The explanation viewer: the text one position's explanation button writes into the text area,
// and what the button does to the help and to the figure above the text area. Every position
// follows one design; a table says what each position does differently.

#include <QString>

#include "state/shared_state.h"

namespace answers {

// How a position's text departs from the standard text in one section type.
struct TextVariant {
    int passageFirst = 0;       // passage index standing before the header, 0 for none
    int breaksAfterPassage = 1; // line breaks after a passage that stands first
    int passageAfterHeader = 0; // line breaks after passage 2 placed after the header, 0 for none
    bool crlfBeforePassage = false; // the passage after the header is joined by crlf
    int breaksAfterLetter = 1;      // line breaks between the header's letter and what follows
    bool headerWithoutAnswer = false;
    bool fourChoices = false;    // no fifth choice
    bool wideFirstLabel = false; // "A)  "
    bool wideFifthLabel = false; // "E)  "
};
TextVariant textVariant(int position, int testtype);

// The explanation text of a position, from the record as it stands.
QString explanationText(const state::Module1& m, int position);
// The same composed by a given variant (a current section's positions have their own).
QString explanationText(const state::Module1& m, int position, const TextVariant& variant);

// Whether the position's button closes the help (all but 19 and 20).
bool closesHelp(int position);

// Where the text area stands and which figure elements are flagged visible after a position's
// button; the picture is left as it was when `picture` is Keep.
struct FigurePlan {
    enum Picture { Keep, Show, Hide };
    int textTop = 240;
    int textHeight = 6615;
    bool shape1 = false;
    bool shape2 = false;
    Picture picture = Keep;
};
FigurePlan figurePlan(int position, int testtype, int testnumber);

} // namespace answers
