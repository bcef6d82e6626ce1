#pragma once
// Options of the preview executables: "--name=N" read as a number.
#include <QStringList>

inline int intOption(const QStringList& args, const QString& name, int fallback) {
    for (const QString& a : args)
        if (a.startsWith(name + u'=')) return a.mid(name.size() + 1).toInt();
    return fallback;
}
