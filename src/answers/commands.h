#pragma once
// The answer page's commands that reach outside the program: the resources button and the
// resources offer of Quit, both opening a page of the maker's web site.

#include <QString>
#include <QUrl>
#include <optional>

namespace answers {

// The maker's web site, without a trailing slash.
QString makerSite();

// The resources button: shown only for the free first tests of GMAT Quantitative and GRE Math.
struct ResourcesButton {
    bool shown = false;
    QString caption; // empty: the design caption stays
};
ResourcesButton resourcesButton(int testtype, int testnumber);
inline const QString kResourcesDesignCaption =
    QStringLiteral("Download more GMAT tests and interpret your score");

// The page of further tests the resources button opens, if any.
std::optional<QUrl> furtherTestsPage(int testtype, int testnumber);

// The question Quit asks before ending the program when the configuration offers resources, and
// the page a Yes opens.
struct ResourcesOffer {
    QString question;
    QUrl page;
};
std::optional<ResourcesOffer> resourcesOffer(int offermore, int testtype, int testnumber);

} // namespace answers
