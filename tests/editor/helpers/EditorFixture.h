#pragma once

#include "support/FakeEditorShell.h"
#include "support/ScriptedModal.h"
#include "support/core/FileBytes.h"
#include "support/core/TestDocuments.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class TfrmNotepad;

// One test case's world: a throw-away home (data, documents, executable and temporary
// folders), a fake shell whose settings file lives in it, a scripted modal seam and one
// editor window made with that shell.
class EditorFixture {
public:
    EditorFixture();
    ~EditorFixture();

    bool isValid() const { return root.isValid() && window; }
    QString path(const QString &name) const { return root.filePath(name); }
    QString workPath(const QString &name) const; // a file in the "work" folder

    // Gives a file a modification time that differs from any it had.
    static void touch(const QString &path, int secondsAhead);

    // A sectioned document with the sections in order and `options` as the lines of
    // "Options" (support/core/TestDocuments.h reads it back).
    static void writeDocument(const QString &path, const QList<TestSection> &sections,
                              const QByteArray &options = QByteArray());

    // Another window on the same shell, freed by the fixture.
    TfrmNotepad *newWindow();

    QTemporaryDir root;
    FakeEditorShell shell;
    ScriptedModal modal;
    std::unique_ptr<ModalSeamGuard> guard;
    TfrmNotepad *window = nullptr;

private:
    QList<TfrmNotepad *> extraWindows;
};
