#pragma once
// The texts of the introduction screen. Each is composed when it is shown, by joining its items
// with the line break in force at that moment (`newline`, a blank line while the screen is up).

#include <QString>

namespace intro {

QString textA(const QString& nl); // first instructions, GMAT family
QString textB(const QString& nl); // Instructions button, GMAT family
QString textC(const QString& nl); // first instructions, GRE family
QString textD(const QString& nl); // Instructions button, GRE family
QString textE(const QString& nl); // short GRE instructions (GRE Verbal and Analytical)
QString textF(const QString& nl); // About the Test Cadencer, GMAT family
QString textG(const QString& nl); // About the Test Cadencer, GRE family
QString textH(const QString& nl); // How to buy
// About the Current Section: what the exam's current Verbal section is and how it differs.
QString currentSectionText(const QString& nl);

// Which text each occasion shows for a section type.
QString firstInstructions(int testtype, const QString& nl); // A or C
QString instructions(int testtype, const QString& nl);      // B or D
QString aboutCadencer(int testtype, const QString& nl);     // F or G

} // namespace intro
