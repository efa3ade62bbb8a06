/*
 * Sets up and tears down what tests leave behind in the process. pointHomeInto points four
 * environment variables at subfolders of one root. openEditorWindows narrows the application's
 * top-level widgets to editor windows that still count as open. closeEditorWindows deletes each
 * window in that list after clearing its modified flag.
 */
#include "support/ThrowAwayHome.h"

#include "editor/TfrmNotepad.h"

#include <QApplication>

#include <QDir>

void pointHomeInto(const QString &root) {
    const QDir dir(root);
    // Only the variables are set here; the four subfolders are not created.
    qputenv("QUILLET_EXE_DIR", dir.filePath(QStringLiteral("exe")).toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    qputenv("HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    qputenv("QUILLET_TEMP_DIR", dir.filePath(QStringLiteral("tmp")).toUtf8());
}

QList<TfrmNotepad *> openEditorWindows() {
    QList<TfrmNotepad *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // A closed window is hidden by its close and released soon after.
        const bool open =
            widget->isVisible() || !widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
        // A window never explicitly shown or hidden also counts as open, so one that is built but
        // not yet shown is still returned.
        if (auto *window = qobject_cast<TfrmNotepad *>(widget); window && open)
            windows << window;
    }
    return windows;
}

void closeEditorWindows() {
    for (TfrmNotepad *w : openEditorWindows()) {
        w->setHostIsModified(false);
        delete w;
    }
}
