#include "support/ThrowAwayHome.h"

#include "editor/TfrmNotepad.h"
#include "shell/TfrmMain.h"

#include <QDir>

void pointHomeInto(const QString &root) {
    const QDir dir(root);
    qputenv("QUILLET_EXE_DIR", dir.filePath(QStringLiteral("exe")).toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    qputenv("HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    qputenv("QUILLET_TEMP_DIR", dir.filePath(QStringLiteral("tmp")).toUtf8());
}

void closeEditorWindows() {
    for (TfrmNotepad *w : TfrmMain::editorWindows()) {
        w->setHostIsModified(false);
        delete w;
    }
}
