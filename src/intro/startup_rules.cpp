#include "startup_rules.h"

#include "state/number_text.h"

namespace intro {

QString splashFamilyLine(int testtype) {
    return testtype < 2 ? QStringLiteral("GMAT CAT (Computer-Adaptive Test)")
                        : QStringLiteral("GRE CAT (Computer-Adaptive Test)");
}

int splashHeight(int testnumber) { return testnumber > 1 ? kSplashShortHeight : kSplashFullHeight; }

bool isLauncherBuild(int testtype, int testnumber) { return testtype == 2 && testnumber == 0; }

QString introTitle(int testtype, int testnumber) {
    struct Parts {
        const char* prefix;
        const char* suffix;
    };
    // The GRE-Math prefix has no closing blank and the GRE Verbal and Analytical suffixes no
    // opening one: the titles are built exactly from these pieces.
    static constexpr Parts kParts[5] = {
        {"Math Section Test ", " : V. 8.0 10/01"},
        {"Verbal Section Test ", " : V. 8.0 10/01"},
        {"GRE-Math Section Test", " : V. 8.0 10/01"},
        {"GRE-Verbal Section Test ", ": V. 8.0 10/01"},
        {"GRE-Analytical Section Test ", ": V. 8.0 10/01"},
    };
    const Parts& p = kParts[testtype >= 0 && testtype <= 4 ? testtype : 1];
    return QString::fromLatin1(p.prefix) + state::signedText(testnumber) +
           QString::fromLatin1(p.suffix);
}

} // namespace intro
