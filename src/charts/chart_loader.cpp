/*
 * Loads the charts module on demand and hands out its drawing table. One static Module holds the
 * file, the library and the outcome. drawing() tries the load only once, and problem() reports why
 * it failed. setModuleFile resets that state, so the next drawing() loads the named file.
 */
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>

#include "chart_drawing.h"

namespace charts {

namespace {

struct Module {
    QString file;
    bool tried = false;
    const Drawing* drawing = nullptr;
    QString problem;
    // Never deleted at exit, when Qt's own record of its libraries may be gone; deleting it earlier
    // leaves the library loaded, as the views it made need.
    QLibrary* library = nullptr;
};

Module& module() {
    static Module m;
    return m;
}

void load(Module& m) {
    // Set before anything can fail, so a failed load is not retried on each call; only
    // setModuleFile clears it.
    m.tried = true;
    if (m.file.isEmpty()) m.file = moduleFileBeside(QCoreApplication::applicationDirPath());
    m.library = new QLibrary(m.file);
    using Entry = const Drawing* (*)(int);
    // resolve loads the library when it is not loaded yet; a missing file or symbol gives null,
    // and errorString holds Qt's reason.
    auto entry = reinterpret_cast<Entry>(m.library->resolve("verbalcat_chart_drawing"));
    if (!entry) {
        m.problem = QStringLiteral("The charts cannot be drawn: %1").arg(m.library->errorString());
        return;
    }
    // The module returns null for a version other than its own.
    m.drawing = entry(kDrawingVersion);
    if (!m.drawing)
        m.problem = QStringLiteral("The charts cannot be drawn: %1 belongs to another version of "
                                   "the program.")
                        .arg(m.file);
}

} // namespace

QString moduleFileBeside(const QString& programFolder) {
    return QDir::cleanPath(programFolder + QStringLiteral("/" VERBALCAT_CHARTS_FROM_PROGRAM));
}

const Drawing* drawing() {
    Module& m = module();
    if (!m.tried) load(m);
    return m.drawing;
}

QString problem() {
    // Triggers the load, so the text is set even before any chart was asked for.
    drawing();
    return module().problem;
}

QWidget* missingChart(QWidget* parent) {
    auto* label = new QLabel(problem(), parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

void nameChart(QWidget* view, const QString& name) {
    view->setAccessibleName(name);
    // For a scroll area the viewport is named too, so both carry the same accessible name.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(view))
        area->viewport()->setAccessibleName(name);
}

void setModuleFile(const QString& file) {
    Module& m = module();
    m.file = file;
    m.tried = false;
    m.drawing = nullptr;
    m.problem.clear();
    // Deleting a QLibrary object does not unload the library, so views already made stay usable.
    delete m.library;
    m.library = nullptr;
}

} // namespace charts
