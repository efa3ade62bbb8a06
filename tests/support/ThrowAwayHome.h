#pragma once

#include <QList>
#include <QString>

class TfrmNotepad;

// Points the program's folders (data, home, executable, temporary) into `root`, so a test's
// shell and windows read and write nothing outside its own temporary folder.
void pointHomeInto(const QString &root);

// Frees every editor window left open, its text given up (no "save first?").
void closeEditorWindows();

// The editor windows still open, whoever made them (for clean-ups after a shell has gone).
QList<TfrmNotepad *> openEditorWindows();
