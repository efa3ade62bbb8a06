#pragma once

// An editor window of the fixture with the handles the text-command tests use: a text put in
// through a real file (so its line ends are the file's), the selection, and commands run by
// their action's name.

#include "helpers/EditorFixture.h"

#include "editor/NotepadTextCommands.h"
#include "editor/TfrmNotepad.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <QAction>
#include <Qsci/qsciscintilla.h>
#include <QtTest>

struct TextWindow {
    using Sci = QsciScintillaBase;

    EditorFixture fx;
    TfrmNotepad *w = fx.window;
    QsciScintilla *e = fx.window->editor();
    NotepadTextCommands *t = partOf<NotepadTextCommands>(fx.window);

    // Opens a file holding the text, as the user would.
    void load(const QByteArray &text) {
        const QString path = fx.workPath("text.txt");
        writeBytes(path, text);
        QVERIFY(w->LoadFile(path));
    }
    QByteArray text() const { return EditorText::bytes(e); }
    void select(qsizetype start, qsizetype end) {
        e->SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(start), long(end));
    }
    qsizetype selStart() const { return e->SendScintilla(Sci::SCI_GETSELECTIONSTART); }
    qsizetype selEnd() const { return e->SendScintilla(Sci::SCI_GETSELECTIONEND); }
    QByteArray selected() const { return EditorText::selectedBytes(e); }
    void run(const QString &action) {
        QAction *a = w->findChild<QAction *>(action);
        QVERIFY2(a, qPrintable(action));
        a->trigger();
    }
};
