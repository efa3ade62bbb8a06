#pragma once

#include "support/FakeEditorShell.h"
#include "support/ScriptedModal.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QPair>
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

    static void writeFile(const QString &path, const QByteArray &content);
    static QByteArray readFile(const QString &path); // "<missing>" when it cannot be read
    // Gives a file a modification time that differs from any it had.
    static void touch(const QString &path, int secondsAhead);

    // Sectioned documents: written as STXT text (deflated for ".ctd") with the sections in
    // order and `options` as the lines of "Options"; read back through the document core.
    using Section = QPair<QByteArray, QByteArrayList>; // name, lines
    static void writeDocument(const QString &path, const QList<Section> &sections,
                              const QByteArray &options = QByteArray());
    static QByteArrayList documentSections(const QString &path);
    static QByteArrayList documentText(const QString &path, const QByteArray &section);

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
