#pragma once
// Whether a box without a scroll bar shows its whole text: the height the text needs at the box's
// width, against the height the box shows.

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextEdit>

inline bool fits(QTextEdit* box) {
    QTextDocument* doc = box->document();
    doc->setTextWidth(box->viewport()->width());
    return doc->size().height() <= box->viewport()->height() + 0.5;
}
