#pragma once
// The answer page's help: one entry per column of the table and three paragraphs on the pacing
// analysis, in the wording the page opens with and the wording the toggle brings back.

#include <QString>

namespace answers {

enum class HelpWording { Opening, Toggle };

// The help text, its paragraphs joined by `newline`; no line break after the closing line. For
// a current section it says how an edited answer shows and what the score is.
QString answerHelpText(const QString& newline, HelpWording wording, bool current = false);

} // namespace answers
