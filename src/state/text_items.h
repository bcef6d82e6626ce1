#pragma once
// Texts composed of items, each standing after a number of line breaks (0: it follows directly).

#include <QString>
#include <vector>

namespace state {

struct TextItem {
    int breaks;
    QString text;
};

inline QString joinItems(const std::vector<TextItem>& items, const QString& newline) {
    QString out;
    for (const TextItem& item : items) out += newline.repeated(item.breaks) + item.text;
    return out;
}

} // namespace state
