#pragma once
// The command-line options of the window previews: --name=value.
#include <QStringList>

namespace fixture {

inline QString option(const QStringList& args, const QString& name) {
    for (const QString& a : args)
        if (a.startsWith(name + u'=')) return a.mid(name.size() + 1);
    return {};
}

inline int option(const QStringList& args, const QString& name, int fallback) {
    const QString value = option(args, name);
    return value.isEmpty() ? fallback : value.toInt();
}

} // namespace fixture
