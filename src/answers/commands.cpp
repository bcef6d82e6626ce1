/*
 * Decides what the answer page offers outside the program for the free first tests of section
 * types 0 and 2. For those two it sets the resources button's visibility and caption, the page it
 * opens, and the question Quit asks with the page a Yes opens. Every other type and test number
 * gets a hidden button, no page and no offer.
 */
#include "commands.h"

namespace answers {

QString makerSite() { return QStringLiteral("https://www.example.com"); }

namespace {
QUrl page(const QString& path) { return QUrl(makerSite() + path); }
// Free tests are test number 1 of type 0 or of type 2.
bool freeGmat(int testtype, int testnumber) { return testtype == 0 && testnumber == 1; }
bool freeGre(int testtype, int testnumber) { return testtype == 2 && testnumber == 1; }
} // namespace

ResourcesButton resourcesButton(int testtype, int testnumber) {
    if (freeGre(testtype, testnumber))
        return {true, QStringLiteral("Download more GRE tests and interpret your score")};
    // Type 0 is shown with an empty caption, so the button keeps its design caption.
    if (freeGmat(testtype, testnumber)) return {true, {}};
    return {};
}

std::optional<QUrl> furtherTestsPage(int testtype, int testnumber) {
    if (freeGmat(testtype, testnumber)) return page(QStringLiteral("/gmat"));
    if (freeGre(testtype, testnumber)) return page(QStringLiteral("/gre"));
    return std::nullopt;
}

std::optional<ResourcesOffer> resourcesOffer(int offermore, int testtype, int testnumber) {
    // Only a configuration value of exactly 1 makes the offer.
    if (offermore != 1) return std::nullopt;
    if (freeGmat(testtype, testnumber))
        return ResourcesOffer{QStringLiteral(" Would you like to get more GMAT resources and find "
                                             "out how to interpret your score? "),
                              page(QStringLiteral("/gmattest.html"))};
    if (freeGre(testtype, testnumber))
        return ResourcesOffer{QStringLiteral(" Would you like to get more GRE resources and find "
                                             "out how to interpret your score? "),
                              page(QStringLiteral("/gretest.html"))};
    return std::nullopt;
}

} // namespace answers
