#pragma once
// What the build configuration decides at start-up: the splash window's family line, its height
// and launcher buttons, and the introduction screen's title.

#include <QString>

namespace intro {

inline constexpr int kSplashWidth = 8940;
inline constexpr int kSplashFullHeight = 5070;
inline constexpr int kSplashShortHeight = 2970; // paid tests: only the banner and family lines
inline constexpr int kSplashInterval = 5500;    // ms the splash window stays up by itself

// "GMAT CAT ..." for the GMAT family (types 0 and 1), "GRE CAT ..." otherwise.
QString splashFamilyLine(int testtype);
// Paid tests (test number above 1) show a splash window cut short below the invitation.
int splashHeight(int testnumber);
// The launcher build offers the GRE tests of the series on its splash window.
bool isLauncherBuild(int testtype, int testnumber);
// The introduction screen's title: prefix, the test number with its sign blank, suffix.
QString introTitle(int testtype, int testnumber);

} // namespace intro
