#pragma once
// The help text of the test screen, for the GMAT and the GRE family.

#include <QString>

namespace section {

// Items joined by `newline`; where two breaks stand before a heading, two newlines are used.
QString gmatHelpText(const QString& newline);
QString greHelpText(const QString& newline);

} // namespace section
