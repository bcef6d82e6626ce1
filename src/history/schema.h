#pragma once
// The history's tables, by version. A file records its version in PRAGMA user_version; each
// migration takes a file from one version to the next, so a file from any earlier version of the
// program is brought up to date step by step.

#include <QStringList>
#include <vector>

namespace history {

inline constexpr int kSchemaVersion = 2;

struct Migration {
    int from; // the version it starts from; it leaves the file at from + 1
    QStringList statements;
};
const std::vector<Migration>& migrations();

} // namespace history
